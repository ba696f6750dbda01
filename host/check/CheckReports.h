#pragma once
// The three reports of `tyrsel check`:
// - text, one line a finding: `path:line:column: "word" in a string, did you mean: a, b, c`,
//   with colours on a terminal; a word the code-aware rules judged starts with how sure they
//   are, `likely misspelling "wrold" in a string` or `unknown word "Zorb" in a comment`, and
//   the wrong part of a token is named with the token: `unknown word "Zorb" (in TZorbList)`;
// - JSON, version 1 (docs/schemas/tyrsel-report.schema.json): {"version": 1, "findings":
//   [...], "errors": [...], "totals": {...}}, one object a finding with its file, line, column,
//   length, word, kind ("string", "comment", "too-long" or "cut-line"), suggestions and
//   fingerprint; its part and confidence ("misspelling" or "unknown") when the code-aware rules
//   found it, and the component path for a word in a form;
// - SARIF 2.1.0: one rule a kind, each result at its line and column (in Unicode code points,
//   in the file's encoding, which each artifact states) with the first suggestion as its fix,
//   level "warning" for a likely misspelling and "note" for an unknown word, and the finding's
//   fingerprint as its partialFingerprints ("tyrsel/v1"); a word in a binary form file has
//   only the component path as a logical location, since the file has no text to point into or
//   to fix.
// For a binary form, line and column are those of its text form. A line the lexer cuts is a
// finding too (kind "cut-line", at the first character cut off, over the rest of the line).
//
// Each report writes a finding as it comes, so a report of a large tree is never held whole;
// what the end of a JSON or SARIF report needs of each file (its errors, SARIF's artifact) is
// kept, but nothing of its findings.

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
    std::size_t CutLines = 0;
    // Of the words, those the code-aware rules judged.
    std::size_t Misspellings = 0;
    std::size_t UnknownWords = 0;
    // The findings that fail the run (FileRules.h).
    std::size_t Failing = 0;
    // The findings a baseline held, which were not reported.
    std::size_t Baselined = 0;
    std::size_t Errors = 0;

    void Count(const TFinding& finding, bool fails);
    std::size_t Findings() const { return Strings + Comments + TooLong + CutLines; }
};

// Takes the files' results in the order of the files.
class TCheckReport : public TResultSink {
public:
    // After the last file.
    virtual void Finish(const TCheckTotals& totals) = 0;
};

// `colors` for the text report only. Relative file names in SARIF are relative to the current
// folder.
std::unique_ptr<TCheckReport> MakeCheckReport(TReportFormat format, std::ostream& out, bool colors);

// What the text report says of a finding, without its place or colours: `"word" in a string,
// did you mean: a, b`.
std::string DescribeFinding(const TFinding& finding);
