// Labels and the text fields: edits, memos, spin edits and entry fields. A field shows its text
// on its first rows from the top line on, scrolled sideways so that the caret stays in view; the
// selection shows in the highlight colours while the field has the focus or does not hide it.
#include "platform/classes/Canvas.h"
#include "platform/classes/TextWrap.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/SpinEdit.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/terminal/ControlPainters.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// The text of a field: its lines from `Top` on, the selection and the caret as offsets into the
// whole text.
struct TFieldText {
    int Top = 0;
    int LineCount = 1;
    std::function<std::string(int line)> Line;
    std::function<int(int line)> LineStart;
    int CaretLine = 0;
    int Caret = 0;
    int SelectionStart = 0;
    int SelectionEnd = 0;
    bool ShowSelection = false;
};

// Draws the field into `area` and answers the first column shown (the sideways scroll).
int DrawField(TPaintContext& context, const TControl& control, const TRect& area,
              const TFieldText& field, TCaretKind caretKind = ckBar) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(control);
    grid.Fill(area, style);
    const int columns = std::max(1, area.Width());
    const int caretColumn = field.Caret - field.LineStart(field.CaretLine);
    const int first = std::max(0, caretColumn - (columns - 1));
    for (int row = 0; row < area.Height() && field.Top + row < field.LineCount; ++row) {
        const int line = field.Top + row;
        const std::string text = field.Line(line);
        const int lineStart = field.LineStart(line);
        for (int column = first; column < static_cast<int>(text.size()); ++column) {
            int offset = lineStart + column;
            bool selected = field.ShowSelection && offset >= field.SelectionStart &&
                            offset < field.SelectionEnd;
            grid.Put(area.Left + column - first, area.Top + row,
                     CharacterOfAnsi(text[static_cast<size_t>(column)]),
                     selected ? HighlightStyle() : style);
        }
    }
    if (context.HasFocus(control))
        grid.SetCaret({area.Left + caretColumn - first, area.Top + field.CaretLine - field.Top},
                      caretKind);
    return first;
}

// Keeps the caret's line within the rows the terminal shows.
void KeepCaretLineShown(TCustomEdit& edit, int rows) {
    int caretLine = edit.LineFromChar(edit.CaretPos());
    int top = edit.FirstVisibleLine();
    if (caretLine < top)
        edit.SetFirstVisibleLine(caretLine);
    else if (caretLine >= top + rows)
        edit.SetFirstVisibleLine(caretLine - rows + 1);
}

void PaintCustomEdit(TPaintContext& context, TCustomEdit& edit, const TRect& area) {
    if (context.HasFocus(edit))
        KeepCaretLineShown(edit, area.Height());
    TFieldText field;
    field.Top = edit.FirstVisibleLine();
    field.LineCount = edit.LineCount();
    field.Line = [&edit](int line) { return edit.LineText(line); };
    field.LineStart = [&edit](int line) { return edit.LineIndex(line); };
    field.Caret = edit.CaretPos();
    field.CaretLine = edit.LineFromChar(field.Caret);
    field.SelectionStart = edit.SelStart();
    field.SelectionEnd = edit.SelStart() + edit.SelLength();
    field.ShowSelection = context.HasFocus(edit) || !edit.HideSelection;
    const int first = DrawField(context, edit, area, field);
    // A click lands on the character shown under it (the edit measures 8 pixels a character
    // from a 2-pixel margin).
    const int lineHeight = std::max(1, FontLineHeight(edit.Font()));
    context.AddHit(edit, area, [&edit, area, first, lineHeight](TPoint cell) {
        int x = TCustomEdit::TextMargin + (first + cell.X - area.Left) * CharWidthPixels +
                CharWidthPixels / 2;
        int y = (cell.Y - area.Top) * lineHeight + lineHeight / 2;
        x = std::min(x, std::max(0, edit.ClientWidth() - 1));
        y = std::min(y, std::max(0, edit.ClientHeight() - 1));
        return edit.ClientToScreen({x, y});
    });
}

} // namespace

void PaintLabel(TPaintContext& context, TLabel& label, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(label);
    // `cells` may reach beyond the label's own cells along the row of a caption that runs on,
    // and below it for one that wraps there (CaptionRoom.h); only those rows are drawn there.
    const TRect own = context.CellsOf(label);
    const TCaptionText caption = ParseCaption(label.Caption(), label.ShowAccelChar);
    const int width = std::max(1, cells.Width());
    const bool wraps =
        label.WordWrap || (static_cast<int>(caption.Text.size()) > width && cells.Height() > 1);
    std::vector<std::string_view> lines =
        wraps ? WrapLine(caption.Text, width)
              : std::vector<std::string_view>{std::string_view(caption.Text)};
    const int rows = own.Height();
    const int count = static_cast<int>(lines.size());
    int top = own.Top;
    if (label.Layout == tlCenter)
        top += std::max(0, (rows - count) / 2);
    else if (label.Layout == tlBottom)
        top += std::max(0, rows - count);
    if (!label.Transparent) {
        grid.Fill(own, style);
        grid.Fill({cells.Left, top, cells.Right, std::min(cells.Bottom, top + count)}, style);
    }
    for (int i = 0; i < count; ++i) {
        const std::string_view line = lines[static_cast<size_t>(i)];
        const int length = static_cast<int>(line.size());
        const int start = static_cast<int>(line.data() - caption.Text.data());
        // A line longer than the cells shows its start.
        int x = cells.Left;
        if (length < width && label.Alignment == taRightJustify)
            x = cells.Right - length;
        else if (length < width && label.Alignment == taCenter)
            x = cells.Left + (width - length) / 2;
        for (int j = 0; j < length; ++j) {
            unsigned attributes = style.Attributes;
            if (start + j == caption.Accelerator && label.IsEnabled())
                attributes |= caUnderline;
            char32_t character = CharacterOfAnsi(line[static_cast<size_t>(j)]);
            if (label.Transparent)
                grid.Overlay(x + j, top + i, character, style.Fore, attributes);
            else
                grid.Put(x + j, top + i, character, {style.Fore, style.Back, attributes});
        }
    }
}

void PaintEdit(TPaintContext& context, TCustomEdit& edit, const TRect& cells) {
    PaintCustomEdit(context, edit, cells);
}

void PaintSpinEdit(TPaintContext& context, TSpinEdit& edit, const TRect& cells) {
    TRect text = cells;
    if (cells.Width() > 1)
        --text.Right;
    PaintCustomEdit(context, edit, text);
    if (text.Right < cells.Right)
        context.Grid.Put(text.Right, cells.Top, U'↕', TextStyle(edit));
}

void PaintEntryField(TPaintContext& context, TOvcBaseEntryField& field, const TRect& cells) {
    TFieldText text;
    const std::string& value = field.AsString();
    text.Line = [&value](int) { return value; };
    text.LineStart = [](int) { return 0; };
    text.Caret = field.CaretPosition();
    text.SelectionStart = field.SelectionStart();
    text.SelectionEnd = field.SelectionStart() + field.SelectionLength();
    text.ShowSelection = context.HasFocus(field);
    DrawField(context, field, cells, text);
}
