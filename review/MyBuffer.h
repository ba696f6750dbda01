#pragma once
// The buffer that the check walks over a Pascal source (or form text) in the review window. It
// reads the editor paragraph by paragraph like TOrpheusEditor, but hands out only the words
// inside string literals (bmStrings) or inside comments (bmComments).
//
// Where a region starts and ends is decided at the delimiters, with the syntax states of the
// file (SyntaxList) telling a real quote or comment opener from one inside another construct:
//   strings:  a quote toggles the region where its kind is skString, and a paragraph that
//             does not begin inside a string clears it;
//   comments: "{", "(*" and "//" open it where the character after the cursor is skComment,
//             "}" closes it where the character after it is not, "*)" always closes it, and a
//             paragraph that does not begin inside a comment clears it.
// A string therefore ends at the end of its line, as the lexer ends it: a quote the lexer took
// for an opening one (`// can't`, which is no comment to it) turns no line after it into string
// words. Only syntax states that carry a string over a line end (a lexer of multi-line strings)
// keep it open: there the new line begins with string text that is no quote.
// Without a syntax list every line has no state: every quote toggles, every opener opens, and
// the region of a string or comment ends with its line. SyntaxList is looked up afresh at every
// delimiter, since closing the review window during a message pass of the scan frees it.
//
// An ampersand inside a word is taken as the accelerator marker of a caption, in both modes:
// E&xit is checked as Exit and written back with the ampersand in place; a doubled ampersand
// stands for a literal one, and a word holding one (Tom&&Jerry) is skipped whole.
//
// While a buffer exists, the ampersand is a word character and the apostrophe is not (so that
// 'don''t' gives don and t); destroying the buffer undoes exactly the changes it made. The
// review window's buffer makes them in the process-wide WordChars, which every scanner of the
// process reads.
//
// A buffer over a text's own state (TTextState), as the checks without a window scan each text,
// reads that text's syntax states instead of SyntaxList and changes only its own word
// characters, so that it neither sees nor disturbs another text's scan or the review window's.

#include "adapters/OrpheusEditor.h"
#include "dictionary/CharSets.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class TSyntaxList;

enum TBufferMode : std::uint8_t { bmStrings = 0, bmComments = 1 };

// What a scan of one text reads besides the text: its syntax states (null for none; they must
// outlive the buffer), and the word characters it starts from, before the mode changes them.
struct TTextState {
    TSyntaxList* Syntax = nullptr;
    TCharSet WordChars = DefaultWordChars;
};

class TMyBuffer : public TOrpheusEditor {
public:
    // A buffer over `editor` at paragraph 1, in strings mode, outside any region.
    static std::unique_ptr<TMyBuffer> Create(TOvcCustomEditor* editor);
    // The same over the text's own `state`. Such a scan has no user watching: it processes no
    // messages, and a run too long for a word shows no box (StoppedByLongRun tells of it).
    static std::unique_ptr<TMyBuffer> Create(TOvcCustomEditor* editor, const TTextState& state);
    ~TMyBuffer() override;

    // The next word inside a region of the mode's kind, ampersand removed; the empty word at the
    // end of the editor's text, or at a run too long for a word. Without a text state of its
    // own, pending messages are processed once for every character passed.
    std::string GetNextWord() override;
    // Does nothing: the scan never backs up, so a region is never entered twice.
    void BackToWordStart() override;
    // Puts the accelerator ampersand back into `newWord` where the old word had one. When that
    // would underline another letter, the user edits the result in the query "Replace Word";
    // cancelling it still writes the replacement as built. The syntax states of the rest of the
    // line move with the text behind the word.
    void ReplaceWord(const std::string& newWord) override;

    // Stores the mode and makes the word characters fit it; a value other than the two modes is
    // stored and changes nothing else.
    void SetMode(TBufferMode mode);

    // Restarts the scan at the start of `paragraph` as a scan that reached it with `inRegion`
    // left by the paragraphs before it, and ends it (the empty word) after `lastParagraph`, or
    // after the editor's last when that is 0. Scanning a text a stretch at a time, each carrying
    // on with the InRegion the one before left, hands out exactly the words of one scan over it;
    // so a check can rescan only the lines an edit touched.
    void RestartAt(std::int32_t paragraph, bool inRegion, std::int32_t lastParagraph = 0);

    // `newWord` as ReplaceWord writes it over a raw word whose ampersand was at `ampPos` (see
    // AmpPos), before it asks: the ampersand back before that position, when `newWord` has none
    // of its own and is longer than that.
    static std::string WithAccelerator(const std::string& newWord, std::int16_t ampPos);

    // The syntax kind at the cursor (FParagraph, FPosition), and of the character after it;
    // the zero character for none (an empty line, or the cursor at the end of the paragraph).
    char KindAtCursor();
    char KindAfterCursor();

    TBufferMode Mode = bmStrings;
    // The cursor is inside a region of the mode's kind; carried from paragraph to paragraph only
    // where the syntax states say the region goes on there.
    bool InRegion = false;
    // Position (from 1) of the single ampersand inside the last raw word, 0 for none, and the
    // character that followed it (none when the ampersand ended the word).
    std::int16_t AmpPos = 0;
    char AmpChar = '\0';
    // The last word as written in the text, ampersand included.
    std::string RawWord;
    // The last GetNextWord stopped at a run of MaxWordLength word characters: its empty word is
    // not the end of the text.
    bool StoppedByLongRun = false;

protected:
    void RunTooLong(const std::string& run) override;

private:
    explicit TMyBuffer(TOvcCustomEditor* editor) : TOrpheusEditor(editor) {}
    // The second step of both Create.
    void Start();
    // The syntax states the buffer reads: the text's own, or else SyntaxList as it is now.
    TSyntaxList* Syntax() const;
    // The kind of the character `offset` places after the cursor on its display line.
    char KindNearCursor(int offset);
    // The character after the cursor in the working copy; none at the end of the paragraph.
    char NextChar() const;
    // Steps past the end of the paragraph to the next one that holds a character, if any.
    void MoveToNextParagraph();
    // The scan has just entered paragraph FParagraph from the one before it.
    void EnterParagraph();
    // The paragraph after which the scan ends.
    std::int32_t LastParagraph();
    // Removes the ampersand from a raw word (see AmpPos); false for a raw word with a doubled
    // ampersand, which is no word to check.
    bool TakeAccelerator(std::string& word);

    // The text's own state; none for the review window's buffer.
    std::optional<TTextState> FTextState;
    // What this buffer changed in its word characters, so that destruction undoes just that.
    bool FAddedAmpersand = false;
    bool FRemovedApostrophe = false;
    // See RestartAt; 0 for the editor's last paragraph.
    std::int32_t FLastParagraph = 0;
};
