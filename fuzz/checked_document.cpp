// The words of a document followed through any edits: the input is a source or a form, its text
// and a list of edits (each a range and the text to put there), and after each edit the words kept
// must be those of the text checked afresh, as after a load, each knowing the line it stands on:
// the line it was found in, or in a form one after it that the string value reaches.

#include "fuzz/DctImages.h"
#include "host/lsp/CheckedDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TDictionary& Dictionary() {
    static TDictionary* dictionary = DictionaryOfWords({"hello", "world", "the", "note"});
    return *dictionary;
}

// Reads the input a piece at a time; past its end every piece is empty or zero.
class TInput {
public:
    TInput(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
    bool Empty() const { return FAt >= FSize; }
    int Byte() { return FAt < FSize ? FData[FAt++] : 0; }
    // A piece of at most 31 bytes, its length first.
    std::string Piece() {
        std::string piece;
        for (int length = Byte() % 32; length > 0 && !Empty(); --length)
            piece += static_cast<char>(Byte());
        return piece;
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FAt = 0;
};

std::vector<std::string> Words(const TCheckedDocument& document) {
    std::vector<std::string> words;
    document.ForEachWord(
        0, document.Text().LineCount() - 1, [&](int line, const TDocumentWord& word) {
            if (word.Line < line + 1 || word.EndLine < word.Line ||
                document.LineFoundIn(word.Line - 1) != line)
                __builtin_trap();
            words.push_back(std::to_string(word.Line) + ":" + std::to_string(word.Start) + "-" +
                            std::to_string(word.EndLine) + ":" + std::to_string(word.End) + " " +
                            word.Word);
        });
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInput input(data, size);
    const auto lookup = [](const std::string& word) { return Dictionary().IsKnownWord(word); };
    const TCheckSettings settings{(input.Byte() & 1) != 0, (input.Byte() & 1) != 0};
    const TDocumentKind kind =
        (input.Byte() & 1) != 0 ? TDocumentKind::Form : TDocumentKind::Source;
    std::string text;
    for (int piece = input.Byte() % 8; piece > 0; --piece)
        text += input.Piece();
    TCheckedDocument document(text, settings, lookup, {}, kind);
    for (int edit = 0; edit < 64 && !input.Empty(); ++edit) {
        const TTextPosition start{input.Byte() % 16, input.Byte() % 40};
        const TTextPosition end{start.Line + input.Byte() % 3, input.Byte() % 40};
        const std::string piece = input.Piece();
        if (input.Byte() % 16 == 0)
            document.ReplaceAll(piece + document.Text().Text());
        else
            document.Replace({start, end}, piece);
        if (Words(document) !=
            Words(TCheckedDocument(document.Text().Text(), settings, lookup, {}, kind)))
            __builtin_trap();
    }
    return 0;
}
