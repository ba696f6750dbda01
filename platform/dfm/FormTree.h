#pragma once
// The object tree of a form resource, as both the binary and the text form hold it: one object
// per component, each with its class name, object name, filer flags, its properties in file
// order and its child objects in creation order.
//
// Every value keeps the type it was stored with (integer width, string kind, float kind), and so
// do collection item indexes, child positions and an object's flags prefix, so a tree read from a
// binary form writes back to the same bytes. Trees read from text get the types that text
// implies: integers at the smallest width, strings narrow unless they hold a character code above
// 127 (see TextForm.h), no flags prefix without flags.
//
// Strings of the narrow kinds are code page 1252 bytes, exactly as stored; nothing is converted.
//
// A tree read from text also knows where its objects, collection items and properties stood in
// that text (FormTextLines). That is no part of the form: trees compare equal wherever they
// were read from.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The type byte in front of every value of the binary form. The numbers are the file format's.
enum class TValueType : std::uint8_t {
    vaNull = 0x00,
    vaList = 0x01,
    vaInt8 = 0x02,
    vaInt16 = 0x03,
    vaInt32 = 0x04,
    vaExtended = 0x05,
    vaString = 0x06,
    vaIdent = 0x07,
    vaFalse = 0x08,
    vaTrue = 0x09,
    vaBinary = 0x0A,
    vaSet = 0x0B,
    vaLString = 0x0C,
    vaNil = 0x0D,
    vaCollection = 0x0E,
    vaSingle = 0x0F,
    vaCurrency = 0x10,
    vaDate = 0x11,
    vaWString = 0x12,
    vaInt64 = 0x13,
    vaUTF8String = 0x14,
};

struct FormProperty;
struct FormCollectionItem;

// The lines (from 1) of the text form that a node of the tree took: from its first token (an
// object's `object`, an item's `item`, a property's name) to its last (`end`, the end of the
// value). Both 0 in a tree that was not read from text.
struct FormTextLines {
    int First = 0;
    int Last = 0;
};

// One value. Which fields are used depends on `Type`:
//   vaInt8/16/32/64, vaCurrency    `Integer` (currency: the value times 10000)
//   vaExtended/vaSingle/vaDate     `FloatBytes`: the 10/4/8 bytes as stored, little-endian
//   vaString, vaLString            `Text`: code page 1252 bytes
//   vaIdent                        `Text`: the identifier as spelled (may be dotted)
//   vaBinary                       `Text`: the raw bytes
//   vaWString, vaUTF8String        `Wide`: UTF-16 code units (the type says how it is stored)
//   vaSet                          `Elements`: member names as spelled
//   vaList                         `List`
//   vaCollection                   `Items`
//   vaNull, vaNil, vaTrue, vaFalse nothing
//
// The As... readers raise EConvertError naming the expected and the actual kind when the value
// is of another kind, so a loader can report a bad form resource instead of guessing.
struct FormValue {
    TValueType Type = TValueType::vaNull;
    std::int64_t Integer = 0;
    std::array<std::uint8_t, 10> FloatBytes{};
    std::string Text;
    std::u16string Wide;
    std::vector<std::string> Elements;
    std::vector<FormValue> List;
    std::vector<FormCollectionItem> Items;

    // Builders that pick the type the writers of the old IDEs pick: integers at the smallest
    // width that holds them, strings of more than 255 bytes as vaLString, wide strings as
    // UTF-8 when that is shorter than UTF-16.
    static FormValue MakeInteger(std::int64_t value);
    static FormValue MakeString(std::string text);
    static FormValue MakeWideString(std::u16string text);
    static FormValue MakeIdent(std::string identifier);
    static FormValue MakeBool(bool value);
    static FormValue MakeSet(std::vector<std::string> elements);
    static FormValue MakeList(std::vector<FormValue> values);
    static FormValue MakeBinary(std::string bytes);
    static FormValue MakeExtended(long double value);
    static FormValue MakeCollection(std::vector<FormCollectionItem> items);
    static FormValue MakeOfType(TValueType type); // vaNull, vaNil, vaTrue, vaFalse

    bool IsInteger() const; // any integer width (not currency)
    bool IsString() const;  // any of the four string kinds
    bool IsFloat() const;   // extended, single, date (not currency)
    bool IsBool() const;    // vaTrue or vaFalse
    bool IsStrings() const; // a list whose every item is a string (also the empty list)

    std::int64_t AsInteger() const;
    // The string in code page 1252; a wide character that code page lacks becomes '?'.
    std::string AsString() const;
    const std::string& AsIdent() const;
    bool AsBool() const;
    const std::vector<std::string>& AsSet() const;
    std::vector<std::string> AsStrings() const; // a string list property (`Items.Strings`)
    const std::string& AsBinary() const;
    long double AsFloat() const;
    const std::vector<FormCollectionItem>& AsCollection() const;

    bool operator==(const FormValue&) const = default;
};

// A property: its name as spelled (dotted paths such as `Font.Name` are one name) and its value.
struct FormProperty {
    std::string Name;
    FormValue Value;
    FormTextLines Lines{};

    bool operator==(const FormProperty& other) const;
};

// One item of a collection: the properties of that item, and the item index when the file
// stored one (`item [n]` in the text form).
struct FormCollectionItem {
    std::optional<std::int64_t> Index;
    TValueType IndexType = TValueType::vaInt8; // the width `Index` was stored with
    std::vector<FormProperty> Properties;
    FormTextLines Lines{};

    // The first property whose name equals `name` ignoring ASCII case; null when there is none.
    const FormProperty* FindProperty(std::string_view name) const;

    bool operator==(const FormCollectionItem& other) const;
};

// One component of the form: the root is the form itself.
struct FormObject {
    std::string ClassName;
    std::string Name; // may be empty: the text form then omits `Name:`

    // The filer flags in front of the class name.
    bool Inherited = false;                       // `inherited` in the text form
    bool Inline = false;                          // `inline` (frames)
    std::optional<std::int64_t> ChildPos;         // ` [n]` after the class name
    TValueType ChildPosType = TValueType::vaInt8; // the width `ChildPos` was stored with
    bool PrefixWithoutFlags = false; // stored with a flags prefix byte ($F0) though no flag is set

    std::vector<FormProperty> Properties;
    std::vector<std::unique_ptr<FormObject>> Children;
    FormTextLines Lines{};

    // The first property whose name equals `name` ignoring ASCII case; null when there is none.
    const FormProperty* FindProperty(std::string_view name) const;
    // Its value, or null.
    const FormValue* Find(std::string_view name) const;
    // The first child with that object name ignoring ASCII case, searched depth first; null
    // when there is none.
    const FormObject* FindChild(std::string_view name) const;

    // Deep comparison (children by value, not by pointer).
    bool operator==(const FormObject& other) const;
};

// For each line of the text form `root` was read from, line 1 first: the component path of the
// property whose value the line holds, the way a person finds it in the form designer
// (Form1.btnOk.Caption; a component without a name by its class, an item of a collection as
// Form1.ListView1.Columns[0].Caption); empty for a line that holds no property's value (object
// headers and ends, a collection's items' own lines). As many entries as the root's last line.
std::vector<std::string> ComponentPathsByLine(const FormObject& root);

// Whether the integer type `type` (vaInt8, vaInt16, vaInt32, vaInt64) holds `value`. Writers
// widen an integer whose stored width does not hold it, so an edited tree never loses bits.
bool IntegerTypeHolds(TValueType type, std::int64_t value);

// The name a value type has in messages ("Integer", "String", "Set", ...).
std::string_view ValueTypeName(TValueType type);
