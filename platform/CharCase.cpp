/*
 * Folds and compares text by way of the two inline single-letter folds, so that all four functions
 * agree on which bytes are letters; SameText is equality under lstrcmpi.
 */
#include "platform/CharCase.h"

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = UpCase(c);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = LowCase(c);
    return result;
}

int lstrcmpi(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Where char is signed, 0xE9 would be negative and sort before 'a'; as unsigned it sorts
        // after 'z'.
        auto ca = static_cast<unsigned char>(LowCase(a[i]));
        auto cb = static_cast<unsigned char>(LowCase(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
    return lstrcmpi(a, b) == 0;
}
