#include "review/WordFindings.h"

#include "platform/CodePages.h"

#include <utility>

TWordFinding FindingOf(const TUnknownWord& found, TBufferMode mode) {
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

bool ComesBefore(const TWordFinding& a, const TWordFinding& b) {
    return std::pair(a.Line, a.Column) < std::pair(b.Line, b.Column);
}

std::string ReplacementText(const std::string& suggestion, std::int16_t accelerator) {
    return AnsiToUtf8(TMyBuffer::WithAccelerator(suggestion, accelerator));
}
