#pragma once
// A text as the code-aware rules scan it: its lines in an editor with the strings of each line
// joined to the character codes and the chunks beside them (FormStrings.h), the syntax states of
// the modern lexer (ModernLexer.h) over those lines, and the file's inline markers
// (InlineMarkers.h). Every line keeps its number; a finding found in the joined lines is turned
// back into its place in the text as stored (Stored). It counts the lines each word stands on,
// as the rules ask of a word that no list knows (IsRepeated).

#include "review/MyBuffer.h"
#include "review/WordFindings.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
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
    // The joined line (from 1) that holds the characters of stored line `line`.
    std::int32_t JoinedLineOf(std::int32_t line) const;

    // A word on this many lines of a file is meant there.
    static constexpr std::size_t RepeatedLines = 3;
    // Whether `word` (ASCII letters, any case) stands as a word, in any case, on RepeatedLines
    // stored lines or more. The counts are made when first asked for and kept up to date by
    // Replace.
    bool IsRepeated(std::string_view word);

    // What an edit changed in the joined lines (from 0): `OldCount` lines from `First` became
    // `NewCount` lines, and the kinds of the lines from `First` up to `KindsEnd` (exclusive, in
    // the lines after the edit) may differ from before; the lines from `KindsEnd` on hold what
    // they held, moved. When `Markers` is set the file's markers changed, which reaches every
    // line; when `Repeats` is set, a word came to be repeated or ceased to be (IsRepeated),
    // which reaches the lines that hold it.
    struct TChange {
        std::int32_t First = 0;
        std::int32_t OldCount = 0;
        std::int32_t NewCount = 0;
        std::int32_t KindsEnd = 0;
        bool Markers = false;
        bool Repeats = false;
    };
    // Replaces the `oldCount` stored lines from line `first` (from 0) with `lines` (code page
    // 1252, as the text). Only the lines the edit reaches are lexed and joined again: the lexer
    // restarts at `first` with the state the lines before left, and stops where its state is
    // the one it had; the strings are joined again from the first line that no value reaches
    // from before to the first that no value reaches from the changed lines. With `oldCount` 0
    // the lines are inserted before line `first` (at the end when it is the line count). Raises
    // std::out_of_range for lines the text does not have, and std::invalid_argument for an edit
    // that leaves no line.
    TChange Replace(std::int32_t first, std::int32_t oldCount, std::span<const std::string> lines);

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};
