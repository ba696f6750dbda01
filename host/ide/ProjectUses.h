#pragma once
// The units a project file names, by the walker's own scan (review/ProjectFiles.h) over the
// file's syntax states, so that the host lists the files a check of the project covers: the
// first quoted text of each line where the quote opens a string, up to the line that is exactly
// "begin". `Unit2 in 'SUB\UNIT2.PAS' {Form2},` names SUB\UNIT2.PAS.

#include <string>
#include <string_view>
#include <vector>

// The names in the order of `projectText`, the text of the project file `fileName`: as written,
// or, for a name without a folder that is no file in the current folder, with the project
// file's folder in front.
std::vector<std::string> ReadUnitNames(std::string_view projectText, std::string_view fileName);
