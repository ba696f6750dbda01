#pragma once
// The units a project file names, read as the project walker reads them: the first quoted text
// of each line, where the quote opens a string (not inside a comment), up to the line that is
// exactly "begin". `Unit2 in 'SUB\UNIT2.PAS' {Form2},` names SUB\UNIT2.PAS.

#include <string>
#include <string_view>
#include <vector>

// The names as written in `projectText`, in order.
std::vector<std::string> ReadUnitNames(std::string_view projectText);
