#pragma once
// The diagnostics of a document's words, written as JSON text straight away: a large unit has
// thousands of them, all published again after every edit, and building them as JSON values
// first would cost more than finding the words. What a diagnostic says besides its range
// depends only on the word and its kind, so that part is written once for each.
//
// A diagnostic: {"range": ..., "severity": ..., "code": the kind as check's JSON report names
// it, "source": "tyrsel", "message": what check's text report says of the word}. Words and lines
// the lexer cuts are warnings and a run too long for a word is an error, as in check's SARIF
// report.

#include "host/lsp/CheckedDocument.h"

#include <string>
#include <unordered_map>

class TDiagnosticWriter {
public:
    // Appends the diagnostic of `word`, at its own lines, to `text`.
    void Append(std::string& text, const TDocumentWord& word);

private:
    const std::string& Rest(const TDocumentWord& word);

    // By kind and word: all of a diagnostic after its range.
    std::unordered_map<std::string, std::string> FRests;
};
