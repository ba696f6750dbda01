#pragma once
// The words `tyrsel check` would report in a document open in an editor, kept up to date while
// the document is edited. The text is held as check holds a file's: decoded from UTF-8 as check
// decodes a UTF-8 file (one code page 1252 character for each character), in an editor with its
// syntax states, scanned by the check's own scan (TUnknownWordScan) with the same dictionaries
// and the document's own state, so that no other document's scan, nor the review window's
// buffer, reaches it.
//
// An edit is followed without checking the whole text again. The lines it replaced are lexed,
// and the lines after them as long as the lexer's state at their start is not the one they had
// before; then the paragraphs whose text or syntax kinds changed are scanned, and the ones after
// them as long as the scan's state at their start (inside a region or not, stopped by a run too
// long for a word or not) is not the one they had before. Each line keeps both states for that.
//
// The words are exactly those of one scan over the whole text: scanning a stretch of paragraphs
// from the state the paragraphs before it left is what the scan itself guarantees.
//
// A form's words are found as check finds them, in its strings joined (FormStrings.h): the editor
// holds the joined text, whose lines an edit changes where the stored ones changed and where a
// value that reaches into them starts; each word knows its place in the stored text.

#include "host/check/FileCheck.h"
#include "host/lsp/DocumentText.h"
#include "platform/editor/OvcEditor.h"
#include "review/FormStrings.h"
#include "review/UnknownWords.h"
#include "review/WordFindings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCodeScan;
class TCodeText;
class TSyntaxList;

// A finding whose Line and EndLine follow the edits that add or take away lines above it.
struct TDocumentWord : TWordFinding {
    // Where the raw word (an accelerator's ampersand included) starts in line Line and ends in
    // line EndLine, in UTF-16 code units.
    int Start = 0;
    int End = 0;
};

enum class TDocumentKind : std::uint8_t {
    Source,
    // A text form, whose string values are checked joined.
    Form
};

class TCheckedDocument {
public:
    // `lookup` and `lists` are those of TUnknownWordScan; the lists must outlive the document.
    // The dictionaries may raise (a damaged file): see InStep.
    // With `codeScan` (which outlives the document) the code-aware rules find the words, in a
    // TCodeText that follows the edits as the editor below does; without, the add-in's rules.
    TCheckedDocument(std::string_view text, TCheckSettings settings,
                     TUnknownWordScan::TLookup lookup, TCheckLists lists,
                     TDocumentKind kind = TDocumentKind::Source, TCodeScan* codeScan = nullptr);
    ~TCheckedDocument();
    TCheckedDocument(const TCheckedDocument&) = delete;
    TCheckedDocument& operator=(const TCheckedDocument&) = delete;

    const TDocumentText& Text() const { return FText; }
    // Whether the code-aware rules find its words.
    bool CodeAware() const { return FCodeScan != nullptr; }

    // The text changes first, then the words follow it (see TDocumentText for the positions).
    void Replace(TTextRange range, std::string_view text);
    void ReplaceAll(std::string_view text);
    // Checks the whole text again, with other settings, or after the dictionaries or the lists
    // changed.
    void Recheck(TCheckSettings settings);

    // False when the words could not follow the text because the dictionaries raised: the
    // document has no words then, and the next change or Recheck checks it whole again.
    bool InStep() const { return FInStep; }

    // The words found in lines `first` to `last`, in the order of their places, with the line
    // they were found in, and the CutLine finding of each line the lexer cuts in its place among
    // them. A form's words are found in the line where their string value starts; each word's
    // own Line and EndLine say where it stands.
    void ForEachWord(int first, int last,
                     const std::function<void(int line, const TDocumentWord&)>& visit) const;
    // The line in which the words that stand on line `line` are found: the line itself, or in a
    // form the line where the string value it continues starts.
    int LineFoundIn(int line) const;
    // A number that changes whenever the words of the line, or the line's number, may have
    // changed, so that what was made of them can be kept until then; never one that a line of
    // another document had, so that a document checked anew does not pass for the old one.
    std::uint64_t LineGeneration(int line) const {
        return FGenerations[static_cast<std::size_t>(line)];
    }

    // The scan's state at a line's start: what the lines before it left.
    using TScanState = TUnknownWordScan::TStretchEnd;

private:
    // The words of one kind, and the scan's state at the start of each line (and after the last).
    struct TKindScan {
        TBufferMode Mode;
        std::vector<TScanState> Before;
        std::vector<std::vector<TDocumentWord>> Words;
    };

    void Load();
    void Follow(TLineChange change);
    // The lines of the text the scan reads that `change` of the stored text changed: the same
    // lines for a source, the joined lines that differ for a form.
    TLineChange ScannedChange(TLineChange change);
    // Lines `first` to `first` + `count` - 1 as the editor takes them.
    std::vector<std::string> ScannedLines(int first, int count) const;
    void LexFromScratch();
    // Lexes lines from `change.First` on; answers the line after the last one lexed.
    int Relex(TLineChange change);
    // Scans the paragraphs of lines `first` to `mustEnd` - 1, and on until the state matches.
    void Rescan(TKindScan& scan, int first, int mustEnd);
    void ScanAll();
    // Follows an edit of the stored lines in the text the scan reads; answers the lines it
    // changed there, and the line after the last one whose syntax kinds may have changed.
    std::pair<TLineChange, int> FollowByAddinRules(TLineChange stored);
    std::pair<TLineChange, int> FollowByCodeRules(TLineChange stored);
    // Scans line `line` by the code-aware rules into `found`, from `state`, which it leaves as
    // the line leaves it.
    void ScanByCodeRules(TBufferMode mode, int line, TScanState& state,
                         std::vector<TDocumentWord>& found);
    TDocumentWord WordOf(const TUnknownWord& found, TBufferMode mode) const;
    // The CutLine finding of line `line` (from 0); none when the lexer reads it whole, as the
    // code-aware rules' lexer reads every line.
    std::optional<TDocumentWord> CutLineWord(int line) const;
    // A finding of the text as scanned, where it stands in the document.
    TDocumentWord DocumentWordOf(const TWordFinding& finding) const;

    TDocumentText FText;
    TCheckSettings FSettings;
    TDocumentKind FKind;
    // A form's text with its strings joined, as the editor holds it.
    std::optional<TJoinedFormText> FJoined;
    TUnknownWordScan::TLookup FLookup;
    TCheckLists FLists;
    TCodeScan* FCodeScan;
    // The text as the code-aware rules read it; none under the add-in's rules.
    std::unique_ptr<TCodeText> FCode;
    // The text in code page 1252, one paragraph for each line, and its syntax states.
    TOvcTextFileEditor FEditor{nullptr};
    std::unique_ptr<TSyntaxList> FSyntax;
    std::vector<TLexState> FLexBefore;
    std::vector<TKindScan> FScans;
    std::vector<std::uint64_t> FGenerations;
    std::uint64_t FGeneration = 0;
    bool FInStep = false;
};
