#pragma once
// The encoding of the checker's input, line by line. A line that reads as UTF-8 is UTF-8, any
// other is code page 1252; a line of plain ASCII is taken to be in the encoding of the last line
// that was not, so a session in code page 1252 gets its accented suggestions back in code page
// 1252. Answers about a line are written in that line's encoding.
//
// Inside, a line is held in code page 1252, one byte per character, so a byte's index is the
// character offset in the line as received. A UTF-8 character that code page 1252 lacks becomes
// a byte that no dictionary word holds: TLineCoding::UnmappedLetter for a letter (so "łódź" stays
// one word, which nobody knows), TLineCoding::Unmapped for anything else (it separates words).
// Words are shown as they were received, never from that inner form.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum TLineEncoding { leUtf8, leAnsi };

// One line, decoded. Its views point into the line as received and into its own buffer, so it
// lives as long as both; it is reused from line to line.
class TDecodedLine {
public:
    std::string_view Received;
    // Code page 1252, a byte a character.
    std::string_view Ansi;
    TLineEncoding Encoding = leUtf8;
    // The line is plain ASCII, so its words are their own lookup form.
    bool Plain = true;

    // The characters [start, start + length) of Ansi as they were received.
    std::string_view Original(std::size_t start, std::size_t length) const {
        if (FCharStarts.empty())
            return Received.substr(start, length);
        return Received.substr(FCharStarts[start],
                               FCharStarts[start + length] - FCharStarts[start]);
    }

private:
    friend class TLineCoding;
    std::string FBuffer;
    // For a UTF-8 line that is not plain ASCII: where each character starts in Received, and
    // Received's size last. Empty when a byte is a character.
    std::vector<std::uint32_t> FCharStarts;
};

class TLineCoding {
public:
    static constexpr char Unmapped = '\x01';
    static constexpr char UnmappedLetter = '\x02';

    void Decode(std::string_view line, TDecodedLine& decoded);

    // Appends code page 1252 text to `out` in `encoding`.
    static void Encode(std::string_view ansi, TLineEncoding encoding, std::string& out);

private:
    TLineEncoding FLast = leUtf8;
};

// True when every byte is below 0x80.
bool IsAscii(std::string_view text);

// Whether the character is a letter (of any script) or a combining mark.
bool IsLetter(char32_t codePoint);
