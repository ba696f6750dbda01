#include "platform/terminal/ChildLayout.h"

#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/terminal/CaptionRoom.h"
#include "platform/terminal/FormLayout.h"
#include "platform/terminal/FrameFitting.h"
#include "platform/terminal/PaintContext.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

namespace {

// Two frames this close in pixels would be drawn as two frames side by side on the grid; they
// share one instead.
bool NearlySame(const TRect& a, const TRect& b) {
    return std::abs(a.Left - b.Left) < CellWidthPixels / 2 &&
           std::abs(a.Right - b.Right) < CellWidthPixels / 2 &&
           std::abs(a.Top - b.Top) < CellHeightPixels / 2 &&
           std::abs(a.Bottom - b.Bottom) < CellHeightPixels / 2;
}

// The part of a control that tells which frame holds it: a caption's right edge is where this
// platform's text measure ends it, so a label or check box belongs to the frame its text starts
// in.
TRect HeldPart(const TControl& control, TRect pixels) {
    if (dynamic_cast<const TLabel*>(&control) || dynamic_cast<const TCheckBox*>(&control))
        pixels.Right = pixels.Left + 1;
    return pixels;
}

TPoint TopLeftShift(const TRect& from, const TRect& to) {
    return {to.Left - from.Left, to.Top - from.Top};
}

class TChildLayout {
public:
    TChildLayout(const TCustomForm& form, const TWinControl& container, const TRect& around,
                 TPoint shift);
    TChildCells Result();

private:
    // Index of the container among the holders, and of no holder.
    size_t Self() const { return FCount; }
    size_t None() const { return FCount + 1; }

    TRect MappedCells(size_t i) const;
    void GiveStripsTheirRows();
    void FindHolders();
    // Where what `holder` holds may stand: inside its frame (the container's cells when nothing
    // holds it).
    TRect RoomIn(size_t holder) const;
    void WidenForButtons(size_t frame);
    void PlaceHeld(size_t holder);

    const TCustomForm& FForm;
    const TWinControl& FContainer;
    const TRect FAround;
    const TPoint FShift;
    const std::vector<TControl*> FOrder;
    const size_t FCount;
    std::vector<TRect> FPixels, FCells, FPlaced;
    std::vector<TFrameKind> FFrames;
    TFrameKind FFramed;
    std::vector<size_t> FHolder;
    // The frame whose cells each frame took (None for the others).
    std::vector<size_t> FSharesWith;
};

TChildLayout::TChildLayout(const TCustomForm& form, const TWinControl& container,
                           const TRect& around, TPoint shift)
    : FForm(form), FContainer(container), FAround(around), FShift(shift),
      FOrder(PaintingOrder(container)), FCount(FOrder.size()), FPixels(FCount), FCells(FCount),
      FFrames(FCount), FFramed(&container != &form ? FrameKindOf(container, around) : fkNone),
      FHolder(FCount, FFramed != fkNone ? Self() : None()), FSharesWith(FCount, None()) {
    for (size_t i = 0; i < FCount; ++i) {
        FPixels[i] = PixelBoundsInForm(*FOrder[i], form);
        FCells[i] = MappedCells(i);
    }
    GiveStripsTheirRows();
    for (size_t i = 0; i < FCount; ++i)
        FFrames[i] = FrameKindOf(*FOrder[i], FCells[i]);
    FindHolders();
    // A frame is placed before what it holds (the container first), and what it holds moves
    // with it before it is brought inside.
    FPlaced = FCells;
    PlaceHeld(Self());
    for (size_t k = 0; k < FCount; ++k)
        PlaceHeld(k);
}

TRect TChildLayout::MappedCells(size_t i) const {
    const TControl& control = *FOrder[i];
    TRect cells = Moved(PixelCellsOf(control, FForm), FShift);
    // Whole rows are fewer than the pixels: one that fills its container's height would
    // otherwise leave its container's last row empty.
    if (control.Top() == 0 && control.Height() > 0 &&
        control.Height() == FContainer.ClientHeight()) {
        cells.Top = FAround.Top;
        cells.Bottom = FAround.Bottom;
    }
    return cells;
}

// A panel is a strip of the window: where the row its pixels reach into is free, it takes that
// row too, rather than leave the row empty.
void TChildLayout::GiveStripsTheirRows() {
    for (size_t i = 0; i < FCount; ++i) {
        const int rows = RoundDiv(FPixels[i].Height(), CellHeightPixels);
        if (!dynamic_cast<const TPanel*>(FOrder[i]) || rows <= FCells[i].Height())
            continue;
        const TRect taller = Moved(CellsOfPixels(FPixels[i], rows), FShift);
        bool free = Holds(FAround, taller);
        for (size_t j = 0; j < FCount && free; ++j)
            free = j == i || !Overlap(taller, FCells[j]) || Overlap(FCells[i], FCells[j]);
        if (free)
            FCells[i] = taller;
    }
}

// Who holds each control: the smallest frame painted below it that holds its pixels, else the
// container when it draws a frame.
void TChildLayout::FindHolders() {
    for (size_t i = 0; i < FCount; ++i) {
        long long smallest = LLONG_MAX;
        for (size_t k = 0; k < i; ++k) {
            const long long area = 1LL * FPixels[k].Width() * FPixels[k].Height();
            if (area < smallest && FFrames[k] != fkNone &&
                Holds(FPixels[k], HeldPart(*FOrder[i], FPixels[i]))) {
                FHolder[i] = k;
                smallest = area;
            }
        }
    }
}

TRect TChildLayout::RoomIn(size_t holder) const {
    if (holder == Self())
        return InsideFrame(FContainer, FAround);
    if (holder == None())
        return FAround;
    return InsideFrame(*FOrder[holder], FPlaced[holder]);
}

// A frame too narrow for a row of the buttons it holds, with their captions between brackets,
// widens into the free columns beside it and the spare ones of the buttons there, with the
// frames it shares its cells with.
void TChildLayout::WidenForButtons(size_t h) {
    std::map<int, int> rowNeeds;
    for (size_t i = 0; i < FCount; ++i)
        if (const auto* button = dynamic_cast<const TButton*>(FOrder[i]); button && FHolder[i] == h)
            rowNeeds[FCells[i].Top] += ButtonCellsNeeded(*button);
    int lack = 0;
    for (const auto& [row, need] : rowNeeds)
        lack = std::max(lack, need - InsideFrame(*FOrder[h], FPlaced[h]).Width());
    if (lack <= 0)
        return;
    const TRect frame = FPlaced[h];
    size_t outermost = h;
    while (FSharesWith[outermost] != None())
        outermost = FSharesWith[outermost];
    const TRect room = RoomIn(FHolder[outermost]);
    auto beside = [&](size_t j) {
        return j != h && FHolder[j] != h && !Overlap(FPlaced[j], frame) &&
               FPlaced[j].Bottom > frame.Top && FPlaced[j].Top < frame.Bottom;
    };
    int left = room.Left, right = room.Right;
    for (size_t j = 0; j < FCount; ++j)
        if (beside(j)) {
            if (FPlaced[j].Right <= frame.Left)
                left = std::max(left, FPlaced[j].Right);
            else if (FPlaced[j].Left >= frame.Right)
                right = std::min(right, FPlaced[j].Left);
        }
    // What stands at each edge gives up its spare columns, all of it a button or none.
    std::vector<size_t> atLeft, atRight;
    int leftSpare = INT_MAX, rightSpare = INT_MAX;
    for (size_t j = 0; j < FCount; ++j) {
        if (!beside(j) || (FPlaced[j].Right != left && FPlaced[j].Left != right))
            continue;
        const auto* button = dynamic_cast<const TButton*>(FOrder[j]);
        const int spare = button ? std::max(0, FPlaced[j].Width() - ButtonCellsNeeded(*button)) : 0;
        if (FPlaced[j].Right == left) {
            atLeft.push_back(j);
            leftSpare = std::min(leftSpare, spare);
        } else {
            atRight.push_back(j);
            rightSpare = std::min(rightSpare, spare);
        }
    }
    const int freeLeft = frame.Left - left, freeRight = right - frame.Right;
    const TGrowth growth = SplitGrowth(lack, freeLeft + (atLeft.empty() ? 0 : leftSpare),
                                       freeRight + (atRight.empty() ? 0 : rightSpare));
    for (size_t j : atLeft)
        FPlaced[j].Right -= std::max(0, growth.Left - freeLeft);
    for (size_t j : atRight)
        FPlaced[j].Left += std::max(0, growth.Right - freeRight);
    for (size_t k = h; k != None(); k = FSharesWith[k]) {
        FPlaced[k].Left -= growth.Left;
        FPlaced[k].Right += growth.Right;
    }
}

// What `h` holds moves with it and is then brought inside it; a frame it holds that has nearly
// its pixels takes its cells.
void TChildLayout::PlaceHeld(size_t h) {
    if (h != Self())
        WidenForButtons(h);
    const TRect frame = h == Self() ? FAround : FPlaced[h];
    const TRect framePixels = h == Self() ? PixelBoundsInForm(FContainer, FForm) : FPixels[h];
    const TPoint by = h == Self() ? TPoint{0, 0} : TopLeftShift(FCells[h], FPlaced[h]);
    THeld held;
    std::vector<size_t> which;
    for (size_t i = 0; i < FCount; ++i) {
        if (FHolder[i] != h)
            continue;
        if (FFrames[i] == fkAround && NearlySame(FPixels[i], framePixels)) {
            FPlaced[i] = frame;
            if (h != Self())
                FSharesWith[i] = h;
            continue;
        }
        which.push_back(i);
        held.Cells.push_back(Moved(FCells[i], by));
        held.Frames.push_back(FFrames[i] != fkNone);
    }
    // Only a frame holds anything: the container when it draws one, or a frame below.
    if (!which.empty())
        FitInside(held, frame, h == Self() ? FFramed : FFrames[h]);
    for (size_t n = 0; n < which.size(); ++n)
        FPlaced[which[n]] = held.Cells[n];
}

TChildCells TChildLayout::Result() {
    TSiblingCells siblings{FOrder, FPlaced, std::vector<TRect>(FCount),
                           std::vector<size_t>(FCount, TSiblingCells::NoHolder)};
    for (size_t i = 0; i < FCount; ++i) {
        siblings.Room[i] = RoomIn(FHolder[i]);
        if (FHolder[i] < FCount)
            siblings.Holder[i] = FHolder[i];
    }
    MakeCaptionRoom(siblings);
    std::vector<TRect> painted = PaintedCells(siblings);
    return {FOrder, std::move(siblings.Cells), std::move(painted)};
}

} // namespace

TChildCells LayOutChildren(const TCustomForm& form, const TWinControl& container,
                           const TRect& around, TPoint shift) {
    return TChildLayout(form, container, around, shift).Result();
}
