#pragma once
// The word scanner over a null-terminated working copy, and a buffer over a caller's own
// null-terminated text. Buffers over controls descend from it and only change how the text is
// loaded, selected and replaced.
//
// A word is a maximal run of the buffer's word characters (the process-wide WordChars unless a
// descendant gives the buffer a set of its own). With FSupportHTML, everything from a "<" to the
// next ">" is skipped; tags do not nest, character entities are not recognised, and a "<" with
// no ">" after it makes the rest of the text a tag, so the scan ends at the terminating null.

#include "dictionary/CharSets.h"
#include "engine/AbsBuffer.h"

#include <cstdint>
#include <memory>
#include <string>

class TPCharBuffer : public TAbsBuffer {
public:
    // A run of this many word characters is no word: the scanner reports it and ends the text.
    static constexpr std::int32_t MaxWordLength = 50;

    // A buffer with no parent over `text`, taken as it is (no code-page conversion) and never
    // changed; it must outlive the buffer. A null text reads as an empty one.
    static std::unique_ptr<TPCharBuffer> CreateFromText(const char* text);

    bool GetModified() override;
    void SetModified(bool value) override;
    // A run of MaxWordLength word characters goes to RunTooLong and gives the empty word,
    // leaving the position inside the run.
    std::string GetNextWord() override;
    void BackToWordStart() override;
    // Copies the source with its null.
    void LoadText() override;
    // The caller's text is read-only, so this only reloads it; the position stays.
    void ReplaceWord(const std::string& newWord) override;

    // The buffer's own modified flag.
    bool FModified = false;

protected:
    // Create(AParent): a buffer over a parent that a descendant reads in its LoadText.
    explicit TPCharBuffer(TObject* parent) : TAbsBuffer(parent) {}

    // What the scanner does with a run of MaxWordLength word characters: it shows the error box
    // "Aborting spell check (Invalid word): " with the run. A descendant that scans for a check
    // with no user to tell notes the run instead.
    virtual void RunTooLong(const std::string& run);

    // The caller's text; not owned.
    const char* FSource = nullptr;
    // The word characters the scanner reads: the process-wide set, which the review window's
    // buffer changes while it lives, unless a descendant scans a text with a set of its own
    // (which it keeps for as long as it lives).
    TCharSet* FWordChars = &WordChars;
};
