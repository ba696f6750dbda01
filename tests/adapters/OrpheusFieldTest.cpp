/*
 * Drives the TOrpheusField buffer, which checks the single value of a TOvcBaseEntryField. Words
 * are fetched with GetNextWord, and SelectWord and ReplaceWord then act on the current one. A
 * replacement goes in as a whole new value, so the field can cut it short or refuse it; the tests
 * follow both outcomes, and also a field deleted in the middle of a check.
 */
#include "adapters/OrpheusField.h"
#include "platform/classes/Form.h"
#include "platform/editor/OvcEntryField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class OrpheusFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        FForm = std::make_unique<TForm>(nullptr);
        FForm->SetBounds(100, 50, 400, 200);
        FField = new TOvcBaseEntryField(FForm.get());
        FField->SetParent(FForm.get());
        FField->SetBounds(10, 40, 300, 24);
    }

    std::unique_ptr<TForm> FForm;
    TOvcBaseEntryField* FField = nullptr;
};

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST_F(OrpheusFieldTest, AReplacementRebuildsTheValueAroundTheNewWord) {
    struct Case {
        std::string Value;
        std::string OldWord;
        std::string NewWord;
        std::string Expected;
        std::string NextWord;
    } cases[] = {
        {"one tow three", "tow", "two", "one two three", "three"},
        {"caf\xe9 ol\xe9", "caf\x82", "caf\xe8s", "caf\xe8s ol\xe9", "ol\x82"},
        // 85 times "ab ": 255 characters; the longer value is cut to 255.
        {Repeat("ab ", 85), "ab", "abcd", ("abcd " + Repeat("ab ", 84)).substr(0, 255), "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        FField->SetAsString(c.Value);
        // Cleared so that the flag seen after ReplaceWord is the replacement's doing.
        FField->SetModified(false);
        auto buffer = TOrpheusField::Create(FField);
        std::string word;
        while ((word = buffer->GetNextWord()) != c.OldWord)
            ASSERT_FALSE(word.empty());
        // In the last case 85 times three characters make 255. Putting "abcd" for the first "ab"
        // makes 257, so the last two are lost, and the scan goes on behind the new word, at the
        // second "ab".
        buffer->ReplaceWord(c.NewWord);
        EXPECT_EQ(FField->AsString(), c.Expected);
        EXPECT_TRUE(buffer->GetModified());
        EXPECT_EQ(buffer->GetNextWord(), c.NextWord);
    }
}

TEST_F(OrpheusFieldTest, SelectingTheFirstWordSelectsFromOffsetZero) {
    FField->SetAsString("hello world");
    auto buffer = TOrpheusField::Create(FField);
    buffer->GetNextWord();
    buffer->SelectWord();
    // The buffer counts from 1 and the field from 0: "world" starts at 7 in the one and is
    // selected from 6 in the other.
    EXPECT_EQ(FField->SelectionStart(), 0);
    EXPECT_EQ(FField->SelectionLength(), 5);
    buffer->GetNextWord();
    buffer->SelectWord();
    EXPECT_EQ(FField->SelectionStart(), 6);
    EXPECT_EQ(FField->SelectionLength(), 5);
    EXPECT_EQ(buffer->GetWordY(), FField->ClientOrigin().Y);
}

TEST_F(OrpheusFieldTest, ARefusedValueRaisesTheFieldsErrorAndLeavesTheWord) {
    FField->SetDataType(fdInteger);
    FField->SetAsString("123");
    FField->SetModified(false);
    auto buffer = TOrpheusField::Create(FField);
    ASSERT_EQ(buffer->GetNextWord(), "123");
    // The exception passes through the buffer to the caller. Text and flag must be as before, and
    // the position stays behind the three old characters, at 1 + 3 = 4.
    EXPECT_THROW(buffer->ReplaceWord("12a"), EEntryFieldError);
    EXPECT_EQ(FField->AsString(), "123");
    EXPECT_FALSE(buffer->GetModified());
    EXPECT_EQ(buffer->FPosition, 4) << "the scan goes on after the old word";
    EXPECT_EQ(buffer->GetNextWord(), "");
}

TEST_F(OrpheusFieldTest, AFieldDestroyedDuringTheCheckIsNeitherReadNorWritten) {
    FField->SetAsString("one two");
    auto buffer = TOrpheusField::Create(FField);
    ASSERT_EQ(buffer->GetNextWord(), "one");
    // From here on the buffer has no field: it reports a modification, and the other calls must do
    // nothing or return 0 or an empty word.
    delete FField;
    EXPECT_TRUE(buffer->GetModified());
    buffer->LoadText();
    buffer->SelectWord();
    buffer->ReplaceWord("uno");
    EXPECT_EQ(buffer->GetWordY(), 0);
    EXPECT_EQ(buffer->GetNextWord(), "");
}
