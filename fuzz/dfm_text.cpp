// Feeds arbitrary text to the text form reader. Whatever reads must have lines that fit the text,
// and write text that reads as the same tree, and a binary form that reads as the same tree
// (without lines); the text converted back over that binary form must give its bytes again.
//
// Input with a NUL byte is two texts, an original and an edit of it. Written over the original's
// binary form, the edit either fails with a parser error or gives a binary form that reads; over
// an original of the newest IDEs, whose rules leave every changed value as the text reader
// encoded it, that form's text is the edit's own.

#include "fuzz/FormLines.h"
#include "platform/Exceptions.h"
#include "platform/dfm/BinaryForm.h"
#include "platform/dfm/FormConversion.h"
#include "platform/dfm/FormWriteBack.h"
#include "platform/dfm/TextForm.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void CheckEditOver(std::string_view originalText, std::string_view edit) {
    std::unique_ptr<FormObject> original;
    try {
        original = ReadTextForm(originalText);
    } catch (const EParserError&) {
        return;
    }
    std::string written;
    try {
        written = FormTextOver(edit, WriteFormResource(*original));
    } catch (const EParserError&) {
        return;
    }
    const auto back = ReadFormResource(written);
    if (NewestReadableType(*original) == TValueType::vaUTF8String &&
        WriteTextForm(*back) != WriteTextForm(*ReadTextForm(edit)))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto nul = input.find('\0'); nul != std::string_view::npos) {
        CheckEditOver(input.substr(0, nul), input.substr(nul + 1));
        return 0;
    }
    std::unique_ptr<FormObject> root;
    try {
        root = ReadTextForm(input);
    } catch (const EParserError&) {
        return 0;
    }
    if (!LinesFitText(*root, input))
        __builtin_trap();
    const std::string text = WriteTextForm(*root);
    const auto reread = ReadTextForm(text);
    if (!(*reread == *root) || !LinesFitText(*reread, text))
        __builtin_trap();
    const std::string binary = WriteFormResource(*root);
    const auto fromBinary = ReadFormResource(binary);
    if (!(*fromBinary == *root) || !HasNoLines(*fromBinary))
        __builtin_trap();
    if (FormTextOver(text, binary) != binary)
        __builtin_trap();
    return 0;
}
