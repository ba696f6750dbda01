/*
 * Splits bytes into paragraphs at CR LF, LF or CR and checks that joining them gives the same
 * bytes again, since every paragraph keeps its own line end. Edits work on positions of paragraph
 * and offset, both counted from 0. Inserting returns the position behind the new text, and what
 * was extracted before erasing can be inserted again to restore the text exactly.
 */
#include "platform/editor/EditorText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Paragraphs(const EditorText& text) {
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(text.Count()));
    for (int p = 0; p < text.Count(); ++p)
        result.push_back(text.Text(p));
    return result;
}

} // namespace

TEST(EditorTextTest, SplitsAtEveryKindOfLineEndAndWritesTheSameBytesBack) {
    // A line end closes its paragraph and opens none at the end of the file: "a\n" is one
    // paragraph, "a\n\n" two. Empty bytes still give one empty paragraph.
    struct Case {
        std::string bytes;
        std::vector<std::string> paragraphs;
    } cases[] = {
        {"", {""}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {std::string("t\0b\t \xE9\xFF", 7), {std::string("t\0b\t \xE9\xFF", 7)}},
    };
    for (const Case& c : cases) {
        EditorText text = EditorText::FromBytes(c.bytes);
        EXPECT_EQ(Paragraphs(text), c.paragraphs) << testing::PrintToString(c.bytes);
        EXPECT_EQ(text.ToBytes(), c.bytes) << testing::PrintToString(c.bytes);
    }
}

TEST(EditorTextTest, InsertedLineBreaksSplitAndKeepTheirBytes) {
    EditorText text = EditorText::FromBytes("one two\r\nlast");
    EditorTextPos after = text.Insert({0, 4}, "x\ny\r\nz");
    // The third paragraph, behind its "z" and before the "two" that was pushed there.
    EXPECT_EQ(after, (EditorTextPos{2, 1}));
    EXPECT_EQ(Paragraphs(text), (std::vector<std::string>{"one x", "y", "ztwo", "last"}));
    EXPECT_EQ(text.ToBytes(), "one x\ny\r\nztwo\r\nlast");
}

TEST(EditorTextTest, ErasingAcrossParagraphsKeepsTheLineEndOfTheLastOne) {
    EditorText text = EditorText::FromBytes("alpha\r\nbeta\ngamma");
    text.Erase({2, 2}, {0, 3}); // either order
    // "alp" joins "mma", and as "gamma" had no line end, none is left.
    EXPECT_EQ(text.ToBytes(), "alpmma");
    text = EditorText::FromBytes("alpha\r\nbeta\ngamma\r\n");
    text.Erase({0, 5}, {1, 4});
    EXPECT_EQ(text.ToBytes(), "alpha\ngamma\r\n");
}

TEST(EditorTextTest, NewLineBreaksTakeTheFirstLineEndOfTheFile) {
    EXPECT_EQ(EditorText().DefaultLineEnd(), "\r\n");
    EXPECT_EQ(EditorText::FromBytes("a\nb\r\n").DefaultLineEnd(), "\n");
    EXPECT_EQ(EditorText::FromBytes("no end").DefaultLineEnd(), "\r\n");
}

TEST(EditorTextTest, ExtractedTextGoesBackExactlyAsItCameOut) {
    // Every line end kind, an empty paragraph and a lone CR before a line ending in LF, which
    // only edits make (as bytes it would read back as one CR LF).
    EditorText original = EditorText::FromBytes("ab\r\n\ncd\ref");
    // The empty paragraph splits into one ending in CR and one ending in LF.
    original.Insert({1, 0}, "\r");
    ASSERT_EQ(original.Count(), 5);
    ASSERT_EQ(EditorText::FromBytes(original.ToBytes()).Count(), 4);
    std::vector<EditorTextPos> places;
    for (int p = 0; p < original.Count(); ++p)
        for (int o = 0; o <= static_cast<int>(original.Text(p).size()); ++o)
            places.push_back({p, o});
    for (EditorTextPos from : places) {
        for (EditorTextPos to : places) {
            if (to < from)
                continue;
            // A fresh copy for each pair, empty ranges included.
            EditorText text = original;
            const EditorLines lines = text.Extract(to, from); // either order
            text.Erase(from, to);
            EXPECT_EQ(text.Insert(from, lines), to);
            // The bytes alone would not show a CR and LF merged into one line end.
            EXPECT_EQ(Paragraphs(text), Paragraphs(original));
            EXPECT_EQ(text.ToBytes(), original.ToBytes());
            EXPECT_EQ(EditorText::EndOf(from, lines), to);
        }
    }
}
