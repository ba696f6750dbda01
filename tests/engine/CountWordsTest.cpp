/*
 * Counts the words of a text with TPCharBuffer::CountWords and checks both the numbers handed back
 * and the form that shows them meanwhile. The form is reached through the global WordForm; it is
 * updated as the count proceeds and stays open at the end, but closing it early cancels the count.
 * The same form serves each count in the process, so a test may find it as an earlier one left it.
 */
#include "engine/PCharBuffer.h"
#include "engine/WordForm.h"
#include "forms/FormResources.h"
#include "platform/app/Application.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shapes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

class CountWordsTest : public ::testing::Test {
protected:
    // The form is built from its resource, so registration has to come before the first count;
    // once for the whole suite is enough.
    static void SetUpTestSuite() { RegisterFormResources(); }
};

} // namespace

TEST_F(CountWordsTest, CountsWordsAndDistinctWordsWhateverTheirCase) {
    auto buffer = TPCharBuffer::CreateFromText("The cat and the dog");
    // Scanning first: the count starts from the beginning all the same.
    buffer->GetNextWord();
    buffer->GetNextWord();
    // Starting from -1 shows that CountWords really sets both results, even when they are 0.
    std::int32_t words = -1;
    std::int32_t uniqueWords = -1;
    buffer->CountWords(words, uniqueWords);
    EXPECT_EQ(words, 5);
    // The and the are one word here, which leaves the, cat, and, dog.
    EXPECT_EQ(uniqueWords, 4);

    ASSERT_NE(WordForm, nullptr);
    EXPECT_TRUE(WordForm->Visible()) << "the form stays open with the final counts";
    // Owned by the application rather than by the buffer, the form can outlive the count that
    // brought it up.
    EXPECT_EQ(WordForm->Owner(), Application);
    EXPECT_EQ(WordForm->lblWords->Caption(), "5");
    EXPECT_EQ(WordForm->lblUniqueWords->Caption(), "4");

    TWordForm* first = WordForm;
    auto empty = TPCharBuffer::CreateFromText("  ");
    empty->CountWords(words, uniqueWords);
    EXPECT_EQ(words, 0);
    EXPECT_EQ(uniqueWords, 0);
    EXPECT_EQ(WordForm, first) << "one form for the whole process";
    // The label showed 5 before, so an empty text must still refresh the form.
    EXPECT_EQ(WordForm->lblWords->Caption(), "0");
}

TEST_F(CountWordsTest, ClosingTheFormDuringACountGivesNoCounts) {
    struct Case {
        const char* how;
        std::function<void(TScriptedUser&)> close;
    };
    const Case cases[] = {
        {"close box", [](TScriptedUser& user) { user.Close("WordForm"); }},
        {"OK button", [](TScriptedUser& user) { user.Click("WordForm", "btnOk"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto buffer = TPCharBuffer::CreateFromText("The cat and the dog");
        std::int32_t words = -1;
        std::int32_t uniqueWords = -1;
        TScriptedUser user;
        // Visibility is part of the condition because the hidden form of the previous case may
        // still carry its old caption; without it the user could act before this count has begun.
        user.When("two words are counted", [] {
            return WordForm && WordForm->Visible() && WordForm->lblWords->Caption() == "2";
        });
        c.close(user);
        // The wait and the closing step are queued beforehand and played while CountWords runs,
        // which requires the count to let user input through as it goes.
        ASSERT_TRUE(user.Run([&] { buffer->CountWords(words, uniqueWords); })) << user.Failure();
        // No step left over proves that the form was closed during the count and not after it.
        EXPECT_EQ(user.StepsLeft(), 0u);
        // A cancelled count gives 0 for both, neither the 2 words reached so far nor the -1 set
        // above.
        EXPECT_EQ(words, 0);
        EXPECT_EQ(uniqueWords, 0);
        ASSERT_NE(WordForm, nullptr) << "closing hides the form, it is not destroyed";
        EXPECT_FALSE(WordForm->Visible());
    }
}

TEST_F(CountWordsTest, TheFormHasItsControlsPlacesAndCaptions) {
    auto buffer = TPCharBuffer::CreateFromText("");
    std::int32_t words = 0;
    std::int32_t uniqueWords = 0;
    // An empty text is enough, since the count is made only to bring up the form.
    buffer->CountWords(words, uniqueWords);
    ASSERT_NE(WordForm, nullptr);
    const TWordForm& form = *WordForm;
    EXPECT_EQ(form.Caption(), "Word Count");
    // Rect takes the right and bottom edges, so the sizes are written as sums: the form is 299
    // wide and 174 high at (200, 100).
    EXPECT_EQ(form.BoundsRect(), Rect(200, 100, 200 + 299, 100 + 174));
    EXPECT_EQ(form.BorderStyle(), bsSizeable);
    EXPECT_EQ(form.Font().Name(), "MS Sans Serif");
    EXPECT_EQ(form.Font().Height(), -11);
    EXPECT_TRUE(form.Font().Style() & fsBold);

    EXPECT_EQ(form.Label1->Caption(), "Words:");
    EXPECT_EQ(form.Label2->Caption(), "Unique Words:");
    EXPECT_EQ(form.Label1->Alignment, taRightJustify);
    EXPECT_EQ(form.Label2->Alignment, taRightJustify);
    // Right-aligned labels keep their right edge when they fit their captions.
    EXPECT_EQ(form.Label1->Left() + form.Label1->Width(), 86 + 41);
    // Both sums give 127, so the two captions end on one line although their widths differ.
    EXPECT_EQ(form.Label2->Left() + form.Label2->Width(), 42 + 85);
    EXPECT_EQ(form.Bevel1->BoundsRect(), Rect(136, 24, 136 + 113, 24 + 25));
    EXPECT_EQ(form.Bevel2->BoundsRect(), Rect(136, 56, 136 + 113, 56 + 25));
    // The numbers have a font of their own; with ParentFont set they would take the form's bold MS
    // Sans Serif.
    for (const TLabel* number : {form.lblWords, form.lblUniqueWords}) {
        EXPECT_EQ(number->Left(), 144);
        EXPECT_FALSE(number->ParentFont());
        EXPECT_EQ(number->Font().Name(), "Arial");
        EXPECT_EQ(number->Font().Height(), -12);
        EXPECT_EQ(number->Font().Color(), clBlack);
    }
    // Each number sits 8 pixels below the top of its bevel, at 24 + 8 and 56 + 8.
    EXPECT_EQ(form.lblWords->Top(), 32);
    EXPECT_EQ(form.lblUniqueWords->Top(), 64);
    EXPECT_EQ(form.btnOk->BoundsRect(), Rect(104, 104, 104 + 89, 104 + 33));
    EXPECT_EQ(form.btnOk->Kind(), bkOK);
    EXPECT_EQ(form.btnOk->TabOrder(), 0);
}
