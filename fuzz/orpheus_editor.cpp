// Random texts through the buffer over the editor pack's editor, with word wrap on or off, and
// random replacements of the words it hands out, some after the user moved the caret. Checks
// that every word is the text at FWordStart..FWordEnd of its paragraph (in OEM), that each
// replacement puts exactly the new word in place of the old one and scanning resumes right
// after it, and that at the end everything outside the replaced words is byte for byte as it
// was, line ends included.
#include "adapters/OrpheusEditor.h"
#include "platform/CodePages.h"
#include "platform/MessageBoxes.h"
#include "platform/editor/OvcEditor.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Line breaks inside a paragraph or a replacement would make new paragraphs.
std::string WithoutLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

std::string Join(const std::vector<std::string>& paragraphs, const std::vector<std::string>& ends) {
    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        text += paragraphs[i] + ends[i];
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    TOvcCustomEditor editor(nullptr);
    editor.SetWordWrap(input.ConsumeBool());
    editor.SetWrapColumn(input.ConsumeIntegralInRange(1, 40));

    static const char* const LineEnds[] = {"\n", "\r\n", "\r"};
    std::vector<std::string> paragraphs;
    std::vector<std::string> ends;
    const int count = input.ConsumeIntegralInRange(1, 8);
    for (int i = 0; i < count; ++i) {
        paragraphs.push_back(WithoutLineBreaks(input.ConsumeRandomLengthString(200)));
        std::string end = i + 1 < count ? LineEnds[input.ConsumeIntegralInRange(0, 2)] : "";
        // A lone CR before an empty line that ends in LF would read as one CR LF.
        if (!ends.empty() && ends.back() == "\r" && paragraphs.back().empty() && end == "\n")
            end = "\r\n";
        ends.push_back(end);
    }
    editor.SetText(Join(paragraphs, ends));
    Require(editor.GetText() == Join(paragraphs, ends));

    auto buffer = TOrpheusEditor::Create(&editor);
    for (int words = 0; words < 500; ++words) {
        const std::string word = buffer->GetNextWord();
        if (word.empty())
            break;
        const auto paragraph = static_cast<std::size_t>(buffer->FParagraph - 1);
        const auto start = static_cast<std::size_t>(buffer->FWordStart - 1);
        Require(paragraph < paragraphs.size());
        Require(buffer->FWordEnd - buffer->FWordStart == static_cast<std::int32_t>(word.size()));
        Require(AnsiToOem(paragraphs[paragraph].substr(start, word.size())) == word);
        buffer->GetWordY();

        switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
            break;
        case 1:
            buffer->SelectWord();
            break;
        default: {
            if (input.ConsumeBool())
                editor.SetCaretPosition(input.ConsumeIntegralInRange(1, editor.LineCount()),
                                        input.ConsumeIntegralInRange(1, 60));
            const std::string newWord = WithoutLineBreaks(input.ConsumeRandomLengthString(60));
            buffer->ReplaceWord(newWord);
            paragraphs[paragraph].replace(start, word.size(), newWord);
            Require(editor.Paragraph(buffer->FParagraph) == paragraphs[paragraph]);
            Require(buffer->FPosition ==
                    buffer->FWordStart + static_cast<std::int32_t>(newWord.size()));
            break;
        }
        }
    }
    Require(editor.GetText() == Join(paragraphs, ends));
    ClearMessageBoxLog();
    return 0;
}
