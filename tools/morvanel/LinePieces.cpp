#include "tools/morvanel/LinePieces.h"

#include "tools/morvanel/LineWords.h"

#include <algorithm>
#include <cstring>
#include <istream>

namespace {

constexpr std::size_t BufferBytes = 2 * TLinePieces::PieceBytes;

// Where to cut a full piece of a line that goes on: after its last character that ends a word,
// else before the last character that starts one, else at its end.
std::size_t CutOf(std::string_view data) {
    const std::array<bool, 256>& wordChars = AnsiWordChars();
    for (std::size_t i = data.size(); i > 0; --i) {
        const auto c = static_cast<unsigned char>(data[i - 1]);
        if (c < 0x80 && !wordChars[c])
            return i;
    }
    for (std::size_t i = data.size() - 1; i > 0; --i)
        if ((static_cast<unsigned char>(data[i]) & 0xC0) != 0x80)
            return i;
    return data.size();
}

} // namespace

TLinePieces::TLinePieces(std::istream& in)
    : FIn(in), FBuffer(std::make_unique_for_overwrite<char[]>(BufferBytes)) {}

bool TLinePieces::Next(TPiece& piece) {
    for (;;) {
        const std::size_t pending = FEnd - FBegin;
        const char* start = FBuffer.get() + FBegin;
        // A line end further on than a piece takes is left for a later piece, so that the pieces
        // are the same however the stream comes in.
        if (const void* end = std::memchr(start, '\n', std::min(pending, PieceBytes))) {
            const auto size = static_cast<std::size_t>(static_cast<const char*>(end) - start);
            HandOut(piece, size, size + 1, true);
            return true;
        }
        if (pending >= PieceBytes) {
            const std::size_t cut = CutOf({start, PieceBytes});
            HandOut(piece, cut, cut, false);
            return true;
        }
        if (FEnded) {
            if (pending == 0 && !FInLine)
                return false;
            HandOut(piece, pending, pending, true);
            return true;
        }
        ReadMore();
    }
}

void TLinePieces::ReadMore() {
    std::memmove(FBuffer.get(), FBuffer.get() + FBegin, FEnd - FBegin);
    FEnd -= FBegin;
    FBegin = 0;
    char* room = FBuffer.get() + FEnd;
    std::streamsize got = FIn.readsome(room, static_cast<std::streamsize>(BufferBytes - FEnd));
    if (got == 0) {
        // Nothing there yet: wait for a character, and take the rest that came with it next time.
        const int c = FIn.get();
        if (c == std::char_traits<char>::eof()) {
            FEnded = true;
            return;
        }
        *room = static_cast<char>(c);
        got = 1;
    }
    FEnd += static_cast<std::size_t>(got);
}

void TLinePieces::HandOut(TPiece& piece, std::size_t size, std::size_t consumed, bool last) {
    piece.Text = std::string_view(FBuffer.get() + FBegin, size);
    piece.First = !FInLine;
    piece.Last = last;
    FInLine = !last;
    FBegin += consumed;
}
