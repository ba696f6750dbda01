/*
 * Checks how a C string is cut into words, with positions counted from 1 and a word's end being
 * the position just after it. Each GetNextWord call moves FPosition past one word and describes it
 * in FWordStart, FWordEnd and FAllDigits; an empty string means the end. The scanner reads the
 * global WordChars and reports an overlong word in the global message box log, so tests have to
 * restore the one and clear the other.
 */
#include "engine/PCharBuffer.h"
#include "dictionary/CharSets.h"
#include "platform/MessageBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every word up to the end, each as "word@start-end", with "#" when FAllDigits is set.
std::vector<std::string> ScanAll(TAbsBuffer& buffer) {
    std::vector<std::string> words;
    // An empty word ends the loop, both at the end of the text and when the scanner gives up on a
    // run that is too long.
    for (std::string word = buffer.GetNextWord(); !word.empty(); word = buffer.GetNextWord()) {
        EXPECT_EQ(buffer.FPosition, buffer.FWordEnd) << word;
        words.push_back(word + "@" + std::to_string(buffer.FWordStart) + "-" +
                        std::to_string(buffer.FWordEnd) + (buffer.FAllDigits ? "#" : ""));
    }
    return words;
}

class PCharBufferTest : public ::testing::Test {
protected:
    void SetUp() override { ClearMessageBoxLog(); }
};

} // namespace

TEST_F(PCharBufferTest, ScannerCases) {
    struct Case {
        const char* text;
        bool html;
        std::vector<std::string> words;
    };
    // In the first HTML case the tag fills 1 to 3, "bold" runs from 4 to 8, the closing tag fills
    // 8 to 11, and "text" starts at 13 after the blank. Skipped tags still count in the positions.
    const Case cases[] = {
        {"Hello, world", false, {"Hello@1-6", "world@8-13"}},
        {"don't stop", false, {"don't@1-6", "stop@7-11"}},
        {"'quoted'", false, {"'quoted'@1-9"}},
        {"abc123 2024", false, {"abc123@1-7", "2024@8-12#"}},
        {"<b>bold</b> text", true, {"bold@4-8", "text@13-17"}},
        {"<b>bold</b> text", false, {"b@2-3", "bold@4-8", "b@10-11", "text@13-17"}},
        // A "<" inside a tag changes nothing: the first ">" closes it.
        {"<a <b> c", true, {"c@8-9"}},
        // An unclosed tag runs to the end of the text; the scan stops at the null.
        {"see <a href", true, {"see@1-4"}},
        {"<", true, {}},
        {"", false, {}},
        {" ,;- ", false, {}},
        // OEM accented letters (130 = e acute) are word characters.
        {"caf\x82 ol\xa4", false, {"caf\x82@1-5", "ol\xa4@6-9"}},
    };
    for (const Case& c : cases) {
        auto buffer = TPCharBuffer::CreateFromText(c.text);
        // Set on the finished buffer before the first word is read; each case has a buffer of its
        // own.
        buffer->FSupportHTML = c.html;
        EXPECT_EQ(ScanAll(*buffer), c.words) << c.text << (c.html ? " (HTML)" : "");
        EXPECT_EQ(buffer->GetNextWord(), "") << "the end stays the end: " << c.text;
    }
    EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(PCharBufferTest, A50LetterRunShowsTheBoxAndEndsTheText) {
    // The longest run that passes as a word; one letter more ends the scan.
    const std::string run49(49, 'a');
    const std::string run50(50, 'b');
    const std::string text = run49 + " " + run50 + "c tail";
    auto buffer = TPCharBuffer::CreateFromText(text.c_str());

    EXPECT_EQ(buffer->GetNextWord(), run49);
    EXPECT_TRUE(MessageBoxLog().empty());

    EXPECT_EQ(buffer->GetNextWord(), "");
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    const TMessageBoxRequest& box = MessageBoxLog()[0].Request;
    EXPECT_EQ(box.Text, "Aborting spell check (Invalid word): \r" + run50);
    EXPECT_EQ(box.Type, mtError);
    EXPECT_EQ(box.Buttons, (TMsgDlgButtons{mbOK}));
    // The position stays inside the run, just after its 50th character.
    EXPECT_EQ(buffer->FPosition, 51 + 50);
}

TEST_F(PCharBufferTest, BackToWordStartStopsOnTheDelimiterBefore) {
    auto buffer = TPCharBuffer::CreateFromText("Hello world");
    buffer->SetPosition(9); // the "r" of world
    buffer->BackToWordStart();
    // The blank before "world" is at 6. Stopping on it lets the next GetNextWord give the whole
    // word, not just "rld".
    EXPECT_EQ(buffer->FPosition, 6);
    EXPECT_EQ(buffer->GetNextWord(), "world");

    buffer->SetPosition(3);
    buffer->BackToWordStart();
    // No delimiter stands before the first word, so the search has to stop at the start of the
    // text.
    EXPECT_EQ(buffer->FPosition, 1) << "at position 1 it stays";
    EXPECT_EQ(buffer->GetNextWord(), "Hello");

    buffer->SetPosition(6);
    buffer->BackToWordStart();
    EXPECT_EQ(buffer->FPosition, 6) << "on a delimiter nothing moves";
}

TEST_F(PCharBufferTest, WordCharsChangesReachTheScanner) {
    // WordChars is shared by the whole program. It is put back before the comparisons, so a
    // failing one cannot leave the changed set to later tests.
    const TCharSet saved = WordChars;
    WordChars.Include('&');
    WordChars.Exclude('\'');
    auto buffer = TPCharBuffer::CreateFromText("E&xit don't");
    const std::vector<std::string> words = ScanAll(*buffer);
    WordChars = saved;
    EXPECT_EQ(words, (std::vector<std::string>{"E&xit@1-6", "don@7-10", "t@11-12"}));
    EXPECT_EQ(WordChars, DefaultWordChars);
}

TEST_F(PCharBufferTest, ASourceLongerThanTheDefaultCopyIsLoadedWhole) {
    // 40000 bytes: more than the default length plus headroom.
    std::string text;
    // Five bytes a turn stop at exactly 40000, which makes 8000 words; "last" is number 8001.
    while (text.size() < 40000) {
        text += "word ";
    }
    text += "last";
    auto buffer = TPCharBuffer::CreateFromText(text.c_str());
    // The length includes the terminating null: 40004 characters give 40005.
    EXPECT_EQ(buffer->FTextLen, static_cast<std::int32_t>(text.size() + 1));
    std::string word;
    int count = 0;
    for (std::string next = buffer->GetNextWord(); !next.empty(); next = buffer->GetNextWord()) {
        word = next;
        ++count;
    }
    EXPECT_EQ(word, "last");
    EXPECT_EQ(count, 8001);
}

TEST_F(PCharBufferTest, ModifiedFlagAndReplaceLeaveTheTextAlone) {
    const char text[] = "teh cat";
    auto buffer = TPCharBuffer::CreateFromText(text);
    EXPECT_FALSE(buffer->GetModified());
    buffer->SetModified(true);
    EXPECT_TRUE(buffer->GetModified());
    EXPECT_EQ(buffer->GetNextWord(), "teh");
    // The call changes neither the source nor the position, so the next word is still "cat".
    buffer->ReplaceWord("the");
    EXPECT_STREQ(text, "teh cat");
    EXPECT_EQ(buffer->GetNextWord(), "cat");
    EXPECT_EQ(buffer->GetWordY(), 0);
    EXPECT_EQ(buffer->FParent, nullptr);
}
