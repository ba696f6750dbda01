#pragma once
// The editor pack's multi-line editor. `TOvcCustomEditor` holds the text as paragraphs (one per
// line of the file, see EditorText.h) and shows it as display lines, which are the paragraphs
// themselves or, with word wrap on, the pieces a paragraph wraps into (see EditorLayout.h).
// Paragraphs are addressed by (paragraph, position), display lines by (line, column); all four
// count from 1, and a position or column one past the last character is the place behind it.
//
// The editor is a model: it keeps the text, the caret, the selection and the view (top line,
// first column shown), and it paints itself only on request, into a canvas the display driver
// supplies (`Paint`; `Repaint` asks the driver for it). Every line it paints goes first to
// `OnDrawLine`.
//
// Keys edit the text as in any edit control: characters are typed at the caret in place of the
// selection (over the next character in overwrite mode), Backspace and Delete remove the
// selection or one character (joining paragraphs at their ends), Enter breaks the paragraph
// with the text's own line end, and the arrows, Home, End, Page Up and Page Down move the caret
// (extending the selection with Shift; with Ctrl, Home and End go to the ends of the text). What
// the user does keeps the caret in view; the programmatic calls leave the view alone until
// `ResetScrollBars`.
//
// With ScrollBars ssVertical or ssBoth the editor has a vertical scroll bar one character wide
// along its right edge, outside its client area: arrows at its ends, its thumb where the top line
// stands. A click on an arrow scrolls by a line, one on the track by a page towards the click;
// the caret stays where it is. There is no horizontal bar: the view follows the caret sideways.
//
// Every change of the text, the user's and the program's (InsertString, SetParagraph), can be
// undone and redone (Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z; see EditorUndo.h for what counts as one
// step); the modified flag follows them back to the state that was loaded or saved last. Cut,
// copy and paste (Ctrl+X, Ctrl+C, Ctrl+V, or Shift+Delete, Ctrl+Insert, Shift+Insert) go
// through the process's clipboard; Ctrl+A selects the whole text.
//
// `OnChange` fires once after each change of the text, when the change is complete (caret and
// selection in their new places): a character typed, a deletion, a line break, a cut or paste,
// InsertString, SetParagraph, an undo or a redo, and a new text put in by SetText, Clear or a
// load. A call that leaves the text as it was (SetText with the same text, a Backspace at the
// start) fires nothing, nor do moving the caret, selecting, or the modified flag.

#include "platform/Exceptions.h"
#include "platform/classes/Canvas.h"
#include "platform/classes/WinControl.h"
#include "platform/controls/Memo.h"
#include "platform/editor/EditorLayout.h"
#include "platform/editor/EditorText.h"
#include "platform/editor/EditorUndo.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

class TOvcController;

// A paragraph or display line number outside the text.
class EEditorError : public Exception {
public:
    using Exception::Exception;
};

// A place in the display lines, and one in the paragraphs; both 1-based.
struct EditorPoint {
    int Line = 1;
    int Column = 1;
    auto operator<=>(const EditorPoint&) const = default;
};
struct EditorParaPoint {
    int Paragraph = 1;
    int Position = 1;
    auto operator<=>(const EditorParaPoint&) const = default;
};

// The editor's top line changed to `line`.
using TTopLineChangedEvent = std::function<void(TObject* sender, int line)>;

// Called for every line the editor paints. `s` is the display line's text, zero-terminated
// (`len` bytes; a null byte inside the text ends it early for a reader of `s` alone), `line`
// its display line number and `linePos` the position in its paragraph of its first character;
// `count` is the number of columns the window shows. `hbLine`/`hbCol` and `heLine`/`heCol` are
// the start of the selection and the place just behind it, all 0 when nothing is selected or
// the selection is hidden. `lineRect` is the line's rectangle in the editor's client area; its
// left edge lies left of the client area when the view is scrolled sideways, so that a line is
// always painted from its first character at that edge. A handler that paints the line sets
// `wasDrawn`; otherwise the editor paints it.
using TEditorDrawLineEvent = std::function<void(
    TObject* sender, TCanvas* editorCanvas, TRect lineRect, const char* s, int len, int line,
    int linePos, int count, int hbLine, int hbCol, int heLine, int heCol, bool& wasDrawn)>;

enum TCaretShape { caretBar, caretBlock };
inline constexpr TIdentName<TCaretShape> CaretShapeNames[] = {{"caretBar", caretBar},
                                                              {"caretBlock", caretBlock}};

class TOvcCustomEditor : public TWinControl {
public:
    explicit TOvcCustomEditor(TComponent* owner);
    std::string_view ClassName() const override { return "TOvcCustomEditor"; }

    // The whole text, as it would be saved. Setting it is like loading a file: the caret goes
    // to the start, nothing is selected and the modified flag is cleared.
    std::string GetText() const override;
    void Clear() { SetText(""); }

    // Paragraphs: always at least one. `Paragraph` is valid until the next edit. Numbers
    // outside 1..ParagraphCount raise EEditorError.
    int ParagraphCount() const { return FText.Count(); }
    std::string_view Paragraph(int paragraph) const;
    int ParagraphLength(int paragraph) const;
    // Replaces the paragraph's text (an edit: it sets the modified flag, which a caller that
    // only converts the text in place puts back itself). Line breaks in `text` split it.
    void SetParagraph(int paragraph, std::string_view text);
    // Replaces the `oldCount` paragraphs from paragraph `first` (from 0) with `lines`, at least
    // one, for a program that keeps the paragraphs in step with another text; nothing can be
    // undone after it.
    void ReplaceParagraphs(int first, int oldCount, std::span<const std::string> lines);

    bool Modified() const { return FModified; }
    // Clearing the flag makes the text as it is the saved state, which undo and redo compare
    // with; setting it means that no state is the saved one any more.
    void SetModified(bool modified);

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wordWrap);
    // Display lines are at most this many columns wide when wrapping (at least 1).
    int WrapColumn() const { return FWrapColumn; }
    void SetWrapColumn(int column);

    // Display lines. Numbers outside 1..LineCount raise EEditorError.
    int LineCount() const;
    std::string_view LineText(int line) const;
    // A paragraph outside the text raises EEditorError; the position is clamped to it.
    EditorPoint ParaToLine(int paragraph, int position) const;
    // A line outside the text raises EEditorError; the column is clamped to the line.
    EditorParaPoint LineToPara(int line, int column) const;

    // The caret, and the selection between it and the anchor. Places are clamped to the text.
    EditorPoint CaretPosition() const;
    // A caret at the start of the selection that is moved to its end, or left where it is,
    // keeps the selection, with the caret at that end; any other move clears the selection,
    // also a move of a caret that stands at the selection's end. So a selection and its caret
    // can be put back by setting the selection with the caret at its start, then the caret,
    // and a caret put back alone leaves no selection behind.
    void SetCaretPosition(int line, int column);
    bool SelectionExists() const { return FAnchor != FCaret; }
    // Start and end of the selection, start first; both are the caret when nothing is selected.
    EditorPoint SelectionStart() const;
    EditorPoint SelectionEnd() const;
    // A column past the end of a wrapped display line counts on into the rest of its paragraph
    // (to the paragraph's end at most), so a selection may reach past the line it starts on.
    void SetSelection(int startLine, int startColumn, int endLine, int endColumn, bool caretAtEnd);
    // Inserts `text` at the caret in place of the selection (line breaks in it split the
    // paragraph); the caret follows the inserted text.
    void InsertString(std::string_view text);
    void SelectAll();

    // Undo takes back the last change and puts back the selection before it; redo makes the
    // change again with the caret behind it. Either does nothing when there is nothing to do.
    bool CanUndo() const { return FUndo.CanUndo(); }
    bool CanRedo() const { return FUndo.CanRedo(); }
    void Undo();
    void Redo();
    // Forgets every change (a load does): what the text holds now cannot be undone.
    void ClearUndo();

    TNotifyEvent OnChange;

    // The selection onto the clipboard (and out of the text); the clipboard's text in place of
    // the selection. Nothing happens without a selection / without text on the clipboard.
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();

    // The view: the first display line shown, the number of rows the window shows and the
    // first column shown. `OnTopLineChanged` fires whenever the top line changes.
    int TopLine() const { return FTopLine; }
    void SetTopLine(int line);
    int Rows() const;
    // Rows are |FixedFont.Height| x its pixels per inch / 72 pixels high: the measure that the
    // screen places of words are computed with (16 pixels, one terminal row, for 9 points).
    int RowHeight() const;
    int LeftColumn() const { return FLeftColumn; }
    int VisibleColumns() const;
    TTopLineChangedEvent OnTopLineChanged;
    // Brings the caret into view (vertically and sideways) and repaints.
    void ResetScrollBars();

    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool hide) { FHideSelection = hide; }
    // The selection as painted: none while it is hidden (no focus and HideSelection).
    bool SelectionShown() const;
    bool InsertMode() const { return FInsertMode; }
    void SetInsertMode(bool insertMode) { FInsertMode = insertMode; }
    TCaretShape InsertCaret = caretBar;
    TCaretShape OverwriteCaret = caretBlock;
    TScrollStyle ScrollBars = ssBoth;
    bool HasVerticalBar() const { return ScrollBars == ssVertical || ScrollBars == ssBoth; }
    // The client area: the whole editor but its vertical scroll bar.
    TRect ClientRect() const override;
    TColor SelectionTextColor = clHighlightText;
    TColor SelectionColor = clHighlight;

    TFont& FixedFont() { return FFixedFont; }
    const TFont& FixedFont() const { return FFixedFont; }
    TOvcController* Controller() const { return FController; }
    void SetController(TOvcController* controller);

    // Painting: `Paint` paints the rows shown into `canvas` with the fixed font. The display
    // driver paints the editor through it; `Repaint` (inherited) asks the driver to do so now.
    TEditorDrawLineEvent OnDrawLine;
    TCanvas& Canvas() { return FCanvas; }
    void Paint(TCanvas& canvas);

    bool WantsKey(WORD key, TShiftState shift) const override;
    bool WantsChars() const override { return true; }
    bool TakesFocusOnClick() const override { return true; }
    // A click puts the caret at the character under the point; one on the scroll bar scrolls.
    // Dragging with the button down selects from where it went down, scrolling when the mouse
    // leaves the rows shown.
    void MouseClick(TPoint point) override;
    void MouseDown(TPoint point, TShiftState shift) override;
    void MouseMove(TPoint point, TShiftState shift) override;
    void MouseUp(TPoint point, TShiftState shift) override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    void DefaultChar(char key) override;

    // Resource properties: WordWrap, WrapColumn, InsertMode, HideSelection, ScrollBars,
    // InsertCaret and OverwriteCaret (caretBar, caretBlock), SelectionColor,
    // SelectionTextColor, FixedFont.*, Controller, OnChange, OnTopLineChanged, OnDrawLine;
    // RightMargin is taken and has no effect.
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

protected:
    void TextChanged() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Puts in a new text as a load does.
    void ReplaceText(EditorText text);

private:
    const EditorLayout& Layout() const;
    void CheckParagraph(int paragraph) const;
    void CheckLine(int line) const;
    EditorPoint ToPoint(EditorTextPos pos) const;
    EditorTextPos ToPos(int line, int column) const;
    EditorTextPos SelectionPlace(int line, int column) const;
    // Every edit of the text: replaces `from`..`to` with `text`, records the change for undo
    // and puts the caret behind the new text, or with `keepPlaces` leaves the caret and the
    // anchor where they were as far as the new text reaches.
    void ChangeText(EditorTextPos from, EditorTextPos to, std::string_view text,
                    EditorChange::TKind kind, bool keepPlaces = false);
    // Puts `lines` in place of `from`..`to`, for undo and redo.
    void ApplyLines(EditorTextPos from, EditorTextPos to, const EditorLines& lines);
    void Edited();
    // The end of every change of the text, once the caret is placed: tells OnChange.
    void Changed();
    void ReplaceSelection(std::string_view text);
    void EraseTo(EditorTextPos other, EditorChange::TKind kind);
    // Moves the caret and the anchor; ends the last change's run for undo.
    void PlaceCaret(EditorTextPos caret, EditorTextPos anchor);
    void MoveCaret(EditorTextPos pos, bool extend);
    // The keys that act on the whole text or the clipboard; false for any other key.
    bool CommandKey(WORD key, TShiftState shift);
    void MoveByLines(int lines, bool extend);
    void ScrollToCaret();
    void ApplyTopLine(int line);
    // A click at height `y` on the scroll bar.
    void ScrollBarClick(int y);
    bool OnScrollBar(TPoint point) const { return HasVerticalBar() && point.X >= ClientWidth(); }
    // The text place shown nearest to `point` (client coordinates).
    EditorTextPos PosAt(TPoint point) const;
    void PaintLine(TCanvas& canvas, int line, int row);

    EditorText FText;
    mutable EditorLayout FLayout;
    mutable bool FLayoutValid = false;
    EditorTextPos FCaret;
    EditorTextPos FAnchor;
    EditorUndo FUndo;
    int FTopLine = 1;
    int FLeftColumn = 1;
    bool FModified = false;
    bool FWordWrap = false;
    int FWrapColumn = 80;
    bool FHideSelection = true;
    bool FInsertMode = true;
    bool FSelecting = false; // the button went down on the text and is held
    TFont FFixedFont;
    TOvcController* FController = nullptr;
    TCanvas FCanvas;
};

// The editor over a text file: loads a file as it is and saves it back the same way. Saving
// makes no backup (BackupExt is taken from resources and has no effect).
class TOvcTextFileEditor : public TOvcCustomEditor {
public:
    using TOvcCustomEditor::TOvcCustomEditor;
    std::string_view ClassName() const override { return "TOvcTextFileEditor"; }

    // Raises EFOpenError naming the file when it cannot be opened, EInOutError when it cannot
    // be read; the editor keeps its old text in both cases.
    void LoadFromFile(std::string_view fileName);
    // Replaces the file atomically (a failed save leaves it whole) and clears the modified
    // flag; raises EFCreateError or EInOutError naming the file.
    void SaveToFile(std::string_view fileName);

    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};
