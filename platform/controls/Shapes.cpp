#include "platform/controls/Shapes.h"

#include "platform/CharCase.h"
#include "platform/classes/Properties.h"

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
    SetBoundsDirect(0, 0, 105, 105);
    // The lambda holds a bare pointer to the image, which works because the picture is a member
    // and doesn't outlive it.
    FPicture.OnChange = [this] { AdjustSize(); };
}

void TImage::SetAutoSize(bool autoSize) {
    // The flag is set first because AdjustSize tests it. Switching it off leaves the current size
    // alone.
    FAutoSize = autoSize;
    AdjustSize();
}

void TImage::AdjustSize() {
    // An empty picture keeps the old bounds instead of shrinking the image to nothing, and during
    // loading the bounds are left as they are.
    if (!FAutoSize || FPicture.Empty() || (ComponentState() & csLoading))
        return;
    // The top left corner stays put: an image of 105 by 105 at (10, 20) with a picture of 32 by 16
    // becomes 32 by 16 at (10, 20).
    SetBounds(FLeft, FTop, FPicture.Width(), FPicture.Height());
}

bool TImage::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SameText(name, "Picture.Data"))
        FPicture.Bitmap().ReadPictureData(value.AsBinary());
    else if (SameText(name, "AutoSize"))
        SetAutoSize(value.AsBool());
    else if (SameText(name, "Stretch"))
        Stretch = value.AsBool();
    else if (SameText(name, "Center"))
        Center = value.AsBool();
    else if (SameText(name, "Transparent"))
        Transparent = value.AsBool();
    else
        return TGraphicControl::SetProperty(reader, name, value);
    return true;
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
    SetBoundsDirect(0, 0, 50, 50);
}

bool TBevel::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SameText(name, "Shape"))
        Shape = IdentValue(value, BevelShapeNames, name);
    else if (SameText(name, "Style"))
        Style = IdentValue(value, BevelStyleNames, name);
    else
        return TGraphicControl::SetProperty(reader, name, value);
    return true;
}

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
    SetBoundsDirect(0, 0, 65, 65);
}

bool TShape::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SameText(name, "Shape"))
        Shape = IdentValue(value, ShapeTypeNames, name);
    else if (name.size() > 6 && SameText(name.substr(0, 6), "Brush."))
        return FBrush.SetProperty(name.substr(6), value);
    else if (name.size() > 4 && SameText(name.substr(0, 4), "Pen."))
        return FPen.SetProperty(name.substr(4), value);
    else
        return TGraphicControl::SetProperty(reader, name, value);
    return true;
}
