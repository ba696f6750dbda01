#pragma once
// How messages about form files quote what they found there.

#include <string>
#include <string_view>

// `text` as a message quotes it: its first 40 characters followed by "..." when it is longer, and
// bytes outside printable ASCII as `#nnn`, so a damaged form cannot flood or garble a message.
std::string Excerpt(std::string_view text);
