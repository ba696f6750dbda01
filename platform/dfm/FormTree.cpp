/*
 * Builds, queries and compares the values and objects of a form tree. The builders derive a
 * value's type from its content, and the readers check that type before they touch the field it
 * governs, raising EConvertError through WrongKind on a mismatch. Lookups by property name share
 * one linear search, while child lookup recurses through the tree. Comparison takes in the stored
 * types but not the text lines. Those lines serve ComponentPathsByLine, which walks a tree read
 * from text and labels each line with the property it belongs to.
 */
#include "platform/dfm/FormTree.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"
#include "platform/dfm/WideText.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

// MakeExtended and AsFloat copy the first ten bytes of a long double. That is the whole number
// only in the 80-bit format; with another format the copies would compile and give wrong values,
// so the build stops here instead.
static_assert(LDBL_MANT_DIG == 64, "form floats need the 80-bit extended format as long double");

namespace {

// Being noreturn lets AsFloat end its default case with this call and no return value.
[[noreturn]] void WrongKind(std::string_view expected, TValueType actual) {
    throw EConvertError(std::string(expected) + " expected, but the value is " +
                        std::string(ValueTypeName(actual)));
}

// The result points into the vector that was searched, so it holds only until that property list
// is changed or destroyed. With duplicate names the first one in file order wins.
template <typename Properties>
const FormProperty* FindIn(const Properties& properties, std::string_view name) {
    for (const auto& property : properties) {
        if (SameText(property.Name, name))
            return &property;
    }
    return nullptr;
}

// Fills in the component paths of the lines that a tree's properties took.
class TPathsByLine {
public:
    explicit TPathsByLine(std::vector<std::string>& paths) : FPaths(paths) {}

    // The root comes in with an empty owner, so its path is its bare name. Below it the names are
    // joined with dots: an unnamed TLabel on Form1 gives Form1.TLabel.
    void Object(const FormObject& object, const std::string& owner) {
        const std::string& name = object.Name.empty() ? object.ClassName : object.Name;
        const std::string path = owner.empty() ? name : owner + "." + name;
        Properties(object.Properties, path);
        for (const auto& child : object.Children)
            Object(*child, path);
    }

private:
    void Properties(const std::vector<FormProperty>& properties, const std::string& owner) {
        for (const FormProperty& property : properties) {
            const std::string path = owner + "." + property.Name;
            // A plain value claims its whole range of lines. A collection claims one line here,
            // and the properties inside its items then claim theirs under longer paths.
            if (property.Value.Type != TValueType::vaCollection) {
                Mark(property.Lines.First, property.Lines.Last, path);
                continue;
            }
            // The items' own lines name no property; the collection's first line names it.
            Mark(property.Lines.First, property.Lines.First, path);
            // The number in brackets is the item's position in the list, from 0, not the index the
            // file may have stored for it. Nested collections recurse and add a further pair of
            // brackets.
            const auto& items = property.Value.Items;
            for (std::size_t i = 0; i < items.size(); ++i)
                Properties(items[i].Properties, path + "[" + std::to_string(i) + "]");
        }
    }

    void Mark(int first, int last, const std::string& path) {
        const int end = std::min(last, static_cast<int>(FPaths.size()));
        for (int line = std::max(first, 1); line <= end; ++line)
            FPaths[static_cast<std::size_t>(line - 1)] = path;
    }

    std::vector<std::string>& FPaths;
};

} // namespace

// The widths are signed and tried from the narrowest up: 127 is vaInt8, 128 is already vaInt16,
// 40000 is vaInt32 and 3000000000 is vaInt64.
FormValue FormValue::MakeInteger(std::int64_t value) {
    FormValue result;
    result.Integer = value;
    if (value >= -128 && value <= 127)
        result.Type = TValueType::vaInt8;
    else if (value >= -32768 && value <= 32767)
        result.Type = TValueType::vaInt16;
    else if (value >= INT32_MIN && value <= INT32_MAX)
        result.Type = TValueType::vaInt32;
    else
        result.Type = TValueType::vaInt64;
    return result;
}

FormValue FormValue::MakeString(std::string text) {
    FormValue result;
    // The size must be read before the text is moved away on the next line. A vaString has a
    // single byte for its length, hence the limit: 255 bytes still fit, 256 need vaLString.
    result.Type = text.size() <= 255 ? TValueType::vaString : TValueType::vaLString;
    result.Text = std::move(text);
    return result;
}

FormValue FormValue::MakeWideString(std::u16string text) {
    FormValue result;
    const auto utf8 = Utf16ToUtf8(text);
    // Compares byte counts, at two bytes for each UTF-16 unit. One Greek letter takes 2 bytes
    // either way and stays vaWString, as does the empty string; with a Latin letter in front it is
    // 3 against 4 and becomes vaUTF8String. Text without a UTF-8 conversion also stays vaWString.
    result.Type =
        utf8 && utf8->size() < 2 * text.size() ? TValueType::vaUTF8String : TValueType::vaWString;
    // Holds UTF-16 whichever type was chosen, so a change between the two wide types later needs
    // no conversion of the text.
    result.Wide = std::move(text);
    return result;
}

FormValue FormValue::MakeIdent(std::string identifier) {
    FormValue result;
    result.Type = TValueType::vaIdent;
    result.Text = std::move(identifier);
    return result;
}

FormValue FormValue::MakeBool(bool value) {
    return MakeOfType(value ? TValueType::vaTrue : TValueType::vaFalse);
}

FormValue FormValue::MakeSet(std::vector<std::string> elements) {
    FormValue result;
    result.Type = TValueType::vaSet;
    result.Elements = std::move(elements);
    return result;
}

FormValue FormValue::MakeList(std::vector<FormValue> values) {
    FormValue result;
    result.Type = TValueType::vaList;
    result.List = std::move(values);
    return result;
}

FormValue FormValue::MakeBinary(std::string bytes) {
    FormValue result;
    result.Type = TValueType::vaBinary;
    result.Text = std::move(bytes);
    return result;
}

FormValue FormValue::MakeExtended(long double value) {
    FormValue result;
    result.Type = TValueType::vaExtended;
    // Ten bytes carry the number; the rest of a long double is padding with no defined content,
    // which would spoil the bytewise comparison of values.
    std::memcpy(result.FloatBytes.data(), &value, 10);
    return result;
}

FormValue FormValue::MakeCollection(std::vector<FormCollectionItem> items) {
    FormValue result;
    result.Type = TValueType::vaCollection;
    result.Items = std::move(items);
    return result;
}

FormValue FormValue::MakeOfType(TValueType type) {
    FormValue result;
    result.Type = type;
    return result;
}

bool FormValue::IsInteger() const {
    switch (Type) {
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64:
        return true;
    default:
        return false;
    }
}

bool FormValue::IsString() const {
    switch (Type) {
    case TValueType::vaString:
    case TValueType::vaLString:
    case TValueType::vaWString:
    case TValueType::vaUTF8String:
        return true;
    default:
        return false;
    }
}

bool FormValue::IsFloat() const {
    return Type == TValueType::vaExtended || Type == TValueType::vaSingle ||
           Type == TValueType::vaDate;
}

bool FormValue::IsBool() const {
    return Type == TValueType::vaTrue || Type == TValueType::vaFalse;
}

bool FormValue::IsStrings() const {
    if (Type != TValueType::vaList)
        return false;
    for (const auto& item : List) {
        if (!item.IsString())
            return false;
    }
    return true;
}

// A vaCurrency is refused although it uses the same field, because its number is scaled: 1.5 is
// held as 15000.
std::int64_t FormValue::AsInteger() const {
    if (!IsInteger())
        WrongKind("Integer", Type);
    return Integer;
}

std::string FormValue::AsString() const {
    if (!IsString())
        WrongKind("String", Type);
    if (Type == TValueType::vaString || Type == TValueType::vaLString)
        return Text;
    std::string result;
    result.reserve(Wide.size());
    // Each UTF-16 unit gives exactly one byte, so the result is as long as Wide, and a character
    // stored as a surrogate pair takes two bytes.
    for (char16_t c : Wide)
        result.push_back(WideCharToAnsi(c).value_or('?'));
    return result;
}

// Returns a reference into this value, which must outlive its use; AsSet, AsBinary and
// AsCollection do the same.
const std::string& FormValue::AsIdent() const {
    if (Type != TValueType::vaIdent)
        WrongKind("Identifier", Type);
    return Text;
}

bool FormValue::AsBool() const {
    if (!IsBool())
        WrongKind("Boolean", Type);
    return Type == TValueType::vaTrue;
}

const std::vector<std::string>& FormValue::AsSet() const {
    if (Type != TValueType::vaSet)
        WrongKind("Set", Type);
    return Elements;
}

std::vector<std::string> FormValue::AsStrings() const {
    if (!IsStrings())
        WrongKind("List of strings", Type);
    std::vector<std::string> result;
    result.reserve(List.size());
    for (const auto& item : List)
        result.push_back(item.AsString());
    return result;
}

const std::string& FormValue::AsBinary() const {
    if (Type != TValueType::vaBinary)
        WrongKind("Binary data", Type);
    return Text;
}

// The type decides how many of the stored bytes count: ten for vaExtended, four for vaSingle,
// eight for vaDate, which is read as a double. Copying avoids any demand on the alignment of the
// byte array.
long double FormValue::AsFloat() const {
    switch (Type) {
    case TValueType::vaExtended: {
        long double value = 0;
        std::memcpy(&value, FloatBytes.data(), 10);
        return value;
    }
    case TValueType::vaSingle: {
        float value = 0;
        std::memcpy(&value, FloatBytes.data(), sizeof value);
        return value;
    }
    case TValueType::vaDate: {
        double value = 0;
        std::memcpy(&value, FloatBytes.data(), sizeof value);
        return value;
    }
    default:
        WrongKind("Float", Type);
    }
}

const std::vector<FormCollectionItem>& FormValue::AsCollection() const {
    if (Type != TValueType::vaCollection)
        WrongKind("Collection", Type);
    return Items;
}

const FormProperty* FormCollectionItem::FindProperty(std::string_view name) const {
    return FindIn(Properties, name);
}

const FormProperty* FormObject::FindProperty(std::string_view name) const {
    return FindIn(Properties, name);
}

const FormValue* FormObject::Find(std::string_view name) const {
    const auto* property = FindProperty(name);
    return property ? &property->Value : nullptr;
}

// Searches below this object and does not test its own name. A child's whole subtree is searched
// before the next sibling, so a grandchild under the first child is found ahead of a second child
// of the same name.
const FormObject* FormObject::FindChild(std::string_view name) const {
    for (const auto& child : Children) {
        if (SameText(child->Name, name))
            return child.get();
        if (const auto* found = child->FindChild(name))
            return found;
    }
    return nullptr;
}

// Names compare by exact case here, unlike in FindProperty, so a property respelled from Caption
// to caption counts as changed. Lines are left out on purpose.
bool FormProperty::operator==(const FormProperty& other) const {
    return Name == other.Name && Value == other.Value;
}

// The stored width of the index counts: index 1 held as vaInt8 differs from index 1 held as
// vaInt16.
bool FormCollectionItem::operator==(const FormCollectionItem& other) const {
    return Index == other.Index && IndexType == other.IndexType && Properties == other.Properties;
}

// Comparing the child vectors directly would compare pointers, so the children are compared one by
// one; the equal sizes checked first keep the index valid on both sides.
bool FormObject::operator==(const FormObject& other) const {
    if (ClassName != other.ClassName || Name != other.Name || Inherited != other.Inherited ||
        Inline != other.Inline || ChildPos != other.ChildPos ||
        ChildPosType != other.ChildPosType || PrefixWithoutFlags != other.PrefixWithoutFlags ||
        Properties != other.Properties || Children.size() != other.Children.size())
        return false;
    for (std::size_t i = 0; i < Children.size(); ++i) {
        if (!(*Children[i] == *other.Children[i]))
            return false;
    }
    return true;
}

// Types other than the four integer widths hold nothing, vaCurrency included.
bool IntegerTypeHolds(TValueType type, std::int64_t value) {
    switch (type) {
    case TValueType::vaInt8:
        return value >= INT8_MIN && value <= INT8_MAX;
    case TValueType::vaInt16:
        return value >= INT16_MIN && value <= INT16_MAX;
    case TValueType::vaInt32:
        return value >= INT32_MIN && value <= INT32_MAX;
    case TValueType::vaInt64:
        return true;
    default:
        return false;
    }
}

// The switch has no default, so a type byte outside the enumeration falls through to "Unknown" at
// the end.
std::string_view ValueTypeName(TValueType type) {
    switch (type) {
    case TValueType::vaNull:
        return "Null";
    case TValueType::vaList:
        return "List";
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64:
        return "Integer";
    case TValueType::vaExtended:
        return "Extended";
    case TValueType::vaString:
    case TValueType::vaLString:
        return "String";
    case TValueType::vaIdent:
        return "Identifier";
    case TValueType::vaFalse:
    case TValueType::vaTrue:
        return "Boolean";
    case TValueType::vaBinary:
        return "Binary data";
    case TValueType::vaSet:
        return "Set";
    case TValueType::vaNil:
        return "nil";
    case TValueType::vaCollection:
        return "Collection";
    case TValueType::vaSingle:
        return "Single";
    case TValueType::vaCurrency:
        return "Currency";
    case TValueType::vaDate:
        return "Date";
    case TValueType::vaWString:
        return "Wide string";
    case TValueType::vaUTF8String:
        return "UTF-8 string";
    }
    return "Unknown";
}

std::vector<std::string> ComponentPathsByLine(const FormObject& root) {
    // A tree not read from text has 0 as its last line and gives an empty result. The lower bound
    // stops a negative number from turning into a huge unsigned size.
    std::vector<std::string> paths(static_cast<std::size_t>(std::max(root.Lines.Last, 0)));
    TPathsByLine(paths).Object(root, "");
    return paths;
}
