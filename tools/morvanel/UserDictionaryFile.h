#pragma once
// Which files morvanel may take as a user dictionary, and save over. A save rewrites the whole
// file, sorted, so a file that is not a word list (a dictionary named with -p instead of -d, a
// binary or a text) would be destroyed by it: such a file is refused before anything is read or
// written. A line of a word list that is no word (a long line, one with blanks) is kept as it is.

#include <optional>
#include <string>
#include <string_view>

// Why the file cannot serve as the user dictionary beside the dictionary `dictionaryFileName`,
// or none when it can (also when it does not exist yet: the first save creates it). Refused:
// a folder, the dictionary itself (under any name), a .DCT dictionary, a file with NUL bytes or
// with data after an end-of-file mark (Ctrl+Z; reading stops at either, so a save would drop the
// rest), and a file most of whose lines are no words.
std::optional<std::string> UserDictionaryRefusal(std::string_view fileName,
                                                 std::string_view dictionaryFileName);

// Why a save must not replace the file, or none when it may (it is writable, or does not exist).
// Root may write any file, so the file's own write bits count too: a read-only file stays.
std::optional<std::string> SaveRefusal(std::string_view fileName);
