#include "host/lsp/Diagnostics.h"

#include "host/check/CheckReports.h"
#include "host/lsp/Protocol.h"

#include <charconv>

namespace {

enum TSeverity : int { svError = 1, svWarning = 2 };

// How many distinct words are kept written at most; the cache starts again beyond that.
constexpr std::size_t MaxRests = 100000;

void AppendNumber(std::string& text, int number) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, end);
}

void AppendPosition(std::string& text, int line, int character) {
    text += "{\"line\":";
    AppendNumber(text, line);
    text += ",\"character\":";
    AppendNumber(text, character);
    text += '}';
}

} // namespace

const std::string& TDiagnosticWriter::Rest(const TDocumentWord& word) {
    std::string key(1, static_cast<char>(word.Kind));
    key += word.Word;
    if (FRests.size() >= MaxRests && !FRests.contains(key))
        FRests.clear();
    auto [found, added] = FRests.try_emplace(std::move(key));
    if (added) {
        TFinding finding;
        finding.Kind = word.Kind;
        finding.Word = word.Word;
        const json rest = {{"severity", word.Kind == TFindingKind::TooLong ? svError : svWarning},
                           {"code", KindName(word.Kind)},
                           {"source", "tyrsel"},
                           {"message", DescribeFinding(finding)}};
        // Without its opening brace: the range goes before it.
        found->second = MessageText(rest).substr(1);
    }
    return found->second;
}

void TDiagnosticWriter::Append(std::string& text, const TDocumentWord& word) {
    text += "{\"range\":{\"start\":";
    AppendPosition(text, word.Line - 1, word.Start);
    text += ",\"end\":";
    AppendPosition(text, word.EndLine - 1, word.End);
    text += "},";
    text += Rest(word);
}
