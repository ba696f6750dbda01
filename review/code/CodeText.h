#pragma once
// A text as the code-aware rules scan it: its lines in an editor with the strings of each line
// joined to the character codes and the chunks beside them (FormStrings.h), the syntax states of
// the modern lexer (ModernLexer.h) over those lines, and the file's inline markers
// (InlineMarkers.h). Every line keeps its number; a finding found in the joined lines is turned
// back into its place in the text as stored (Stored).

#include "review/MyBuffer.h"
#include "review/WordFindings.h"

#include <cstdint>
#include <memory>
#include <string_view>

class TOvcCustomEditor;
class TInlineMarkers;
enum class TTextKind : std::uint8_t;

class TCodeText {
public:
    // `text` as TCodeScan::Scan takes it.
    TCodeText(std::string_view text, TTextKind kind);
    ~TCodeText();
    TCodeText(const TCodeText&) = delete;
    TCodeText& operator=(const TCodeText&) = delete;

    TTextKind Kind() const;
    // The joined lines, one paragraph a line, and their state for a scan.
    TOvcCustomEditor& Editor();
    const TTextState& State() const;
    const TInlineMarkers& Markers() const;

    // A finding found in the joined lines, at its place in the text as stored.
    TWordFinding Stored(const TWordFinding& finding) const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};
