// Labels and the text fields: edits, memos, spin edits and entry fields. A field shows its text
// on its first rows from the top line on, scrolled sideways so that the caret stays in view; the
// selection shows in the highlight colours while the field has the focus or does not hide it.
#include "platform/classes/Canvas.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/SpinEdit.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/terminal/ControlPainters.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct TLineSpan {
    int Start = 0;
    int Length = 0;
};

// Lines of at most `width` characters, broken after the last blank that fits; a word longer
// than the width is cut.
std::vector<TLineSpan> WrapText(const std::string& text, int width) {
    std::vector<TLineSpan> lines;
    const int length = static_cast<int>(text.size());
    int start = 0;
    while (start < length) {
        int end = std::min(length, start + width);
        if (end < length) {
            int blank = end;
            while (blank > start && text[static_cast<size_t>(blank)] != ' ')
                --blank;
            if (blank > start)
                end = blank;
        }
        lines.push_back({start, end - start});
        start = end;
        while (start < length && text[static_cast<size_t>(start)] == ' ')
            ++start;
    }
    return lines;
}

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
        int x = 2 + (first + cell.X - area.Left) * CharWidthPixels + CharWidthPixels / 2;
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
    if (!label.Transparent)
        grid.Fill(cells, style);
    const TCaptionText caption = ParseCaption(label.Caption(), label.ShowAccelChar);
    const int width = std::max(1, cells.Width());
    std::vector<TLineSpan> lines =
        label.WordWrap ? WrapText(caption.Text, width)
                       : std::vector<TLineSpan>{{0, static_cast<int>(caption.Text.size())}};
    const int rows = cells.Height();
    const int count = static_cast<int>(lines.size());
    int top = cells.Top;
    if (label.Layout == tlCenter)
        top += std::max(0, (rows - count) / 2);
    else if (label.Layout == tlBottom)
        top += std::max(0, rows - count);
    for (int i = 0; i < count; ++i) {
        const TLineSpan& line = lines[static_cast<size_t>(i)];
        int x = cells.Left;
        if (label.Alignment == taRightJustify)
            x = cells.Right - line.Length;
        else if (label.Alignment == taCenter)
            x = cells.Left + (width - line.Length) / 2;
        for (int j = 0; j < line.Length; ++j) {
            int at = line.Start + j;
            unsigned attributes = style.Attributes;
            if (at == caption.Accelerator && label.IsEnabled())
                attributes |= caUnderline;
            char32_t character = CharacterOfAnsi(caption.Text[static_cast<size_t>(at)]);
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
    const std::string value = field.AsString();
    text.Line = [&value](int) { return value; };
    text.LineStart = [](int) { return 0; };
    text.Caret = field.CaretPosition();
    text.SelectionStart = field.SelectionStart();
    text.SelectionEnd = field.SelectionStart() + field.SelectionLength();
    text.ShowSelection = context.HasFocus(field);
    DrawField(context, field, cells, text);
}
