#pragma once
// Floats in the text form. A value is printed with 15 significant digits in the general format
// (`1.5`, `0.333333333333333`, `1E20`) when that reads back to the stored bits, and with the
// fewest digits that do otherwise, so every finite float survives the trip through text
// bit for bit (up to 21 digits for the 10-byte extended type). An extended value whose text
// would look like an integer gets ".0", or it would read back as an integer.

#include "platform/dfm/FormTree.h"

#include <optional>
#include <string>
#include <string_view>

// The text of a vaExtended, vaSingle or vaDate value, without its type suffix; none when no
// decimal text gives back the stored bits (NaN, infinities, unnormal extended values).
std::optional<std::string> FloatToFormText(const FormValue& value);

// Reads `text` (digits with `.` and/or an exponent, optional leading '-') as a value of `type`
// (vaExtended, vaSingle or vaDate), rounded to nearest; none when the text is not a number or
// out of the type's range.
std::optional<FormValue> FormTextToFloat(std::string_view text, TValueType type);
