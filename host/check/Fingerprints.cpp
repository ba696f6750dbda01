/*
 * Turns a finding into a hash of its kind, word and normalized line, followed by a running count
 * of that hash. Both the count and the line cursor live on between calls, so the numbers depend on
 * the order in which findings are passed.
 */
#include "host/check/Fingerprints.h"

#include <cstdio>

namespace {

// 64-bit FNV-1a: the same on every machine and build, as a baseline kept in a repository needs.
class THash {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            FValue ^= static_cast<unsigned char>(c);
            FValue *= 0x100000001b3;
        }
    }
    std::uint64_t Value() const { return FValue; }

private:
    std::uint64_t FValue = 0xcbf29ce484222325;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The line without the blanks at its ends, each run of blanks inside as one space.
void AddLine(THash& hash, std::string_view line) {
    // Blanks are held back until another character follows, so those at the end add nothing: "  a
    // \t b " is hashed as "a b".
    bool blankBefore = false;
    bool started = false;
    for (const char c : line) {
        if (IsBlank(c)) {
            blankBefore = started;
            continue;
        }
        if (blankBefore)
            hash.Add(" ");
        hash.Add(std::string_view(&c, 1));
        blankBefore = false;
        started = true;
    }
}

} // namespace

std::string_view TFingerprints::Line(std::int32_t line) {
    // The cursor only moves forward, which makes findings in line order cheap; an earlier line
    // starts the walk again from the top.
    if (line < FLine) {
        FLine = 1;
        FLineStart = 0;
    }
    const auto endOf = [&](std::size_t start) {
        const std::size_t end = FText.find_first_of("\r\n", start);
        return end == std::string_view::npos ? FText.size() : end;
    };
    while (FLine < line && FLineStart < FText.size()) {
        std::size_t next = endOf(FLineStart);
        if (next < FText.size())
            next += FText.compare(next, 2, "\r\n") == 0 ? 2 : 1;
        FLineStart = next;
        ++FLine;
    }
    // The text ended before the line was reached.
    if (FLine < line)
        return {};
    return FText.substr(FLineStart, endOf(FLineStart) - FLineStart);
}

std::string TFingerprints::Of(const TWordFinding& finding) {
    THash hash;
    const char kind = static_cast<char>('0' + static_cast<int>(finding.Kind));
    hash.Add(std::string_view(&kind, 1));
    hash.Add(finding.Word);
    // The NUL keeps word and line apart, so "ab" before "c" does not hash like "a" before "bc".
    // The length is given because a plain literal would end at the NUL.
    hash.Add(std::string_view("\0", 1));
    AddLine(hash, Line(finding.Line));
    const std::uint64_t value = hash.Value();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return std::string(text) + ":" + std::to_string(++FSeen[value]);
}
