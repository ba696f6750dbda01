/*
 * Turns a form tree into the binary stream by appending to one string in a single recursive pass,
 * object by object, in the order in which the reader takes it apart. Values keep their stored type
 * and raw bytes where these can hold them, and what would read back as something else raises an
 * error. The resource variant writes a header with an empty size field into the same string, lets
 * the stream follow and then fills in the size.
 */
#include "platform/dfm/BinaryForm.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"
#include "platform/dfm/FormMessages.h"
#include "platform/dfm/WideText.h"

namespace {

// Appends to a string owned by the caller, which may already hold a resource header. After an
// error the string holds a partial form, so it must be thrown away; both callers do that by
// letting the exception pass.
class BinaryFormWriter {
public:
    explicit BinaryFormWriter(std::string& out) : out_(out) {}

    void WriteStream(const FormObject& root) {
        out_ += "TPF0";
        WriteObject(root, 0);
    }

private:
    [[noreturn]] static void Fail(const std::string& what) {
        throw EParserError("cannot write the binary form: " + what);
    }

    // The same limit as in the reader, and depth is counted in the same way, so a form that can be
    // written is not refused for its nesting when read.
    static void CheckDepth(int depth) {
        if (depth > MaxFormNesting)
            Fail("nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    }

    void Byte(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }

    // Low byte first, keeping only the low `size` bytes. A negative number arrives in two's
    // complement: -2 in one byte becomes FE.
    void Unsigned(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    void ShortString(std::string_view text, const char* what) {
        if (text.size() > 255)
            Fail(std::string(what) + " longer than 255 characters: " + Excerpt(text));
        Byte(static_cast<std::uint8_t>(text.size()));
        out_ += text;
    }

    // The unit of the length is up to the caller: bytes for long strings, UTF-8 and binary data,
    // 16-bit units for wide strings.
    void Length32(std::size_t length, const char* what) {
        if (length > UINT32_MAX)
            Fail(std::string(what) + " of 4 GB or more");
        Unsigned(length, 4);
    }

    void IntegerValue(TValueType type, std::int64_t value) {
        // A value changed in the tree may have outgrown its stored type. 300 marked as vaInt8 is
        // written as vaInt16, with the payload 2C 01, while a small number stored in a wide type
        // keeps that type.
        if (!IntegerTypeHolds(type, value))
            type = FormValue::MakeInteger(value).Type;
        Byte(static_cast<std::uint8_t>(type));
        switch (type) {
        case TValueType::vaInt8:
            Unsigned(static_cast<std::uint64_t>(value), 1);
            break;
        case TValueType::vaInt16:
            Unsigned(static_cast<std::uint64_t>(value), 2);
            break;
        case TValueType::vaInt32:
            Unsigned(static_cast<std::uint64_t>(value), 4);
            break;
        default:
            Unsigned(static_cast<std::uint64_t>(value), 8);
            break;
        }
    }

    // The order of the parts is fixed by the format: prefix, child position, class name, object
    // name, properties, children. The children have to come after the zero that closes the
    // properties, and a second zero closes them.
    void WriteObject(const FormObject& object, int depth) {
        CheckDepth(depth);
        const int flags =
            (object.Inherited ? 1 : 0) | (object.ChildPos ? 2 : 0) | (object.Inline ? 4 : 0);
        // The prefix is left out when it would carry no flag, unless the object was read with a
        // bare $F0.
        if (flags != 0 || object.PrefixWithoutFlags)
            Byte(static_cast<std::uint8_t>(0xF0 | flags));
        if (object.ChildPos)
            IntegerValue(object.ChildPosType, *object.ChildPos);
        if (object.ClassName.empty())
            Fail("an object without class name");
        // A length of $F0 or more in this place would be read as an object prefix, so the limit is
        // 239 and not the 255 of other short strings.
        if (object.ClassName.size() >= 0xF0)
            Fail("class name of 240 characters or more: " + Excerpt(object.ClassName));
        ShortString(object.ClassName, "class name");
        ShortString(object.Name, "object name");
        WriteProperties(object.Properties, depth);
        for (const auto& child : object.Children)
            WriteObject(*child, depth + 1);
        Byte(0);
    }

    void WriteProperties(const std::vector<FormProperty>& properties, int depth) {
        for (const auto& property : properties) {
            // An empty name would be written as a zero length, which ends the property list and
            // leaves the value to be misread as what follows.
            if (property.Name.empty())
                Fail("a property without name");
            ShortString(property.Name, "property name");
            WriteValue(property.Value, depth + 1);
        }
        Byte(0);
    }

    // Writes the type byte, then the payload. `depth` is the level of this value itself; list
    // items are one deeper.
    void WriteValue(const FormValue& value, int depth) {
        CheckDepth(depth);
        switch (value.Type) {
        case TValueType::vaNull:
        case TValueType::vaNil:
        case TValueType::vaTrue:
        case TValueType::vaFalse:
            Byte(static_cast<std::uint8_t>(value.Type));
            break;
        case TValueType::vaList:
            Byte(static_cast<std::uint8_t>(value.Type));
            for (const auto& item : value.List) {
                // A Null type byte would read back as the end of the list.
                if (item.Type == TValueType::vaNull)
                    Fail("Null as a list item");
                WriteValue(item, depth + 1);
            }
            Byte(0);
            break;
        case TValueType::vaInt8:
        case TValueType::vaInt16:
        case TValueType::vaInt32:
        case TValueType::vaInt64:
            IntegerValue(value.Type, value.Integer);
            break;
        case TValueType::vaCurrency:
            Byte(static_cast<std::uint8_t>(value.Type));
            Unsigned(static_cast<std::uint64_t>(value.Integer), 8);
            break;
        case TValueType::vaExtended:
            Float(value, 10);
            break;
        case TValueType::vaSingle:
            Float(value, 4);
            break;
        case TValueType::vaDate:
            Float(value, 8);
            break;
        case TValueType::vaString:
        case TValueType::vaLString:
            // Only a vaString may change its type, once 255 bytes are exceeded: 256 bytes go out
            // as vaLString. A short text that was stored as vaLString stays one, so unchanged
            // values keep their bytes.
            if (value.Text.size() <= 255 && value.Type == TValueType::vaString) {
                Byte(static_cast<std::uint8_t>(TValueType::vaString));
                ShortString(value.Text, "string");
            } else {
                Byte(static_cast<std::uint8_t>(TValueType::vaLString));
                Length32(value.Text.size(), "string");
                out_ += value.Text;
            }
            break;
        case TValueType::vaIdent:
            Byte(static_cast<std::uint8_t>(value.Type));
            ShortString(value.Text, "identifier");
            break;
        case TValueType::vaBinary:
            Byte(static_cast<std::uint8_t>(value.Type));
            Length32(value.Text.size(), "binary data");
            out_ += value.Text;
            break;
        case TValueType::vaWString:
            Byte(static_cast<std::uint8_t>(value.Type));
            // Counts units, not bytes: a text of two units has the length 2 and four bytes of
            // payload. Unpaired surrogates are written as they are, unlike in the UTF-8 case.
            Length32(value.Wide.size(), "wide string");
            for (char16_t unit : value.Wide)
                Unsigned(unit, 2);
            break;
        case TValueType::vaUTF8String: {
            // Encoded first because the length in front is that of the UTF-8 bytes, which the
            // UTF-16 size does not tell.
            const auto utf8 = Utf16ToUtf8(value.Wide);
            if (!utf8)
                Fail("a UTF-8 string with an unpaired surrogate");
            Byte(static_cast<std::uint8_t>(value.Type));
            Length32(utf8->size(), "UTF-8 string");
            out_ += *utf8;
            break;
        }
        case TValueType::vaSet:
            Byte(static_cast<std::uint8_t>(value.Type));
            for (const auto& element : value.Elements) {
                // Its zero length would end the set early.
                if (element.empty())
                    Fail("an empty set element");
                ShortString(element, "set element");
            }
            Byte(0);
            break;
        case TValueType::vaCollection:
            Byte(static_cast<std::uint8_t>(value.Type));
            for (const auto& item : value.Items) {
                if (item.Index)
                    IntegerValue(item.IndexType, *item.Index);
                // The type byte of a list doubles as the mark $01 that the reader expects at the
                // start of an item, after the index if there is one.
                Byte(static_cast<std::uint8_t>(TValueType::vaList));
                WriteProperties(item.Properties, depth + 1);
            }
            Byte(0);
            break;
        default:
            Fail("unknown value type " + std::to_string(static_cast<int>(value.Type)));
        }
    }

    // `size` must fit the type, as the reader derives the number of bytes from the type alone.
    void Float(const FormValue& value, int size) {
        Byte(static_cast<std::uint8_t>(value.Type));
        out_.append(reinterpret_cast<const char*>(value.FloatBytes.data()), size);
    }

    std::string& out_;
};

} // namespace

std::string WriteFormStream(const FormObject& root) {
    std::string out;
    BinaryFormWriter(out).WriteStream(root);
    return out;
}

std::string WriteFormResource(const FormObject& root, const FormResourceHeader* header) {
    // Supplies the default memory flags; only the name has to be filled in. It lives in the outer
    // scope because `header` may point to it until the end.
    FormResourceHeader standard;
    if (!header) {
        standard.Name = UpperCase(root.ClassName);
        header = &standard;
    }
    // $FF and the low byte of type 10. The high byte is zero and is appended separately, since a
    // string built from a literal stops at the first null.
    std::string out = "\xFF\x0A";
    out.push_back('\0');
    // A number takes precedence: `Name` is ignored while `NameOrdinal` is set.
    if (header->NameOrdinal) {
        out.push_back('\xFF');
        out.push_back(static_cast<char>(*header->NameOrdinal & 0xFF));
        out.push_back(static_cast<char>(*header->NameOrdinal >> 8));
    } else {
        // The name is null-terminated, so a null byte inside would cut it short and shift the
        // flags and size behind it.
        if (header->Name.find('\0') != std::string::npos)
            throw EParserError("cannot write the binary form: a resource name with a null byte");
        out += header->Name;
        out.push_back('\0');
    }
    out.push_back(static_cast<char>(header->MemoryFlags & 0xFF));
    out.push_back(static_cast<char>(header->MemoryFlags >> 8));
    // The size is not known before the stream is written, so four zero bytes hold its place. The
    // offset is kept rather than a pointer, because the string may move as it grows.
    const std::size_t sizeAt = out.size();
    out.append(4, '\0');
    BinaryFormWriter(out).WriteStream(root);
    // Counts the stream alone, without the header and the size field.
    const std::size_t size = out.size() - sizeAt - 4;
    if (size > UINT32_MAX)
        throw EParserError("cannot write the binary form: a form of 4 GB or more");
    for (int i = 0; i < 4; ++i)
        out[sizeAt + i] = static_cast<char>(size >> (8 * i));
    return out;
}
