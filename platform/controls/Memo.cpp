#include "platform/controls/Memo.h"

#include "platform/CharCase.h"
#include "platform/classes/Properties.h"

#include <algorithm>

// The lines of a memo, read from and written to its text.
class TMemoLines : public TStrings {
public:
    explicit TMemoLines(TMemo& memo) : FMemo(memo) {}

    int Count() const override { return static_cast<int>(Split().size()); }
    std::string Get(int index) const override {
        auto lines = Split();
        CheckIndex(index, static_cast<int>(lines.size()));
        return lines[static_cast<size_t>(index)];
    }
    void Put(int index, std::string value) override {
        auto lines = Split();
        CheckIndex(index, static_cast<int>(lines.size()));
        lines[static_cast<size_t>(index)] = std::move(value);
        Join(lines);
    }
    void Insert(int index, std::string value) override {
        auto lines = Split();
        // An index equal to the line count means append, so it skips the range check that other
        // indexes get.
        if (index != static_cast<int>(lines.size()))
            CheckIndex(index, static_cast<int>(lines.size()));
        lines.insert(lines.begin() + index, std::move(value));
        Join(lines);
    }
    void Delete(int index) override {
        auto lines = Split();
        CheckIndex(index, static_cast<int>(lines.size()));
        lines.erase(lines.begin() + index);
        Join(lines);
    }
    void Clear() override { FMemo.SetLinesText(""); }

private:
    // Both CR LF and a bare LF end a line. "a\r\n\r\nb" gives "a", "" and "b", "a\r\n" gives just
    // "a", and an empty text gives no lines.
    std::vector<std::string> Split() const {
        std::vector<std::string> lines;
        const std::string text = FMemo.GetText();
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            size_t stop = end == std::string::npos ? text.size() : end;
            // One CR before the break is dropped. Testing stop > start first keeps a blank line
            // from looking at the character before its own start, which for the first line would
            // lie outside the text.
            size_t cut = stop > start && text[stop - 1] == '\r' ? stop - 1 : stop;
            lines.push_back(text.substr(start, cut - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return lines;
    }
    // CR LF goes between lines and not after the last, so an edit also normalises the breaks:
    // "a\nb\r\n" split and joined again becomes "a\r\nb".
    void Join(const std::vector<std::string>& lines) {
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i)
            text += (i ? "\r\n" : "") + lines[i];
        FMemo.SetLinesText(text);
    }

    TMemo& FMemo;
};

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner), FLines(std::make_unique<TMemoLines>(*this)) {
    FMultiLine = true;
    SetBoundsDirect(0, 0, 185, 89);
}

TMemo::~TMemo() = default;

int TMemo::WrapColumns() const {
    if (!WordWrap)
        return 0;
    return std::max(1, (ClientWidth() - 2 * TextMargin) / CharWidthPixels);
}

void TMemo::SetLinesText(const std::string& text) {
    // The flag is put back after SetText, so changing lines from the program doesn't alter whether
    // the memo counts as modified.
    bool modified = Modified;
    SetText(text);
    Modified = modified;
}

bool TMemo::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SameText(name, "Lines.Strings"))
        FLines->Assign(value.AsStrings());
    else if (SameText(name, "WordWrap"))
        WordWrap = value.AsBool();
    else if (SameText(name, "WantReturns"))
        FWantReturns = value.AsBool();
    else if (SameText(name, "WantTabs"))
        FWantTabs = value.AsBool();
    else if (SameText(name, "ScrollBars"))
        ScrollBars = IdentValue(value, ScrollStyleNames, name);
    else if (SameText(name, "Alignment"))
        Alignment = IdentValue(value, AlignmentNames, name);
    else
        return TCustomEdit::SetProperty(reader, name, value);
    return true;
}
