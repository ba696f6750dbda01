/*
 * Converts what a scan found, or a line's excess length, into findings with 1-based columns and an
 * exclusive end, and supplies their order and replacement text.
 */
#include "review/WordFindings.h"

#include "platform/CodePages.h"
#include "review/PascalLexer.h"

#include <utility>

TWordFinding FindingOf(const TUnknownWord& found, TBufferMode mode) {
    // TooLong outranks the mode: an overlong run in a comment is not a Comment finding.
    const TFindingKind kind = found.TooLong        ? TFindingKind::TooLong
                              : mode == bmComments ? TFindingKind::Comment
                                                   : TFindingKind::String;
    return {found.Paragraph,
            found.Position,
            found.Length,
            kind,
            AnsiToUtf8(OemToAnsi(found.Word)),
            found.AmpPos,
            found.Paragraph,
            found.Position + found.Length,
            {},
            TConfidence::NotJudged};
}

std::optional<TWordFinding> CutLineFinding(std::int32_t line, std::string_view text) {
    // A line of exactly LexedLineLength is whole; three characters more give Length 3.
    if (text.size() <= LexedLineLength)
        return std::nullopt;
    TWordFinding cut;
    cut.Line = line;
    cut.Column = static_cast<std::int32_t>(LexedLineLength + 1);
    cut.Length = static_cast<std::int32_t>(text.size() - LexedLineLength);
    cut.Kind = TFindingKind::CutLine;
    cut.EndLine = line;
    cut.EndColumn = static_cast<std::int32_t>(text.size() + 1);
    return cut;
}

bool ComesBefore(const TWordFinding& a, const TWordFinding& b) {
    // Findings at the same place compare false both ways, as a sort requires.
    return std::pair(a.Line, a.Column) < std::pair(b.Line, b.Column);
}

std::string ReplacementText(const std::string& suggestion, std::int16_t accelerator) {
    // The ampersand goes in before the conversion, since a letter may take several bytes in UTF-8
    // and shift the position.
    return AnsiToUtf8(TMyBuffer::WithAccelerator(suggestion, accelerator));
}
