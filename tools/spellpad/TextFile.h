#pragma once
// A text file as the memo edits it: code page 1252 text with CR LF line ends, and how the file
// itself is written, so that it is saved back the same way. A file that is valid UTF-8 is taken
// as UTF-8 (plain ASCII too, as new files are written); any other file as code page 1252. Its
// line ends are CR LF when it has any, else LF; lone CRs are kept as they are.

#include <string>

struct TTextFile {
    // ANSI text, lines ending in CR LF.
    std::string Text;
    bool Utf8 = true;
    bool CrLf = false;
};

// The file's text; a file that does not exist gives an empty text. Raises EFOpenError or
// EInOutError when the file cannot be read (a folder, a pipe or a device is refused too), and
// EConvertError when its UTF-8 holds a character that code page 1252 lacks (editing it here would
// lose that character).
TTextFile ReadTextFile(const std::string& fileName);
// Saves the text the way the file was read, atomically (SaveFileAtomically).
void WriteTextFile(const std::string& fileName, const TTextFile& file);
