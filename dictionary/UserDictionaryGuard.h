#pragma once
// What a user dictionary may hold and which files a save may replace. A save rewrites the whole
// file from the lines it read, and reading stops at a NUL or Ctrl+Z byte, as other proofing
// tools' readers stop: a file that is no word list (a dictionary, a binary, a text), or a list
// whose lines go on past such a byte, would lose what the save did not read. Such a file is never
// saved over. Words pass the same kind of test before they are added, so that nothing but words
// reaches the file; the dictionary's AddWord itself stores whatever it is given, cut as the
// original cut it, and the programs' ways of adding a word ask here first.

#include <optional>
#include <string>
#include <string_view>

// Why a file of these bytes must not be saved over, or none when it may: it is a .DCT dictionary
// (by its signature), a binary file (control bytes other than tab, line ends and form feeds), a
// list whose data ends early (a NUL, or a Ctrl+Z followed by more than line ends and marks), or a
// file most of whose lines are no words. A line is a word when it holds at most MaxWordLength
// letters and digits of code page 437, with apostrophes and hyphens inside; empty lines do not
// count.
std::optional<std::string> UserDictionaryContentRefusal(std::string_view bytes);

// Why `word` (OEM) cannot be added to a user dictionary, or none: it holds a line break, a blank
// or another control byte, or it is longer than MaxWordLength, the longest word a dictionary holds.
std::optional<std::string> AddedWordRefusal(std::string_view word);
