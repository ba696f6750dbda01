/*
 * Turns the property values of form resources into colours and cursors, and colours back into
 * text. A number is taken as it stands; other values go as identifiers to IdentValue, which
 * searches one of the two tables below. Lookups that find nothing end in the two throwing
 * functions, which the header's templates call with the text they could not match. The colour
 * table serves both directions, so a row added to it can be read and printed at once.
 */
#include "platform/classes/Properties.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"

#include <string>

namespace {

// Keep each number on one row: ColorToString returns the first row that matches, so a second name
// for the same number could be read but would not be printed.
constexpr TIdentName<TColor> ColorNames[] = {{"clBlack", clBlack},
                                             {"clMaroon", clMaroon},
                                             {"clGreen", clGreen},
                                             {"clOlive", clOlive},
                                             {"clNavy", clNavy},
                                             {"clPurple", clPurple},
                                             {"clTeal", clTeal},
                                             {"clGray", clGray},
                                             {"clSilver", clSilver},
                                             {"clRed", clRed},
                                             {"clLime", clLime},
                                             {"clYellow", clYellow},
                                             {"clBlue", clBlue},
                                             {"clFuchsia", clFuchsia},
                                             {"clAqua", clAqua},
                                             {"clWhite", clWhite},
                                             {"clScrollBar", clScrollBar},
                                             {"clBackground", clBackground},
                                             {"clActiveCaption", clActiveCaption},
                                             {"clInactiveCaption", clInactiveCaption},
                                             {"clMenu", clMenu},
                                             {"clWindow", clWindow},
                                             {"clWindowFrame", clWindowFrame},
                                             {"clMenuText", clMenuText},
                                             {"clWindowText", clWindowText},
                                             {"clCaptionText", clCaptionText},
                                             {"clActiveBorder", clActiveBorder},
                                             {"clInactiveBorder", clInactiveBorder},
                                             {"clAppWorkSpace", clAppWorkSpace},
                                             {"clHighlight", clHighlight},
                                             {"clHighlightText", clHighlightText},
                                             {"clBtnFace", clBtnFace},
                                             {"clBtnShadow", clBtnShadow},
                                             {"clGrayText", clGrayText},
                                             {"clBtnText", clBtnText},
                                             {"clInactiveCaptionText", clInactiveCaptionText},
                                             {"clBtnHighlight", clBtnHighlight}};

// Cursors that have a constant in Types.h use it, and the rest carry their number here alone. A
// constant added there later must keep the number of its row.
constexpr TIdentName<TCursor> CursorNames[] = {
    {"crDefault", crDefault}, {"crArrow", crArrow},
    {"crIBeam", crIBeam},     {"crHourGlass", crHourGlass},
    {"crNone", -1},           {"crCross", -3},
    {"crSizeNESW", -6},       {"crSizeNS", -7},
    {"crSizeNWSE", -8},       {"crSizeWE", -9},
    {"crUpArrow", -10},       {"crDrag", -12},
    {"crNoDrop", -13},        {"crHSplit", -14},
    {"crVSplit", -15},        {"crMultiDrag", -16},
    {"crSQLWait", -17}};

} // namespace

// IdentValue calls this after its loop and has no return behind the call, so this must not come
// back. The view is copied into a string because it cannot be joined to one directly.
void ThrowNotAValue(const std::string& ident, std::string_view property) {
    throw EConvertError("'" + ident + "' is not a valid value of " + std::string(property));
}

// SetValue calls this at the first member it cannot find; the flags gathered before it are lost
// with the exception.
void ThrowNotAMember(const std::string& ident, std::string_view property) {
    throw EConvertError("'" + ident + "' is not a valid member of " + std::string(property));
}

TColor ColorValue(const FormValue& value) {
    // The integer test comes first because IdentValue reads the value as an identifier. Numbers
    // are not checked against the table, so a colour without a name is accepted too.
    if (value.IsInteger())
        return static_cast<TColor>(value.AsInteger());
    return IdentValue(value, ColorNames, "Color");
}

TCursor CursorValue(const FormValue& value) {
    if (value.IsInteger())
        return static_cast<TCursor>(value.AsInteger());
    // Case does not matter: "crhsplit" and "crHSplit" both give -14.
    return IdentValue(value, CursorNames, "Cursor");
}

std::string ColorToString(TColor color) {
    // For example 0x0000FF matches the clRed row and gives "clRed", while 0x123456 matches none
    // and falls through to "1193046".
    for (const auto& [name, number] : ColorNames)
        if (number == color)
            return std::string(name);
    // TColor is signed, so an unnamed value with the high byte 0x80 prints as negative: 0x80000015
    // gives "-2147483627".
    return std::to_string(color);
}
