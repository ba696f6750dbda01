// TSpellDlg in a form resource: its published properties read through their setters, and
// written back in their order, every one of them (none has a stored default), followed by its
// place on the design surface. SuggestionRanking, which came later, is written only when it is
// not its default, so a form saved with the default reads as before in a program that predates
// it.
#include "engine/SpellDlg.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"
#include "platform/classes/Properties.h"

#include <limits>
#include <utility>

namespace {

// The identifier of `value` in its enumeration's table.
template <class TEnum, size_t N>
std::string IdentOf(const TIdentName<TEnum> (&names)[N], TEnum value) {
    // The table is searched from its start and the first entry with the value gives the
    // identifier.
    for (const TIdentName<TEnum>& name : names)
        if (name.Value == value)
            return std::string(name.Name);
    // A value the table lacks comes out as its decimal number, so writing a form doesn't stop on
    // it: 200 without an entry gives "200".
    return std::to_string(static_cast<long long>(value));
}

// Turns the set's member names into bits through AccentNames, the same table WriteObject uses to
// turn the bits back into names.
TAccentSet AccentSetOf(const FormValue& value) {
    return TAccentSet::OfBits(SetValue(value, AccentNames, "AccentIcons"));
}

// Both bounds are allowed values. The check is made on the full 64-bit number, before the caller
// casts it to a narrower type: 256 for Suggestions raises EConvertError with "(0 to 255)" in its
// text, where the bare cast to eight bits would have given 0.
std::int64_t IntegerIn(const FormValue& value, std::int64_t least, std::int64_t most,
                       std::string_view property) {
    const std::int64_t number = value.AsInteger();
    if (number < least || number > most)
        throw EConvertError(std::to_string(number) + " is not a valid value of " +
                            std::string(property) + " (" + std::to_string(least) + " to " +
                            std::to_string(most) + ")");
    return number;
}

// A color is written as an identifier only when ColorToString gives a name starting with "cl"; for
// any other result that text is dropped and the number itself is written.
FormValue ColorValueOf(TColor color) {
    const std::string name = ColorToString(color);
    return name.starts_with("cl") ? FormValue::MakeIdent(name) : FormValue::MakeInteger(color);
}

// Members follow the order of FontStyleNames, not the order in which the styles were set. A style
// with no bits gives an empty set, which is still written.
FormValue FontStyleValue(TFontStyles style) {
    std::vector<std::string> members;
    for (const TIdentName<TFontStyle>& name : FontStyleNames)
        if (style & name.Value)
            members.emplace_back(name.Name);
    return FormValue::MakeSet(std::move(members));
}

} // namespace

// Names are compared without regard to case. A name that matches no branch, such as the Tag, Left
// and Top that WriteObject writes, goes on to TComponent. An exception from a bad value leaves the
// properties read before it as they were set.
bool TSpellDlg::SetProperty(TPropertyReader& reader, std::string_view name,
                            const FormValue& value) {
    // The "Font." branch needs at least one character after the dot, then hands FFont the rest:
    // "Font.Color" arrives there as "Color". A bare "Font." falls through to TComponent.
    auto is = [name](std::string_view property) { return SameText(name, property); };
    if (is("AccentIcons"))
        SetAccentIcons(AccentSetOf(value));
    else if (is("AutoCorrectList"))
        AutoCorrectList = value.AsString();
    else if (is("AutoShift"))
        AutoShift = value.AsBool();
    else if (is("AutoSuggest"))
        AutoSuggest = value.AsBool();
    else if (is("ConfirmAdd"))
        ConfirmAdd = value.AsBool();
    else if (is("DialogStyle"))
        SetDialogType(IdentValue(value, DialogTypeNames, name));
    else if (is("DictionaryName"))
        DictionaryName = value.AsString();
    else if (is("DictionaryPath"))
        DictionaryPath = value.AsString();
    else if (is("DictionaryType"))
        DictionaryType = IdentValue(value, LanguageIdentNames, name);
    else if (is("ExclusionList"))
        SetExclusionList(value.AsString());
    else if (name.size() > 5 && SameText(name.substr(0, 5), "Font."))
        return FFont.SetProperty(name.substr(5), value);
    else if (is("ForceModal"))
        ForceModal = value.AsBool();
    else if (is("HelpContext"))
        SetHelpContext(
            static_cast<std::int32_t>(IntegerIn(value, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max(), name)));
    else if (is("LabelLanguage"))
        SetLabelLanguage(IdentValue(value, LanguageIdentNames, name));
    else if (is("Suggestions"))
        SetSuggestions(static_cast<std::uint8_t>(IntegerIn(value, 0, 255, name)));
    else if (is("ShowGlyphs"))
        ShowGlyphs = value.AsBool();
    else if (is("SupportHTML"))
        SupportHTML = value.AsBool();
    else if (is("UserDictionary"))
        UserDictionary = value.AsString();
    else if (is("SuggestionRanking"))
        SetSuggestionRanking(IdentValue(value, SuggestionRankingNames, name));
    else
        return TComponent::SetProperty(reader, name, value);
    // Reached only by the branches that stored a value here; the font and TComponent return their
    // own answers above.
    return true;
}

// Builds a new tree node that the caller owns. It reads the fields as they stand and changes
// nothing in the component.
std::unique_ptr<FormObject> TSpellDlg::WriteObject() const {
    auto object = std::make_unique<FormObject>();
    object->ClassName = std::string(ClassName());
    object->Name = Name();
    // Each call appends, so the order of the calls below is the order of the properties in the
    // form.
    auto add = [&](std::string name, FormValue value) {
        object->Properties.push_back({std::move(name), std::move(value)});
    };
    if (Tag != 0)
        add("Tag", FormValue::MakeInteger(Tag));
    // A group is named as soon as one of its bits is set, and bits outside every group in
    // AccentNames are not written.
    std::vector<std::string> accents;
    for (const TIdentName<unsigned>& group : AccentNames)
        if (FAccentIcons.Bits() & group.Value)
            accents.emplace_back(group.Name);
    add("AccentIcons", FormValue::MakeSet(std::move(accents)));
    add("AutoCorrectList", FormValue::MakeString(AutoCorrectList));
    add("AutoShift", FormValue::MakeBool(AutoShift));
    add("AutoSuggest", FormValue::MakeBool(AutoSuggest));
    add("ConfirmAdd", FormValue::MakeBool(ConfirmAdd));
    add("DialogStyle", FormValue::MakeIdent(IdentOf(DialogTypeNames, FDialogStyle)));
    add("DictionaryName", FormValue::MakeString(DictionaryName));
    add("DictionaryPath", FormValue::MakeString(DictionaryPath));
    add("DictionaryType", FormValue::MakeIdent(IdentOf(LanguageIdentNames, DictionaryType)));
    add("ExclusionList", FormValue::MakeString(FExclusionList));
    // The font is flattened into dotted names, whose prefix SetProperty strips again when reading.
    add("Font.Color", ColorValueOf(FFont.Color()));
    add("Font.Height", FormValue::MakeInteger(FFont.Height()));
    add("Font.Name", FormValue::MakeString(FFont.Name()));
    add("Font.Style", FontStyleValue(FFont.Style()));
    add("ForceModal", FormValue::MakeBool(ForceModal));
    add("HelpContext", FormValue::MakeInteger(FHelpContext));
    add("LabelLanguage", FormValue::MakeIdent(IdentOf(LanguageIdentNames, FLabelLanguage)));
    add("Suggestions", FormValue::MakeInteger(FSuggestions));
    add("ShowGlyphs", FormValue::MakeBool(ShowGlyphs));
    add("SupportHTML", FormValue::MakeBool(SupportHTML));
    add("UserDictionary", FormValue::MakeString(UserDictionary));
    if (FSuggestionRanking != srFixed)
        add("SuggestionRanking",
            FormValue::MakeIdent(IdentOf(SuggestionRankingNames, FSuggestionRanking)));
    // The designer's place of the component comes last, as the form designer writes it.
    add("Left", FormValue::MakeInteger(DesignPosition().X));
    add("Top", FormValue::MakeInteger(DesignPosition().Y));
    return object;
}
