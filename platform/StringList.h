#pragma once
// The class library's string list: an ordered list of strings, optionally kept sorted under a
// settable comparison (default: plain byte order), with a policy for duplicates in a sorted list.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    using TCompare = std::function<int(std::string_view, std::string_view)>;

    TStringList();

    int Count() const { return static_cast<int>(FItems.size()); }
    // An index outside 0..Count-1 raises Exception ("List index out of bounds (n)").
    const std::string& Strings(int index) const;
    void SetString(int index, std::string value);
    const std::string& operator[](int index) const { return Strings(index); }

    // Adds at the end, or at the sorted position when Sorted. Returns the index of the string, or
    // of its existing twin when a duplicate is ignored; raises Exception ("Duplicate string") for
    // dupError. With dupAccept a twin goes before the first string equal to it.
    int Add(std::string value);
    // Raises Exception ("Operation not allowed on sorted string list") when Sorted.
    void Insert(int index, std::string value);
    void Delete(int index);
    void Clear();

    // Index of the first string equal under the comparison, or -1; binary search when Sorted.
    int IndexOf(std::string_view value) const;
    // Binary search of a sorted list: true when found; `index` is the match or the insert position.
    bool Find(std::string_view value, int& index) const;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates duplicates) { FDuplicates = duplicates; }
    // Re-sorts a sorted list under the new comparison.
    void SetCompare(TCompare compare);
    void Sort();

    // All strings, each followed by CR LF.
    std::string Text() const;
    // Splits at CR LF, CR or LF; a final line without an end is kept, an empty final piece is not.
    void SetText(std::string_view text);

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    void CheckIndex(int index) const;

    std::vector<std::string> FItems;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    TCompare FCompare;
};
