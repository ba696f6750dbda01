#pragma once
// The buffer over the editor pack's multi-line editor. It holds one paragraph (file line) at a
// time: positions count within the paragraph in FParagraph, a word never spans two paragraphs,
// and the scan moves on paragraph by paragraph, passing over empty ones. The working copy is the
// paragraph converted from ANSI to OEM byte for byte; corrections go into the editor as given
// (they come from the dialog in ANSI).
//
// Selecting, replacing and placing a word convert (paragraph, position) into the editor's
// (display line, column), so all three are right with word wrap on.
//
// The editor may go away while a check waits for the user (its form freed): from then on the
// buffer has no parent, reports itself modified (so that the check loop reloads it), loads an
// empty text and writes nothing. A paragraph that no longer exists because the user deleted
// lines meanwhile loads as an empty one, which ends the scan.

#include "engine/PCharBuffer.h"
#include "platform/classes/Component.h"

#include <cstdint>
#include <memory>
#include <string>

class TOvcCustomEditor;

class TOrpheusEditor : public TPCharBuffer {
public:
    // A buffer over `editor` at paragraph 1, position 1; `editor` must not be null.
    static std::unique_ptr<TOrpheusEditor> Create(TOvcCustomEditor* editor);

    // The editor's modified flag; true once the editor is gone.
    bool GetModified() override;
    void SetModified(bool value) override;
    // Screen Y of the display line that holds the word, from the editor's top line and row
    // height.
    int GetWordY() override;
    // The next word of the current paragraph, else of the next paragraph that has one; the empty
    // word once the last paragraph is done.
    std::string GetNextWord() override;
    // The text of paragraph FParagraph.
    void LoadText() override;
    // Selects the word in the editor, caret at its end, and brings it into view.
    void SelectWord() override;
    // Selects the word again (the user may have moved the caret while the dialog waited),
    // inserts `newWord` over it, reloads the paragraph and moves the position just after the new
    // word.
    void ReplaceWord(const std::string& newWord) override;

    // The scanner on the current paragraph only: the empty word at its end, without moving on.
    std::string GetParagraphWord();

    // Number (from 1) of the paragraph whose text is in the working copy.
    std::int32_t FParagraph = 1;

protected:
    explicit TOrpheusEditor(TOvcCustomEditor* editor);
    // The editor, or null once it has been destroyed (FParent is cleared then too).
    TOvcCustomEditor* Editor();
    // The editor's paragraph count; 0 once it is gone.
    std::int32_t ParagraphCount();

private:
    // The editor with FParagraph still among its paragraphs, else null.
    TOvcCustomEditor* EditorAtParagraph();

    TComponent::TLife FEditorLife;
};
