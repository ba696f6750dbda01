#pragma once
// A word that the checks without a window report (tyrsel check and tyrsel lsp), made here from
// what their scan found, for both: its kind, its place and its text in UTF-8. The scan holds a
// word in the OEM set; this is where it crosses to the reports' encoding, once. Both also report
// each line that the lexer cuts, so that a word the cut hides is never missed in silence.

#include "review/UnknownWords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How sure a finding of the code-aware rules is to be a misspelling; the add-in's rules do not
// judge it.
enum class TConfidence : std::uint8_t {
    NotJudged,
    // A word no dictionary or vocabulary knows, with no common word near it.
    UnknownWord,
    // A common word is within a small distance (the near-miss search's), and the word is long
    // enough for that to tell.
    LikelyMisspelling
};

enum class TFindingKind : std::uint8_t {
    // A word the check would ask about, in a string literal or in a comment.
    String,
    Comment,
    // A run of 50 word characters: the interactive check ends the file's check there.
    TooLong,
    // A line longer than the lexer reads (LexedLineLength): what its cut part opens or closes
    // is not seen, so neither the rest of the line nor the lines after it are checked surely.
    CutLine
};

// Whether a finding of the kind is a word the dictionaries do not know, which has suggestions and
// fixes; the others tell of text the check did not read.
inline bool IsWordKind(TFindingKind kind) {
    return kind == TFindingKind::String || kind == TFindingKind::Comment;
}

struct TWordFinding {
    // Line and column, from 1, of the raw word's first character, and the characters the raw
    // word takes (an accelerator's ampersand included), in characters of the text as scanned.
    std::int32_t Line = 0;
    std::int32_t Column = 0;
    std::int32_t Length = 0;
    TFindingKind Kind = TFindingKind::String;
    // UTF-8, as the check shows it (without the ampersand); for TooLong, the run; for CutLine,
    // nothing.
    std::string Word;
    // Where the word's accelerator ampersand was (TMyBuffer::AmpPos), 0 for none.
    std::int16_t Accelerator = 0;
    // Line and column, from 1, of the character after the raw word's last one. Another line than
    // `Line` only for a word of a form's string that the form's text breaks into chunks on two
    // lines (FormStrings.h); `Length` then counts the raw word's own characters.
    std::int32_t EndLine = 0;
    std::int32_t EndColumn = 0;
    // The part of Word that is wrong (UTF-8), as the code-aware rules find it: Word is a token
    // (an identifier they check part by part), Part the first of its parts that no dictionary or
    // vocabulary knows, or the whole of Word. Empty under the add-in's rules.
    std::string Part;
    TConfidence Confidence = TConfidence::NotJudged;
};

// What a scan in `mode` found, as a finding.
TWordFinding FindingOf(const TUnknownWord& found, TBufferMode mode);

// The finding of line `line` (from 1) when the lexer cuts it: from the first character cut off
// to the end of the line, in characters of the text as scanned; none for a line read whole.
std::optional<TWordFinding> CutLineFinding(std::int32_t line, std::string_view text);

// The order in which the findings of a text's scans are reported: by line, then by column. A
// stable sort by it keeps findings at one place in the order of their scans.
bool ComesBefore(const TWordFinding& a, const TWordFinding& b);

// `suggestion` (code page 1252) as the check writes it over the raw word of a finding whose
// accelerator's ampersand was at `accelerator`: with the ampersand put back; in UTF-8.
std::string ReplacementText(const std::string& suggestion, std::int16_t accelerator);
