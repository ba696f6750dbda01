/*
 * Checks how TCEBuffer walks through the words of an edit or memo and writes corrections back into
 * the control. The usual cycle is Create, then GetNextWord until it gives an empty string, with
 * SelectWord or ReplaceWord acting on the word just found. The buffer scans its own OEM copy of
 * the text, so a change made to the control from outside reaches it only through LoadText. Its
 * positions count from 1, while the control's selection counts from 0, which explains the + 1 in
 * the expected values.
 */
#include "engine/CEBuffer.h"
#include "platform/app/DisplayDriver.h"
#include "platform/classes/Form.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Memo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records what an edit showed selected whenever it asked to be repainted at once.
class TRepaintLog : public TDisplayDriver {
public:
    // Installs itself for its own lifetime and remembers the driver it displaces. Logs must
    // therefore end in the reverse order of their creation, as scoped locals do.
    TRepaintLog() : FPrevious(SetDisplayDriver(this)) {}
    ~TRepaintLog() override { SetDisplayDriver(FPrevious); }
    void Idle() override {}
    void ShowHelp(const THelpTopic&) override {}
    void RepaintRequested(TControl* control) override {
        // Requests from controls that are not edits are passed over. The selection is copied at
        // the moment of the request, since it may have changed by the time a test looks.
        if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
            Selections.push_back(edit->SelText());
        }
    }

    std::vector<std::string> Selections;

private:
    TDisplayDriver* FPrevious;
};

class CEBufferTest : public ::testing::Test {
protected:
    // The form stands away from the screen's origin, so a screen coordinate cannot be mistaken for
    // one inside the form.
    void SetUp() override {
        FForm = std::make_unique<TForm>(nullptr);
        FForm->SetBounds(200, 100, 400, 300);
    }

    // The form is the owner, so tests hold a plain pointer that is good until the form goes or the
    // test deletes the edit itself.
    template <class T> T* MakeEdit(const std::string& text, int top = 40) {
        auto* edit = new T(FForm.get());
        edit->SetParent(FForm.get());
        edit->SetBounds(10, top, 300, 200);
        edit->SetText(text);
        return edit;
    }

    std::unique_ptr<TForm> FForm;
};

} // namespace

TEST_F(CEBufferTest, ReplacingAWordPutsItAtTheOldOffsetAndScanningGoesOnAfterIt) {
    // The two texts differ only in the break after the first word: cat is at offset 4 in the edit
    // and at 5 in the memo, where CR and LF count as two characters.
    TCustomEdit* edits[] = {MakeEdit<TEdit>("the cat sat"), MakeEdit<TMemo>("the\r\ncat sat")};
    for (TCustomEdit* edit : edits) {
        SCOPED_TRACE(edit->ClassName());
        const std::string before = edit->Text();
        const int offset = static_cast<int>(before.find("cat"));
        auto buffer = TCEBuffer::Create(edit);
        EXPECT_EQ(buffer->FParent, edit);
        EXPECT_FALSE(buffer->GetModified());

        EXPECT_EQ(buffer->GetNextWord(), "the");
        EXPECT_EQ(buffer->GetNextWord(), "cat");
        {
            // The log lives only for this block, so repaints caused by the replacement below are
            // not recorded.
            TRepaintLog repaints;
            buffer->SelectWord();
            EXPECT_EQ(repaints.Selections, std::vector<std::string>{"cat"})
                << "the selected word is shown at once";
        }
        EXPECT_EQ(edit->SelStart(), offset);
        EXPECT_EQ(edit->SelText(), "cat");

        buffer->ReplaceWord("tiger");
        EXPECT_EQ(edit->Text(), before.substr(0, offset) + "tiger" + before.substr(offset + 3));
        EXPECT_TRUE(buffer->GetModified()) << "a replacement modifies the control";
        // In the edit this is 4 + 1 + 5 = 10, the space after tiger. Had the position stayed at
        // the end of cat, the scan would return the rest of the new word.
        EXPECT_EQ(buffer->FPosition, offset + 1 + 5) << "just after the new word";
        EXPECT_EQ(buffer->GetNextWord(), "sat");
        EXPECT_EQ(buffer->GetNextWord(), "");

        // The flag is the control's own; the buffer passes the change on to it.
        buffer->SetModified(false);
        EXPECT_FALSE(edit->Modified);
    }
}

TEST_F(CEBufferTest, TheTextIsConvertedToOemAndCorrectionsGoInAsGiven) {
    TEdit* edit = MakeEdit<TEdit>("caf\xe9 ol\xe9"); // ANSI e acute
    auto buffer = TCEBuffer::Create(edit);
    EXPECT_EQ(buffer->GetNextWord(), "caf\x82"); // OEM e acute
    // Words come out in OEM but a replacement goes in unconverted, so it has to be in the
    // control's ANSI already.
    buffer->ReplaceWord("caf\xe8s");
    EXPECT_EQ(edit->Text(), "caf\xe8s ol\xe9");
    EXPECT_EQ(buffer->GetNextWord(), "ol\x82");
}

TEST_F(CEBufferTest, ATextThatOutgrowsTheHeadroomStaysIntact) {
    // 200 short words, each replaced by a 45-letter one: the text grows by 8600 bytes, twice the
    // headroom of the first working copy.
    std::string text;
    std::string expected;
    const std::string longWord(45, 'w');
    for (int i = 0; i < 200; ++i) {
        text += "ab ";
        expected += longWord + " ";
    }
    text += "end";
    expected += "end";
    TMemo* memo = MakeEdit<TMemo>(text);
    auto buffer = TCEBuffer::Create(memo);

    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(buffer->GetNextWord(), "ab") << "word " << i;
        buffer->ReplaceWord(longWord);
    }
    EXPECT_EQ(buffer->GetNextWord(), "end");
    EXPECT_EQ(memo->Text(), expected);
    // The length counts the terminating null: 200 * 46 + 3 + 1 = 9204.
    EXPECT_EQ(buffer->FTextLen, static_cast<std::int32_t>(expected.size() + 1));

    // The working copy holds the whole grown text.
    buffer->SetPosition(1);
    int longWords = 0;
    std::string word;
    // The loop stops at the first word that differs, so word is left holding the one after the
    // long words.
    while (!(word = buffer->GetNextWord()).empty() && word == longWord) {
        ++longWords;
    }
    EXPECT_EQ(longWords, 200);
    EXPECT_EQ(word, "end");
}

TEST_F(CEBufferTest, WordYIsTheClientTopOfAnEditAndTheWordsLineInAMemo) {
    TEdit* edit = MakeEdit<TEdit>("one two", 40);
    const int formClientTop = FForm->ClientOrigin().Y;
    auto editBuffer = TCEBuffer::Create(edit);
    editBuffer->GetNextWord();
    editBuffer->GetNextWord();
    editBuffer->SelectWord();
    // The second word is selected, yet the result is the edit's own top: in a single-line control
    // the word makes no difference.
    EXPECT_EQ(editBuffer->GetWordY(), formClientTop + 40);

    TMemo* memo = MakeEdit<TMemo>("l0\r\nl1\r\nl2\r\nl3 word\r\nl4", 60);
    TFont font;
    font.SetHeight(-12); // 12 * 96 / 72 = 16 pixels a line
    memo->SetFont(font);
    memo->SetFirstVisibleLine(1);
    auto memoBuffer = TCEBuffer::Create(memo);
    std::string word;
    // At the end of the text GetNextWord keeps returning an empty string, so without the assertion
    // a missed word would loop for ever.
    while ((word = memoBuffer->GetNextWord()) != "word") {
        ASSERT_FALSE(word.empty());
    }
    memoBuffer->SelectWord();
    EXPECT_EQ(memoBuffer->GetWordY(), formClientTop + 60 + (3 - 1) * 16);
}

TEST_F(CEBufferTest, AShorterTextAfterAnEditEndsTheScanSafely) {
    TEdit* edit = MakeEdit<TEdit>("alpha beta gamma delta");
    auto buffer = TCEBuffer::Create(edit);
    EXPECT_EQ(buffer->GetNextWord(), "alpha");
    EXPECT_EQ(buffer->GetNextWord(), "beta");
    EXPECT_EQ(buffer->GetNextWord(), "gamma");
    edit->SetText("alpha");
    buffer->LoadText();
    buffer->BackToWordStart();
    // gamma fills positions 12 to 16, so the scan stood at 17, while the new text has only 5
    // characters. BackToWordStart must not read there, and the next call reports the end.
    EXPECT_EQ(buffer->FPosition, 17) << "a position past the text stays where it is";
    EXPECT_EQ(buffer->GetNextWord(), "");
}

TEST_F(CEBufferTest, AControlDestroyedDuringTheCheckReadsAsAnEmptyText) {
    TEdit* edit = MakeEdit<TEdit>("alpha beta");
    auto buffer = TCEBuffer::Create(edit);
    EXPECT_EQ(buffer->GetNextWord(), "alpha");
    // The buffer outlives its control here, as when a form closes while its text is being checked.
    delete edit;

    // Reported as modified, so the check loop reloads (an empty text) and ends.
    EXPECT_TRUE(buffer->GetModified());
    EXPECT_EQ(buffer->FParent, nullptr);
    buffer->LoadText();
    buffer->BackToWordStart();
    EXPECT_EQ(buffer->GetNextWord(), "");
    // With no control left, the calls that would change it must do nothing, and the word's height
    // is reported as 0.
    buffer->SelectWord();
    buffer->ReplaceWord("omega");
    buffer->SetModified(false);
    EXPECT_EQ(buffer->GetWordY(), 0);
}
