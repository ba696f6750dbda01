/*
 * Carries what an edited form did not change over from its original. KeepEncodings works on stored
 * types: it passes the original through text and back, walks that normal form beside the edited
 * and the original tree, restores the original encoding where edited and normal agree, and adapts
 * the rest to the newest type the original gives evidence for. WriteTextFormOver works on layout:
 * it finds unchanged properties and hands their original lines to the text writer. Both pair up
 * properties and children through Align, so an insertion or removal does not disturb its
 * neighbours.
 */
#include "platform/dfm/FormWriteBack.h"

#include "platform/Exceptions.h"
#include "platform/dfm/FormMessages.h"
#include "platform/dfm/TextForm.h"
#include "platform/dfm/WideText.h"

#include <cassert>

namespace {

// Takes the number of a type as its age, so vaLString (12) counts as newer than vaSet (11). The
// thresholds in this file rest on that order.
bool Newer(TValueType type, TValueType than) {
    return static_cast<int>(type) > static_cast<int>(than);
}

// Gathers evidence of what the IDE that wrote a form could read: the highest type number anywhere
// in the tree, and whether a flags prefix or an inline frame occurs. Visit the root first, then
// ask NewestReadable.
class NewestTypeFinder {
public:
    void Visit(const FormObject& object) {
        prefix_ = prefix_ || object.Inherited || object.ChildPos || object.PrefixWithoutFlags;
        inline_ = inline_ || object.Inline;
        if (object.ChildPos)
            Note(object.ChildPosType);
        Visit(object.Properties);
        for (const auto& child : object.Children)
            Visit(*child);
    }

    // Rounds the evidence up to the last type of its generation, testing from the newest down. A
    // form whose highest type is vaCurrency (16) yields vaWString (18); one with nothing above
    // vaIdent (7) yields vaSet, or vaCollection once an inherited object shows the prefix.
    TValueType NewestReadable() const {
        if (!Newer(TValueType::vaUTF8String, newest_))
            return TValueType::vaUTF8String;
        // Equality is enough here, as the one type above vaInt64 was dealt with before. An inline
        // frame is evidence of the same generation even when no 64-bit integer occurs.
        if (newest_ == TValueType::vaInt64 || inline_)
            return TValueType::vaInt64;
        if (!Newer(TValueType::vaSingle, newest_))
            return TValueType::vaWString;
        if (!Newer(TValueType::vaLString, newest_) || prefix_)
            return TValueType::vaCollection;
        return TValueType::vaSet;
    }

private:
    void Note(TValueType type) {
        if (Newer(type, newest_))
            newest_ = type;
    }

    void Visit(const std::vector<FormProperty>& properties) {
        for (const auto& property : properties)
            Visit(property.Value);
    }

    // List items and collection items are searched too, with the stored width of an item's index,
    // since a newer type may occur only deep inside a value.
    void Visit(const FormValue& value) {
        Note(value.Type);
        for (const auto& item : value.List)
            Visit(item);
        for (const auto& item : value.Items) {
            if (item.Index)
                Note(item.IndexType);
            Visit(item.Properties);
        }
    }

    TValueType newest_ = TValueType::vaNull;
    bool prefix_ = false;
    bool inline_ = false;
};

// For each element of `edited`, the position of the element of `normal` it stands for: the
// longest common prefix and suffix under `same`, and, when what lies between them is as long on
// both sides, those elements position by position (an element changed in place).
template <typename T, typename Same>
std::vector<std::optional<std::size_t>> Align(const std::vector<T>& edited,
                                              const std::vector<T>& normal, Same same) {
    std::vector<std::optional<std::size_t>> pairs(edited.size());
    // Bounds both loops, so the prefix and the suffix cannot overlap and pair one element of the
    // shorter side twice. With A A edited over A, the first A is paired and the second gets
    // nothing.
    const std::size_t shorter = std::min(edited.size(), normal.size());
    std::size_t prefix = 0;
    while (prefix < shorter && same(edited[prefix], normal[prefix])) {
        pairs[prefix] = prefix;
        ++prefix;
    }
    std::size_t suffix = 0;
    while (prefix + suffix < shorter &&
           same(edited[edited.size() - 1 - suffix], normal[normal.size() - 1 - suffix])) {
        pairs[edited.size() - 1 - suffix] = normal.size() - 1 - suffix;
        ++suffix;
    }
    // A X C over A B C pairs X with B. A X Y C over A B C leaves X and Y unpaired, since nothing
    // tells which of them replaced B. Elements paired here need not be equal under `same`, so
    // callers that care must check again.
    if (edited.size() == normal.size()) {
        for (std::size_t i = prefix; i + suffix < edited.size(); ++i)
            pairs[i] = i;
    }
    return pairs;
}

// Merges each element of `edited` with the elements of `normal` and `original` at the position
// Align gives it, or with none; `normal` and `original` are both null, or both of one length.
template <typename T, typename Same, typename Merge>
void MergeAligned(std::vector<T>& edited, const std::vector<T>* normal,
                  const std::vector<T>* original, Same same, Merge merge) {
    if (!normal) {
        for (auto& element : edited)
            merge(element, nullptr, nullptr);
        return;
    }
    // One position serves both lists, so `original` must have an element wherever `normal` has
    // one.
    assert(normal->size() == original->size() && "the original and its text differ in shape");
    const auto pairs = Align(edited, *normal, same);
    for (std::size_t i = 0; i < edited.size(); ++i) {
        if (pairs[i])
            merge(edited[i], &(*normal)[*pairs[i]], &(*original)[*pairs[i]]);
        else
            merge(edited[i], nullptr, nullptr);
    }
}

// Where in the form a value is, as a chain of names spelled out only for a message.
struct Place {
    // Points to a Place in a calling function, and Name views a string of the edited tree, so a
    // Place must not outlive the call that made it.
    const Place* Parent;
    std::string_view Name;

    std::string Text() const {
        return Parent ? Parent->Text() + "." + Excerpt(Name) : Excerpt(Name);
    }
};

// Walks the edited tree together with `normal` (the original as its text reads) and `original`,
// which have the same shape; null where an edited part has no counterpart.
class EncodingKeeper {
public:
    explicit EncodingKeeper(TValueType newest) : newest_(newest) {}

    void Object(FormObject& edited, const FormObject* normal, const FormObject* original,
                const Place* parent) {
        const Place place{parent, edited.Name.empty() ? edited.ClassName : edited.Name};
        // The encodings are taken over before the checks below, which then judge the width that
        // will really be written. A changed child position keeps the width the text reader gave
        // it.
        if (normal) {
            if (edited.ChildPos && edited.ChildPos == normal->ChildPos)
                edited.ChildPosType = original->ChildPosType;
            // Text cannot show a prefix without flags, so it comes from the original, and only
            // while the same flags are set.
            if (edited.Inherited == normal->Inherited && edited.Inline == normal->Inline &&
                edited.ChildPos.has_value() == normal->ChildPos.has_value())
                edited.PrefixWithoutFlags = original->PrefixWithoutFlags;
        }
        // Unedited flags pass these checks, because the original's own prefix or inline frame has
        // already raised newest_ to the level asked for here.
        if ((edited.Inherited || edited.ChildPos) && Newer(TValueType::vaCollection, newest_))
            Unreadable(place, "an inherited object or a child position");
        if (edited.Inline && Newer(TValueType::vaInt64, newest_))
            Unreadable(place, "an inline frame");
        if (edited.ChildPos)
            CheckInteger(edited.ChildPosType, *edited.ChildPos, place);
        Properties(edited.Properties, normal ? &normal->Properties : nullptr,
                   original ? &original->Properties : nullptr, place);
        // A renamed component still meets its counterpart by position when the number of children
        // is unchanged, and so keeps the encodings of its properties.
        MergeAligned(
            edited.Children, normal ? &normal->Children : nullptr,
            original ? &original->Children : nullptr,
            [](const auto& a, const auto& b) {
                return a->ClassName == b->ClassName && a->Name == b->Name;
            },
            [&](std::unique_ptr<FormObject>& child, const std::unique_ptr<FormObject>* normalChild,
                const std::unique_ptr<FormObject>* originalChild) {
                Object(*child, normalChild ? normalChild->get() : nullptr,
                       originalChild ? originalChild->get() : nullptr, &place);
            });
    }

private:
    [[noreturn]] static void Unreadable(const Place& place, const std::string& what) {
        throw EParserError("cannot write the binary form: " + place.Text() + ": " + what +
                           ", which the version of the IDE that wrote the original cannot read");
    }

    void Properties(std::vector<FormProperty>& edited, const std::vector<FormProperty>* normal,
                    const std::vector<FormProperty>* original, const Place& parent) {
        MergeAligned(
            edited, normal, original, [](const auto& a, const auto& b) { return a.Name == b.Name; },
            [&](FormProperty& property, const FormProperty* normalProperty,
                const FormProperty* originalProperty) {
                const Place place{&parent, property.Name};
                // Align may pair different names by position, as when Hint replaces Caption. The
                // encoding of one property says nothing about another, so such a value is treated
                // as new.
                if (normalProperty && normalProperty->Name == property.Name)
                    Value(property.Value, &normalProperty->Value, &originalProperty->Value, place);
                else
                    Value(property.Value, nullptr, nullptr, place);
            });
    }

    void Value(FormValue& edited, const FormValue* normal, const FormValue* original,
               const Place& place) {
        // For example, a 5 stored as vaInt32 reads from text as vaInt8. The edited 5 equals that
        // normal 5, and the copy brings vaInt32 back.
        if (normal && edited == *normal) {
            edited = *original;
            return;
        }
        const auto equal = [](const auto& a, const auto& b) { return a == b; };
        // In a changed list the items are merged singly, so editing one string leaves the encoding
        // of the others as it was. Collections are treated alike below.
        if (normal && edited.Type == TValueType::vaList && normal->Type == TValueType::vaList) {
            MergeAligned(
                edited.List, &normal->List, &original->List, equal,
                [&](FormValue& item, const FormValue* normalItem, const FormValue* originalItem) {
                    Value(item, normalItem, originalItem, place);
                });
            return;
        }
        if (normal && edited.Type == TValueType::vaCollection &&
            normal->Type == TValueType::vaCollection) {
            MergeAligned(edited.Items, &normal->Items, &original->Items, equal,
                         [&](FormCollectionItem& item, const FormCollectionItem* normalItem,
                             const FormCollectionItem* originalItem) {
                             Item(item, normalItem, originalItem, place);
                         });
            return;
        }
        Adapt(edited, place);
    }

    void Item(FormCollectionItem& edited, const FormCollectionItem* normal,
              const FormCollectionItem* original, const Place& place) {
        // An unchanged index takes its stored width and needs no check, since that width was
        // counted when newest_ was found.
        if (normal && edited.Index && edited.Index == normal->Index)
            edited.IndexType = original->IndexType;
        else if (edited.Index)
            CheckInteger(edited.IndexType, *edited.Index, place);
        Properties(edited.Properties, normal ? &normal->Properties : nullptr,
                   original ? &original->Properties : nullptr, place);
    }

    // The narrower widths are numbered 2 to 4, below vaSet (11), the lowest limit NewestReadable
    // gives, so vaInt64 is the one width that can fail.
    void CheckInteger(TValueType type, std::int64_t value, const Place& place) const {
        if (Newer(type, newest_))
            Unreadable(place, "the 64-bit integer " + std::to_string(value));
    }

    // A changed value, as the text reader encoded it by the rules of the newest IDEs, brought
    // down to what the original's IDE reads.
    void Adapt(FormValue& value, const Place& place) {
        switch (value.Type) {
        case TValueType::vaInt8:
        case TValueType::vaInt16:
        case TValueType::vaInt32:
        case TValueType::vaInt64:
            CheckInteger(value.Type, value.Integer, place);
            break;
        case TValueType::vaString:
        case TValueType::vaLString:
            // With vaSet as the limit, 255 bytes pass and 256 are refused: a longer string cannot
            // be written without vaLString.
            if (value.Text.size() > 255 && Newer(TValueType::vaLString, newest_))
                Unreadable(place, "a string of " + std::to_string(value.Text.size()) + " bytes");
            break;
        case TValueType::vaWString:
        case TValueType::vaUTF8String:
            if (!Newer(TValueType::vaUTF8String, newest_))
                break;
            // Changing the type suffices, because Wide holds UTF-16 for both wide kinds.
            if (!Newer(TValueType::vaWString, newest_)) {
                value.Type = TValueType::vaWString;
                break;
            }
            // The narrow string may exceed 255 bytes, so it goes through Adapt once more for the
            // length check. That ends there, as MakeString yields a narrow type.
            value = Narrow(value.Wide, place);
            Adapt(value, place);
            break;
        case TValueType::vaList:
            for (auto& item : value.List)
                Adapt(item, place);
            break;
        case TValueType::vaCollection:
            if (Newer(value.Type, newest_))
                Unreadable(place, "a collection");
            // Without counterparts, the properties of each item come back through Value to Adapt,
            // so nested values are checked as well.
            for (auto& item : value.Items)
                Item(item, nullptr, nullptr, place);
            break;
        // Types up to vaSet pass under any limit; vaNil, vaSingle, vaCurrency and vaDate are the
        // ones that can be refused here.
        default:
            if (Newer(value.Type, newest_))
                Unreadable(place, "a value of type " + std::string(ValueTypeName(value.Type)));
        }
    }

    // A wide string for an IDE without wide strings: each character as its code page 1252 byte,
    // or a code up to 255 as that byte, which is how those IDEs read `#nnn`.
    static FormValue Narrow(const std::u16string& wide, const Place& place) {
        std::string text;
        text.reserve(wide.size());
        for (char16_t c : wide) {
            // The code page comes before the range test because it also covers codes above 255:
            // the euro sign, 8364, becomes byte 128.
            if (const auto byte = WideCharToAnsi(c))
                text.push_back(*byte);
            else if (c <= 0xFF)
                text.push_back(static_cast<char>(c));
            else
                Unreadable(place, "the character #" + std::to_string(c));
        }
        return FormValue::MakeString(std::move(text));
    }

    TValueType newest_;
};

// Finds the properties of a tree read from text whose values `original` has unchanged, each
// with the lines it takes there.
class LayoutKeeper {
public:
    LayoutKeeper(std::string_view originalText, TKeptText& kept) : kept_(kept) {
        for (std::size_t start = 0; start <= originalText.size();) {
            std::size_t end = originalText.find('\n', start);
            if (end == std::string_view::npos)
                end = originalText.size();
            std::string_view line = originalText.substr(start, end - start);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            lines_.push_back(line);
            start = end + 1;
        }
    }

    // Keeps layout by whole properties of objects: when any item of a collection changed, the
    // collection is written anew.
    void Object(const FormObject& edited, const FormObject& original) {
        const auto& properties = original.Properties;
        const auto pairs = Align(edited.Properties, properties,
                                 [](const auto& a, const auto& b) { return a.Name == b.Name; });
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (!pairs[i])
                continue;
            const std::size_t at = *pairs[i];
            const FormProperty& old = properties[at];
            // The name is tested again because Align may have paired two different properties by
            // position.
            if (old.Name != edited.Properties[i].Name || !(old.Value == edited.Properties[i].Value))
                continue;
            // The lines between the parts before and after it in the original are its own.
            const int before = at > 0 ? properties[at - 1].Lines.Last : original.Lines.First;
            // What follows a property is the next property, else the first child, else the
            // object's own `end`.
            const int after = at + 1 < properties.size()   ? properties[at + 1].Lines.First
                              : !original.Children.empty() ? original.Children[0]->Lines.First
                                                           : original.Lines.Last;
            // Whole lines are copied, so a property sharing a line with a neighbour must be left
            // out. With `Left = 1 Top = 2` on one line, keeping Top would write Left twice.
            if (old.Lines.First > before && old.Lines.Last < after)
                Keep(edited.Properties[i], old.Lines);
        }
        const auto children =
            Align(edited.Children, original.Children, [](const auto& a, const auto& b) {
                return a->ClassName == b->ClassName && a->Name == b->Name;
            });
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i])
                Object(*edited.Children[i], *original.Children[*children[i]]);
    }

private:
    void Keep(const FormProperty& property, FormTextLines lines) {
        if (lines.First < 1 || static_cast<std::size_t>(lines.Last) > lines_.size())
            return;
        std::string text;
        // The lines keep their indentation, are joined by CR LF whatever the original used, and
        // carry no line end after the last.
        for (int line = lines.First; line <= lines.Last; ++line) {
            if (line > lines.First)
                text += "\r\n";
            text += lines_[static_cast<std::size_t>(line - 1)];
        }
        // The key is the property's address, so the edited tree must stay unmoved and unchanged
        // until its text is written.
        kept_[&property] = std::move(text);
    }

    std::vector<std::string_view> lines_;
    TKeptText& kept_;
};

} // namespace

TValueType NewestReadableType(const FormObject& root) {
    NewestTypeFinder finder;
    finder.Visit(root);
    return finder.NewestReadable();
}

// `edited` must come from the text reader, as it is compared with a tree that did. It is changed
// in place, so when an unreadable value raises EParserError, part of it may already carry original
// encodings.
void KeepEncodings(FormObject& edited, const FormObject& original) {
    std::unique_ptr<FormObject> normal;
    try {
        // Gives every value the type that text implies, which makes the original comparable with
        // the edited tree.
        normal = ReadTextForm(WriteTextForm(original));
    } catch (const EParserError&) {
        // An original that has no text form: no part of the edited text can be its text.
    }
    // Without a normal form the original is withheld too, so every value is adapted, but its types
    // still set the limit.
    EncodingKeeper(NewestReadableType(original))
        .Object(edited, normal.get(), normal ? &original : nullptr, nullptr);
}

std::string WriteTextFormOver(const FormObject& edited, std::string_view originalText) {
    std::unique_ptr<FormObject> original;
    try {
        original = ReadTextForm(originalText);
    } catch (const EParserError&) {
        // With no original form to compare there is no layout to keep, and the plain text form is
        // the result.
        return WriteTextForm(edited);
    }
    // Compared as text reads them, whatever encodings the binary form chose.
    const std::unique_ptr<FormObject> normal = ReadTextForm(WriteTextForm(edited));
    TKeptText kept;
    LayoutKeeper(originalText, kept).Object(*normal, *original);
    // Writes `normal` and not `edited`, because the kept lines are keyed by the addresses of the
    // properties in `normal`.
    std::string text = WriteTextForm(*normal, TChunkBreak::AtLength, &kept);
    // Raw line ends occur nowhere else in a text form: strings write them as codes.
    const std::size_t firstEnd = originalText.find('\n');
    // The first line end decides for the whole text: after a bare line feed every CR is dropped,
    // while a text without line ends leaves the result as written. Testing for position 0 first
    // keeps the index from going below the start.
    if (firstEnd != std::string_view::npos && (firstEnd == 0 || originalText[firstEnd - 1] != '\r'))
        std::erase(text, '\r');
    return text;
}
