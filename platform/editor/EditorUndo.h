#pragma once
// The changes made to an editor's text, for undo and redo. A change replaced the lines
// `Removed` at `At` with `Inserted`; undoing it puts `Removed` back and the selection as it was
// before, redoing it puts `Inserted` back with the caret behind it.
//
// Keystrokes that carry on the last change join it, so that one undo takes back what a person
// sees as one step: characters typed one after the other (a word with the blanks after it),
// Backspace or Delete pressed again and again. Anything else that happens in between (a caret
// move, a save, an undo) seals the last change, and the next one starts a unit of its own.
//
// The list also remembers which state of the text was saved last, so that the editor's
// modified flag can follow undo and redo back to it.

#include "platform/editor/EditorText.h"

#include <cstddef>
#include <optional>
#include <vector>

struct EditorChange {
    enum TKind { Other, Typing, DeletingBack, DeletingForward };
    TKind Kind = Other;
    EditorTextPos At;
    EditorLines Removed;
    EditorLines Inserted;
    // The selection before the change.
    EditorTextPos CaretBefore;
    EditorTextPos AnchorBefore;
};

class EditorUndo {
public:
    // Records a change just made; the changes undone before it can no longer be redone.
    void Record(EditorChange change);
    void Seal() { FSealed = true; }
    // Forgets every change; the text as it is now counts as saved.
    void Clear();

    bool CanUndo() const { return FApplied > 0; }
    bool CanRedo() const { return FApplied < FChanges.size(); }
    // The change to take back, or to make again, which then counts as such; null when there
    // is none.
    const EditorChange* Undo();
    const EditorChange* Redo();

    // The text as it is now is the saved one / no state of the text is the saved one any more.
    void MarkSaved();
    void ForgetSaved() { FSaved.reset(); }
    bool AtSaved() const { return FSaved == FApplied; }

private:
    // Adds `change` to the last change when it carries on from it.
    bool Join(const EditorChange& change);

    std::vector<EditorChange> FChanges;
    std::size_t FApplied = 0; // the changes in effect; those after them can be redone
    std::optional<std::size_t> FSaved = 0;
    bool FSealed = true;
};
