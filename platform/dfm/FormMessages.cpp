/*
 * Renders bytes found in a form as printable message text; the cut counts input bytes, so forty
 * bytes of value 200 still give 160 characters, each as #200.
 */
#include "platform/dfm/FormMessages.h"

namespace {

constexpr std::size_t ExcerptLength = 40;

} // namespace

// Bytes go through unsigned char because a plain char may be signed: byte 200 would then print as
// #-56 rather than #200.
std::string Excerpt(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size() && i < ExcerptLength; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= ' ' && c < 127)
            result.push_back(static_cast<char>(c));
        else
            result += "#" + std::to_string(c);
    }
    if (text.size() > ExcerptLength)
        result += "...";
    return result;
}
