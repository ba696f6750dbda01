/*
 * Decides whether a source's bytes are UTF-8 or code page 1252 and returns them as code page 1252
 * text either way.
 */
#include "review/SourceText.h"

#include "platform/CodePages.h"

#include <optional>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool HasNonAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

} // namespace

std::string Utf8ToSourceAnsi(std::string_view utf8) {
    std::string ansi;
    ansi.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            ansi += static_cast<char>(lead);
            ++i;
            continue;
        }
        // For a byte of 0x80 or above, length 1 means a malformed sequence; only that byte is
        // replaced, so decoding resumes at the next one.
        const std::size_t length = Utf8CharacterLength(utf8, i);
        if (length == 1) {
            ansi += NoCharacter;
            ++i;
            continue;
        }
        const std::optional<std::string> character = Utf8ToAnsi(utf8.substr(i, length));
        ansi += character ? *character : std::string(1, NoCharacter);
        i += length;
    }
    return ansi;
}

TSourceText DecodeSourceText(std::string bytes) {
    std::string_view text = bytes;
    const bool marked = text.starts_with(ByteOrderMark);
    if (marked)
        text.remove_prefix(ByteOrderMark.size());
    // Unmarked ASCII text reads the same in both encodings, so it skips the conversion.
    if ((marked || HasNonAscii(text)) && IsValidUtf8(text))
        return {seUtf8, Utf8ToSourceAnsi(text)};
    // Only the view was shortened, so a marked file that is not valid UTF-8 keeps its mark bytes
    // here.
    return {seAnsi, std::move(bytes)};
}
