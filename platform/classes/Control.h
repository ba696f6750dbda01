#pragma once
// TControl: a visible part of a window. It has a parent (a windowed control), bounds relative
// to the parent's client area, alignment, visibility, enabled state, a caption (the same text
// as `Text`), a font and a colour. Controls hold state only; a display driver reads it.
//
// Captions may hold an `&` before the accelerator character ("&Replace" is pressed by Alt+R);
// "&&" is a literal ampersand.
//
// Fonts and colours follow the parent while ParentFont / ParentColor are set; giving a control
// its own font or colour clears the flag.

#include "platform/classes/Component.h"
#include "platform/classes/Graphics.h"
#include "platform/classes/Types.h"

#include <string>
#include <string_view>

class TWinControl;
class TCustomForm;

enum TDragMode { dmManual, dmAutomatic };
inline constexpr TIdentName<TDragMode> DragModeNames[] = {{"dmManual", dmManual},
                                                          {"dmAutomatic", dmAutomatic}};

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;
    std::string_view ClassName() const override { return "TControl"; }

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int left) { SetBounds(left, FTop, FWidth, FHeight); }
    void SetTop(int top) { SetBounds(FLeft, top, FWidth, FHeight); }
    void SetWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
    void SetHeight(int height) { SetBounds(FLeft, FTop, FWidth, height); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }

    // The client area: for most controls the whole control; a form subtracts frame and caption.
    virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    virtual void SetClientWidth(int width);
    virtual void SetClientHeight(int height);
    // Top left of the client area in screen coordinates.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    // Makes the control visible and brings it to the front.
    void Show();
    void Hide() { SetVisible(false); }
    // Visible, and so are all its parents up to a visible form.
    virtual bool Showing() const;

    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool enabled);
    // Enabled, and so are all its parents.
    bool IsEnabled() const;

    std::string Caption() const { return GetText(); }
    void SetCaption(const std::string& caption) { SetText(caption); }
    std::string Text() const { return GetText(); }
    void SetText(const std::string& text);
    virtual std::string GetText() const { return FText; }

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& font) { FFont.Assign(font); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool parentFont);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool parentColor);

    std::string Hint;
    bool ShowHint = false;
    TCursor Cursor = crDefault;
    int HelpContext = 0;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // Shows the control as it is now (the display driver decides how; see DisplayDriver.h).
    void Repaint();

    // Fires OnClick; buttons do their own part first.
    virtual void Click();
    virtual void DblClick();
    // A mouse click at `point` (client coordinates) as the display delivers it.
    virtual void MouseClick(TPoint point);
    virtual void MouseDblClick(TPoint point);
    // The left button went down on the control, the mouse moved while it was held (the control
    // that it went down on gets every motion, also outside itself, until it comes up) and it
    // came up (client coordinates; `shift` holds ssLeft while the button is down). A press and
    // release on the same place are a click besides (MouseClick).
    virtual void MouseDown(TPoint, TShiftState) {}
    virtual void MouseMove(TPoint, TShiftState) {}
    virtual void MouseUp(TPoint, TShiftState) {}
    // The accelerator `key` was pressed (Alt+key, or the key alone where the focused control
    // takes no characters); answers whether this control acted on it.
    virtual bool DialogChar(char key);
    // The control that the accelerator `key` of this one moves the focus to (itself, or the one
    // a label names), or null when `key` is not its accelerator or nothing can take the focus.
    // The form tells controls that share an accelerator apart by it.
    virtual TWinControl* AcceleratorTarget(char) { return nullptr; }
    // Whether a mouse click on this control reaches it (a bevel lets it through).
    virtual bool AcceptsClicks() const { return true; }

    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
    void SetParentComponent(TComponent* parent) override;
    void Loaded() override;

    // Above its siblings; a form comes in front of the other forms (and is activated, unless a
    // modal window has disabled it).
    virtual void BringToFront();
    void SendToBack();

protected:
    // The caption is read from the resource by classes that have one.
    bool SetCaptionProperty(std::string_view name, const FormValue& value);
    virtual void TextChanged() {}
    virtual void FontChanged() {}
    virtual void BoundsChanged(bool sizeChanged);
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    // Labels and images fit their bounds to their content.
    virtual void AdjustSize() {}
    void SetBoundsDirect(int left, int top, int width, int height);
    // Sets the text without the change hooks' conditions (for subclasses that keep the text).
    void StoreText(std::string text) { FText = std::move(text); }

    friend class TWinControl;
    void ParentFontChanged();
    void ParentColorChanged();

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;

private:
    TWinControl* FParent = nullptr;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    std::string FText;
    TFont FFont;
    bool FParentFont = true;
    bool FFontFromParent = false;
    TColor FColor = clBtnFace;
    bool FParentColor = false;
};

// A control without a window of its own (labels, images, bevels, shapes, speed buttons): it
// never takes the focus.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    std::string_view ClassName() const override { return "TGraphicControl"; }
};

// The form that holds `control` (the control itself when it is a form); null when none does.
TCustomForm* GetParentForm(const TControl* control);

// Caption helpers: the accelerator character (upper case; 0 when there is none), the caption
// without its `&` marks, and whether `key` is the accelerator of `caption`.
char AcceleratorOf(std::string_view caption);
std::string StripHotkey(std::string_view caption);
bool IsAccel(char key, std::string_view caption);
