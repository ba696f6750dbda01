#pragma once
// The lines of a stream a piece at a time, so that the checker reads a line of any length (a
// file of NULs without a line end, a minified text) in memory of a fixed size. A line that fits
// in PieceBytes is one piece. A longer one is cut after a character that ends a word (an ASCII
// character that is no word character, LineWords.h), so that its words stay whole; only a run of
// word characters longer than a piece is cut inside, at the start of a character. Each piece of
// a line is read as soon as it is there: in answer mode, an editor waits for the answer to a
// line before it sends the next.

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

class TLinePieces {
public:
    static constexpr std::size_t PieceBytes = std::size_t(256) << 10;

    explicit TLinePieces(std::istream& in);

    struct TPiece {
        // Without the line end (LF); a CR before it stays.
        std::string_view Text;
        bool First = true;
        bool Last = true;
    };
    // The next piece, which lives until the next call; false at the end of the stream.
    bool Next(TPiece& piece);

private:
    std::istream& FIn;
    // What each read takes, a piece at most.
    std::unique_ptr<char[]> FBuffer;
    // The part of a line that went on after the last piece, to go in front of the next one,
    // behind the FHandedOut bytes of the last piece when that was made of it.
    std::string FData;
    std::size_t FHandedOut = 0;
    bool FInLine = false;
    bool FEnded = false;
};
