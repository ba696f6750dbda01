#include "tools/morvanel/LinePieces.h"

#include "tools/morvanel/LineWords.h"

#include <istream>

namespace {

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
    : FIn(in), FBuffer(std::make_unique_for_overwrite<char[]>(PieceBytes + 1)) {}

bool TLinePieces::Next(TPiece& piece) {
    FData.erase(0, FHandedOut);
    FHandedOut = 0;
    if (FEnded)
        return false;
    const std::size_t room = PieceBytes - FData.size();
    FIn.getline(FBuffer.get(), static_cast<std::streamsize>(room + 1));
    auto got = static_cast<std::size_t>(FIn.gcount());
    bool lineEnds = true;
    if (FIn.fail() && !FIn.eof() && !FIn.bad()) {
        // The piece is full and the line goes on.
        FIn.clear();
        lineEnds = false;
    } else if (FIn.eof() || FIn.bad()) {
        FEnded = true;
        if (got == 0 && FData.empty() && !FInLine)
            return false;
    } else {
        --got; // the line end
    }
    std::string_view data(FBuffer.get(), got);
    if (!FData.empty()) {
        FData.append(data);
        data = FData;
    }
    const std::size_t cut = lineEnds ? data.size() : CutOf(data);
    piece.Text = data.substr(0, cut);
    piece.First = !FInLine;
    piece.Last = lineEnds;
    FInLine = !lineEnds;
    if (data.data() == FData.data())
        FHandedOut = cut;
    else
        FData.assign(data.substr(cut));
    return true;
}
