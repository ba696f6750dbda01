#pragma once
// Pictures and decorations without a window: TImage (a picture; AutoSize fits the bounds to
// it), TBevel (a lowered or raised frame or line), TShape (a filled figure).

#include "platform/classes/Control.h"
#include "platform/classes/Graphics.h"

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);
    std::string_view ClassName() const override { return "TImage"; }

    // The caller can change the picture in place; the constructor hooks its OnChange so that the
    // image can resize afterwards.
    TPicture& Picture() { return FPicture; }
    const TPicture& Picture() const { return FPicture; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    // Writing these three fields doesn't resize the image.
    bool Stretch = false;
    bool Center = false;
    bool Transparent = false;

    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

protected:
    // Does nothing unless AutoSize is on, a picture is present and loading is over.
    void AdjustSize() override;

private:
    TPicture FPicture;
    bool FAutoSize = false;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
inline constexpr TIdentName<TBevelShape> BevelShapeNames[] = {
    {"bsBox", bsBox},           {"bsFrame", bsFrame},
    {"bsTopLine", bsTopLine},   {"bsBottomLine", bsBottomLine},
    {"bsLeftLine", bsLeftLine}, {"bsRightLine", bsRightLine},
    {"bsSpacer", bsSpacer}};

enum TBevelStyle { bsLowered, bsRaised };
inline constexpr TIdentName<TBevelStyle> BevelStyleNames[] = {{"bsLowered", bsLowered},
                                                              {"bsRaised", bsRaised}};

class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* owner);
    std::string_view ClassName() const override { return "TBevel"; }
    TBevelShape Shape = bsBox;
    TBevelStyle Style = bsLowered;
    // A frame lets clicks through to what it frames.
    bool AcceptsClicks() const override { return false; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
inline constexpr TIdentName<TShapeType> ShapeTypeNames[] = {
    {"stRectangle", stRectangle},     {"stSquare", stSquare},   {"stRoundRect", stRoundRect},
    {"stRoundSquare", stRoundSquare}, {"stEllipse", stEllipse}, {"stCircle", stCircle}};

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* owner);
    std::string_view ClassName() const override { return "TShape"; }
    TShapeType Shape = stRectangle;
    // Brush and pen belong to the shape, so the references are valid only as long as it lives.
    TBrush& Brush() { return FBrush; }
    const TBrush& Brush() const { return FBrush; }
    TPen& Pen() { return FPen; }
    const TPen& Pen() const { return FPen; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    TBrush FBrush;
    TPen FPen;
};
