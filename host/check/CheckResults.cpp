/*
 * Turns the check result of a file, or lists of words, into one run of bytes and back. TPacker
 * appends values and TUnpacker takes them off the front; the bytes carry no field names, so
 * TResultPacker::Add and TResultReader::Next must handle the same fields in the same order. A
 * result is packed by Add for each finding and one Finish, and read as header, findings, errors.
 * Reading checks lengths, counts and enum values and throws std::runtime_error when they do not
 * fit.
 */
#include "host/check/CheckResults.h"

#include <cstring>
#include <stdexcept>

namespace {

// The packed form: each number as four bytes, each string as its length and its bytes, each list
// as its count and its entries. A result is its file's name, form, encoding, the count of its
// findings and each finding, then its errors; form, encoding and count are filled in last.
class TPacker {
public:
    explicit TPacker(std::string& bytes) : FBytes(bytes) {}
    // The bytes are in the machine's own order, so the reader must run on a machine with the same
    // one.
    void Number(std::uint32_t value) { FBytes.append(reinterpret_cast<const char*>(&value), 4); }
    void Text(std::string_view text) {
        Number(static_cast<std::uint32_t>(text.size()));
        FBytes += text;
    }
    void Texts(const std::vector<std::string>& texts) {
        Number(static_cast<std::uint32_t>(texts.size()));
        for (const std::string& text : texts)
            Text(text);
    }
    // Overwrites four bytes that are already there; it never makes the string longer.
    void NumberAt(std::size_t offset, std::uint32_t value) {
        std::memcpy(FBytes.data() + offset, &value, 4);
    }

private:
    std::string& FBytes;
};

class TUnpacker {
public:
    explicit TUnpacker(std::string_view bytes) : FBytes(bytes) {}

    std::uint32_t Number() {
        std::uint32_t value;
        // Copied out, since a number after a text may lie at any address, aligned or not.
        std::memcpy(&value, Take(4).data(), 4);
        return value;
    }
    std::string Text() { return std::string(Take(Number())); }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts(Count());
        for (std::string& text : texts)
            text = Text();
        return texts;
    }
    // A count of entries of at least four bytes each, checked against what is left.
    std::uint32_t Count() {
        const std::uint32_t count = Number();
        // The callers size a vector by this count before they read an entry, so a false count must
        // fail here and not in a huge allocation. With 10 bytes left, at most 2 entries pass.
        if (count > FBytes.size() / 4)
            throw std::runtime_error("a packed result holds more entries than bytes");
        return count;
    }
    // Expects values that run from 0 to `last` without gaps. With TFileForm::BinaryForm as the
    // last, 2 passes and 3 throws; an enumerator added after it must become the new `last` in the
    // reader.
    template <typename TEnum> TEnum Enum(TEnum last) {
        const std::uint32_t value = Number();
        if (value > static_cast<std::uint32_t>(last))
            throw std::runtime_error("a packed result holds an unknown value");
        return static_cast<TEnum>(value);
    }
    bool AtEnd() const { return FBytes.empty(); }
    std::string_view Rest() const { return FBytes; }

private:
    // Gives a view into the packed bytes, not a copy, and moves the front past it.
    std::string_view Take(std::size_t size) {
        if (size > FBytes.size())
            throw std::runtime_error("a packed result ends early");
        const std::string_view taken = FBytes.substr(0, size);
        FBytes.remove_prefix(size);
        return taken;
    }

    std::string_view FBytes;
};

} // namespace

TResultPacker::TResultPacker(std::string_view file) {
    TPacker pack(FBytes);
    pack.Text(file);
    // Holds the places of form, encoding and count, 12 bytes that Finish fills in.
    for (int header = 0; header < 3; ++header)
        pack.Number(0);
}

void TResultPacker::Add(const TFinding& finding) {
    TPacker pack(FBytes);
    pack.Number(static_cast<std::uint32_t>(finding.Line));
    pack.Number(static_cast<std::uint32_t>(finding.Column));
    pack.Number(static_cast<std::uint32_t>(finding.Length));
    pack.Number(static_cast<std::uint32_t>(finding.Kind));
    pack.Text(finding.Word);
    pack.Texts(finding.Suggestions);
    pack.Text(finding.Fix);
    pack.Text(finding.Component);
    // Goes through 16 bits without a sign: -1 is packed as 65535, and Next turns it back into -1.
    pack.Number(static_cast<std::uint16_t>(finding.Accelerator));
    pack.Number(static_cast<std::uint32_t>(finding.EndLine));
    pack.Number(static_cast<std::uint32_t>(finding.EndColumn));
    pack.Text(finding.Part);
    pack.Number(static_cast<std::uint32_t>(finding.Confidence));
    pack.Text(finding.Fingerprint);
    ++FCount;
}

// Only for a packer that is given up, since the bytes are moved out of it.
std::string TResultPacker::Finish(TFileForm form, TSourceEncoding encoding,
                                  const std::vector<std::string>& errors) && {
    TPacker pack(FBytes);
    std::uint32_t nameSize;
    std::memcpy(&nameSize, FBytes.data(), 4);
    // The name's length is read back from the first four bytes. For "a.pas" the form lies at 9,
    // the encoding at 13, the count at 17, and the findings start at 21.
    const std::size_t header = 4 + nameSize;
    pack.NumberAt(header, static_cast<std::uint32_t>(form));
    pack.NumberAt(header + 4, encoding);
    pack.NumberAt(header + 8, FCount);
    pack.Texts(errors);
    return std::move(FBytes);
}

// The reader keeps a view, so the bytes must outlive it. The header is read here, which leaves
// FBytes at the first finding.
TResultReader::TResultReader(std::string_view bytes) {
    TUnpacker unpack(bytes);
    FHeader.File = unpack.Text();
    FHeader.Form = unpack.Enum(TFileForm::BinaryForm);
    FHeader.Encoding = unpack.Enum(seUtf8);
    FLeft = unpack.Count();
    FBytes = unpack.Rest();
}

// Sets each field that Add packs, so one TFinding can serve a whole loop, even after it was moved
// from.
bool TResultReader::Next(TFinding& finding) {
    if (FLeft == 0)
        return false;
    TUnpacker unpack(FBytes);
    finding.Line = static_cast<std::int32_t>(unpack.Number());
    finding.Column = static_cast<std::int32_t>(unpack.Number());
    finding.Length = static_cast<std::int32_t>(unpack.Number());
    finding.Kind = unpack.Enum(TFindingKind::CutLine);
    finding.Word = unpack.Text();
    finding.Suggestions = unpack.Texts();
    finding.Fix = unpack.Text();
    finding.Component = unpack.Text();
    finding.Accelerator = static_cast<std::int16_t>(unpack.Number());
    finding.EndLine = static_cast<std::int32_t>(unpack.Number());
    finding.EndColumn = static_cast<std::int32_t>(unpack.Number());
    finding.Part = unpack.Text();
    finding.Confidence = unpack.Enum(TConfidence::LikelyMisspelling);
    finding.Fingerprint = unpack.Text();
    // Moved on only when the whole finding has been read, so an exception leaves the reader where
    // it was.
    FBytes = unpack.Rest();
    --FLeft;
    return true;
}

// The errors lie behind the findings with no offset to them, so findings not yet read are read and
// dropped. That also checks the whole result. A second call throws, as no bytes are left.
std::vector<std::string> TResultReader::Errors() {
    TFinding skipped;
    while (Next(skipped)) {
    }
    TUnpacker unpack(FBytes);
    std::vector<std::string> errors = unpack.Texts();
    if (!unpack.AtEnd())
        throw std::runtime_error("a packed result has bytes after its end");
    FBytes = {};
    return errors;
}

std::string PackResult(const TFileResult& result) {
    TResultPacker packer(result.File);
    for (const TFinding& finding : result.Findings)
        packer.Add(finding);
    return std::move(packer).Finish(result.Form, result.Encoding, result.Errors);
}

TFileResult UnpackResult(std::string_view bytes) {
    TResultReader reader(bytes);
    TFileResult result;
    // Copies only the header part; findings and errors follow.
    static_cast<TFileHeader&>(result) = reader.Header();
    for (TFinding finding; reader.Next(finding);)
        result.Findings.push_back(std::move(finding));
    // Has to come after the loop, since it would drop the findings still unread.
    result.Errors = reader.Errors();
    return result;
}

// One list of "a" and "b" takes 18 bytes: 4 for the count of lists, 4 for the count of words and 5
// for each word.
std::string PackWordLists(const std::vector<std::vector<std::string>>& lists) {
    std::string bytes;
    TPacker pack(bytes);
    pack.Number(static_cast<std::uint32_t>(lists.size()));
    for (const std::vector<std::string>& list : lists)
        pack.Texts(list);
    return bytes;
}

std::vector<std::vector<std::string>> UnpackWordLists(std::string_view bytes) {
    TUnpacker unpack(bytes);
    // Each list starts with a count of its own, so it has the four bytes that Count() expects of
    // an entry.
    std::vector<std::vector<std::string>> lists(unpack.Count());
    for (std::vector<std::string>& list : lists)
        list = unpack.Texts();
    if (!unpack.AtEnd())
        throw std::runtime_error("packed word lists have bytes after their end");
    return lists;
}

std::string KindName(TFindingKind kind) {
    switch (kind) {
    case TFindingKind::String:
        return "string";
    case TFindingKind::Comment:
        return "comment";
    case TFindingKind::TooLong:
        return "too-long";
    case TFindingKind::CutLine:
        break;
    }
    return "cut-line";
}
