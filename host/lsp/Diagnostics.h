#pragma once
// The diagnostics of a document's words, written as JSON text straight away: a large unit has
// thousands of them, and building them as JSON values first would cost more than finding the
// words. What a diagnostic says besides its range depends only on the word, its kind and its
// confidence, so that part is written once for each.
//
// A diagnostic: {"range": ..., "severity": ..., "code": the kind as check's JSON report names
// it, "source": "tyrsel", "message": what check's text report says of the word}. A likely
// misspelling (and every word of the add-in's rules, which judge none) is a warning, an unknown
// word an information, so that editors show them apart; a line the lexer cuts is a warning and
// a run too long for a word is an error, as in check's SARIF report.

#include "host/lsp/CheckedDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class TDiagnosticWriter {
public:
    // Appends the diagnostic of `word`, at its own lines, to `text`.
    void Append(std::string& text, const TDocumentWord& word);

private:
    const std::string& Rest(const TDocumentWord& word);

    // By kind, confidence and word: all of a diagnostic after its range.
    std::unordered_map<std::string, std::string> FRests;
};

// The diagnostics of one document, kept written line by line: bringing them up to date after an
// edit writes only the lines whose words or number changed (TCheckedDocument::LineGeneration),
// and tells whether the list as a whole is other than before, so that an unchanged list need
// not be sent again.
class TDiagnosticList {
public:
    // Follows the document's words (none for a document left unchecked or out of step); answers
    // whether the list changed.
    bool Update(const TCheckedDocument* document, TDiagnosticWriter& writer);
    // Appends the diagnostics, separated by commas, without the array's brackets.
    void AppendTo(std::string& text) const;
    // The length of the diagnostics' text, the commas between lines left out.
    std::size_t Bytes() const { return FBytes; }

private:
    struct TWrittenLine {
        std::uint64_t Generation = 0;
        std::string Text;
    };
    std::vector<TWrittenLine> FLines;
    std::size_t FBytes = 0;
};
