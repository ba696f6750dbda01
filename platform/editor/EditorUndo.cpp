/*
 * Keeps the changes in one list that FApplied splits into those in effect and those undone, so
 * undo and redo just move that index. Record first offers a change to Join; when Join refuses, it
 * drops the undone tail and appends the change.
 */
#include "platform/editor/EditorUndo.h"

#include <utility>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// One line without a line end: what a single keystroke inserts or removes.
bool WithinLine(const EditorLines& lines) {
    return lines.size() == 1;
}

} // namespace

bool EditorUndo::Join(const EditorChange& change) {
    // A change that leads to the saved state must not grow, or AtSaved would still report the text
    // as saved after more was typed.
    if (FSealed || FApplied == 0 || FApplied != FChanges.size() || FSaved == FApplied)
        return false;
    EditorChange& last = FChanges.back();
    if (change.Kind != last.Kind || !WithinLine(change.Removed) || !WithinLine(change.Inserted) ||
        !WithinLine(last.Removed) || !WithinLine(last.Inserted))
        return false;
    std::string& inserted = last.Inserted.front().Text;
    std::string& removed = last.Removed.front().Text;
    const std::string& newInserted = change.Inserted.front().Text;
    const std::string& newRemoved = change.Removed.front().Text;
    switch (change.Kind) {
    case EditorChange::Typing:
        // A word and the blanks after it are one unit; the next word starts another.
        if (change.At != EditorText::EndOf(last.At, last.Inserted) ||
            (!inserted.empty() && IsBlank(inserted.back()) && !newInserted.empty() &&
             !IsBlank(newInserted.front())))
            return false;
        inserted += newInserted;
        removed += newRemoved; // what overwrite mode typed over
        return true;
    case EditorChange::DeletingBack:
        if (change.At.Paragraph != last.At.Paragraph ||
            change.At.Offset + static_cast<int>(newRemoved.size()) != last.At.Offset)
            return false;
        // Backspace works towards the front: after "c" at offset 2, "b" at offset 1 fits because 1
        // + 1 is 2, and the unit becomes "bc" at offset 1.
        removed.insert(0, newRemoved);
        last.At = change.At;
        return true;
    case EditorChange::DeletingForward:
        if (change.At != last.At)
            return false;
        removed += newRemoved;
        return true;
    case EditorChange::Other:
        break;
    }
    return false;
}

void EditorUndo::Record(EditorChange change) {
    const bool joined = Join(change);
    // Cleared after Join has read it, so that the next keystroke may join this change.
    FSealed = false;
    if (joined)
        return;
    FChanges.resize(FApplied);
    if (FSaved && *FSaved > FApplied)
        FSaved.reset(); // the saved state was one of the changes just dropped
    FChanges.push_back(std::move(change));
    FApplied = FChanges.size();
}

void EditorUndo::Clear() {
    FChanges.clear();
    FApplied = 0;
    FSaved = 0;
    FSealed = true;
}

const EditorChange* EditorUndo::Undo() {
    FSealed = true;
    if (!CanUndo())
        return nullptr;
    // The pointer reaches into FChanges and holds until the next Record or Clear.
    return &FChanges[--FApplied];
}

const EditorChange* EditorUndo::Redo() {
    FSealed = true;
    if (!CanRedo())
        return nullptr;
    return &FChanges[FApplied++];
}

void EditorUndo::MarkSaved() {
    FSaved = FApplied;
    FSealed = true;
}
