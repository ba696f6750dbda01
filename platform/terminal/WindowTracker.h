#pragma once
// Moving and sizing windows on the terminal, as a person does it on the old platform:
//
// - With the mouse: pressing a form's caption takes hold of the form and moves it with the
//   mouse; pressing a side or the bottom of a sizeable frame sizes it from that edge (the other
//   edges stay); the release lets go.
// - With the keyboard: Alt+Space opens the window menu of the active form under its caption:
//   Move (a form with a frame), Size (a sizeable frame) and Close (a form with a close box). Up
//   and Down choose an item, Enter or its underlined letter takes it, Esc closes the menu, and so
//   does a click beside it. Moving and sizing then go by the arrow keys, a cell a press (sizing
//   moves the bottom right corner); Enter or a click keeps the new place, Esc puts the form
//   back. The bottom row says which keys work meanwhile.
//
// Forms move and size in whole cells, 8 x 16 pixels. A form that fits the screen stays on it;
// the size keeps within the form's own limits (WM_GETMINMAXINFO, see Form.h) and is never less
// than `MinimumCells`.

#include "platform/classes/Form.h"
#include "platform/terminal/CellGrid.h"
#include "platform/terminal/PaintContext.h"

#include <string>
#include <vector>

struct TInputEvent;

class TWindowTracker {
public:
    static constexpr TPoint MinimumCells{12, 3};

    // The menu is open, or the form moves or sizes by the keys: keys and presses go here.
    bool Active() const {
        return (FMode == wmMenu || FMode == wmMoveKeys || FMode == wmSizeKeys) && Form();
    }
    // The mouse holds a form.
    bool Dragging() const { return FMode == wmDrag && Form(); }

    // Opens the window menu of `form`; false when it would have no item.
    bool OpenMenu(TCustomForm& form);
    // A key while Active.
    void Key(const TInputEvent& key);
    // A press at `cell` while Active; answers whether it was used up (a press beside the menu
    // only closes it; one that ends moving by the keys goes on to what lies under it).
    bool Press(TPoint cell);

    // The mouse pressed `part` of the form's frame at `cell`.
    void StartDrag(TCustomForm& form, TFramePart part, TPoint cell);
    void DragTo(TPoint cell);
    void EndDrag() { Reset(); }

    // Draws the menu, or the keys' hint, over the painted screen.
    void Paint(TCellGrid& grid, TPoint offset);

private:
    enum TMode { wmNone, wmMenu, wmMoveKeys, wmSizeKeys, wmDrag };
    enum TItem { miMove, miSize, miClose };

    void Hold(TCustomForm& form, TMode mode, TFramePart part);
    void Reset();
    TCustomForm* Form() const;
    // Moves or sizes the form held, `delta` cells from where it was taken hold of.
    void Track(TPoint delta);
    // One arrow key's step while moving or sizing by the keys.
    void Step(TPoint delta);
    void Choose(TItem item);
    void MenuKey(const TInputEvent& key);

    TMode FMode = wmNone;
    TCustomForm* FForm = nullptr;
    TComponent::TLife FFormLife;
    TFramePart FPart = fpNone;
    TRect FOriginal;   // the form's bounds before moving or sizing began (Esc goes back)
    TRect FStart;      // its bounds when taken hold of for this step or drag
    TRect FStartCells; // and its cells on the screen
    TPoint FStartCell; // where the mouse took hold
    std::vector<TItem> FItems;
    int FSelected = 0;
    TRect FMenuCells; // where the menu was drawn
};
