#pragma once
// Which files a check covers, in the order they are checked and reported.

#include "host/check/FileCheck.h"

#include <string>
#include <vector>

// The files that `paths` name. A file is taken whatever its name; a folder gives, in name order
// and through its subfolders (not those whose names start with a dot, nor links to folders),
// every file with one of the extensions .pas .pp .dpr .dpk .lpr .inc .dfm .lfm in any letter
// case, and every file whose name matches one of `globs` (shell patterns, any letter case).
// .dfm and .lfm files are forms; found in folders, they are left out unless `withForms`.
// A path that does not exist, or a folder that cannot be read, becomes a target with a problem.
std::vector<TCheckTarget> TargetsOfPaths(const std::vector<std::string>& paths,
                                         const std::vector<std::string>& globs, bool withForms);

// Whether the file name has the extension of a form file, .dfm or .lfm (any letter case).
bool IsFormFileName(std::string_view fileName);
