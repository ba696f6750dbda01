#include "host/check/CheckResults.h"

#include <cstring>
#include <stdexcept>

namespace {

// The packed form: each number as four bytes, each string as its length and its bytes, each list
// as its count and its entries.
class TPacker {
public:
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
    std::string Bytes() && { return std::move(FBytes); }

private:
    std::string FBytes;
};

class TUnpacker {
public:
    explicit TUnpacker(std::string_view bytes) : FBytes(bytes) {}

    std::uint32_t Number() {
        std::uint32_t value;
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
        if (count > FBytes.size() / 4)
            throw std::runtime_error("a packed result holds more entries than bytes");
        return count;
    }
    template <typename TEnum> TEnum Enum(TEnum last) {
        const std::uint32_t value = Number();
        if (value > static_cast<std::uint32_t>(last))
            throw std::runtime_error("a packed result holds an unknown value");
        return static_cast<TEnum>(value);
    }
    bool AtEnd() const { return FBytes.empty(); }

private:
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

std::string PackResult(const TFileResult& result) {
    TPacker pack;
    pack.Text(result.File);
    pack.Number(static_cast<std::uint32_t>(result.Form));
    pack.Number(result.Encoding);
    pack.Texts(result.Errors);
    pack.Number(static_cast<std::uint32_t>(result.Findings.size()));
    for (const TFinding& finding : result.Findings) {
        pack.Number(static_cast<std::uint32_t>(finding.Line));
        pack.Number(static_cast<std::uint32_t>(finding.Column));
        pack.Number(static_cast<std::uint32_t>(finding.Length));
        pack.Number(static_cast<std::uint32_t>(finding.Kind));
        pack.Text(finding.Word);
        pack.Texts(finding.Suggestions);
        pack.Text(finding.Fix);
        pack.Text(finding.Component);
        pack.Number(static_cast<std::uint16_t>(finding.Accelerator));
        pack.Number(static_cast<std::uint32_t>(finding.EndLine));
        pack.Number(static_cast<std::uint32_t>(finding.EndColumn));
    }
    return std::move(pack).Bytes();
}

TFileResult UnpackResult(std::string_view bytes) {
    TUnpacker unpack(bytes);
    TFileResult result;
    result.File = unpack.Text();
    result.Form = unpack.Enum(TFileForm::BinaryForm);
    result.Encoding = unpack.Enum(seUtf8);
    result.Errors = unpack.Texts();
    result.Findings.resize(unpack.Count());
    for (TFinding& finding : result.Findings) {
        finding.Line = static_cast<std::int32_t>(unpack.Number());
        finding.Column = static_cast<std::int32_t>(unpack.Number());
        finding.Length = static_cast<std::int32_t>(unpack.Number());
        finding.Kind = unpack.Enum(TFindingKind::TooLong);
        finding.Word = unpack.Text();
        finding.Suggestions = unpack.Texts();
        finding.Fix = unpack.Text();
        finding.Component = unpack.Text();
        finding.Accelerator = static_cast<std::int16_t>(unpack.Number());
        finding.EndLine = static_cast<std::int32_t>(unpack.Number());
        finding.EndColumn = static_cast<std::int32_t>(unpack.Number());
    }
    if (!unpack.AtEnd())
        throw std::runtime_error("a packed result has bytes after its end");
    return result;
}

std::string PackWordLists(const std::vector<std::vector<std::string>>& lists) {
    TPacker pack;
    pack.Number(static_cast<std::uint32_t>(lists.size()));
    for (const std::vector<std::string>& list : lists)
        pack.Texts(list);
    return std::move(pack).Bytes();
}

std::vector<std::vector<std::string>> UnpackWordLists(std::string_view bytes) {
    TUnpacker unpack(bytes);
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
        break;
    }
    return "too-long";
}
