// The text of an open document under the client's edits: positions in UTF-16 code units, line
// ends of all three kinds, positions outside the text, and the lines each edit reports.

#include "host/lsp/DocumentText.h"

#include <gtest/gtest.h>

namespace {

// a, é (two bytes), 😀 (four bytes, two UTF-16 units), b.
const std::string Mixed = "a\xC3\xA9\xF0\x9F\x98\x80"
                          "b";

TEST(DocumentTextTest, Utf16OffsetsAndBytesOfALine) {
    const struct {
        int characters;
        int units;
    } offsets[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 5}, {9, 5}};
    for (const auto& offset : offsets)
        EXPECT_EQ(Utf16Offset(Mixed, offset.characters), offset.units) << offset.characters;

    const struct {
        int units;
        std::size_t byte;
    } bytes[] = {{0, 0}, {1, 1}, {2, 3}, {3, 3}, {4, 7}, {5, 8}, {99, 8}};
    for (const auto& byte : bytes)
        EXPECT_EQ(ByteOffset(Mixed, byte.units), byte.byte) << byte.units;

    EXPECT_EQ(Utf16Offset("\xFF\xC3", 2), 2) << "bytes of no character count one each";
    EXPECT_EQ(ByteOffset("\xFF\xC3", 1), 1u);
}

TEST(DocumentTextTest, EditsChangeTheTextAndSayWhichLines) {
    const struct {
        std::string text;
        TTextRange range;
        std::string newText;
        std::string expected;
        TLineChange change;
    } cases[] = {
        {"abc\ndef", {{0, 1}, {0, 2}}, "X", "aXc\ndef", {0, 1, 1}},
        {"abc\ndef\nghi", {{0, 1}, {2, 1}}, "", "ahi", {0, 3, 1}},
        {"abc", {{0, 1}, {0, 1}}, "\r\n", "a\r\nbc", {0, 1, 2}},
        {"abc\r\ndef", {{0, 3}, {1, 0}}, "", "abcdef", {0, 2, 1}},
        // Past the end of a line, of the text, a range given backwards.
        {"ab\ncd", {{0, 9}, {0, 9}}, "!", "ab!\ncd", {0, 1, 1}},
        {"abc\n", {{5, 0}, {7, 3}}, "x", "abc\nx", {1, 1, 1}},
        {"abcd", {{0, 3}, {0, 1}}, "", "ad", {0, 1, 1}},
        // Inside a surrogate pair means before its character.
        {"x\xF0\x9F\x98\x80y", {{0, 2}, {0, 2}}, "!", "x!\xF0\x9F\x98\x80y", {0, 1, 1}},
        {"x\xF0\x9F\x98\x80y", {{0, 3}, {0, 4}}, "", "x\xF0\x9F\x98\x80", {0, 1, 1}},
        // A line feed after a lone CR joins it: two line ends become one.
        {"a\rb", {{1, 0}, {1, 0}}, "\n", "a\r\nb", {0, 2, 2}},
        {"a\rb\nc", {{1, 0}, {1, 1}}, "", "a\r\nc", {0, 2, 1}},
        {"a\rb", {{0, 1}, {1, 0}}, "\r\n", "a\r\nb", {0, 2, 2}},
    };
    for (const auto& edit : cases) {
        TDocumentText text(edit.text);
        const TLineChange change = text.Replace(edit.range, edit.newText);
        EXPECT_EQ(text.Text(), edit.expected) << edit.text;
        EXPECT_EQ(TDocumentText(edit.expected).LineCount(), text.LineCount())
            << edit.text << ": the lines a reader of the whole text sees";
        EXPECT_EQ(std::tuple(change.First, change.OldCount, change.NewCount),
                  std::tuple(edit.change.First, edit.change.OldCount, edit.change.NewCount))
            << edit.text;
    }
}

TEST(DocumentTextTest, AWholeNewTextChangesOnlyTheLinesThatDiffer) {
    const struct {
        std::string before;
        std::string after;
        TLineChange change;
    } cases[] = {
        {"a\nb\nc", "a\nB\nc", {1, 1, 1}},
        {"a\nb\nc", "a\nx\ny\nc", {1, 1, 2}},
        // Lines only added or taken away: the change takes a line beside them in.
        {"a\nb", "a\nb\nc", {1, 1, 2}},
        {"a\nb\nc", "b\nc", {0, 2, 1}},
        {"a\nb", "a\r\nb", {0, 0, 0}},
    };
    for (const auto& edit : cases) {
        TDocumentText text(edit.before);
        const TLineChange change = text.ReplaceAll(edit.after);
        EXPECT_EQ(text.Text(), edit.after);
        EXPECT_EQ(std::tuple(change.OldCount, change.NewCount),
                  std::tuple(edit.change.OldCount, edit.change.NewCount))
            << edit.before << " -> " << edit.after;
        if (change.OldCount > 0) {
            EXPECT_EQ(change.First, edit.change.First) << edit.before << " -> " << edit.after;
        }
    }
    EXPECT_EQ(TDocumentText("a\n").LineCount(), 2) << "the empty line after the last line end";
}

} // namespace
