/*
 * Builds the help window from a topic and paints its text with a scroll mark. The constructor
 * converts the title and lines to the controls' code page, so that painting can take one byte as
 * one cell. Keys, new text and painting all change the top line through SetTopLine, which keeps it
 * in range. Esc closes the parent form, and the viewer's close handler then has it freed.
 */
#include "platform/terminal/HelpViewer.h"

#include "platform/CodePages.h"
#include "platform/app/Screen.h"
#include "platform/controls/Label.h"
#include "platform/terminal/Colors.h"
#include "platform/terminal/ControlPainters.h"

#include <algorithm>

namespace {

constexpr int Margin = 2 * CellWidthPixels;

// Help files may be written in UTF-8; the controls show code page 1252.
std::string AsAnsi(const std::string& line) {
    // A plain char may be signed, and a byte from 0x80 up would then be negative and pass for
    // ASCII without the cast.
    bool ascii = std::all_of(line.begin(), line.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // ASCII reads the same in both encodings, and a line that is not valid UTF-8 is taken to be in
    // the code page already.
    if (ascii || !IsValidUtf8(line))
        return line;
    // A line that cannot be converted is shown with its bytes as they are rather than lost.
    return Utf8ToAnsi(line).value_or(line);
}

} // namespace

THelpText::THelpText(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
}

void THelpText::SetLines(std::vector<std::string> lines) {
    FLines = std::move(lines);
    // The new text may be shorter than the old, so the current top line is clamped again.
    SetTopLine(FTopLine);
}

int THelpText::Rows() const {
    // At least one row, so that the page keys still move in a control lower than a cell.
    return std::max(1, ClientHeight() / CellHeightPixels);
}

void THelpText::SetTopLine(int line) {
    // With 100 lines and 20 rows the last top line is 80. Text shorter than the control gives 0,
    // which also keeps the clamp's bounds in order.
    int last = std::max(0, static_cast<int>(FLines.size()) - Rows());
    FTopLine = std::clamp(line, 0, last);
}

bool THelpText::WantsKey(WORD key, TShiftState) const {
    // These are the keys DefaultKeyDown handles; a key added to one switch belongs in the other
    // too.
    switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
    case VK_ESCAPE:
        return true;
    default:
        return false;
    }
}

void THelpText::DefaultKeyDown(WORD key, TShiftState) {
    switch (key) {
    case VK_UP:
        SetTopLine(FTopLine - 1);
        break;
    case VK_DOWN:
        SetTopLine(FTopLine + 1);
        break;
    case VK_PRIOR:
        SetTopLine(FTopLine - Rows());
        break;
    case VK_NEXT:
        SetTopLine(FTopLine + Rows());
        break;
    case VK_HOME:
        SetTopLine(0);
        break;
    case VK_END:
        // The line count lies past the last allowed top line, and the clamp turns it into the
        // start of the last page.
        SetTopLine(static_cast<int>(FLines.size()));
        break;
    case VK_ESCAPE:
        if (TCustomForm* form = GetParentForm(this))
            form->Close();
        break;
    default:
        break;
    }
}

THelpViewer::THelpViewer(TComponent* owner, const THelpTopic& topic) : TForm(owner) {
    SetCaption(topic.Title.empty() ? "Help" : "Help: " + AsAnsi(topic.Title));
    // On a screen of 80 by 25 cells this gives 76 columns and 23 rows. The minimum of 20 by 8
    // cells wins on a tiny screen, even if the window then reaches past its edge.
    SetBounds(Margin, CellHeightPixels,
              std::max(20 * CellWidthPixels, Screen->Width() - 2 * Margin),
              std::max(8 * CellHeightPixels, Screen->Height() - 2 * CellHeightPixels));
    // Closing frees the viewer, so a pointer to it must not be used afterwards.
    OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    // Help is a window of its own, in front of the program's: a spelling dialog that keeps
    // itself in front while it waits does not cover it.
    FormStyle = fsStayOnTop;

    auto* hint = new TLabel(this);
    hint->SetParent(this);
    hint->SetAutoSize(false);
    hint->SetHeight(CellHeightPixels);
    hint->SetAlign(alBottom);
    hint->SetCaption("Esc closes; the arrows, Page Up, Page Down, Home and End scroll.");

    FText = new THelpText(this);
    FText->SetParent(this);
    FText->SetAlign(alClient);
    std::vector<std::string> lines;
    for (const std::string& line : topic.Lines)
        lines.push_back(AsAnsi(line));
    FText->SetLines(std::move(lines));
    // The text gets the focus from the start, so the scrolling keys and Esc work without a click.
    SetActiveControl(FText);
}

void PaintHelpText(TPaintContext& context, THelpText& text, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(text);
    grid.Fill(cells, style);
    const int rows = cells.Height();
    // The terminal may show fewer rows than the control's height promises; keep the last page
    // full there too.
    const int count = static_cast<int>(text.Lines().size());
    if (text.TopLine() > std::max(0, count - rows))
        text.SetTopLine(count - rows);
    // The bar costs the text its last column, so a control one column wide goes without it.
    const bool scrolls = count > rows && cells.Width() > 1;
    const int right = scrolls ? cells.Right - 1 : cells.Right;
    for (int row = 0; row < rows && text.TopLine() + row < count; ++row) {
        const std::string& line = text.Lines()[static_cast<size_t>(text.TopLine() + row)];
        // Lines are not wrapped: what lies past the right edge is cut off.
        for (int i = 0; i < static_cast<int>(line.size()) && cells.Left + i < right; ++i)
            grid.Put(cells.Left + i, cells.Top + row, CharacterOfAnsi(line[static_cast<size_t>(i)]),
                     style);
    }
    if (!scrolls)
        return;
    // Where the shown page lies in the text.
    const TCellStyle bar{ColorToRgb(clBtnText), ColorToRgb(clBtnFace), 0};
    for (int y = cells.Top; y < cells.Bottom; ++y)
        grid.Put(cells.Right - 1, y, U'░', bar);
    int thumb = text.TopLine() * (rows - 1) / std::max(1, count - rows);
    grid.Put(cells.Right - 1, cells.Top + std::clamp(thumb, 0, rows - 1), U'█', bar);
}
