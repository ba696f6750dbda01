// Checking words as the user types them into a memo: the word before the caret, its automatic
// replacement after a space or Enter, and the notification of unknown words.

#include "SpellCheckFixture.h"

#include "platform/app/Application.h"

using namespace spellchecktest;

namespace {

// Notes each report as word@offset instead of showing anything, so one vector comparison checks
// the words, their places and their order together.
class TNotedSpellDlg : public TSpellDlg {
public:
    using TSpellDlg::TSpellDlg;
    void WordNotFound(TControl*, const std::string& word, int pos) override {
        NotFound.push_back(word + "@" + std::to_string(pos));
    }
    std::vector<std::string> NotFound;
};

class CheckAsYouTypeTest : public SpellCheckTest {
protected:
    // The pair file is written before its name goes into AutoCorrectList. The memo gets the focus
    // last, once the form is shown, because the scripted keys are typed into it.
    CheckAsYouTypeTest() {
        TempFolder::WriteFile(Folder / "AUTO.TXT", "teh=the\r\ndont=don't\r\n");
        Noted = CreateComponent<TNotedSpellDlg>(Form.get());
        Configure(*Noted);
        Noted->AutoCorrectList = "AUTO.TXT";
        Form->Show();
        Memo->SetFocus();
    }

    // Types `text` into the memo, whose key handler checks each typed word.
    void TypeIntoMemo(const std::string& text, bool autoCorrect) {
        // The handler stays on the memo after this method returns, so it holds its own copy of
        // autoCorrect; the next call replaces it.
        Memo->OnKeyPress = [this, autoCorrect](TObject*, char& key) {
            Noted->CheckTypedWord(Memo, autoCorrect, key);
        };
        TScriptedUser user;
        user.Type(text);
        // Messages are handled one at a time until the script has no steps left. A failed
        // assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(user.Run([&] {
            while (user.StepsLeft() > 0)
                Application->WaitMessage();
        })) << user.Failure();
    }

    TNotedSpellDlg* Noted = nullptr;
};

} // namespace

TEST_F(CheckAsYouTypeTest, APairReplacesTheWordAndTheCaretStaysAfterTheKey) {
    TypeIntoMemo("teh ", true);
    EXPECT_EQ(Memo->Text(), "the ");
    EXPECT_EQ(Memo->SelStart(), 4);
    EXPECT_EQ(Memo->SelLength(), 0);

    // Typing goes on after the "the " left above. Enter ends "dont" and puts \r\n into the text,
    // while "Teh" has no key after it yet and stays as typed.
    TypeIntoMemo("a dont\rTeh", true);
    EXPECT_EQ(Memo->Text(), "the a don't\r\nTeh") << "Enter checks too; the last word waits";
    EXPECT_EQ(Memo->SelStart(), static_cast<int>(Memo->Text().size()));
    TypeIntoMemo(" ", true);
    EXPECT_EQ(Memo->Text(), "the a don't\r\nthe ") << "pairs are found whatever the case";
    EXPECT_TRUE(Noted->NotFound.empty()) << "the words without a pair are known ones";
}

TEST_F(CheckAsYouTypeTest, UnknownWordsAreReportedWithTheirOffset) {
    for (bool autoCorrect : {false, true}) {
        SCOPED_TRACE(autoCorrect ? "with auto-correct" : "without");
        // Both rounds share one memo and one dialog, so leftover text would shift the offsets and
        // old reports would stay in the list.
        Memo->SetText("");
        Noted->NotFound.clear();
        TypeIntoMemo("cat wrold. dog teh ", autoCorrect);
        // In the typed text "wrold" starts at 4 and "teh" at 15. The period and the blank both
        // follow "wrold", yet one report is expected. With auto-correct "teh" has a pair, so it is
        // replaced, not reported.
        const std::vector<std::string> expected =
            autoCorrect ? std::vector<std::string>{"wrold@4"}
                        : std::vector<std::string>{"wrold@4", "teh@15"};
        EXPECT_EQ(Noted->NotFound, expected);
    }
}

TEST_F(CheckAsYouTypeTest, TheWordBeforeTheCaret) {
    // The word ends at the caret, so caret 8 in "hello world" gives "wo" from offset 6. Blanks,
    // commas and line breaks before the caret are skipped, quotes belong to the word, and no word
    // gives -1.
    const struct {
        const char* Text;
        int Caret;
        const char* Word;
        int Pos;
    } cases[] = {
        {"hello world", 11, "world", 6},
        {"hello, ", 7, "hello", 0},
        {"hello world", 8, "wo", 6},
        {"say 'quoted' ", 13, "'quoted'", 4},
        {"   ", 3, "", -1},
        {"", 0, "", -1},
        {"caf\xE9 bar", 4, "caf\xE9", 0},
        {"line\r\n\r\n", 8, "line", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Memo->SetText(c.Text);
        Memo->SetSelStart(c.Caret);
        Memo->SetSelLength(0);
        int pos = -1;
        EXPECT_EQ(Noted->GetWordBeforeCaret(Memo, pos), c.Word);
        EXPECT_EQ(pos, c.Pos);
        EXPECT_EQ(Memo->SelStart(), c.Caret) << "the selection stays";
    }
    int pos = -1;
    EXPECT_EQ(Noted->GetWordBeforeCaret(Form.get(), pos), "") << "not an edit control";
}
