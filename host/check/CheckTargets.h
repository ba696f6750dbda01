#pragma once
// Which files a check covers, in the order they are checked and reported.

#include "host/check/FileCheck.h"
#include "host/check/FileRules.h"

#include <optional>
#include <string>
#include <vector>

// The files that `paths` name. A file is taken whatever its name; a folder gives, in name order
// and through its subfolders (not those whose names start with a dot, nor links to folders),
// every file with one of the extensions .pas .pp .dpr .dpk .lpr .inc .dfm .lfm in any letter
// case, and every file whose name matches one of `globs` (shell patterns, any letter case).
// .dfm and .lfm files are forms; found in folders, they are left out unless their rules check
// strings. What the configuration skips is left out, a named file too; each target has its
// rules. A path that does not exist, or a folder that cannot be read, becomes a target with a
// problem, as does what no reader takes (a pipe, a device, a link to no file, a file over the
// size limit) under a name that is checked. Raises EConfigError.
std::vector<TCheckTarget> TargetsOfPaths(const std::vector<std::string>& paths,
                                         const std::vector<std::string>& globs,
                                         TRulesOfFiles& rules);

// The files of the project whose project file is `projectFile`, in the order the add-in's
// walker checks them: the project file, then each unit its uses clause names, each followed by
// its include files and, when the unit's rules check strings, by its form (the unit's .DFM,
// when there is one). The walker's own rules find them (ScanUses, ScanIncludes), with the
// project's folder as the current one, as the host makes it. A unit or include file that does
// not exist becomes a target with a problem, where the walker would ask whether to skip it;
// what the configuration skips is left out (a unit with its include files and form). None when
// the project file does not exist. Raises EConfigError.
std::optional<std::vector<TCheckTarget>> TargetsOfProject(const std::string& projectFile,
                                                          TRulesOfFiles& rules);

// Whether the arguments name a project to walk: one project file (.dpr, any letter case).
bool IsProjectArgument(const std::vector<std::string>& paths);

// Whether a file found in a folder is checked by its name: it has one of the extensions above.
bool IsSourceFileName(std::string_view name);

// Whether the file name has the extension of a form file, .dfm or .lfm (any letter case).
bool IsFormFileName(std::string_view fileName);
