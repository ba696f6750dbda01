#pragma once
// The lines of a stream a piece at a time, so that the checker reads a line of any length (a
// file of NULs without a line end, a minified text) in memory of a fixed size. A line that fits
// in PieceBytes is one piece. A longer one is cut after a character that ends a word (an ASCII
// character that is no word character, LineWords.h), so that its words stay whole; only a run of
// word characters longer than a piece is cut inside, at the start of a character.
//
// The stream is read in blocks of what it holds, so that a file goes fast; it is waited for only
// when it holds nothing, so that in answer mode, where an editor waits for the answer to a line
// before it sends the next, each line is answered as soon as it is there.

#include <cstddef>
#include <iosfwd>
#include <memory>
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
    // Reads what the stream holds behind the bytes not handed out yet, waiting only when it holds
    // nothing; notes its end.
    void ReadMore();
    void HandOut(TPiece& piece, std::size_t size, std::size_t consumed, bool last);

    std::istream& FIn;
    // Room for a piece and as much again, of which [FBegin, FEnd) is read and not handed out.
    std::unique_ptr<char[]> FBuffer;
    std::size_t FBegin = 0;
    std::size_t FEnd = 0;
    bool FInLine = false;
    bool FEnded = false;
};
