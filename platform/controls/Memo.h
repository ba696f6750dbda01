#pragma once
// TMemo: the multi-line edit. `Lines` shows its text as lines (split at CR LF; a final empty
// line after the last CR LF is not counted); changing a line rewrites the text but keeps
// `Modified`. `Lines` are the text's own lines; with WordWrap the lines the memo shows and
// counts (LineCount, LineFromChar, the edit messages) are those lines wrapped at its client
// width, less its margins, 8 pixels a character.

#include "platform/classes/Strings.h"
#include "platform/controls/Edit.h"

#include <memory>

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
inline constexpr TIdentName<TScrollStyle> ScrollStyleNames[] = {{"ssNone", ssNone},
                                                                {"ssHorizontal", ssHorizontal},
                                                                {"ssVertical", ssVertical},
                                                                {"ssBoth", ssBoth}};

class TMemo : public TCustomEdit {
public:
    explicit TMemo(TComponent* owner);
    ~TMemo() override;
    std::string_view ClassName() const override { return "TMemo"; }

    TStrings& Lines() { return *FLines; }
    const TStrings& Lines() const { return *FLines; }
    bool WordWrap = true;
    TScrollStyle ScrollBars = ssNone;
    TAlignment Alignment = taLeftJustify;
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value) { FWantReturns = value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool value) { FWantTabs = value; }

    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

protected:
    int WrapColumns() const override;

private:
    friend class TMemoLines;
    // Rewrites the text without touching Modified.
    void SetLinesText(const std::string& text);
    std::unique_ptr<TStrings> FLines;
};
