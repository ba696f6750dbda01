/*
 * Lets a user edit, select, scroll and undo paragraph text, with 1-based lines and columns towards
 * callers and 0-based text positions inside. Keys, typed characters and clipboard commands that
 * alter the text end in ChangeText, which records the replacement; Undo and Redo use ApplyLines,
 * which records nothing. Both call Edited, which drops the cached layout, and Layout builds it
 * again when a line is next asked for. The caret and the anchor are the two ends of the selection,
 * in either order, and are equal when nothing is selected. The file editor at the end adds loading
 * and saving.
 */
#include "platform/editor/OvcEditor.h"

#include "platform/CharCase.h"
#include "platform/Files.h"
#include "platform/classes/Clipboard.h"
#include "platform/classes/Properties.h"
#include "platform/controls/ScrollBar.h"
#include "platform/editor/OvcController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

TOvcCustomEditor::TOvcCustomEditor(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
    // Painting and mouse hits place characters CharWidthPixels apart, so the font has to be one of
    // fixed pitch.
    FFixedFont.SetName("Courier New");
    FFixedFont.SetSize(9);
    FFixedFont.SetPitch(fpFixed);
}

std::string TOvcCustomEditor::GetText() const {
    return FText.ToBytes();
}

// Names TControl's GetText explicitly, because the override above would return the bytes of the
// paragraphs that are about to be replaced.
void TOvcCustomEditor::TextChanged() {
    // The text lives in the paragraphs; the control's own copy is only the way in.
    std::string bytes = TControl::GetText();
    StoreText({});
    ReplaceText(EditorText::FromBytes(bytes));
}

void TOvcCustomEditor::ReplaceText(EditorText text) {
    FText = std::move(text);
    FCaret = FAnchor = {};
    // Reset before ClearUndo, which would otherwise forget the saved state, and the new text could
    // not be undone back to unmodified.
    FModified = false;
    ClearUndo();
    // Has to come before ApplyTopLine, which reads the line count and would otherwise clamp to the
    // lines of the old text.
    FLayoutValid = false;
    FLeftColumn = 1;
    ApplyTopLine(1);
    Changed();
}

void TOvcCustomEditor::CheckParagraph(int paragraph) const {
    if (paragraph < 1 || paragraph > ParagraphCount())
        throw EEditorError("Paragraph number out of range (" + std::to_string(paragraph) + ")");
}

void TOvcCustomEditor::CheckLine(int line) const {
    if (line < 1 || line > LineCount())
        throw EEditorError("Line number out of range (" + std::to_string(line) + ")");
}

// The view points into the paragraph itself, so it holds only until the text changes.
std::string_view TOvcCustomEditor::Paragraph(int paragraph) const {
    CheckParagraph(paragraph);
    return FText.Text(paragraph - 1);
}

int TOvcCustomEditor::ParagraphLength(int paragraph) const {
    return static_cast<int>(Paragraph(paragraph).size());
}

void TOvcCustomEditor::SetParagraph(int paragraph, std::string_view text) {
    if (Paragraph(paragraph) == text)
        return;
    // The caret and the selection stay where they were, as far as the new text reaches.
    const int index = paragraph - 1;
    // Goes through ChangeText, so the replacement can be undone as one step; an equal text
    // returned above and leaves the undo list and OnChange alone.
    ChangeText({index, 0}, {index, ParagraphLength(paragraph)}, text, EditorChange::Other, true);
}

void TOvcCustomEditor::ReplaceParagraphs(int first, int oldCount,
                                         std::span<const std::string> lines) {
    const int newCount = static_cast<int>(lines.size());
    // As many lines as before: each is set in its place, and nothing after them moves.
    if (newCount == oldCount) {
        // `first` counts from 0 here, while SetParagraph counts from 1.
        for (int line = 0; line < newCount; ++line)
            SetParagraph(first + line + 1, lines[static_cast<std::size_t>(line)]);
    } else {
        const int last = first + oldCount;
        SetSelection(first + 1, 1, last, ParagraphLength(last) + 1, true);
        std::string text;
        for (int line = 0; line < newCount; ++line) {
            if (line > 0)
                text += '\n';
            text += lines[static_cast<std::size_t>(line)];
        }
        InsertString(text);
    }
    ClearUndo();
}

// Setting an unmodified text to modified forgets the saved state, so that undo cannot clear the
// flag again. When it is already modified the saved state is kept, and undoing back to it still
// clears the flag.
void TOvcCustomEditor::SetModified(bool modified) {
    if (!modified)
        FUndo.MarkSaved();
    else if (!FModified)
        FUndo.ForgetSaved();
    FModified = modified;
}

void TOvcCustomEditor::SetWordWrap(bool wordWrap) {
    if (wordWrap == FWordWrap)
        return;
    FWordWrap = wordWrap;
    FLayoutValid = false;
    // The new layout may have fewer lines, so the old top line is applied again to be clamped to
    // them.
    ApplyTopLine(FTopLine);
}

void TOvcCustomEditor::SetWrapColumn(int column) {
    // Kept at 1 or more, because the layout reads 0 as no word wrap.
    column = std::max(column, 1);
    if (column == FWrapColumn)
        return;
    FWrapColumn = column;
    FLayoutValid = false;
    ApplyTopLine(FTopLine);
}

// Builds the layout on demand, so several changes in a row cost one build. Code that changes the
// text, the wrap mode or the wrap column must clear FLayoutValid before it reads a line number.
// References taken from the layout do not outlive the next build.
const EditorLayout& TOvcCustomEditor::Layout() const {
    if (!FLayoutValid) {
        FLayout.Build(FText, FWordWrap ? FWrapColumn : 0);
        FLayoutValid = true;
    }
    return FLayout;
}

int TOvcCustomEditor::LineCount() const {
    return Layout().LineCount();
}

std::string_view TOvcCustomEditor::LineText(int line) const {
    CheckLine(line);
    const EditorDisplayLine& l = Layout().Line(line - 1);
    return std::string_view(FText.Text(l.Paragraph))
        .substr(static_cast<std::size_t>(l.Start), static_cast<std::size_t>(l.Length));
}

EditorPoint TOvcCustomEditor::ToPoint(EditorTextPos pos) const {
    EditorLinePos p = Layout().ToLine(pos);
    return {p.Line + 1, p.Column + 1};
}

// Takes any line and column: ToText clamps both, so callers that must refuse a bad line call
// CheckLine first.
EditorTextPos TOvcCustomEditor::ToPos(int line, int column) const {
    return Layout().ToText({line - 1, column - 1});
}

EditorPoint TOvcCustomEditor::ParaToLine(int paragraph, int position) const {
    CheckParagraph(paragraph);
    // A paragraph that does not exist raises, but a position past its end is moved to the end.
    return ToPoint(FText.Clamp({paragraph - 1, position - 1}));
}

EditorParaPoint TOvcCustomEditor::LineToPara(int line, int column) const {
    CheckLine(line);
    EditorTextPos pos = ToPos(line, column);
    return {pos.Paragraph + 1, pos.Offset + 1};
}

EditorPoint TOvcCustomEditor::CaretPosition() const {
    return ToPoint(FCaret);
}

void TOvcCustomEditor::SetCaretPosition(int line, int column) {
    EditorTextPos pos = ToPos(line, column);
    // Only a caret at the start of a selection keeps it, as SetSelection leaves the caret when
    // it is not to be at the end: a selection with the caret at its end is the last word a check
    // selected, which a caret put back alone must not leave behind.
    if (FCaret < FAnchor && (pos == FCaret || pos == FAnchor)) {
        // At the anchor the two ends trade places, so the same text stays selected with the caret
        // now behind it. At the caret's own place nothing changes.
        if (pos == FAnchor)
            PlaceCaret(FAnchor, FCaret);
        return;
    }
    PlaceCaret(pos, pos);
}

EditorPoint TOvcCustomEditor::SelectionStart() const {
    return ToPoint(std::min(FAnchor, FCaret));
}

EditorPoint TOvcCustomEditor::SelectionEnd() const {
    return ToPoint(std::max(FAnchor, FCaret));
}

EditorTextPos TOvcCustomEditor::SelectionPlace(int line, int column) const {
    // Past the end of a wrapped display line the column goes on into the rest of its paragraph,
    // so that a word the wrap cut (one longer than the wrap column) is selected whole from the
    // line and column where it starts, and a replacement leaves none of it behind.
    const EditorLayout& layout = Layout();
    const EditorDisplayLine& l = layout.Line(std::clamp(line - 1, 0, layout.LineCount() - 1));
    const int length = static_cast<int>(FText.Text(l.Paragraph).size());
    // For a display line of 5 characters that starts at offset 5 of a 12-character paragraph,
    // column 8 gives offset 12; ToPos would stop at offset 10.
    return {l.Paragraph, l.Start + std::clamp(column - 1, 0, length - l.Start)};
}

void TOvcCustomEditor::SetSelection(int startLine, int startColumn, int endLine, int endColumn,
                                    bool caretAtEnd) {
    EditorTextPos start = SelectionPlace(startLine, startColumn);
    EditorTextPos end = SelectionPlace(endLine, endColumn);
    PlaceCaret(caretAtEnd ? end : start, caretAtEnd ? start : end);
}

void TOvcCustomEditor::InsertString(std::string_view text) {
    ReplaceSelection(text);
}

void TOvcCustomEditor::SelectAll() {
    // The caret goes to the end and the anchor to {0, 0}, so extending with Shift afterwards moves
    // the end of the selection.
    PlaceCaret(FText.End(), {});
}

void TOvcCustomEditor::ChangeText(EditorTextPos from, EditorTextPos to, std::string_view text,
                                  EditorChange::TKind kind, bool keepPlaces) {
    // The removed text and the old selection have to be taken before Erase changes the text.
    // `from` and `to` may come in either order, so the smaller one is where the new text goes.
    EditorChange change{.Kind = kind,
                        .At = std::min(from, to),
                        .Removed = FText.Extract(from, to),
                        .Inserted = EditorText::SplitLines(text),
                        .CaretBefore = FCaret,
                        .AnchorBefore = FAnchor};
    FText.Erase(from, to);
    FCaret = FAnchor = FText.Insert(change.At, change.Inserted);
    if (keepPlaces) {
        // These places are clamped because the new text may be shorter: a caret at offset 9 of a
        // paragraph that now has 4 characters lands at 4.
        FCaret = FText.Clamp(change.CaretBefore);
        FAnchor = FText.Clamp(change.AnchorBefore);
    }
    // Recorded before Changed runs OnChange, so that a handler which looks at the undo list finds
    // this change in it.
    FUndo.Record(std::move(change));
    Edited();
    Changed();
}

// `from` must be the smaller position, since the lines go in there once the range is erased.
// Callers pass the start of a recorded change and the end that EndOf works out for it.
void TOvcCustomEditor::ApplyLines(EditorTextPos from, EditorTextPos to, const EditorLines& lines) {
    FText.Erase(from, to);
    FCaret = FAnchor = FText.Insert(from, lines);
    Edited();
    // Set after Edited, which marks the text as modified without asking; undoing or redoing back
    // to the saved state clears the flag here.
    FModified = !FUndo.AtSaved();
}

void TOvcCustomEditor::ClearUndo() {
    FUndo.Clear();
    // A text that differs from the one saved last has no saved state among its changes now.
    if (FModified)
        FUndo.ForgetSaved();
}

void TOvcCustomEditor::Undo() {
    if (const EditorChange* change = FUndo.Undo()) {
        // The inserted text now covers the range from At to its EndOf, so that range is swapped
        // for what was removed.
        ApplyLines(change->At, EditorText::EndOf(change->At, change->Inserted), change->Removed);
        // ApplyLines left the caret behind the restored text, so the selection from before the
        // change is put back after it.
        FCaret = change->CaretBefore;
        FAnchor = change->AnchorBefore;
        Changed();
    }
}

void TOvcCustomEditor::Redo() {
    if (const EditorChange* change = FUndo.Redo()) {
        // The mirror of Undo: the removed text covers the range again. The caret stays where
        // ApplyLines leaves it, behind the inserted text.
        ApplyLines(change->At, EditorText::EndOf(change->At, change->Removed), change->Inserted);
        Changed();
    }
}

void TOvcCustomEditor::CopyToClipboard() {
    if (SelectionExists())
        Clipboard().SetAsText(EditorText::JoinLines(FText.Extract(FAnchor, FCaret)));
}

void TOvcCustomEditor::CutToClipboard() {
    if (!SelectionExists())
        return;
    // Copied first, because ReplaceSelection removes the text that the copy reads.
    CopyToClipboard();
    ReplaceSelection({});
}

void TOvcCustomEditor::PasteFromClipboard() {
    if (Clipboard().HasText())
        ReplaceSelection(Clipboard().AsText());
}

void TOvcCustomEditor::Edited() {
    FModified = true;
    // Cleared before ApplyTopLine, so that the top line is clamped to the lines of the changed
    // text.
    FLayoutValid = false;
    ApplyTopLine(FTopLine);
}

void TOvcCustomEditor::Changed() {
    if (OnChange)
        OnChange(this);
}

void TOvcCustomEditor::ReplaceSelection(std::string_view text) {
    // Replacing nothing with nothing would leave an empty step in the undo list and call OnChange
    // for no change.
    if (FAnchor == FCaret && text.empty())
        return;
    ChangeText(FAnchor, FCaret, text, EditorChange::Other);
}

// Before and After give back the same position at the ends of the text, so Backspace at the start
// and Delete at the end do nothing here.
void TOvcCustomEditor::EraseTo(EditorTextPos other, EditorChange::TKind kind) {
    if (other != FCaret)
        ChangeText(FCaret, other, {}, kind);
}

void TOvcCustomEditor::SetTopLine(int line) {
    ApplyTopLine(line);
}

void TOvcCustomEditor::ApplyTopLine(int line) {
    // The last line may become the top one, which leaves empty rows below it for Paint to fill.
    line = std::clamp(line, 1, LineCount());
    if (line == FTopLine)
        return;
    // Stored before the event, so that a handler reading the top line sees the new one. An
    // unchanged line returned above and raises no event.
    FTopLine = line;
    if (OnTopLineChanged)
        OnTopLineChanged(this, line);
}

int TOvcCustomEditor::RowHeight() const {
    long height = std::lround(FFixedFont.Height() * FFixedFont.PixelsPerInch() / 72.0);
    // The sign of the font height does not matter here. The result is at least 1 because Rows,
    // PosAt and ScrollBarClick divide by it.
    return std::max(1, static_cast<int>(std::labs(height)));
}

int TOvcCustomEditor::Rows() const {
    // Counts whole rows; a part of a row at the bottom shows no text, and a window lower than one
    // row still counts as one.
    return std::max(1, ClientHeight() / RowHeight());
}

int TOvcCustomEditor::VisibleColumns() const {
    return std::max(1, ClientWidth() / CharWidthPixels);
}

void TOvcCustomEditor::ScrollToCaret() {
    EditorPoint caret = CaretPosition();
    if (caret.Line < FTopLine)
        ApplyTopLine(caret.Line);
    else if (caret.Line >= FTopLine + Rows())
        ApplyTopLine(caret.Line - Rows() + 1);
    if (caret.Column < FLeftColumn)
        FLeftColumn = caret.Column;
    else if (caret.Column >= FLeftColumn + VisibleColumns())
        FLeftColumn = caret.Column - VisibleColumns() + 1;
}

void TOvcCustomEditor::ResetScrollBars() {
    ScrollToCaret();
    Repaint();
}

bool TOvcCustomEditor::SelectionShown() const {
    return SelectionExists() && !(FHideSelection && !Focused());
}

void TOvcCustomEditor::SetController(TOvcController* controller) {
    if (controller == FController)
        return;
    // The old controller is let go before the new one is asked to report its end, so that one
    // controller at a time is watched.
    if (FController)
        RemoveFreeNotification(FController);
    FController = controller;
    if (controller)
        FreeNotification(controller);
}

void TOvcCustomEditor::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // Drops the pointer when the controller goes away, so that none is left to a freed component.
    if (operation == opRemove && component == FController)
        FController = nullptr;
}

void TOvcCustomEditor::Paint(TCanvas& canvas) {
    const int lines = LineCount();
    // Declared outside the loop because its last value tells where the painted lines end and the
    // plain background below them begins.
    int row = 0;
    for (; row < Rows() && FTopLine + row <= lines; ++row)
        PaintLine(canvas, FTopLine + row, row);
    const int paintedBottom = row * RowHeight();
    if (paintedBottom >= ClientHeight())
        return;
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect({0, paintedBottom, ClientWidth(), ClientHeight()});
}

void TOvcCustomEditor::PaintLine(TCanvas& canvas, int line, int row) {
    // A copy, because OnDrawLine takes a null-terminated string and the view into the paragraph
    // has no terminator.
    const std::string text(LineText(line));
    const int length = static_cast<int>(text.size());
    const int height = RowHeight();
    // The left edge is where column 1 would be, outside the window when the text is scrolled: with
    // left column 4 it is three character widths to the left. Offsets from it need no further
    // correction for scrolling.
    const TRect rect{-(FLeftColumn - 1) * CharWidthPixels, row * height, ClientWidth(),
                     (row + 1) * height};
    canvas.Font().Assign(FFixedFont);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(Color());

    EditorPoint start{0, 0};
    EditorPoint end{0, 0};
    if (SelectionShown()) {
        start = SelectionStart();
        end = SelectionEnd();
    }
    if (OnDrawLine) {
        bool wasDrawn = false;
        OnDrawLine(this, &canvas, rect, text.c_str(), length, line,
                   Layout().Line(line - 1).Start + 1, VisibleColumns(), start.Line, start.Column,
                   end.Line, end.Column, wasDrawn);
        if (wasDrawn)
            return;
        // The handler may have changed the font or the brush before it left the line to the
        // editor, so both are set again.
        canvas.Font().Assign(FFixedFont);
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(Color());
    }

    canvas.FillRect(rect);
    // The selected columns of this line, [from, to) 0-based.
    int from = length;
    // With both at the end of the line the selected run is empty, and the first run paints the
    // whole line.
    int to = length;
    if (start.Line != 0 && start.Line <= line && line <= end.Line) {
        from = line == start.Line ? std::min(start.Column - 1, length) : 0;
        to = line == end.Line ? std::min(end.Column - 1, length) : length;
    }
    auto run = [&](int first, int last, bool selected) {
        if (first >= last)
            return;
        canvas.Font().SetColor(selected ? SelectionTextColor : FFixedFont.Color());
        canvas.Brush().SetColor(selected ? SelectionColor : Color());
        canvas.TextOut(rect.Left + first * CharWidthPixels, rect.Top,
                       std::string_view(text).substr(static_cast<std::size_t>(first),
                                                     static_cast<std::size_t>(last - first)));
    };
    run(0, from, false);
    run(from, to, true);
    run(to, length, false);
}

namespace {

// Steps over a paragraph break as one position, whatever bytes its line end has, so Backspace
// takes a CR LF away as a whole.
EditorTextPos Before(const EditorText& text, EditorTextPos pos) {
    if (pos.Offset > 0)
        return {pos.Paragraph, pos.Offset - 1};
    if (pos.Paragraph > 0)
        return {pos.Paragraph - 1, static_cast<int>(text.Text(pos.Paragraph - 1).size())};
    return pos;
}

EditorTextPos After(const EditorText& text, EditorTextPos pos) {
    if (pos.Offset < static_cast<int>(text.Text(pos.Paragraph).size()))
        return {pos.Paragraph, pos.Offset + 1};
    if (pos.Paragraph + 1 < text.Count())
        return {pos.Paragraph + 1, 0};
    return pos;
}

} // namespace

bool TOvcCustomEditor::WantsKey(WORD key, TShiftState) const {
    switch (key) {
    case VK_RETURN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

void TOvcCustomEditor::PlaceCaret(EditorTextPos caret, EditorTextPos anchor) {
    FCaret = caret;
    FAnchor = anchor;
    // Ends the current undo unit, so typing after a caret move starts a new one. ChangeText sets
    // the caret directly instead, or no two keystrokes could join.
    FUndo.Seal();
}

void TOvcCustomEditor::MoveCaret(EditorTextPos pos, bool extend) {
    PlaceCaret(pos, extend ? FAnchor : pos);
}

bool TOvcCustomEditor::CommandKey(WORD key, TShiftState shift) {
    // Alt is kept in the mask so that Ctrl+Alt combinations, as AltGr sends them, match no command
    // below.
    const TShiftState modifiers = shift & (ssShift | ssCtrl | ssAlt);
    if (modifiers == ssCtrl || modifiers == (ssCtrl | ssShift)) {
        const bool withShift = modifiers & ssShift;
        switch (key) {
        case 'Z':
            withShift ? Redo() : Undo();
            return true;
        case 'Y':
            Redo();
            return true;
        case 'X':
            CutToClipboard();
            return true;
        case 'C':
            CopyToClipboard();
            return true;
        case 'V':
            PasteFromClipboard();
            return true;
        case 'A':
            SelectAll();
            return true;
        default:
            break;
        }
    }
    // These are settled before DefaultKeyDown sees the key, where Delete erases and Insert
    // switches the insert mode.
    if (key == VK_DELETE && modifiers == ssShift)
        CutToClipboard();
    else if (key == VK_INSERT && modifiers == ssCtrl)
        CopyToClipboard();
    else if (key == VK_INSERT && modifiers == ssShift)
        PasteFromClipboard();
    else
        return false;
    return true;
}

void TOvcCustomEditor::MoveByLines(int lines, bool extend) {
    EditorPoint caret = CaretPosition();
    int line = std::clamp(caret.Line + lines, 1, LineCount());
    // ToPos cuts the column to a shorter line, and the next move starts from the cut column.
    MoveCaret(ToPos(line, caret.Column), extend);
}

void TOvcCustomEditor::DefaultKeyDown(WORD key, TShiftState shift) {
    if (CommandKey(key, shift)) {
        ScrollToCaret();
        return;
    }
    const bool extend = (shift & ssShift) != 0;
    const bool ctrl = (shift & ssCtrl) != 0;
    const EditorLinePos here = Layout().ToLine(FCaret);
    // Refers into the cached layout, so it must be read before anything that edits the text, as an
    // edit builds the layout again.
    const EditorDisplayLine& line = Layout().Line(here.Line);
    switch (key) {
    case VK_LEFT:
        // With a selection, a plain arrow goes to the selection's end on that side instead of
        // stepping one character from the caret.
        if (SelectionExists() && !extend)
            MoveCaret(std::min(FAnchor, FCaret), false);
        else
            MoveCaret(Before(FText, FCaret), extend);
        break;
    case VK_RIGHT:
        if (SelectionExists() && !extend)
            MoveCaret(std::max(FAnchor, FCaret), false);
        else
            MoveCaret(After(FText, FCaret), extend);
        break;
    case VK_UP:
        MoveByLines(-1, extend);
        break;
    case VK_DOWN:
        MoveByLines(1, extend);
        break;
    case VK_PRIOR:
        // The window moves before the caret and by the same number of lines, so the caret keeps
        // its row unless one of the two is stopped at an end of the text.
        ApplyTopLine(FTopLine - Rows());
        MoveByLines(-Rows(), extend);
        break;
    case VK_NEXT:
        ApplyTopLine(FTopLine + Rows());
        MoveByLines(Rows(), extend);
        break;
    case VK_HOME:
        MoveCaret(ctrl ? EditorTextPos{} : EditorTextPos{line.Paragraph, line.Start}, extend);
        break;
    case VK_END: {
        // Within a wrapped paragraph the end of a display line is before the character at
        // which the next one starts, so that the caret stays on this line.
        const bool lastOfParagraph = here.Line == Layout().LastLine(line.Paragraph);
        // A display line that starts at 10 with 8 characters and is not the paragraph's last gives
        // offset 17; offset 18 already belongs to the next display line.
        int offset = line.Start + line.Length - (lastOfParagraph ? 0 : 1);
        MoveCaret(ctrl ? FText.End() : EditorTextPos{line.Paragraph, offset}, extend);
        break;
    }
    case VK_DELETE:
        if (SelectionExists())
            ReplaceSelection({});
        else
            EraseTo(After(FText, FCaret), EditorChange::DeletingForward);
        break;
    case VK_INSERT:
        FInsertMode = !FInsertMode;
        break;
    default:
        // Keys without a meaning here return early, so that they do not scroll a view the user has
        // moved away from the caret.
        return;
    }
    ScrollToCaret();
}

TRect TOvcCustomEditor::ClientRect() const {
    // The vertical bar takes a strip one character wide at the right edge; a control narrower than
    // that gets a width of 0 rather than a negative one.
    return {0, 0, std::max(0, FWidth - (HasVerticalBar() ? CharWidthPixels : 0)), FHeight};
}

// Treats the bar as a column of text rows. In a bar of 10 rows, row 0 goes one line up, row 9 one
// line down, and rows 1 to 8 are the track, where a click above or below the thumb moves a page. A
// click on the thumb scrolls nothing, and the caret stays where it is throughout.
void TOvcCustomEditor::ScrollBarClick(int y) {
    const int rows = std::max(1, FHeight / RowHeight());
    const int row = std::clamp(y / RowHeight(), 0, rows - 1);
    const int range = std::max(1, LineCount() - Rows());
    const int thumb = 1 + ScrollThumbOffset(FTopLine - 1, range, rows - 2);
    if (row == 0)
        ApplyTopLine(FTopLine - 1);
    else if (row == rows - 1)
        ApplyTopLine(FTopLine + 1);
    else if (row < thumb)
        ApplyTopLine(FTopLine - Rows());
    else if (row > thumb)
        ApplyTopLine(FTopLine + Rows());
    Repaint();
}

EditorTextPos TOvcCustomEditor::PosAt(TPoint point) const {
    // Rounds away from zero above the window, where plain division would give row 0. With rows of
    // 15 pixels, -1 and -15 give row -1, and -16 gives row -2, so a drag above the top edge
    // reaches the lines before it.
    const int row =
        point.Y >= 0 ? point.Y / RowHeight() : -((RowHeight() - 1 - point.Y) / RowHeight());
    const int line = std::clamp(FTopLine + row, 1, LineCount());
    return ToPos(line, FLeftColumn + std::max(0, point.X) / CharWidthPixels);
}

void TOvcCustomEditor::MouseClick(TPoint point) {
    if (OnScrollBar(point)) {
        // A click on the bar just scrolls; it neither moves the caret nor reaches the inherited
        // handling.
        ScrollBarClick(point.Y);
        return;
    }
    MoveCaret(PosAt(point), false);
    TWinControl::MouseClick(point);
}

void TOvcCustomEditor::MouseDown(TPoint point, TShiftState shift) {
    // A press on the bar starts no selection, so that moves which follow it are ignored until the
    // next press.
    FSelecting = !OnScrollBar(point);
    if (FSelecting)
        MoveCaret(PosAt(point), (shift & ssShift) != 0);
}

void TOvcCustomEditor::MouseMove(TPoint point, TShiftState) {
    if (!FSelecting)
        return;
    // Extending keeps the anchor from the press, so the selection may grow or shrink to either
    // side of it.
    MoveCaret(PosAt(point), true);
    // Lets a drag past the upper or lower edge scroll the text along with the caret.
    ScrollToCaret();
    Repaint();
}

void TOvcCustomEditor::MouseUp(TPoint, TShiftState) {
    FSelecting = false;
}

void TOvcCustomEditor::DefaultChar(char key) {
    if (key == '\b') {
        if (SelectionExists())
            ReplaceSelection({});
        else
            EraseTo(Before(FText, FCaret), EditorChange::DeletingBack);
    } else if (key == '\r') {
        // The break takes the line end the text already uses, and being of kind Other it is an
        // undo step of its own.
        ReplaceSelection(FText.DefaultLineEnd());
    } else if (static_cast<unsigned char>(key) < ' ' || key == '\x7f') {
        // The cast in the test matters where char is signed: a byte such as 0xE9 would be negative
        // there and be dropped as a control character.
        return; // other control characters type nothing
    } else {
        const std::string_view typed(&key, 1);
        if (SelectionExists()) {
            // A character typed over a selection replaces it as a step of its own.
            ReplaceSelection(typed);
        } else {
            // In overwrite mode the range covers the character at the caret. At the end of a
            // paragraph it stays empty, so typing there lengthens the line and leaves its line end
            // in place.
            EditorTextPos over = FCaret;
            if (!FInsertMode && over.Offset < static_cast<int>(FText.Text(over.Paragraph).size()))
                ++over.Offset;
            ChangeText(FCaret, over, typed, EditorChange::Typing);
        }
    }
    ScrollToCaret();
}

bool TOvcCustomEditor::SetProperty(TPropertyReader& reader, std::string_view name,
                                   const FormValue& value) {
    if (SameText(name, "WordWrap"))
        SetWordWrap(value.AsBool());
    else if (SameText(name, "WrapColumn"))
        SetWrapColumn(static_cast<int>(value.AsInteger()));
    else if (SameText(name, "InsertMode"))
        SetInsertMode(value.AsBool());
    else if (SameText(name, "HideSelection"))
        SetHideSelection(value.AsBool());
    else if (SameText(name, "ScrollBars"))
        ScrollBars = IdentValue(value, ScrollStyleNames, name);
    else if (SameText(name, "InsertCaret"))
        InsertCaret = IdentValue(value, CaretShapeNames, name);
    else if (SameText(name, "OverwriteCaret"))
        OverwriteCaret = IdentValue(value, CaretShapeNames, name);
    else if (SameText(name, "SelectionColor"))
        SelectionColor = ColorValue(value);
    else if (SameText(name, "SelectionTextColor"))
        SelectionTextColor = ColorValue(value);
    else if (SameText(name, "RightMargin"))
        value.AsInteger(); // a margin for a wrap at the window's edge, which is not offered
    else if (name.size() > 10 && SameText(name.substr(0, 10), "FixedFont."))
        return FFixedFont.SetProperty(name.substr(10), value);
    else if (SameText(name, "Controller"))
        reader.Reference(value.AsIdent(), [this](TComponent* component) {
            auto* controller = dynamic_cast<TOvcController*>(component);
            // The reference may name a component of another class, which raises here instead of
            // being ignored.
            if (!controller)
                throw EConvertError("Controller: " + component->Name() + " is no controller");
            SetController(controller);
        });
    else if (SameText(name, "OnChange"))
        OnChange = EventHandler<TNotifyEvent>(reader, value);
    else if (SameText(name, "OnTopLineChanged"))
        OnTopLineChanged = EventHandler<TTopLineChangedEvent>(reader, value);
    else if (SameText(name, "OnDrawLine"))
        OnDrawLine = EventHandler<TEditorDrawLineEvent>(reader, value);
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}

void TOvcTextFileEditor::LoadFromFile(std::string_view fileName) {
    // The file is read before the text is touched, so an exception while reading leaves the editor
    // as it was.
    ReplaceText(EditorText::FromBytes(ReadFileBytes(fileName)));
}

void TOvcTextFileEditor::SaveToFile(std::string_view fileName) {
    SaveFileAtomically(fileName, GetText());
    // Reached only when the save did not raise, so after a failed save the text keeps its modified
    // flag.
    SetModified(false);
}

bool TOvcTextFileEditor::SetProperty(TPropertyReader& reader, std::string_view name,
                                     const FormValue& value) {
    if (SameText(name, "BackupExt")) {
        value.AsString(); // saving makes no backup of its own
        return true;
    }
    return TOvcCustomEditor::SetProperty(reader, name, value);
}
