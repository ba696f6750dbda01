/*
 * Keeps strings in one vector, either in the order the caller gives or sorted under a replaceable
 * comparison. Searches, sorting and the test for duplicates share that comparison, so what counts
 * as equal follows it. While the list is sorted, calls that could put a string out of place are
 * refused and Add picks the position itself, because the binary search in Find relies on the
 * order.
 */
#include "platform/StringList.h"

#include "platform/Exceptions.h"

#include <algorithm>

namespace {
int ByteOrder(std::string_view a, std::string_view b) {
    return a.compare(b);
}
} // namespace

TStringList::TStringList() : FCompare(ByteOrder) {}

void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStringList::Strings(int index) const {
    CheckIndex(index);
    return FItems[static_cast<std::size_t>(index)];
}

void TStringList::SetString(int index, std::string value) {
    // A replaced string might no longer belong at its index, which would break binary search.
    if (FSorted)
        throw Exception("Operation not allowed on sorted string list");
    CheckIndex(index);
    FItems[static_cast<std::size_t>(index)] = std::move(value);
}

int TStringList::Add(std::string value) {
    if (!FSorted) {
        FItems.push_back(std::move(value));
        return Count() - 1;
    }
    int index;
    // Find sets `index` in both cases. Adding "b" to "a", "c" finds nothing and gives 1, where "b"
    // is inserted; with dupAccept a twin falls through to the same insert.
    if (Find(value, index)) {
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            throw Exception("Duplicate string");
    }
    FItems.insert(FItems.begin() + index, std::move(value));
    return index;
}

void TStringList::Insert(int index, std::string value) {
    if (FSorted)
        throw Exception("Operation not allowed on sorted string list");
    // Unlike CheckIndex this allows an index equal to Count, which appends.
    if (index < 0 || index > Count())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    FItems.insert(FItems.begin() + index, std::move(value));
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    // Removing an item leaves the others in order, so this is allowed on a sorted list.
    FItems.erase(FItems.begin() + index);
}

void TStringList::Clear() {
    FItems.clear();
}

int TStringList::IndexOf(std::string_view value) const {
    if (FSorted) {
        int index;
        return Find(value, index) ? index : -1;
    }
    // An unsorted list has to be scanned in full, but equality still comes from FCompare, not from
    // the bytes.
    for (int i = 0; i < Count(); ++i)
        if (FCompare(FItems[static_cast<std::size_t>(i)], value) == 0)
            return i;
    return -1;
}

// The list must already be in FCompare order; this is not checked. A value greater than all the
// strings gives an index equal to Count.
bool TStringList::Find(std::string_view value, int& index) const {
    // Lower bound: the first string not less than `value`, so with duplicates accepted the
    // match found is the first of its twins.
    auto it = std::lower_bound(
        FItems.begin(), FItems.end(), value,
        [this](const std::string& item, std::string_view key) { return FCompare(item, key) < 0; });
    index = static_cast<int>(it - FItems.begin());
    return it != FItems.end() && FCompare(*it, value) == 0;
}

void TStringList::SetSorted(bool sorted) {
    // Sorts only when the flag goes from off to on. Switching it off leaves the strings in their
    // current order.
    if (sorted && !FSorted)
        Sort();
    FSorted = sorted;
}

void TStringList::SetCompare(TCompare compare) {
    FCompare = std::move(compare);
    // An unsorted list keeps its order; the new comparison then matters only to later searches and
    // sorts.
    if (FSorted)
        Sort();
}

// Strings that compare equal keep their relative order. FSorted is not set, so a list sorted this
// way still accepts Insert and adds at the end.
void TStringList::Sort() {
    std::stable_sort(
        FItems.begin(), FItems.end(),
        [this](const std::string& a, const std::string& b) { return FCompare(a, b) < 0; });
}

std::string TStringList::Text() const {
    std::string text;
    for (const std::string& item : FItems) {
        text += item;
        text += "\r\n";
    }
    return text;
}

void TStringList::SetText(std::string_view text) {
    Clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            // Pieces go through Add, so a sorted list places them and applies its duplicates
            // policy. If dupError raises, the strings added so far stay in the list.
            Add(std::string(text.substr(start)));
            break;
        }
        Add(std::string(text.substr(start, end - start)));
        // "a\r\n\r\nb" gives "a", "" and "b": each CR LF is skipped as a pair, so only the blank
        // line yields an empty string.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}
