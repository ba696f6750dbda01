// Feeds arbitrary text to the text form reader. Whatever reads must write text that reads as the
// same tree, and a binary stream that reads as the same tree too.

#include "platform/Exceptions.h"
#include "platform/dfm/BinaryForm.h"
#include "platform/dfm/TextForm.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<FormObject> root;
    try {
        root = ReadTextForm(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EParserError&) {
        return 0;
    }
    if (!(*ReadTextForm(WriteTextForm(*root)) == *root))
        __builtin_trap();
    if (!(*ReadFormStream(WriteFormStream(*root)) == *root))
        __builtin_trap();
    return 0;
}
