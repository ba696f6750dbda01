// Buttons and check boxes. A push button shows its caption centred between brackets on its
// middle row; the default button has angle quotes instead of brackets, and the focused one is
// drawn in the highlight colours. A bitmap button with a picture shows a small symbol of its
// kind before the caption. A button always shows its whole caption where its cells hold it: the
// symbol goes first, then the brackets, when there is too little room.
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/terminal/Colors.h"
#include "platform/terminal/ControlPainters.h"

#include <algorithm>
#include <string>

namespace {

// The symbol that stands for a button's picture.
std::u32string GlyphSymbol(const TControl& button) {
    if (auto* bitButton = dynamic_cast<const TBitBtn*>(&button)) {
        if (bitButton->Glyph().Empty())
            return U"";
        switch (bitButton->Kind()) {
        case bkOK:
        case bkYes:
        case bkAll:
            return U"✓";
        case bkCancel:
        case bkNo:
        case bkAbort:
            return U"✗";
        case bkHelp:
            return U"?";
        case bkClose:
            return U"×";
        case bkRetry:
            return U"↻";
        case bkIgnore:
            return U"→";
        case bkCustom:
            return U"◆";
        }
    }
    if (auto* speedButton = dynamic_cast<const TSpeedButton*>(&button))
        return speedButton->Glyph().Empty() ? U"" : U"◆";
    return U"";
}

// Caption (and symbol) centred in [left, right) on row y; answers where the caption starts. The
// symbol is left out when the caption would not fit beside it.
int DrawCentredCaption(TCellGrid& grid, int left, int right, int y, std::u32string symbol,
                       const TCaptionText& caption, const TCellStyle& style, bool accelerator) {
    const int captionWidth = static_cast<int>(caption.Text.size());
    if (!symbol.empty() && static_cast<int>(symbol.size()) + 1 + captionWidth > right - left)
        symbol.clear();
    const int symbolWidth = symbol.empty() ? 0 : static_cast<int>(symbol.size()) + 1;
    const int textWidth = symbolWidth + captionWidth;
    int x = left + std::max(0, (right - left - textWidth) / 2);
    for (char32_t c : symbol)
        grid.Put(x++, y, c, style);
    if (!symbol.empty())
        ++x;
    WriteCaption(grid, x, y, std::max(0, right - x), caption, style, accelerator);
    return x;
}

} // namespace

void PaintButton(TPaintContext& context, TButton& button, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const bool focused = context.HasFocus(button);
    TCellStyle style = TextStyle(button);
    if (focused)
        style = {HighlightStyle().Fore, HighlightStyle().Back, style.Attributes};
    grid.Fill(cells, style);
    const int y = cells.Top + (cells.Height() - 1) / 2;
    const TCaptionText caption = ParseCaption(button.Caption());
    int left = cells.Left, right = cells.Right;
    // The brackets go only when the caption would not fit between them.
    if (static_cast<int>(caption.Text.size()) + 2 <= cells.Width()) {
        grid.Put(left++, y, button.Default() ? U'«' : U'[', style);
        grid.Put(--right, y, button.Default() ? U'»' : U']', style);
    }
    int captionX = DrawCentredCaption(grid, left, right, y, GlyphSymbol(button), caption, style,
                                      button.IsEnabled());
    if (focused)
        grid.SetCaret({captionX, y});
}

void PaintSpeedButton(TPaintContext& context, TSpeedButton& button, const TRect& cells) {
    TCellStyle style = TextStyle(button);
    if (button.Down)
        style.Attributes |= caReverse;
    context.Grid.Fill(cells, style);
    DrawCentredCaption(context.Grid, cells.Left, cells.Right, cells.Top + (cells.Height() - 1) / 2,
                       GlyphSymbol(button), ParseCaption(button.Caption()), style,
                       button.IsEnabled());
}

void PaintCheckBox(TPaintContext& context, TCheckBox& box, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(box);
    grid.Fill(cells, style);
    const int y = cells.Top + (cells.Height() - 1) / 2;
    const char32_t mark = box.State() == cbChecked ? U'X' : box.State() == cbGrayed ? U'-' : U' ';
    const TCaptionText caption = ParseCaption(box.Caption());
    const int captionWidth = static_cast<int>(caption.Text.size());
    // The box stands left of the caption unless the caption is left-justified.
    const bool boxLeft = box.Alignment == taRightJustify;
    const int boxX =
        boxLeft ? cells.Left : std::min(cells.Right - 3, cells.Left + captionWidth + 1);
    const int captionX = boxLeft ? cells.Left + 4 : cells.Left;
    grid.Put(boxX, y, U'[', style);
    grid.Put(boxX + 1, y, mark, style);
    grid.Put(boxX + 2, y, U']', style);
    const bool focused = context.HasFocus(box);
    TCellStyle captionStyle = focused ? HighlightStyle() : style;
    captionStyle.Attributes = style.Attributes;
    int width = boxLeft ? cells.Right - captionX : std::max(0, boxX - 1 - captionX);
    WriteCaption(grid, captionX, y, width, caption, captionStyle, box.IsEnabled());
    if (focused)
        grid.SetCaret({boxX + 1, y});
}
