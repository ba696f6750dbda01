// Reads the binary form. Every read checks the bytes left first, and every length read from the
// file is checked against them before anything is allocated, so damaged input ends in an
// EParserError at the offset where it went wrong.

#include "platform/dfm/BinaryForm.h"

#include "platform/Exceptions.h"
#include "platform/dfm/FormMessages.h"
#include "platform/dfm/WideText.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Walks the stream once from front to back with a single cursor. Objects, properties, values and
// collections call each other recursively, each passing on a depth one higher, and each list in
// the format ends with a zero byte that the loop peeks at and then skips. The tree is built bottom
// up in owned objects, so an exception on the way frees what was read so far.
class BinaryFormReader {
public:
    // `baseOffset` is where `bytes` starts in the whole input. It is only added to the offsets in
    // messages: with a 20-byte resource header, an error at stream offset 4 is reported as byte
    // offset 24.
    BinaryFormReader(std::string_view bytes, std::size_t baseOffset)
        : bytes_(bytes), base_(baseOffset) {}

    // The root object is at depth 0. The cursor must stand on the last byte's successor
    // afterwards, as the root's own closing zero ends the stream.
    std::unique_ptr<FormObject> ReadStream() {
        if (bytes_.substr(0, 4) != "TPF0")
            Fail(0, "signature \"TPF0\" expected");
        position_ = 4;
        auto root = ReadObject(0);
        if (position_ != bytes_.size())
            Fail(position_, "end of the form expected, but " +
                                std::to_string(bytes_.size() - position_) + " more bytes follow");
        return root;
    }

private:
    [[noreturn]] void Fail(std::size_t at, const std::string& what) const {
        throw EParserError("byte offset " + std::to_string(base_ + at) + ": " + what);
    }

    // Compares with the bytes left instead of adding `count` to the position, so a huge length
    // from the file cannot overflow the sum. The subtraction cannot wrap because the position
    // never passes the end.
    void Need(std::size_t count, const char* what) const {
        if (bytes_.size() - position_ < count)
            Fail(position_, std::string("unexpected end of data in ") + what);
    }

    std::uint8_t Byte(const char* what) {
        Need(1, what);
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }

    // Leaves the cursor in place, so a loop can test for the closing zero and still let the
    // element's own reader consume the byte when it is a length, prefix or type.
    std::uint8_t PeekByte(const char* what) const {
        Need(1, what);
        return static_cast<std::uint8_t>(bytes_[position_]);
    }

    // Little-endian: starts with the highest byte and shifts it up, so the bytes 34 12 give $12
    // and then $1234. `size` must be 1 to 8.
    std::uint64_t Unsigned(int size, const char* what) {
        Need(size, what);
        std::uint64_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | static_cast<std::uint8_t>(bytes_[position_ + i]);
        position_ += size;
        return value;
    }

    std::int64_t Signed(int size, const char* what) {
        const std::uint64_t value = Unsigned(size, what);
        // Moves the sign bit of the narrow integer to bit 63 and shifts it back arithmetically.
        // For one byte $FE the shift is 56 and the result is -2; for eight bytes the shift is 0.
        const int shift = 64 - 8 * size;
        return static_cast<std::int64_t>(value << shift) >> shift;
    }

    std::string Bytes(std::uint64_t count, const char* what) {
        // Must come before the string is built: the count may be any 32-bit number from the file.
        Need(count, what);
        std::string result(bytes_.substr(position_, count));
        position_ += count;
        return result;
    }

    // One length byte, then that many characters, so at most 255. A zero length gives an empty
    // string, which is valid for an object name; where zero ends a list the callers test for it
    // first.
    std::string ShortString(const char* what) { return Bytes(Byte(what), what); }

    void CheckDepth(int depth) const {
        if (depth > MaxFormNesting)
            Fail(position_, "nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    }

    // Reads an optional prefix byte, the class name, the object name, the properties and the
    // children. A child starts with a prefix or a non-zero name length, so a zero byte in its
    // place can only be the end of the list.
    std::unique_ptr<FormObject> ReadObject(int depth) {
        CheckDepth(depth);
        auto object = std::make_unique<FormObject>();
        const std::size_t start = position_;
        std::uint8_t first = PeekByte("an object header");
        // The high four bits mark a prefix and the low four are the flags. $F3, for example, is an
        // inherited object with a child position.
        if (first >= 0xF0) {
            ++position_;
            const int flags = first & 0x0F;
            // Only bits 0 to 2 have a meaning here; $F8 to $FF have bit 3 set and are refused, as
            // they could not be written back from the tree.
            if (flags & ~0x07)
                Fail(start, "unknown object flags $" + Hex(first));
            object->Inherited = flags & 0x01;
            object->Inline = flags & 0x04;
            // A prefix of exactly $F0 says nothing but takes up a byte. It is remembered so that
            // the writer can emit it again.
            object->PrefixWithoutFlags = flags == 0;
            // The position comes directly after the prefix, before the class name, and carries its
            // own type byte, which is kept for writing back.
            if (flags & 0x02)
                object->ChildPos = ReadIntegerValue("the child position", object->ChildPosType);
        }
        // A length of $F0 or more would be a second prefix: no writer can emit such a name.
        const std::uint8_t length = PeekByte("a class name");
        // The length is only peeked at, since ShortString reads it again as part of the name.
        if (length == 0 || length >= 0xF0)
            Fail(position_, "class name expected");
        object->ClassName = ShortString("a class name");
        object->Name = ShortString("an object name");
        ReadProperties(object->Properties, depth);
        while (PeekByte("the list of child objects") != 0)
            object->Children.push_back(ReadObject(depth + 1));
        ++position_;
        return object;
    }

    // A zero where the next name's length would be ends the list, which is why a property without
    // a name cannot occur. Values count as one level deeper than their owner, and order and
    // repeated names are kept as read.
    void ReadProperties(std::vector<FormProperty>& properties, int depth) {
        while (PeekByte("the list of properties") != 0) {
            FormProperty property;
            property.Name = ShortString("a property name");
            property.Value = ReadValue(depth + 1, property.Name);
            properties.push_back(std::move(property));
        }
        ++position_;
    }

    static std::string Hex(std::uint8_t byte) {
        const char* digits = "0123456789ABCDEF";
        return {digits[byte >> 4], digits[byte & 15]};
    }

    // The type bytes of the 1, 2, 4 and 8 byte integers, in that order. IntegerPayload has to know
    // the same four.
    static bool IsIntegerType(std::uint8_t type) {
        return type == 0x02 || type == 0x03 || type == 0x04 || type == 0x13;
    }

    // An integer with its type byte; `type` gets the width it was stored with.
    std::int64_t ReadIntegerValue(const char* what, TValueType& type) {
        // Taken before the byte is consumed, so the message points at the wrong type byte and not
        // behind it.
        const std::size_t at = position_;
        const std::uint8_t code = Byte(what);
        if (!IsIntegerType(code))
            Fail(at,
                 std::string("integer expected for ") + what + ", found value type $" + Hex(code));
        type = static_cast<TValueType>(code);
        return IntegerPayload(code);
    }

    // Expects the type byte to be consumed and known to be one of the integer types; whatever is
    // not 1, 2 or 4 bytes wide is read as 8.
    std::int64_t IntegerPayload(std::uint8_t type) {
        switch (type) {
        case 0x02:
            return Signed(1, "an integer");
        case 0x03:
            return Signed(2, "an integer");
        case 0x04:
            return Signed(4, "an integer");
        default:
            return Signed(8, "an integer");
        }
    }

    // What a value is called in messages: the value of its property, or a list item. Built only
    // for a message, so reading a value costs no string.
    // Letters, digits, '_' and '.', as property names are spelled.
    static bool IsName(std::string_view name) {
        // An empty name passes, so a bad type in a list item gets the plain message without the
        // hint about a wrong length.
        return std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
        });
    }

    static std::string ValueName(std::string_view property) {
        return property.empty() ? "a list item" : "the value of property " + Excerpt(property);
    }

    // `property` is the name of the property whose value this is; empty for a list item.
    FormValue ReadValue(int depth, std::string_view property) {
        // Lists and collections come back here through recursion, so this check bounds them
        // together with the objects around them.
        CheckDepth(depth);
        const std::size_t at = position_;
        if (position_ == bytes_.size())
            Fail(at, "unexpected end of data in " + ValueName(property));
        const auto type = static_cast<std::uint8_t>(bytes_[position_++]);
        FormValue value;
        value.Type = static_cast<TValueType>(type);
        switch (value.Type) {
        case TValueType::vaNull:
        case TValueType::vaNil:
        case TValueType::vaTrue:
        case TValueType::vaFalse:
            break;
        case TValueType::vaList:
            // A zero byte ends the list before it could be taken for an item's type. Items have no
            // name, hence the empty `property`.
            while (PeekByte("a list") != 0)
                value.List.push_back(ReadValue(depth + 1, {}));
            ++position_;
            break;
        case TValueType::vaInt8:
        case TValueType::vaInt16:
        case TValueType::vaInt32:
        case TValueType::vaInt64:
            value.Integer = IntegerPayload(type);
            break;
        case TValueType::vaCurrency:
            // Kept as the raw 64-bit integer, without scaling, so no precision is lost.
            value.Integer = Signed(8, "a currency value");
            break;
        case TValueType::vaExtended:
            ReadFloat(value, 10);
            break;
        case TValueType::vaSingle:
            ReadFloat(value, 4);
            break;
        case TValueType::vaDate:
            ReadFloat(value, 8);
            break;
        case TValueType::vaString:
            value.Text = ShortString("a string");
            break;
        case TValueType::vaIdent:
            value.Text = ShortString("an identifier");
            break;
        case TValueType::vaLString:
            value.Text = Bytes(Unsigned(4, "a long string"), "a long string");
            break;
        case TValueType::vaBinary:
            value.Text = Bytes(Unsigned(4, "binary data"), "binary data");
            break;
        case TValueType::vaWString: {
            const std::uint64_t count = Unsigned(4, "a wide string");
            // Checks the whole text before resizing. The count is in 16-bit units and below 2^32,
            // so doubling it fits in 64 bits, and a false count fails here instead of allocating
            // gigabytes.
            Need(2 * count, "a wide string");
            value.Wide.resize(count);
            for (auto& unit : value.Wide)
                unit = static_cast<char16_t>(Unsigned(2, "a wide string"));
            break;
        }
        case TValueType::vaUTF8String: {
            const std::uint64_t length = Unsigned(4, "a UTF-8 string");
            // Bytes moves the cursor past the text, so its start is kept for the message.
            const std::size_t textAt = position_;
            auto wide = Utf8ToUtf16(Bytes(length, "a UTF-8 string"));
            if (!wide)
                Fail(textAt, "malformed UTF-8 string");
            // Held as UTF-16 like a vaWString; the value's type is what tells the writer to encode
            // it as UTF-8 again.
            value.Wide = std::move(*wide);
            break;
        }
        case TValueType::vaSet:
            // Element names follow each other without type bytes, and a zero length ends the set.
            while (PeekByte("a set") != 0)
                value.Elements.push_back(ShortString("a set"));
            ++position_;
            break;
        case TValueType::vaCollection:
            ReadCollection(value, depth);
            break;
        default:
            // A name that is no identifier was read from the middle of other data: the length
            // of something before it does not fit the bytes that follow.
            Fail(at, "unsupported value type $" + Hex(type) + " in " + ValueName(property) +
                         (IsName(property) ? ""
                                           : " (no writer makes such a name: a length before it "
                                             "does not fit its data)"));
        }
        return value;
    }

    // Copies the stored bytes without interpreting them, so NaNs and negative zeros keep their
    // exact bits. `size` is 4, 8 or 10, and the bytes of the array behind it are not touched.
    void ReadFloat(FormValue& value, int size) {
        Need(size, "a float value");
        std::memcpy(value.FloatBytes.data(), bytes_.data() + position_, size);
        position_ += size;
    }

    // Each item is an optional integer index, the mark $01 and a property list with its own
    // closing zero; another zero ends the collection. The mark is no integer type, so one peeked
    // byte tells whether an index is present.
    void ReadCollection(FormValue& value, int depth) {
        while (PeekByte("a collection") != 0) {
            FormCollectionItem item;
            if (IsIntegerType(PeekByte("a collection item")))
                item.Index = ReadIntegerValue("a collection item index", item.IndexType);
            const std::size_t at = position_;
            if (Byte("a collection item") != 0x01)
                Fail(at, "start of a collection item ($01) expected");
            // The item counts as a level of its own, so its values are two deeper than the
            // collection.
            ReadProperties(item.Properties, depth + 1);
            value.Items.push_back(std::move(item));
        }
        ++position_;
    }

    // A view only: the caller's buffer must outlive the reader. The tree holds copies and does not
    // depend on it.
    std::string_view bytes_;
    std::size_t base_;
    // Next byte to read, relative to `bytes_` and not to the whole file. It may equal the size but
    // never exceed it; Need relies on that.
    std::size_t position_ = 0;
};

// Reads the header in front of the stream: $FF and a type number, a name or number, the memory
// flags and the data size. Its length varies with the name, so the offset of the data is known
// only after reading it.
class ResourceHeaderReader {
public:
    explicit ResourceHeaderReader(std::string_view bytes) : bytes_(bytes) {}

    // The header; leaves the offset of the data and its size.
    FormResourceHeader Read(std::size_t& dataOffset, std::uint64_t& dataSize) {
        FormResourceHeader header;
        if (Byte() != 0xFF)
            Fail(0, "resource header ($FF) expected");
        const std::uint16_t type = Word();
        if (type != 10)
            Fail(1, "resource type 10 (RCDATA) expected, found " + std::to_string(type));
        // $FF introduces a 16-bit number in place of a name; anything else is the first character
        // of a null-terminated name.
        if (Peek() == 0xFF) {
            ++position_;
            header.NameOrdinal = Word();
        } else {
            // The search covers the rest of the input, so a missing null byte is reported at its
            // end.
            const std::size_t end = bytes_.find('\0', position_);
            if (end == std::string_view::npos)
                Fail(bytes_.size(), "unexpected end of data in the resource name");
            header.Name = std::string(bytes_.substr(position_, end - position_));
            position_ = end + 1;
        }
        header.MemoryFlags = Word();
        dataSize = Word() | (static_cast<std::uint64_t>(Word()) << 16);
        dataOffset = position_;
        // Both missing and surplus bytes are refused. A 100-byte input with a 20-byte header must
        // give 80. The message points at the size field, the four bytes just read.
        if (dataSize != bytes_.size() - position_)
            Fail(position_ - 4,
                 "resource size " + std::to_string(dataSize) + " does not match the " +
                     std::to_string(bytes_.size() - position_) + " bytes that follow the header");
        return header;
    }

private:
    [[noreturn]] void Fail(std::size_t at, const std::string& what) const {
        throw EParserError("byte offset " + std::to_string(at) + ": " + what);
    }

    std::uint8_t Peek() const {
        if (position_ >= bytes_.size())
            Fail(position_, "unexpected end of data in the resource header");
        return static_cast<std::uint8_t>(bytes_[position_]);
    }

    std::uint8_t Byte() {
        const auto value = Peek();
        ++position_;
        return value;
    }

    // Low byte first: 0A 00 is 10. The low byte is read in a statement of its own, which fixes the
    // order of the two reads.
    std::uint16_t Word() {
        const std::uint16_t low = Byte();
        return static_cast<std::uint16_t>(low | (Byte() << 8));
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace

std::unique_ptr<FormObject> ReadFormStream(std::string_view bytes) {
    return BinaryFormReader(bytes, 0).ReadStream();
}

std::unique_ptr<FormObject> ReadFormResource(std::string_view bytes, FormResourceHeader* header) {
    std::size_t dataOffset = 0;
    std::uint64_t dataSize = 0;
    auto read = ResourceHeaderReader(bytes).Read(dataOffset, dataSize);
    // The header's length serves as the base offset, so errors inside the stream are given
    // relative to the start of the file.
    auto root = BinaryFormReader(bytes.substr(dataOffset), dataOffset).ReadStream();
    // Stored only once the stream has been read as well, so a failed read leaves the caller's
    // header as it was.
    if (header)
        *header = std::move(read);
    return root;
}
