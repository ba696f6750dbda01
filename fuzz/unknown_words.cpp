// Runs arbitrary bytes through what tyrsel check does with a source: reads them as the check
// reads a file, builds the syntax states, and finds the unknown words of the strings and of the
// comments. Checks that a scan one paragraph at a time, each carrying the region state of the
// one before, finds exactly the words of one whole scan (the language server rescans edited
// lines that way), that every word lies where it says in the text, and that the component paths
// of a text that reads as a form come at most one a line.
#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/dfm/TextForm.h"
#include "platform/editor/OvcEditor.h"
#include "review/SourceText.h"
#include "review/SyntaxList.h"
#include "review/UnknownWords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Every word of more than four letters is unknown, so that words of all kinds are found.
bool Known(const std::string& word) {
    return word.size() <= 4;
}

std::string Describe(const TUnknownWord& word) {
    return std::to_string(word.Paragraph) + ":" + std::to_string(word.Position) + ":" +
           std::to_string(word.Length) + (word.TooLong ? "!" : " ") + word.Word;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TSourceText text = DecodeSourceText(std::string(bytes));
    TOvcTextFileEditor editor(nullptr);
    editor.SetText(text.Ansi);
    const std::unique_ptr<TSyntaxList> syntax = SyntaxStatesOf(editor);

    for (TBufferMode mode : {bmStrings, bmComments}) {
        TUnknownWordScan scan(editor, mode, {syntax.get()}, Known);
        std::vector<std::string> whole;
        std::vector<TUnknownWord> words;
        scan.Scan(1, 0, false, [&](const TUnknownWord& word) {
            whole.push_back(Describe(word));
            words.push_back(word);
        });
        std::vector<std::string> stretched;
        bool inRegion = false;
        for (int paragraph = 1; paragraph <= editor.ParagraphCount(); ++paragraph) {
            const TUnknownWordScan::TStretchEnd end =
                scan.Scan(paragraph, paragraph, inRegion,
                          [&](const TUnknownWord& word) { stretched.push_back(Describe(word)); });
            inRegion = end.InRegion;
            if (end.Stopped)
                break;
        }
        Require(stretched == whole);
        for (const TUnknownWord& word : words) {
            Require(word.Paragraph >= 1 && word.Paragraph <= editor.ParagraphCount());
            const std::string_view line = editor.Paragraph(word.Paragraph);
            Require(word.Position >= 1 && word.Length >= 1);
            Require(static_cast<std::size_t>(word.Position - 1 + word.Length) <= line.size());
            std::string raw(line.substr(word.Position - 1, word.Length));
            if (word.AmpPos > 0)
                raw.erase(static_cast<std::size_t>(word.AmpPos - 1), 1);
            Require(AnsiToOem(raw) == word.Word);
        }
    }
    try {
        Require(ComponentPathsByLine(*ReadTextForm(text.Ansi)).size() <=
                static_cast<std::size_t>(editor.ParagraphCount()));
    } catch (const EParserError&) {
    }
    return 0;
}
