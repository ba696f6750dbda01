/*
 * Converts form strings between UTF-8, UTF-16 and single code page bytes. The two UTF functions
 * work by bit arithmetic alone and stop at the first bad unit, so a caller gets the whole text or
 * nothing. The two byte functions share one table, built on first use by sending each byte through
 * AnsiToUtf8 and then through the decoder here.
 */
#include "platform/dfm/WideText.h"

#include "platform/CodePages.h"

#include <array>

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
    std::u16string result;
    // Enough for any input: sequences of one to three bytes give one UTF-16 unit and four bytes
    // give two.
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            result.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t codePoint = 0;
        // The smallest code point that needs this length. The bytes C0 AF decode to 0x2F, which is
        // below 0x80, so the range check below refuses them.
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, codePoint = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, codePoint = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, codePoint = lead & 0x07, minimum = 0x10000;
        } else {
            // A continuation byte (0x80 to 0xBF) in lead position, or a byte from 0xF8 up.
            return std::nullopt;
        }
        // Must come before the loop, which reads text[i + k] without a bounds check of its own.
        if (text.size() - i < static_cast<std::size_t>(length))
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < minimum || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return std::nullopt;
        if (codePoint >= 0x10000) {
            // U+1F600 leaves 0xF600 here; its upper ten bits are 0x3D and its lower ten 0x200,
            // giving the pair D83D DE00.
            codePoint -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(codePoint));
        }
        i += length;
    }
    return result;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDFFF) {
            // A low surrogate that comes first fails the c < 0xDC00 test, so a reversed pair is
            // refused as well.
            const bool pairs =
                c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            if (!pairs)
                return std::nullopt;
            // The increment consumes the second half of the pair, so the loop goes on after it.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (c >> 6)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (c >> 12)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (c >> 18)));
            result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return result;
}

namespace {

// The code page's 256 characters, taken once from the platform's own conversion.
const std::array<char16_t, 256>& AnsiTable() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> result{};
        for (int c = 0; c < 256; ++c) {
            const auto wide = Utf8ToUtf16(AnsiToUtf8(std::string(1, static_cast<char>(c))));
            // A byte that does not convert to exactly one UTF-16 unit stands for its own value, so
            // every entry is defined.
            result[c] = wide && wide->size() == 1 ? (*wide)[0] : static_cast<char16_t>(c);
        }
        return result;
    }();
    return table;
}

} // namespace

char16_t AnsiCharToWide(unsigned char c) {
    return AnsiTable()[c];
}

std::optional<char> WideCharToAnsi(char16_t c) {
    if (c < 0x80)
        return static_cast<char>(c);
    const auto& table = AnsiTable();
    // A linear search over the upper half; if two bytes shared a character, the lower one would be
    // returned.
    for (int b = 0x80; b < 256; ++b) {
        if (table[b] == c)
            return static_cast<char>(b);
    }
    return std::nullopt;
}
