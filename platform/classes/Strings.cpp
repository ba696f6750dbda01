/*
 * Builds the common list operations of TStrings on its primitives, and implements those primitives
 * over a vector in TStringItems. Replacing the contents, by text or from another list, comes down
 * to Clear followed by one Add for each string. A TStringItems therefore runs OnChange at every
 * step of a replacement, and the callback sees the list partly filled.
 */
#include "platform/classes/Strings.h"

#include "platform/CharCase.h"

void TStrings::CheckIndex(int index, int count) const {
    if (index < 0 || index >= count)
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

void TStrings::Clear() {
    // Deleting from the end leaves the other indices alone. The loop ends only if Delete really
    // lowers Count.
    while (Count() > 0)
        Delete(Count() - 1);
}

int TStrings::Add(std::string value) {
    // Taken before the insertion, as Count has grown afterwards.
    int index = Count();
    Insert(index, std::move(value));
    return index;
}

int TStrings::IndexOf(std::string_view value) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Get(i), value))
            return i;
    return -1;
}

std::string TStrings::Text() const {
    std::string text;
    for (int i = 0; i < Count(); ++i)
        text += Get(i) + "\r\n";
    return text;
}

std::vector<std::string> TStrings::ToVector() const {
    std::vector<std::string> values;
    values.reserve(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        values.push_back(Get(i));
    return values;
}

void TStrings::SetText(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\r\n\nb" gives "a", "" and "b": CR LF counts as one break, the lone LF as another. A break
    // at the very end adds no empty line, so the result of Text() splits into the same lines.
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    Assign(lines);
}

void TStrings::Assign(const std::vector<std::string>& values) {
    Clear();
    for (const std::string& value : values)
        Add(value);
}

void TStrings::Assign(const TStrings& other) {
    // Spares a list assigned to itself the clearing, refilling and notifications.
    if (&other == this)
        return;
    Assign(other.ToVector());
}

void TStrings::Assign(const TStringList& other) {
    Assign(std::vector<std::string>(other.begin(), other.end()));
}

std::string TStringItems::Get(int index) const {
    CheckIndex(index, Count());
    return FItems[static_cast<size_t>(index)];
}

void TStringItems::Put(int index, std::string value) {
    CheckIndex(index, Count());
    FItems[static_cast<size_t>(index)] = std::move(value);
    Changed();
}

void TStringItems::Insert(int index, std::string value) {
    // An index equal to Count is valid here and appends; Add relies on it.
    if (index != Count())
        CheckIndex(index, Count());
    FItems.insert(FItems.begin() + index, std::move(value));
    Changed();
}

void TStringItems::Delete(int index) {
    CheckIndex(index, Count());
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStringItems::Clear() {
    // Clearing an empty list is no change, so OnChange does not run.
    if (FItems.empty())
        return;
    FItems.clear();
    Changed();
}

void TStringItems::Changed() {
    // Calling an empty std::function would throw, and the callback is optional.
    if (OnChange)
        OnChange();
}
