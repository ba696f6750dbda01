// Writes the text form line for line as the old IDEs did: strings cut into chunks of 64
// characters joined by " +", a string longer than 64 characters starting on a line of its own,
// binary data in lines of 32 bytes, list items and collection items one level deeper than the
// line that opens them, closing brackets right after the last item.
//
// A long string keeps that rule also as a list item: the item's own line then holds only its
// indentation, and the chunks follow one level deeper. For a program that reads the text word by
// word, the chunks may end between words instead (TChunkBreak).

#include "platform/dfm/TextForm.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"
#include "platform/dfm/FloatText.h"
#include "platform/dfm/FormMessages.h"

namespace {

constexpr std::size_t ChunkLength = 64;
constexpr std::size_t BinaryLineLength = 32;

// Letters, digits and '_', not starting with a digit, in parts joined by single dots.
bool IsIdentifier(std::string_view name) {
    bool partStart = true;
    for (char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (c == '.' && !partStart) {
            partStart = true;
            continue;
        }
        if (!(letter || (digit && !partStart)))
            return false;
        partStart = false;
    }
    return !partStart;
}

bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> words) {
    for (auto word : words) {
        if (SameText(name, word))
            return true;
    }
    return false;
}

// What the text reader takes as a name in each place: any identifier for objects and set
// elements; no keyword that ends a property list for properties; nor a word that reads as
// another value for identifier values.
enum class NameUse { Name, Property, Value };

// A name the text reader would not read back as the same name (a binary form may hold any
// bytes there) is refused rather than written into text that cannot be converted back.
void CheckName(std::string_view name, const char* what, NameUse use = NameUse::Name) {
    const bool keyword =
        (use != NameUse::Name && IsAnyOf(name, {"object", "inherited", "inline", "end"})) ||
        (use == NameUse::Value && IsAnyOf(name, {"True", "False", "nil", "Null"}));
    if (!IsIdentifier(name) || keyword)
        throw EParserError("cannot write the text form: " + std::string(what) + " '" +
                           Excerpt(name) + "' is not an identifier");
}

// The character code at `i` of a narrow (code page 1252) or wide (UTF-16) string.
template <typename String> std::uint32_t CodeAt(const String& text, std::size_t i) {
    return static_cast<std::make_unsigned_t<std::remove_cvref_t<decltype(text[i])>>>(text[i]);
}

// A character a word does not go on over.
bool IsWordBreak(std::uint32_t code) {
    return code <= ' ';
}

class TextFormWriter {
public:
    TextFormWriter(std::string& out, TChunkBreak breaks, const TKeptText* kept)
        : out_(out), breaks_(breaks), kept_(kept) {}

    void WriteObject(const FormObject& object, int level) {
        // The text has one keyword for both flags; dropping one would change the form.
        if (object.Inherited && object.Inline)
            throw EParserError("cannot write the text form: object " + Excerpt(object.Name) +
                               " is both inherited and inline");
        Indent(level);
        out_ += object.Inherited ? "inherited " : object.Inline ? "inline " : "object ";
        CheckName(object.ClassName, "class name");
        if (!object.Name.empty()) {
            CheckName(object.Name, "object name");
            out_ += object.Name + ": ";
        }
        out_ += object.ClassName;
        if (object.ChildPos)
            out_ += " [" + std::to_string(*object.ChildPos) + "]";
        out_ += "\r\n";
        WriteProperties(object.Properties, level + 1);
        for (const auto& child : object.Children)
            WriteObject(*child, level + 1);
        Indent(level);
        out_ += "end\r\n";
    }

private:
    void Indent(int level) { out_.append(2 * level, ' '); }

    void NewLine(int level) {
        out_ += "\r\n";
        Indent(level);
    }

    void WriteProperties(const std::vector<FormProperty>& properties, int level) {
        for (const auto& property : properties) {
            if (kept_) {
                if (const auto found = kept_->find(&property); found != kept_->end()) {
                    out_ += found->second;
                    out_ += "\r\n";
                    continue;
                }
            }
            CheckName(property.Name, "property name", NameUse::Property);
            Indent(level);
            out_ += property.Name;
            out_ += " = ";
            WriteValue(property.Value, level);
            out_ += "\r\n";
        }
    }

    void WriteValue(const FormValue& value, int level) {
        switch (value.Type) {
        case TValueType::vaNull:
            out_ += "Null";
            break;
        case TValueType::vaNil:
            out_ += "nil";
            break;
        case TValueType::vaTrue:
            out_ += "True";
            break;
        case TValueType::vaFalse:
            out_ += "False";
            break;
        case TValueType::vaInt8:
        case TValueType::vaInt16:
        case TValueType::vaInt32:
        case TValueType::vaInt64:
            out_ += std::to_string(value.Integer);
            break;
        case TValueType::vaCurrency:
            out_ += std::to_string(value.Integer) + "c";
            break;
        case TValueType::vaExtended:
        case TValueType::vaSingle:
        case TValueType::vaDate:
            WriteFloat(value);
            break;
        case TValueType::vaIdent:
            CheckName(value.Text, "identifier", NameUse::Value);
            out_ += value.Text;
            break;
        case TValueType::vaString:
        case TValueType::vaLString:
            WriteString(value.Text, level);
            break;
        case TValueType::vaWString:
        case TValueType::vaUTF8String:
            WriteString(value.Wide, level);
            break;
        case TValueType::vaSet:
            out_ += "[";
            for (std::size_t i = 0; i < value.Elements.size(); ++i) {
                CheckName(value.Elements[i], "set element");
                if (i > 0)
                    out_ += ", ";
                out_ += value.Elements[i];
            }
            out_ += "]";
            break;
        case TValueType::vaList:
            out_ += "(";
            for (const auto& item : value.List) {
                NewLine(level + 1);
                WriteValue(item, level + 1);
            }
            out_ += ")";
            break;
        case TValueType::vaBinary:
            WriteBinary(value.Text, level);
            break;
        case TValueType::vaCollection:
            out_ += "<";
            for (const auto& item : value.Items) {
                NewLine(level + 1);
                out_ += "item";
                if (item.Index)
                    out_ += " [" + std::to_string(*item.Index) + "]";
                out_ += "\r\n";
                WriteProperties(item.Properties, level + 2);
                Indent(level + 1);
                out_ += "end";
            }
            out_ += ">";
            break;
        default:
            throw EParserError("cannot write the text form: unknown value type " +
                               std::to_string(static_cast<int>(value.Type)));
        }
    }

    void WriteFloat(const FormValue& value) {
        const auto text = FloatToFormText(value);
        if (!text)
            throw EParserError("cannot write the text form: a float value (" +
                               std::string(ValueTypeName(value.Type)) +
                               ") that has no exact decimal text");
        out_ += *text;
        if (value.Type == TValueType::vaSingle)
            out_ += "s";
        else if (value.Type == TValueType::vaDate)
            out_ += "d";
    }

    // Narrow strings keep bytes 128-255 as they are; wide strings write every character above
    // 127 as its code, which is what marks them wide for the reader. A long value starts on a
    // line one level deeper than the value's line, and its chunks after the first follow there.
    template <typename String> void WriteString(const String& text, int level) {
        if (text.empty()) {
            out_ += "''";
            return;
        }
        constexpr bool wide = sizeof(text[0]) > 1;
        if (text.size() > ChunkLength)
            NewLine(level + 1);
        for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
            if (start > 0) {
                out_ += " +";
                NewLine(level + 1);
            }
            bool quoted = false;
            end = ChunkEnd(text, start);
            for (std::size_t i = start; i < end; ++i) {
                const std::uint32_t code = CodeAt(text, i);
                const bool asCode = code < 32 || code == '\'' || (wide && code > 127);
                if (asCode == quoted) {
                    out_ += '\'';
                    quoted = !quoted;
                }
                if (asCode)
                    out_ += "#" + std::to_string(code);
                else
                    out_ += static_cast<char>(code);
            }
            if (quoted)
                out_ += '\'';
        }
    }

    // Where the chunk that starts at `start` ends (see TChunkBreak).
    template <typename String> std::size_t ChunkEnd(const String& text, std::size_t start) const {
        const std::size_t end = std::min(text.size(), start + ChunkLength);
        if (breaks_ == TChunkBreak::AtLength || end == text.size())
            return end;
        for (std::size_t i = end; i > start; --i)
            if (IsWordBreak(CodeAt(text, i - 1)) || IsWordBreak(CodeAt(text, i)))
                return i;
        return end;
    }

    void WriteBinary(const std::string& bytes, int level) {
        static const char* digits = "0123456789ABCDEF";
        out_ += "{";
        const bool ownLines = bytes.size() >= BinaryLineLength;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (ownLines && i % BinaryLineLength == 0)
                NewLine(level + 1);
            const auto byte = static_cast<unsigned char>(bytes[i]);
            out_ += digits[byte >> 4];
            out_ += digits[byte & 15];
        }
        out_ += "}";
    }

    std::string& out_;
    TChunkBreak breaks_;
    const TKeptText* kept_;
};

} // namespace

std::string WriteTextForm(const FormObject& root, TChunkBreak breaks, const TKeptText* kept) {
    std::string out;
    TextFormWriter(out, breaks, kept).WriteObject(root, 0);
    return out;
}
