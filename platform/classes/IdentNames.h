#pragma once
// The identifiers of an enumeration as form resources write them. Each enumeration has one
// table, declared beside the enumeration itself, and every class that reads a property of that
// type reads it through that table (IdentValue in Properties.h).

#include <string_view>

template <class TEnum> struct TIdentName {
    std::string_view Name;
    TEnum Value;
};
