#pragma once
// Push buttons. A button's click first sets its form's ModalResult to the button's own (as the
// old platform did, also when that is mrNone), then fires OnClick. Enter presses the focused
// button, or the Default button when the focus is on no button; Esc presses the Cancel button;
// Space presses the focused button when it comes up; the accelerator focuses and presses it.
//
// TBitBtn kinds give a standard caption, modal result, Default/Cancel flag and picture; what the
// resource sets explicitly wins, whatever the order of its properties. A Close-kind button
// closes its form instead of firing OnClick; a Help-kind button opens the help topic of itself or
// the nearest parent that has one, and fires OnClick only when none has; with neither a topic
// nor a handler it opens the help file's contents.
//
// TSpeedButton has no window: it never takes the focus.

#include "platform/MessageBoxes.h"
#include "platform/classes/Control.h"
#include "platform/classes/Graphics.h"
#include "platform/classes/Properties.h"
#include "platform/classes/WinControl.h"

inline constexpr TIdentName<TModalResult> ModalResultNames[] = {
    {"mrNone", mrNone},   {"mrOk", mrOk},       {"mrCancel", mrCancel},
    {"mrAbort", mrAbort}, {"mrRetry", mrRetry}, {"mrIgnore", mrIgnore},
    {"mrYes", mrYes},     {"mrNo", mrNo},       {"mrAll", mrAll}};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);
    std::string_view ClassName() const override { return "TButton"; }

    bool Default() const { return FDefault; }
    void SetDefault(bool value) { FDefault = value; }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }

    void Click() override;
    bool DialogChar(char key) override;
    TWinControl* AcceleratorTarget(char key) override;
    bool HandleDialogKey(WORD key, TShiftState shift) override;
    void DefaultKeyUp(WORD key, TShiftState shift) override;
    bool TakesFocusOnClick() const override { return true; }
    void MouseDblClick(TPoint point) override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

protected:
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};
inline constexpr TIdentName<TBitBtnKind> BitBtnKindNames[] = {
    {"bkCustom", bkCustom}, {"bkOK", bkOK},         {"bkCancel", bkCancel}, {"bkHelp", bkHelp},
    {"bkYes", bkYes},       {"bkNo", bkNo},         {"bkClose", bkClose},   {"bkAbort", bkAbort},
    {"bkRetry", bkRetry},   {"bkIgnore", bkIgnore}, {"bkAll", bkAll}};

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
inline constexpr TIdentName<TButtonLayout> ButtonLayoutNames[] = {{"blGlyphLeft", blGlyphLeft},
                                                                  {"blGlyphRight", blGlyphRight},
                                                                  {"blGlyphTop", blGlyphTop},
                                                                  {"blGlyphBottom", blGlyphBottom}};

enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };
inline constexpr TIdentName<TButtonStyle> ButtonStyleNames[] = {
    {"bsAutoDetect", bsAutoDetect}, {"bsWin31", bsWin31}, {"bsNew", bsNew}};

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* owner);
    std::string_view ClassName() const override { return "TBitBtn"; }

    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind kind);
    TBitmap& Glyph() { return FGlyph; }
    const TBitmap& Glyph() const { return FGlyph; }
    int NumGlyphs = 1;
    TButtonLayout Layout = blGlyphLeft;
    int Margin = -1;
    int Spacing = 4;
    TButtonStyle Style = bsAutoDetect;

    // The standard caption of a kind ("" for custom).
    static std::string KindCaption(TBitBtnKind kind);
    static TModalResult KindModalResult(TBitBtnKind kind);

    void Click() override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
    void Loaded() override;

private:
    void ApplyKind(bool keepExplicit);

    TBitBtnKind FKind = bkCustom;
    TBitmap FGlyph;
    // What the resource set itself, so that the kind's defaults do not replace it.
    bool FCaptionSet = false, FGlyphSet = false, FDefaultSet = false, FCancelSet = false,
         FModalResultSet = false;
};

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* owner);
    std::string_view ClassName() const override { return "TSpeedButton"; }

    TBitmap& Glyph() { return FGlyph; }
    const TBitmap& Glyph() const { return FGlyph; }
    int NumGlyphs = 1;
    int GroupIndex = 0;
    bool Down = false;
    bool AllowAllUp = false;
    bool Flat = false;
    TButtonLayout Layout = blGlyphLeft;
    int Margin = -1;
    int Spacing = 4;

    void Click() override;
    bool DialogChar(char key) override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    TBitmap FGlyph;
};
