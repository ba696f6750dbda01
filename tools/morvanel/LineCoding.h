#pragma once
// The encoding of the checker's input, line by line. A line that reads as UTF-8 is UTF-8, any
// other is code page 1252; a line of plain ASCII is taken to be in the encoding of the last line
// that was not, so a session in code page 1252 gets its accented suggestions back in code page
// 1252. Answers about a line are written in that line's encoding.
//
// Inside, a line is held in code page 1252, one byte per character, so a byte's index is the
// character offset in the line. A UTF-8 character that code page 1252 lacks becomes a byte that
// no word holds (TLineCoding::Unmapped): it separates words and is never shown.

#include <string>
#include <string_view>

enum TLineEncoding { leUtf8, leAnsi };

class TLineCoding {
public:
    static constexpr char Unmapped = '\x01';

    // The line in code page 1252: `line` itself when it is plain ASCII, else a view of `buffer`.
    // `encoding` receives the encoding the line was read in.
    std::string_view Decode(std::string_view line, std::string& buffer, TLineEncoding& encoding);

    // Appends code page 1252 text to `out` in `encoding`.
    static void Encode(std::string_view ansi, TLineEncoding encoding, std::string& out);

private:
    TLineEncoding FLast = leUtf8;
};

// True when every byte is below 0x80.
bool IsAscii(std::string_view text);
