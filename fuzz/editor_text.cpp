// The editor's text model on arbitrary bytes: loading and saving gives the same bytes, every
// position converts to a display line and back to itself, and an insertion erased again leaves
// the text as it was.
//
// Input: one byte of wrap column (0 = no wrap), one byte choosing the insertion place, then
// the file's bytes, of which the last quarter is inserted into the first three quarters.

#include "platform/editor/EditorLayout.h"
#include "platform/editor/EditorText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int wrapColumn = data[0] % 40;
    const unsigned place = data[1];
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    std::string_view bytes = rest.substr(0, rest.size() * 3 / 4);
    std::string_view inserted = rest.substr(bytes.size());

    EditorText text = EditorText::FromBytes(bytes);
    if (text.ToBytes() != bytes || text.Count() < 1)
        std::abort();

    EditorLayout layout;
    layout.Build(text, wrapColumn);
    for (int p = 0; p < text.Count(); ++p) {
        const int length = static_cast<int>(text.Text(p).size());
        for (int offset = 0; offset <= length; ++offset) {
            EditorTextPos pos{p, offset};
            EditorLinePos line = layout.ToLine(pos);
            if (layout.ToText(line) != pos || layout.Line(line.Line).Paragraph != p)
                std::abort();
        }
    }

    const int paragraph = static_cast<int>(place % static_cast<unsigned>(text.Count()));
    const int offset = static_cast<int>(place % (text.Text(paragraph).size() + 1));
    EditorTextPos at{paragraph, offset};
    EditorTextPos after = text.Insert(at, inserted);
    text.Erase(after, at);
    if (text.ToBytes() != bytes)
        std::abort();
    return 0;
}
