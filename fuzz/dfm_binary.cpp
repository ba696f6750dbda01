// Feeds arbitrary bytes to the binary form readers. Whatever reads has no lines and must write
// back to exactly the bytes it was read from; its text, converted back over those bytes, must
// give them again; and the text must read back as a tree whose lines fit it and that writes the
// same text.

#include "fuzz/FormLines.h"
#include "platform/Exceptions.h"
#include "platform/dfm/BinaryForm.h"
#include "platform/dfm/FormConversion.h"
#include "platform/dfm/TextForm.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool resource = !bytes.empty() && bytes[0] == '\xFF';
    FormResourceHeader header;
    std::unique_ptr<FormObject> root;
    try {
        root = resource ? ReadFormResource(bytes, &header) : ReadFormStream(bytes);
    } catch (const EParserError&) {
        return 0;
    }
    if (!HasNoLines(*root) ||
        (resource ? WriteFormResource(*root, &header) : WriteFormStream(*root)) != bytes)
        __builtin_trap();
    std::string text;
    try {
        text = WriteTextForm(*root);
    } catch (const EParserError&) {
        return 0; // a float without exact text, or a name that text cannot hold
    }
    if (FormTextOver(text, bytes) != bytes)
        __builtin_trap();
    const auto reread = ReadTextForm(text);
    if (!LinesFitText(*reread, text) || WriteTextForm(*reread) != text)
        __builtin_trap();
    return 0;
}
