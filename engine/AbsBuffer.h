#pragma once
// The text-buffer contract of the check engine. The engine never touches a control or a string
// directly: it reads and changes text only through a buffer, which holds a working copy of the
// text, a scanning position and the bounds of the word it returned last.
//
// Positions are 1-based: the character at position p is byte p-1 of the working copy. A loaded
// length counts the terminating null, so a text of n characters has FTextLen n+1 and scanning
// stops when FPosition reaches FTextLen.
//
// The working copy grows whenever a text needs more room than it has (a long source, or a
// replacement that eats the headroom): it is never written past its capacity and never cut.

#include "platform/classes/Object.h"

#include <cstdint>
#include <memory>
#include <string>

class TAbsBuffer {
public:
    // The length GetTextLength gives when a class does not know its source's length.
    static constexpr std::int32_t DefaultTextLength = 28671;
    // Room given beyond the text, so that replacements seldom need a larger copy.
    static constexpr std::uint32_t Headroom = 4096;

    virtual ~TAbsBuffer() = default;
    TAbsBuffer(const TAbsBuffer&) = delete;
    TAbsBuffer& operator=(const TAbsBuffer&) = delete;

    // Virtual operations, in slot order.

    // The source's modified flag.
    virtual bool GetModified() = 0;
    virtual void SetModified(bool value) = 0;
    // Screen Y of the line that holds the current word, so that the dialog can keep clear of it;
    // 0 means unknown, which is all the base class knows.
    virtual int GetWordY();

    // Overridable operations, in order of declaration (the constructor comes first, below).

    // Length of the source text with its null, used to size the working copy.
    virtual std::int32_t GetTextLength();
    // The next word, or the empty string at the end of the text. After a word, FWordStart and
    // FWordEnd bound it, FPosition = FWordEnd and FAllDigits tells whether it is a number.
    virtual std::string GetNextWord() = 0;
    // Steps back to the delimiter before the word the position is in, after the source was
    // reloaded; does nothing on a delimiter.
    virtual void BackToWordStart() = 0;
    // Re-reads the source into the working copy; the position stays.
    virtual void LoadText() = 0;
    // Highlights the last word in the source control; the base class has no control.
    virtual void SelectWord();
    // Replaces the last word in the source and moves the position just after the new word.
    virtual void ReplaceWord(const std::string& newWord) = 0;
    // Counts the words from the start of the loaded text, showing the counts in the process's
    // word-count form. Both are 0 when the user closes the form during the count.
    virtual void CountWords(std::int32_t& words, std::int32_t& uniqueWords);

    // Moves the scanning position; FCurChar follows.
    void SetPosition(std::int32_t position);

    // Fields, in the contract's order. Outsiders read them (the check loop reads FAllDigits and
    // FParent and writes FSupportHTML); descendants move the position through SetPosition and
    // size the copy through EnsureCapacity.

    // Loaded length of the text, null included; 0 after ResetPosition.
    std::int32_t FTextLen = 0;
    // The character at FPosition; a null character when FPosition lies outside the loaded text.
    const char* FCurChar = &NullChar;
    // Bounds of the word last returned: its first position and the position just after it.
    std::int32_t FWordStart = 0;
    std::int32_t FWordEnd = 0;
    // The source object (edit control, editor, entry field); null for a plain text. Not owned.
    TObject* FParent = nullptr;
    bool FAllDigits = false;
    // Skip HTML tags while scanning.
    bool FSupportHTML = false;

protected:
    // The working copy, FCapacity bytes; owned.
    std::unique_ptr<char[]> FText;
    std::uint32_t FCapacity = 0;

public:
    // Current scanning position.
    std::int32_t FPosition = 0;

protected:
    // The first step of construction: stores the parent. A class's Create finishes the
    // construction with Initialize once the object is complete, so that the copy is sized and
    // filled by the class's own GetTextLength and LoadText.
    explicit TAbsBuffer(TObject* parent) : FParent(parent) {}
    // Sizes the working copy at GetTextLength + Headroom, rewinds and loads the text.
    void Initialize();

    // Rewinds to position 1 of an empty text, for a fresh load.
    void ResetPosition();
    // Makes the working copy hold at least `needed` bytes, keeping its content; a larger copy gets
    // the headroom again. Loaders call it before they write `needed` bytes.
    void EnsureCapacity(std::int32_t needed);

private:
    static constexpr char NullChar = '\0';
};
