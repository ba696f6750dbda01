#include "platform/terminal/CaptionRoom.h"

#include "platform/classes/TextWrap.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Shapes.h"
#include "platform/editor/OvcEditor.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/terminal/FormLayout.h"
#include "platform/terminal/PaintContext.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

constexpr size_t NoNeighbour = static_cast<size_t>(-1);

int CaptionWidth(const std::string& caption, bool showAccelerator = true) {
    return static_cast<int>(ParseCaption(caption, showAccelerator).Text.size());
}

// A caption that may run on: the row it stands on, the cells it needs and where it stands
// within the control's cells.
struct TRunOn {
    int Row = 0;
    int Width = 0;
    TAlignment Alignment = taLeftJustify;
    const TLabel* Label = nullptr; // only a label's caption wraps
};

std::optional<TRunOn> RunOnOf(const TControl& control, const TRect& cells) {
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) {
        if (label->WordWrap)
            return std::nullopt;
        int row = cells.Top;
        if (label->Layout == tlCenter)
            row += (cells.Height() - 1) / 2;
        else if (label->Layout == tlBottom)
            row = cells.Bottom - 1;
        return TRunOn{row, CaptionWidth(label->Caption(), label->ShowAccelChar), label->Alignment,
                      label};
    }
    if (const auto* box = dynamic_cast<const TCheckBox*>(&control)) {
        // The box and a blank beside the caption; it runs on to the right either way.
        return TRunOn{cells.Top + (cells.Height() - 1) / 2, CaptionWidth(box->Caption()) + 4,
                      taLeftJustify, nullptr};
    }
    return std::nullopt;
}

bool IsField(const TControl& control) {
    return dynamic_cast<const TCustomEdit*>(&control) || dynamic_cast<const TListBox*>(&control) ||
           dynamic_cast<const TOvcBaseEntryField*>(&control) ||
           dynamic_cast<const TOvcCustomEditor*>(&control);
}

// The columns free beside a control's `cells` on rows [top, bottom): up to the nearest control
// on each side that shares one of those rows, within the control's room. Controls that overlap
// its cells stand behind it (a shape under a label) and are no neighbours.
struct TSpan {
    int Left;
    int Right;
    size_t RightNeighbour = NoNeighbour;
};

TSpan FreeSpan(const TSiblingCells& siblings, size_t index, const TRect& cells, int top,
               int bottom) {
    const TRect& room = siblings.Room[index];
    TSpan span{std::min(room.Left, cells.Left), std::max(room.Right, cells.Right)};
    for (size_t j = 0; j < siblings.Cells.size(); ++j) {
        const TRect& theirs = siblings.Cells[j];
        if (j == index || theirs.Bottom <= top || theirs.Top >= bottom || Overlap(theirs, cells))
            continue;
        if (theirs.Right <= cells.Left)
            span.Left = std::max(span.Left, theirs.Right);
        else if (theirs.Left >= cells.Right && theirs.Left < span.Right) {
            span.Right = theirs.Left;
            span.RightNeighbour = j;
        }
    }
    return span;
}

// Where a caption that runs on starts: by its alignment, then within the span as far as it
// fits, keeping its start where it does not. A caption stops a blank short of a control on its
// right, so that it does not read as one word with that control's text.
struct TCaptionPlace {
    int Start;
    int Right; // the last column it may take, exclusive
};

TCaptionPlace PlaceCaption(const TRect& cells, const TRunOn& runOn, const TSpan& span) {
    const int width = runOn.Width;
    const int left = span.Left;
    const int right =
        span.RightNeighbour == NoNeighbour ? span.Right : std::max(cells.Right, span.Right - 1);
    int start = cells.Left;
    if (runOn.Alignment == taRightJustify)
        start = cells.Right - width;
    else if (runOn.Alignment == taCenter)
        start = cells.Left + (cells.Width() - width) / 2;
    start = right - left >= width ? std::clamp(start, left, right - width) : std::max(left, start);
    return {start, right};
}

// A field on the right of a label whose caption runs on into it gives way, by at most half its
// columns.
void MoveFieldAside(TSiblingCells& siblings, size_t index, const TRunOn& runOn) {
    const TRect cells = siblings.Cells[index];
    if (runOn.Width <= cells.Width())
        return;
    const TSpan span = FreeSpan(siblings, index, cells, runOn.Row, runOn.Row + 1);
    if (span.RightNeighbour == NoNeighbour || !IsField(*siblings.Controls[span.RightNeighbour]))
        return;
    TRect& field = siblings.Cells[span.RightNeighbour];
    const int start = PlaceCaption(cells, runOn, {span.Left, INT_MAX}).Start;
    const int lack = start + runOn.Width + 1 - field.Left;
    if (lack > 0 && lack <= field.Width() / 2)
        field.Left += lack;
}

// A button too narrow for its caption and brackets widens into the free cells beside it, as
// evenly as they allow, then into the spare cells of a button of the same rows that it touches.
void WidenButton(TSiblingCells& siblings, size_t index, const TButton& button) {
    TRect& cells = siblings.Cells[index];
    int lack = ButtonCellsNeeded(button) - cells.Width();
    if (lack <= 0)
        return;
    const TSpan span = FreeSpan(siblings, index, cells, cells.Top, cells.Bottom);
    const TGrowth growth = SplitGrowth(lack, cells.Left - span.Left, span.Right - cells.Right);
    cells.Left -= growth.Left;
    cells.Right += growth.Right;
    lack -= growth.Left + growth.Right;
    for (size_t j = 0; j < siblings.Cells.size() && lack > 0; ++j) {
        const auto* other = dynamic_cast<const TButton*>(siblings.Controls[j]);
        TRect& theirs = siblings.Cells[j];
        const bool onRight = theirs.Left == cells.Right, onLeft = theirs.Right == cells.Left;
        if (j == index || !other || theirs.Top != cells.Top || theirs.Bottom != cells.Bottom ||
            !(onRight || onLeft))
            continue;
        const TSpan beyond = FreeSpan(siblings, j, theirs, theirs.Top, theirs.Bottom);
        const int spare = std::max(0, theirs.Width() - ButtonCellsNeeded(*other));
        const int far = onRight ? beyond.Right - theirs.Right : theirs.Left - beyond.Left;
        const int take = std::min(lack, spare + far);
        if (take <= 0)
            continue;
        // Its spare cells first; it moves only for the rest.
        const int shift = std::max(0, take - spare);
        if (onRight) {
            theirs.Right += shift;
            theirs.Left += take;
            cells.Right += take;
        } else {
            theirs.Left -= shift;
            theirs.Right -= take;
            cells.Left -= take;
        }
        lack -= take;
    }
}

// A box bevel that draws only its ends holds a caption between them whatever its rows.
bool HasEnds(const TSiblingCells& siblings, size_t index) {
    return FrameKindOf(*siblings.Controls[index], siblings.Cells[index]) == fkEnds;
}

// How far down a label's caption may wrap: to the end of its room, or through a bevel of ends
// that holds it to the end of the bevel's room.
int WrapBottom(const TSiblingCells& siblings, size_t index) {
    const size_t holder = siblings.Holder[index];
    if (holder != TSiblingCells::NoHolder && HasEnds(siblings, holder))
        return siblings.Room[holder].Bottom;
    return siblings.Room[index].Bottom;
}

int LongestWord(std::string_view text) {
    int longest = 0, length = 0;
    for (const char c : text) {
        length = c == ' ' ? 0 : length + 1;
        longest = std::max(longest, length);
    }
    return longest;
}

// A label's caption wrapped at blanks from where it starts to the end of its row's free
// columns, when all of it then shows on the free rows below it; none otherwise.
std::optional<TRect> WrappedCaption(const TSiblingCells& siblings, size_t index,
                                    const TRunOn& runOn, const TCaptionPlace& place) {
    const TRect cells = siblings.Cells[index];
    const int left =
        runOn.Alignment == taLeftJustify ? std::max(place.Start, cells.Left) : place.Start;
    const int width = place.Right - left;
    const std::string text = ParseCaption(runOn.Label->Caption(), runOn.Label->ShowAccelChar).Text;
    const std::vector<std::string_view> lines = WrapLine(text, width);
    const int count = static_cast<int>(lines.size());
    if (count < 2 || runOn.Row + count > WrapBottom(siblings, index))
        return std::nullopt;
    if (LongestWord(text) > width)
        return std::nullopt;
    const TRect wrapped{left, runOn.Row, place.Right, runOn.Row + count};
    for (size_t j = 0; j < siblings.Cells.size(); ++j)
        if (j != index && !Overlap(siblings.Cells[j], cells) &&
            Overlap(siblings.Cells[j], {left, runOn.Row + 1, place.Right, wrapped.Bottom}))
            return std::nullopt;
    return TRect{std::min(cells.Left, left), cells.Top, std::max(cells.Right, place.Right),
                 std::max(cells.Bottom, wrapped.Bottom)};
}

TRect CaptionCells(const TSiblingCells& siblings, size_t index, const TRunOn& runOn) {
    const TRect cells = siblings.Cells[index];
    if (runOn.Width <= cells.Width())
        return cells;
    const TSpan span = FreeSpan(siblings, index, cells, runOn.Row, runOn.Row + 1);
    const TCaptionPlace place = PlaceCaption(cells, runOn, span);
    if (place.Start + runOn.Width > place.Right && runOn.Label)
        if (const std::optional<TRect> wrapped = WrappedCaption(siblings, index, runOn, place))
            return *wrapped;
    return {std::min(cells.Left, place.Start), cells.Top,
            std::max(cells.Right, std::min(place.Right, place.Start + runOn.Width)), cells.Bottom};
}

// A shape that fills without drawing a frame, behind what stands on it.
bool IsFill(const TControl& control, const TRect& cells) {
    const auto* shape = dynamic_cast<const TShape*>(&control);
    return shape && shape->Brush().Style() != bsClear && !DrawsFrame(*shape, cells);
}

TRect Union(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

} // namespace

int ButtonCellsNeeded(const TButton& button) {
    return CaptionWidth(button.Caption()) + 2;
}

TGrowth SplitGrowth(int lack, int left, int right) {
    TGrowth growth;
    growth.Right = std::min(right, lack - lack / 2);
    growth.Left = std::min(left, lack - growth.Right);
    growth.Right = std::min(right, lack - growth.Left);
    return growth;
}

void MakeCaptionRoom(TSiblingCells& siblings) {
    // A label sized to its caption in pixels may reach past its frame: it is cut to it, and its
    // caption then runs on or wraps as any other.
    for (size_t i = 0; i < siblings.Controls.size(); ++i)
        if (RunOnOf(*siblings.Controls[i], siblings.Cells[i])) {
            const TRect inside = Intersect(siblings.Cells[i], siblings.Room[i]);
            if (!IsEmpty(inside))
                siblings.Cells[i] = inside;
        }
    for (size_t i = 0; i < siblings.Controls.size(); ++i)
        if (const auto* button = dynamic_cast<const TButton*>(siblings.Controls[i]))
            WidenButton(siblings, i, *button);
    for (size_t i = 0; i < siblings.Controls.size(); ++i)
        if (const std::optional<TRunOn> runOn = RunOnOf(*siblings.Controls[i], siblings.Cells[i]);
            runOn && runOn->Label)
            MoveFieldAside(siblings, i, *runOn);
}

std::vector<TRect> PaintedCells(const TSiblingCells& siblings) {
    const size_t count = siblings.Controls.size();
    std::vector<TRect> painted = siblings.Cells;
    for (size_t i = 0; i < count; ++i)
        if (const std::optional<TRunOn> runOn = RunOnOf(*siblings.Controls[i], siblings.Cells[i]))
            painted[i] = CaptionCells(siblings, i, *runOn);
    for (size_t i = 0; i < count; ++i) {
        if (IsFill(*siblings.Controls[i], siblings.Cells[i])) {
            for (size_t j = 0; j < count; ++j)
                if (dynamic_cast<const TLabel*>(siblings.Controls[j]) &&
                    Holds(siblings.Cells[i], siblings.Cells[j]))
                    painted[i] = Union(painted[i], painted[j]);
        } else if (HasEnds(siblings, i)) {
            for (size_t j = 0; j < count; ++j)
                if (siblings.Holder[j] == i)
                    painted[i].Bottom = std::max(painted[i].Bottom, painted[j].Bottom);
        }
    }
    return painted;
}
