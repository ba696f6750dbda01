// The review window checking files as the project walker does: each file loaded and prepared,
// then walked through a Pascal-aware buffer by the window's spell-check component, with one
// spelling dialog for the whole run. A scripted user answers the dialog.
#include "review/window/IDESpeller.h"

#include "adapters/AdapterClasses.h"
#include "adapters/TyrselDlgComponent.h"
#include "dialogs/DialogClasses.h"
#include "dialogs/EnterEdit.h"
#include "dialogs/TyrselDlg.h"
#include "forms/FormResources.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/Label.h"
#include "platform/editor/OvcEditor.h"
#include "review/MyBuffer.h"
#include "review/SyntaxList.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The strings hold three misspellings (Helo and wrold in paragraph 5, Bok in paragraph 6) and the
// comments three more (Teh and windw in 2, anothr in 8). The tests rely on this order, on the
// paragraph numbers and on the columns in paragraph 5.
const std::string DemoUnit = "unit Demo;\r\n"
                             "{ Teh main windw of the program }\r\n"
                             "interface\r\n"
                             "const\r\n"
                             "  Greeting = 'Helo wrold';\r\n"
                             "  Title = 'Address Bok';\r\n"
                             "implementation\r\n"
                             "(* anothr note *)\r\n"
                             "end.\r\n";

class ReviewCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterFormResources();
        RegisterSpellDialogClasses();
        RegisterAdapterClasses();
    }
    void SetUp() override {
        Window = std::make_unique<TIDESpeller>(nullptr);
        Window->Settings = {
            .AutoSuggest = true, .ShowGlyphs = true, .Suggestions = 10, .SyntaxHi = true};
    }
    // The dictionaries are closed through the window's component, so that has to come before the
    // window goes. SyntaxList is shared by the process and would otherwise carry this test's
    // states into the next one.
    void TearDown() override {
        Window->SpellDlg1->CloseDictionaries();
        Window.reset();
        SyntaxList.reset();
    }

    // Shows the window and opens the dictionaries, as the walker does before the first file.
    void StartCheck() {
        Window->SetBounds(210, 119, 430, 300);
        Window->Show();
        Window->SpellDlg1->FShowEndMessage = false;
        ASSERT_TRUE(Window->SpellDlg1->InitDictionaries());
    }
    // One file's turn, as the walker takes it.
    std::int16_t CheckFile(const std::string& fileName, TBufferMode mode) {
        // The text is loaded and prepared before the buffer is made over Editor1, and the mode is
        // set before the check reads a word. The buffer lasts for this call alone, while the
        // dialog stays with the window's component for the next file.
        Window->LoadReviewFile(fileName);
        Window->PrepareView(fileName);
        auto buffer = TMyBuffer::Create(Window->Editor1);
        buffer->SetMode(mode);
        return Window->SpellDlg1->CheckBuffer(*buffer);
    }
    TTyrselDlg* Dialog() { return dynamic_cast<TTyrselDlg*>(Window->SpellDlg1->Dialog()); }
    // A step that notes the word the dialog asks about.
    std::function<void()> NoteAsked() {
        // The step runs later, inside the check that waits for an answer, so the dialog is looked
        // up then and not while the script is written. A failed ASSERT leaves just this step, and
        // Asked then lacks the word.
        return [this] {
            ASSERT_NE(Dialog(), nullptr);
            ASSERT_TRUE(Dialog()->Visible());
            EXPECT_EQ(Dialog()->lblFound->Caption(), "Not found:");
            Asked.push_back(Dialog()->edtCurWord->Text());
        };
    }
    // Notes the word asked about, then answers with the button `button`.
    void Answer(TScriptedUser& user, const std::string& button) {
        user.Do("note the word asked about", NoteAsked()).Click("TTyrselDlg", button);
    }

    // Declared before WindowsDir, whose initialiser takes the folder's path; members are built in
    // this order and destroyed in reverse.
    TempFolder Folder;
    ScopedEnv WindowsDir{"TYRSEL_WINDIR", Folder.Path()};
    std::unique_ptr<TIDESpeller> Window;
    std::vector<std::string> Asked;
};

} // namespace

TEST_F(ReviewCheckTest, ShowingTheWindowHandsTheSettingsToItsComponent) {
    struct Case {
        bool AutoSuggest, ShowGlyphs;
        std::int16_t Suggestions;
        // Suggestions is a 16-bit setting of which 8 bits arrive: 300 is 256 + 44, so the
        // component gets 44 and no box appears. Zero brings the box and ends as 1.
        std::uint8_t Expected;
        bool Box; // "Invlid number of suggestions."
        bool NearMisses;
    } cases[] = {
        {true, true, 10, 10, false, true},
        {false, false, 300, 44, false, false}, // the low 8 bits
        {true, false, 0, 1, true, true},
    };
    for (const Case& c : cases) {
        Window->Settings.AutoSuggest = c.AutoSuggest;
        Window->Settings.ShowGlyphs = c.ShowGlyphs;
        Window->Settings.Suggestions = c.Suggestions;
        Window->Settings.NearMisses = c.NearMisses;
        ClearMessageBoxLog();
        TScriptedUser user;
        if (c.Box)
            user.Answer("OK");
        ASSERT_TRUE(user.Run([&] { Window->Show(); })) << user.Failure();
        EXPECT_EQ(Window->SpellDlg1->AutoSuggest, c.AutoSuggest);
        EXPECT_EQ(Window->SpellDlg1->ShowGlyphs, c.ShowGlyphs);
        EXPECT_EQ(Window->SpellDlg1->Suggestions(), c.Expected);
        EXPECT_EQ(Window->SpellDlg1->Dialog()->SuggestionRanking,
                  c.NearMisses ? srNearMisses : srFixed);
        ASSERT_EQ(MessageBoxLog().size(), c.Box ? 1u : 0u);
        if (c.Box) {
            EXPECT_EQ(MessageBoxLog()[0].Request.Text, "Invlid number of suggestions.");
        }
        // Hidden again so that the next case's Show is a fresh showing with its own settings.
        Window->Hide();
    }
}

TEST_F(ReviewCheckTest, StringsModeAsksAboutTheWordsOfTheStringsAndWritesTheReplacement) {
    const std::string unit = Folder.Write("DEMO.PAS", DemoUnit);
    StartCheck();
    TScriptedUser user;
    user.Do("note the word asked about", NoteAsked())
        .Do("type the replacement", [this] { Dialog()->edtWord->SetText("Hello"); })
        .Click("TTyrselDlg", "btnReplace");
    // Hello is one letter longer than Helo, so wrold now starts in column 21 instead of 20, and
    // the check has to go on from the changed text.
    Answer(user, "btnSkip"); // wrold, found behind the longer word
    Answer(user, "btnSkip"); // Bok
    // No test expects -1, so a run that never gets a result from CheckFile fails. The tests expect
    // 1 after a replacement, 0 when words were just skipped and 2 when the window was closed.
    std::int16_t result = -1;
    ASSERT_TRUE(user.Run([&] { result = CheckFile(unit, bmStrings); })) << user.Failure();
    EXPECT_EQ(user.StepsLeft(), 0u);
    EXPECT_EQ(Asked, (std::vector<std::string>{"Helo", "wrold", "Bok"}));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Window->Editor1->Paragraph(5), "  Greeting = 'Hello wrold';");
    EXPECT_TRUE(Window->Editor1->Modified()) << "the walker saves the file";
    EXPECT_TRUE(Dialog()->Visible()) << "one dialog for the whole walk";
}

TEST_F(ReviewCheckTest, CommentsModeAsksAboutTheWordsOfTheComments) {
    const std::string unit = Folder.Write("DEMO.PAS", DemoUnit);
    StartCheck();
    TScriptedUser user;
    for (int word = 0; word < 3; ++word)
        Answer(user, "btnSkip");
    std::int16_t result = -1;
    ASSERT_TRUE(user.Run([&] { result = CheckFile(unit, bmComments); })) << user.Failure();
    EXPECT_EQ(user.StepsLeft(), 0u);
    EXPECT_EQ(Asked, (std::vector<std::string>{"Teh", "windw", "anothr"}));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(Window->Editor1->Modified());
}

TEST_F(ReviewCheckTest, ClosingTheWindowWhileAWordWaitsAbortsTheCheck) {
    const std::string unit = Folder.Write("DEMO.PAS", DemoUnit);
    StartCheck();
    TScriptedUser user;
    // The close ends the wait on Helo, and CheckBuffer returns instead of going on to wrold and
    // Bok. The syntax states are gone by then too.
    user.Do("note the word asked about", NoteAsked()).Close("IDESpeller");
    std::int16_t result = -1;
    ASSERT_TRUE(user.Run([&] { result = CheckFile(unit, bmStrings); })) << user.Failure();
    EXPECT_EQ(user.StepsLeft(), 0u);
    EXPECT_EQ(Asked, std::vector<std::string>{"Helo"});
    EXPECT_EQ(result, 2);
    EXPECT_FALSE(Window->Visible()) << "closed means hidden";
    EXPECT_FALSE(Dialog()->Visible());
    EXPECT_EQ(SyntaxList, nullptr);
}

// In paragraph 5 wrold fills columns 20 to 24, so a caret at column 25 stands right behind the d.
// Four backspaces leave the w, and typing orld makes world. The check must not go by the text as
// it was before the wait: it finds a known word there and moves on to Bok.
TEST_F(ReviewCheckTest, EditsMadeWhileAWordWaitsArePickedUp) {
    const std::string unit = Folder.Write("DEMO.PAS", DemoUnit);
    StartCheck();
    TScriptedUser user;
    // While Helo waits, the user goes into the editor and fixes wrold there.
    user.Do("note the word asked about", NoteAsked())
        .Click("IDESpeller", "Editor1")
        .Do("put the caret behind wrold", [this] { Window->Editor1->SetCaretPosition(5, 25); })
        .Press(VK_BACK)
        .Press(VK_BACK)
        .Press(VK_BACK)
        .Press(VK_BACK)
        .Type("orld")
        .Click("TTyrselDlg", "btnSkip");
    Answer(user, "btnSkip"); // Bok
    std::int16_t result = -1;
    ASSERT_TRUE(user.Run([&] { result = CheckFile(unit, bmStrings); })) << user.Failure();
    EXPECT_EQ(user.StepsLeft(), 0u);
    EXPECT_EQ(Asked, (std::vector<std::string>{"Helo", "Bok"}));
    EXPECT_EQ(Window->Editor1->Paragraph(5), "  Greeting = 'Helo world';");
    // The edit was typed into the editor and not made by the dialog, so the result is 0 although
    // the editor counts as modified.
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Window->Editor1->Modified());
}
