/*
 * Writes found words as the JSON text of diagnostics and keeps that text by line, so that after an
 * edit only lines with a new generation are written again. TDiagnosticList::Update follows the
 * document and tells whether any text changed; AppendTo then joins the kept lines with commas.
 * Each diagnostic is a range, written anew, and a rest that the writer keeps for words met again.
 */
#include "host/lsp/Diagnostics.h"

#include "host/check/CheckReports.h"
#include "host/lsp/Protocol.h"

#include <charconv>

namespace {

// The language server protocol's own numbers, written to the JSON as they are.
enum TSeverity : int { svError = 1, svWarning = 2, svInformation = 3 };

TSeverity SeverityOf(const TDocumentWord& word) {
    if (word.Kind == TFindingKind::TooLong)
        return svError;
    return word.Confidence == TConfidence::UnknownWord ? svInformation : svWarning;
}

// How many distinct words are kept written at most; the cache starts again beyond that.
constexpr std::size_t MaxRests = 100000;

void AppendNumber(std::string& text, int number) {
    // Room for any 32-bit number, at most 11 characters with its sign; to_chars adds no closing
    // zero.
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
    // Severity, code and message depend on these three values alone. The two leading bytes have a
    // fixed place, so no word can be mistaken for them.
    std::string key{static_cast<char>(word.Kind), static_cast<char>(word.Confidence)};
    key += word.Word;
    // Clearing ends every reference handed out before, so a caller must use the result before the
    // next call.
    if (FRests.size() >= MaxRests && !FRests.contains(key))
        FRests.clear();
    auto [found, added] = FRests.try_emplace(std::move(key));
    if (added) {
        TFinding finding;
        finding.Kind = word.Kind;
        finding.Word = word.Word;
        const json rest = {{"severity", SeverityOf(word)},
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

bool TDiagnosticList::Update(const TCheckedDocument* document, TDiagnosticWriter& writer) {
    // No document, or one out of step, counts as no lines, which drops every diagnostic kept.
    const auto lines =
        static_cast<std::size_t>(document && document->InStep() ? document->Text().LineCount() : 0);
    bool changed = false;
    // Lines gone from the end, with their diagnostics.
    for (std::size_t line = lines; line < FLines.size(); ++line) {
        changed = changed || !FLines[line].Text.empty();
        FBytes -= FLines[line].Text.size();
    }
    FLines.resize(lines);
    std::string written;
    for (std::size_t line = 0; line < lines; ++line) {
        TWrittenLine& kept = FLines[line];
        const int number = static_cast<int>(line);
        const std::uint64_t generation = document->LineGeneration(number);
        if (kept.Generation == generation)
            continue;
        kept.Generation = generation;
        written.clear();
        document->ForEachWord(number, number, [&](int, const TDocumentWord& word) {
            if (!written.empty())
                written += ',';
            writer.Append(written, word);
        });
        // A new generation only says that the words may have changed; equal text is not reported
        // as a change.
        if (written == kept.Text)
            continue;
        changed = true;
        FBytes = FBytes - kept.Text.size() + written.size();
        kept.Text.swap(written);
    }
    return changed;
}

void TDiagnosticList::AppendTo(std::string& text) const {
    // Enough for all the text and a comma for each line.
    text.reserve(text.size() + FBytes + FLines.size());
    bool first = true;
    for (const TWrittenLine& line : FLines) {
        if (line.Text.empty())
            continue;
        if (!first)
            text += ',';
        first = false;
        text += line.Text;
    }
}
