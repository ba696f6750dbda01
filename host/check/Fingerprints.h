#pragma once
// What a finding is known by from one run to the next, whatever moved it: a hash of its kind,
// its word and the text of its line (without the blanks at its ends, each run of blanks as
// one), and which of the file's findings with that hash it is, ":1", ":2", and so on. An edit
// elsewhere in the file, lines added or taken away above it, leaves it as it was; an edit of its
// own line makes it a finding anew. Baselines (Baseline.h) and SARIF's partialFingerprints key
// findings by it, beside the file's name.

#include "review/WordFindings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class TFingerprints {
public:
    // `text` is the file's text as it was checked (code page 1252; a binary form's text form),
    // and outlives this.
    explicit TFingerprints(std::string_view text) : FText(text) {}

    // The fingerprint of each of the file's findings, given in their order.
    std::string Of(const TWordFinding& finding);

private:
    // The text of line `line` (from 1); lines end as the editor splits them.
    std::string_view Line(std::int32_t line);

    std::string_view FText;
    // Where line FLine starts.
    std::size_t FLineStart = 0;
    std::int32_t FLine = 1;
    std::unordered_map<std::uint64_t, std::uint32_t> FSeen;
};
