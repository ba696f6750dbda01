#pragma once
// The three reports of `tyrsel check`:
// - text, one line a finding: `path:line:column: "word" in a string, did you mean: a, b, c`,
//   with colours on a terminal;
// - JSON: {"findings": [...], "errors": [...], "totals": {...}}, one object a finding with its
//   file, line, column, length, word, kind ("string", "comment" or "too-long") and suggestions,
//   and the component path for a word in a form;
// - SARIF 2.1.0: one rule a kind, each result at its line and column (in Unicode code points,
//   in the file's encoding, which each artifact states) with the first suggestion as its fix;
//   a word in a binary form file has only the component path as a logical location, since the
//   file has no text to point into or to fix.
// For a binary form, line and column are those of its text form.

#include "host/check/CheckOptions.h"
#include "host/check/CheckResults.h"

#include <cstddef>
#include <iosfwd>
#include <memory>

struct TCheckTotals {
    std::size_t Files = 0;
    std::size_t Strings = 0;
    std::size_t Comments = 0;
    std::size_t TooLong = 0;
    std::size_t Errors = 0;

    void Count(const TFileResult& result);
    std::size_t Findings() const { return Strings + Comments + TooLong; }
};

class TCheckReport {
public:
    virtual ~TCheckReport() = default;
    // The results of one file, in the order of the files.
    virtual void Add(const TFileResult& result) = 0;
    // After the last file.
    virtual void Finish(const TCheckTotals& totals) = 0;
};

// `colors` for the text report only. Relative file names in SARIF are relative to the current
// folder.
std::unique_ptr<TCheckReport> MakeCheckReport(TReportFormat format, std::ostream& out, bool colors);

// What the text report says of a finding, without its place or colours: `"word" in a string,
// did you mean: a, b`.
std::string DescribeFinding(const TFinding& finding);
