#pragma once
// Helpers for reading property values of form resources: enumeration identifiers and sets
// through their enumeration's name table (IdentNames.h), colours and cursors by name. Each raises
// EConvertError naming the property and the value when the value is not one the property takes, so
// the loader can say where.

#include "platform/CharCase.h"
#include "platform/classes/IdentNames.h"
#include "platform/classes/Types.h"
#include "platform/dfm/FormTree.h"

#include <cstddef>
#include <string>
#include <string_view>

[[noreturn]] void ThrowNotAValue(const std::string& ident, std::string_view property);
[[noreturn]] void ThrowNotAMember(const std::string& ident, std::string_view property);

// The value of an enumeration identifier (any case) in the enumeration's table.
template <class TEnum, std::size_t N>
TEnum IdentValue(const FormValue& value, const TIdentName<TEnum> (&names)[N],
                 std::string_view property) {
    const std::string& ident = value.AsIdent();
    for (const TIdentName<TEnum>& name : names)
        if (SameText(name.Name, ident))
            return name.Value;
    ThrowNotAValue(ident, property);
}

// A set of flags, each member looked up in the flags' table.
template <class TFlag, std::size_t N>
unsigned SetValue(const FormValue& value, const TIdentName<TFlag> (&names)[N],
                  std::string_view property) {
    unsigned flags = 0;
    for (const std::string& member : value.AsSet()) {
        const TIdentName<TFlag>* found = nullptr;
        for (const TIdentName<TFlag>& name : names)
            if (SameText(name.Name, member))
                found = &name;
        if (!found)
            ThrowNotAMember(member, property);
        flags |= static_cast<unsigned>(found->Value);
    }
    return flags;
}

// A colour: one of the clXxx names or a number.
TColor ColorValue(const FormValue& value);
// A cursor: one of the crXxx names or a number.
TCursor CursorValue(const FormValue& value);
// The name of a colour that has one ("clBtnFace"), else its number in decimal.
std::string ColorToString(TColor color);
