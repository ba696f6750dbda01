/*
 * Tests a list of strings in its two modes, unsorted, where the caller chooses positions, and
 * sorted, where the list does. Sorted mode also brings a policy for duplicates: drop, accept or
 * raise. The last test splits text into items and joins it again.
 */
#include "platform/StringList.h"
#include "platform/CharCase.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {
// Copies the items to a vector, which compares as a whole and prints on failure.
std::vector<std::string> Items(const TStringList& list) {
    return {list.begin(), list.end()};
}
} // namespace

TEST(StringList, UnsortedKeepsOrderAndChecksIndexes) {
    TStringList list;
    list.Add("b");
    list.Add("a");
    list.Insert(1, "c");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(list.IndexOf("a"), 2);
    EXPECT_EQ(list.IndexOf("z"), -1);
    list.Delete(0);
    EXPECT_EQ(list[0], "c");
    // Two items are left after the deletion, so index 2 is one past the last.
    EXPECT_THROW(list.Strings(2), Exception);
    EXPECT_THROW(list.Delete(-1), Exception);
    EXPECT_THROW(list.Insert(5, "x"), Exception);
}

TEST(StringList, SortedCaseInsensitiveIgnoresDuplicates) {
    TStringList list;
    list.SetCompare(lstrcmpi);
    list.SetSorted(true);
    EXPECT_EQ(list.Add("colour"), 0);
    EXPECT_EQ(list.Add("Zebra"), 1);
    // The index returned is the position at that moment. "apple" goes to the front and moves
    // "colour" to 1, the index its twin gets back.
    EXPECT_EQ(list.Add("apple"), 0);
    EXPECT_EQ(list.Add("Colour"), 1) << "a case twin is dropped and its index returned";
    EXPECT_EQ(Items(list), (std::vector<std::string>{"apple", "colour", "Zebra"}));

    int index = -1;
    EXPECT_TRUE(list.Find("ZEBRA", index));
    EXPECT_EQ(index, 2);
    // "banana" would go between "apple" and "colour".
    EXPECT_FALSE(list.Find("banana", index));
    EXPECT_EQ(index, 1) << "insert position";
    EXPECT_EQ(list.IndexOf("APPLE"), 0);
    // Index 0 is in range; it is the sorted mode that forbids choosing a position.
    EXPECT_THROW(list.Insert(0, "x"), Exception);
}

TEST(StringList, DuplicatePolicies) {
    TStringList accept;
    accept.SetSorted(true);
    accept.SetDuplicates(dupAccept);
    accept.Add("a");
    accept.Add("a");
    EXPECT_EQ(accept.Count(), 2);

    TStringList error;
    error.SetSorted(true);
    error.SetDuplicates(dupError);
    error.Add("a");
    EXPECT_THROW(error.Add("a"), Exception);
    EXPECT_EQ(error.Count(), 1);
}

TEST(StringList, TextSplitsAtEveryLineEnd) {
    TStringList list;
    // CR followed by LF counts as one line end, not two.
    list.SetText("one\r\ntwo\nthree\rfour");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"one", "two", "three", "four"}));
    // A blank line becomes an empty item, but the final line end starts no further one.
    list.SetText("a\r\n\r\nb\r\n");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(list.Text(), "a\r\n\r\nb\r\n");
}
