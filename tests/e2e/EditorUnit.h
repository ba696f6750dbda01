#pragma once
// The unit that the editors' clients of tyrsel lsp open: a comment with two misspellings in
// prose, the first after an accented letter (a column counted in characters, bytes or UTF-16
// units shows whether the ranges were turned right), and a string whose misspelling a check of
// comments leaves alone. The user dictionary is the add-in's, in the test's Windows folder.

#include <string>

inline const std::string EditorUnit =
    "unit Unit1;\n"
    "{ Caf\xC3\xA9: this comment has a mispelled word, and the wrold is wrong too }\n"
    "const Greeting = 'Hello wrold';\n"
    "end.\n";

inline const std::string EditorUserDictionary = "windows/MSAPPS/PROOF/CUSTOM.DIC";
