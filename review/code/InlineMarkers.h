#pragma once
// What a file's own comments allow, for what the file alone must: in any comment (`//` too)
//   tyrsel: ignore-next-line      no finding on the line after the comment's line
//   tyrsel: words Foo Bar         Foo and Bar are words everywhere in the file
// The marker is looked for anywhere in the comment's text, in any case.

#include "review/code/Vocabulary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TInlineMarkers {
public:
    // Reads the markers of line `line` (from 1): `text` and its modern kinds.
    void ReadLine(std::int32_t line, std::string_view text, std::string_view kinds);

    // Whether a line's text may hold a marker, so that an edit of it may change the markers.
    static bool MayHoldMarker(std::string_view text);
    // Follows an edit that added `delta` lines (taken away, when less than 0) before line
    // `line`, which held no marker before the edit nor after it.
    void Move(std::int32_t line, std::int32_t delta);

    // Whether the findings of line `line` are dropped.
    bool Ignores(std::int32_t line) const;
    const TVocabulary& Words() const { return FWords; }

private:
    // Lines whose findings are dropped, in order.
    std::vector<std::int32_t> FIgnored;
    TVocabulary FWords;
};
