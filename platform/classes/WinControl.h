#pragma once
// TWinControl: a control with a window of its own. It can hold child controls, take the focus
// and receive keys, and it has a window handle (allocated on first use) through which messages
// reach it.
//
// Keys reach the focused control in three steps, each with its event: key down (OnKeyDown),
// the character it types (OnKeyPress), key up (OnKeyUp). A handler consumes a key by setting it
// to 0. What a key does when no handler consumed it is the control's own behaviour
// (`DefaultKeyDown`, `DefaultChar`, `DefaultKeyUp`); dialog keys (Tab, Enter, Esc, arrows) that
// the control does not want go to its form instead (see Form.h). The dispatch lives in
// app/Input.h.
//
// Tab order: the windowed children of a control in the order in which Tab visits them;
// `TabOrder` is a child's position in that list. While a resource is read the values are only
// stored, and the list is sorted by them when the reading ends, so the order of the children in
// the resource does not matter.
//
// Children of a control are destroyed with it, whoever owns them.

#include "platform/classes/Control.h"
#include "platform/classes/Messages.h"

#include <vector>

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;
    std::string_view ClassName() const override { return "TWinControl"; }

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const;
    // `control` is this one or lies inside it.
    bool ContainsControl(const TControl* control) const;
    // The topmost visible child whose bounds hold `point` (client coordinates), or null.
    TControl* ControlAtPos(TPoint point) const;

    int TabOrder() const;
    void SetTabOrder(int tabOrder);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop) { FTabStop = tabStop; }
    // Every windowed control inside this one, in tab order, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;

    HWND Handle();
    bool HandleAllocated() const { return FHandle != 0; }
    void HandleNeeded();
    // The window that owns this one's window (a form's owner window), set when the handle is
    // made.
    HWND OwnerWindow() const { return FOwnerWindow; }
    LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void WndProc(TMessage& message);

    bool CanFocus() const;
    bool Focused() const;
    // Raises EInvalidOperation when the control cannot take the focus.
    virtual void SetFocus();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnResize;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

    // The key events; controls that react to keys before their handlers override these.
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void KeyUp(WORD& key, TShiftState shift);
    // Keys that the control handles itself rather than leave to the dialog (Tab, Enter, Esc,
    // arrows).
    virtual bool WantsKey(WORD key, TShiftState shift) const;
    // Whether typed characters go to the control (an edit) rather than press accelerators.
    virtual bool WantsChars() const { return false; }
    virtual void DefaultKeyDown(WORD key, TShiftState shift);
    virtual void DefaultChar(char key);
    virtual void DefaultKeyUp(WORD key, TShiftState shift);
    virtual bool TakesFocusOnClick() const { return false; }
    // Enter or Esc went to the dialog: a button that answers to it presses itself.
    virtual bool HandleDialogKey(WORD, TShiftState) { return false; }

    // Fire OnEnter / OnExit; called by the form as the focus moves.
    virtual void DoEnter();
    virtual void DoExit();

    // Lays out the aligned children in `AlignRect`.
    void Realign();
    virtual TRect AlignRect() const { return ClientRect(); }

    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
    void Loaded() override;

protected:
    struct TCreateParams {
        HWND WndParent = 0;
    };
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateHandle();
    virtual void Resize();
    void BoundsChanged(bool sizeChanged) override;

    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void NotifyChildrenFont();
    void NotifyChildrenColor();
    void SetChildZ(TControl* control, bool front);

private:
    std::vector<TControl*> FControls; // back to front
    std::vector<TWinControl*> FTabList;
    int FStoredTabOrder = -1;
    bool FTabStop = false;
    HWND FHandle = 0;
    HWND FOwnerWindow = 0;
    bool FAligning = false;
};

// A handle for a window that is no control (the application's window); messages to it are
// dropped.
HWND AllocateWindowHandle();
void ReleaseWindowHandle(HWND window);
TWinControl* FindControl(HWND window);
// The queue of posted messages: the number waiting, and delivery of the oldest (false when
// none waits). A message whose window is gone by then is dropped.
size_t PostedMessageCount();
bool DeliverPostedMessage();
