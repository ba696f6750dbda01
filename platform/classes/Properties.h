#pragma once
// Helpers for reading property values of form resources: enumeration identifiers, sets,
// colours and cursors by name. Each raises EConvertError naming the property and the value
// when the value is not one the property takes, so the loader can say where.

#include "platform/classes/Types.h"
#include "platform/dfm/FormTree.h"

#include <initializer_list>
#include <string_view>
#include <utility>

using TIdentTable = std::initializer_list<std::pair<std::string_view, int>>;

// The value of an enumeration identifier (any case).
int IdentValue(const FormValue& value, TIdentTable table, std::string_view property);
// A set of flags, each member looked up in `table`.
unsigned SetValue(const FormValue& value, TIdentTable table, std::string_view property);
// A text alignment: taLeftJustify, taRightJustify or taCenter.
TAlignment AlignmentValue(const FormValue& value);
// A colour: one of the clXxx names or a number.
TColor ColorValue(const FormValue& value);
// A cursor: one of the crXxx names or a number.
TCursor CursorValue(const FormValue& value);
// The name of a colour that has one ("clBtnFace"), else its number in decimal.
std::string ColorToString(TColor color);
