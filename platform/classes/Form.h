#pragma once
// TCustomForm / TForm: a top-level window. Its `Width` and `Height` are the outer size; the
// client area is smaller by the frame on each side and the caption bar (`FrameOf`). A sizeable
// form asks itself for its size limits (WM_GETMINMAXINFO) whenever its size changes, by the
// program or by the user, and when its window is made, and keeps within them.
//
// Showing a form makes its window, centres it when `Position` is poScreenCenter, fires OnShow,
// brings it to the front as the active form and gives the focus to `ActiveControl` (or the first
// control in tab order) when nothing inside has it yet.
//
// Focus moves within a form fire OnExit on the controls that lose it, then OnEnter on those
// that gain it; while OnExit runs, `ActiveControl` is already the control that receives the
// focus.
//
// `Close` asks OnCloseQuery, then OnClose with the close action caHide (the form is hidden);
// caFree destroys it at the next message pass, caNone keeps it. A modal form's `Close` only
// sets `ModalResult` to mrCancel; `ShowModal` ends once `ModalResult` is non-zero and the close
// handlers let it.
//
// A form read from a resource declares its published fields and handlers in `DefinePublished`
// (see resources/FormLoader.h).

#include "platform/MessageBoxes.h"
#include "platform/classes/Canvas.h"
#include "platform/classes/WinControl.h"

class TPublished;

enum TFormStateFlag : unsigned { fsShowing = 1, fsModal = 2, fsCreating = 4 };

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;
    std::string_view ClassName() const override { return "TCustomForm"; }

    // Frame width on each side and caption height, in pixels, of each border style.
    struct TFrame {
        int Side;
        int Caption;
    };
    static TFrame FrameOf(TFormBorderStyle style);

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
    // The frame holds a close box (the system menu's Close): a framed form with a system menu.
    bool HasCloseBox() const { return FBorderStyle != bsNone && (BorderIcons & biSystemMenu); }
    // The user may change the form's size: it has a sizeable border.
    bool IsSizeable() const { return FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin; }
    TPosition Position = poDesigned;
    TFormStyle FormStyle = fsNormal;
    TWindowState WindowState = wsNormal;
    bool KeyPreview = false;
    int PixelsPerInch = 96;
    int TextHeight = 13;

    // The form's canvas, with the form's font (for measuring captions as the form shows them).
    TCanvas& Canvas();

    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    void SetBounds(int left, int top, int width, int height) override;
    bool Showing() const override { return Visible(); }

    TWinControl* ActiveControl() const { return FActiveControl; }
    // Focuses `control` when the form is showing; on a hidden form only remembers it. Raises
    // EInvalidOperation for a control of another form or one that cannot take the focus.
    void SetActiveControl(TWinControl* control);
    TWinControl* FocusedControl() const { return FFocusedControl; }
    // Moves the focus to `control` (a control of this form), with its exit and enter events.
    void FocusControl(TWinControl* control);
    // `control` goes away or can no longer hold the focus: the form forgets it.
    void DefocusControl(TWinControl* control, bool removing);
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
    void SelectFirst();

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }
    bool IsModal() const { return (FFormState & fsModal) != 0; }
    unsigned FormState() const { return FFormState; }
    // Shows the form with every other window disabled and waits (processing messages) until
    // `ModalResult` is set; answers it. Raises EInvalidOperation for a form already visible.
    virtual TModalResult ShowModal();
    void Close();
    virtual bool CloseQuery();
    // Destroys the form at the next message pass.
    void Release();
    // This is the screen's active form.
    bool Active() const;
    void SetVisible(bool visible) override;
    void BringToFront() override;

    // There is no OnDestroy: when the base class is destroyed, the form's own parts (the
    // handler's object) are gone already; a form class tears down in its destructor.
    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    // Handles a dialog key that the focused control did not want: Tab and Shift+Tab, arrows,
    // Enter (the focused button, else the Default button) and Esc (the Cancel button).
    virtual bool DialogKey(WORD key, TShiftState shift);
    // Presses the control whose accelerator is `key`, if any. Where several controls share the
    // accelerator, as on the old platform, the key moves the focus to the next of them in tab
    // order after the focused control instead, and presses none.
    bool Accelerate(char key);

    // Published fields and handlers, by name, for the resource loader. Overrides call the base
    // first.
    virtual void DefinePublished(TPublished& published);
    // Fires OnCreate; the loader calls it once the form is read.
    virtual void DoCreate();
    // The resource said `Visible = True`: the loader shows the form once it is created.
    bool ShowWhenLoaded() const { return FShowWhenLoaded; }
    // The screen's activation of this form.
    void Activated();
    void Deactivated();

    void WndProc(TMessage& message) override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandle() override;
    void Notification(TComponent* component, TOperation operation) override;
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);
    bool CloseModal();

private:
    void KeepSizeLimits(int& width, int& height);
    void ShowingChanged(bool visible);

    TFormBorderStyle FBorderStyle = bsSizeable;
    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocusedControl = nullptr;
    TModalResult FModalResult = mrNone;
    unsigned FFormState = 0;
    bool FShowWhenLoaded = false;
    TCanvas FCanvas;
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
    std::string_view ClassName() const override { return "TForm"; }
};
