// Whole checks of the fixture project (data/project) from the main dialog, headless, with a
// scripted user answering the spelling dialog and the questions of the walk, and a fake host.
//
// The project: PROJECT1.DPR names MAIN.PAS (a binary form, two include files), SUB\TALLY.PAS (a
// form stored as text, no final line break) and ABOUT.PAS (an end-of-file byte); CONSTS.INC
// has LF line ends; PROJECT1.DSK places the windows. Its misspellings: Adress and adress,
// Helo, fuond, Naem, Totl, entires and Writen in strings; adress, greting, serch and entires in
// comments. The project lies below a folder with a long name, so its names are longer than the
// old platform's 79 characters.

#include "AddinTest.h"
#include "FakeHost.h"

#include "addin/MainForm.h"
#include "dialogs/AbsSpellDialog.h"
#include "dialogs/TyrselDlgComponent.h"
#include "engine/DictionaryManager.h"
#include "platform/CharCase.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/CheckBox.h"
#include "platform/dfm/FormConversion.h"
#include "review/Highlight.h"
#include "review/IDESpeller.h"
#include "review/SyntaxKinds.h"
#include "review/SyntaxList.h"
#include "tools/dctbuild/WordGraphWriter.h"
#include "tools/dctbuild/WordList.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using addintest::ScopedCurrentFolder;

namespace {

// The fixture's words that are spelled right, and nothing else.
const std::vector<std::string> KnownWords = {
    "a",      "about",   "add",     "address", "and",   "book",    "by",      "counts",   "entries",
    "entry",  "fails",   "family",  "file",    "form",  "found",   "friends", "greeting", "hello",
    "it",     "its",     "main",    "name",    "names", "not",     "of",      "pas",      "project",
    "search", "shown",   "sub",     "tally",   "team",  "the",     "there",   "to",       "total",
    "units",  "version", "welcome", "when",    "who",   "written", "wrote",   "your"};

// What the user does when the spelling dialog asks about a word: types `Typed` over the
// replacement when it is not empty, then presses `Button`.
struct TAnswer {
    std::string Asked; // "FILE: word", the file by the review window's caption
    std::string Button;
    std::string Typed;
};

TAnswer Replace(std::string asked, std::string with) {
    return {std::move(asked), "btnReplace", std::move(with)};
}
TAnswer Press(std::string asked, std::string button) {
    return {std::move(asked), std::move(button), ""};
}

// `text` with each pair's first text, which must be there, replaced by its second.
std::string Replaced(std::string text,
                     std::initializer_list<std::pair<std::string, std::string>> changes) {
    for (const auto& [from, to] : changes) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }
    return text;
}

std::string FixtureFile(const std::string& name) {
    return TempFolder::Read(MORVANEL_TEST_DATA "/project/" + name);
}

class ProjectWalkTest : public addintest::TSettingsTest {
protected:
    ProjectWalkTest() {
        fs::copy(MORVANEL_TEST_DATA "/project", FProject, fs::copy_options::recursive);
        fs::remove(FProject + "/.gitattributes");
        // Days old, so that a backup with the date of its copy would show.
        for (const auto& entry : fs::recursive_directory_iterator(FProject))
            if (entry.is_regular_file())
                fs::last_write_time(entry.path(), FixtureTime);
        std::string words;
        for (const std::string& word : KnownWords)
            words += word + "\n";
        TWordListCounts counts;
        TempFolder::WriteFile(FDictionary / "TEST.DCT",
                              WriteWordGraph(NormaliseWordList(words, counts)));
        // No suggestions, so the replacement edit starts with the word in question.
        Settings("AutoSuggest=0\r\n", "Backup=1\r\n");
        host.ProjectName = Path("PROJECT1.DPR");
        host.CurrentFile = Path("MAIN.PAS");
        // The host forgets its project when it closes it, as a real one does.
        host.OnCall = [this](const THostCall& call) {
            if (call.Slot == 2)
                host.ProjectName = host.CurrentFile = "";
        };
        host.Install();
        ClearMessageBoxLog();
    }
    ~ProjectWalkTest() override { SyntaxList.reset(); }

    void Settings(const std::string& morvanel, const std::string& tyrsel) {
        FWindows.Write("Tyrsel.INI", "[Morvanel]\r\n" + morvanel + "[Tyrsel]\r\n" + tyrsel);
    }
    std::string Path(const std::string& name) const { return FProject + "/" + name; }
    std::string Read(const std::string& name) const { return TempFolder::Read(Path(name)); }

    // Shows the main dialog and has the user start the check with `button`, the whole project
    // or (`wholeProject` false) the current file only, and answer the questions; the steps
    // after them (boxes of the walk) are the caller's.
    void StartCheck(const std::string& button, bool wholeProject = true) {
        user.Do("use the test dictionary", [this, wholeProject] {
            IDESpeller->SpellDlg1->DictionaryPath = FDictionary.Path();
            IDESpeller->SpellDlg1->DictionaryName = "TEST.DCT";
            form.cbProject->SetChecked(wholeProject);
        });
        user.Click("MainForm", button);
    }
    void AddAnswers(const std::vector<TAnswer>& answers) {
        for (const TAnswer& answer : answers) {
            user.Do("note the word asked about", [this] {
                TAbsSpellDialog& dialog = *IDESpeller->SpellDlg1->Dialog();
                Asked.push_back(ExtractFileName(IDESpeller->Caption()) + ": " +
                                dialog.GetReplacement());
            });
            if (!answer.Typed.empty())
                user.Type(answer.Typed);
            user.Click("TTyrselDlg", answer.Button);
        }
    }
    void Run() {
        ASSERT_TRUE(user.Run([this] { form.ShowModal(); })) << user.Failure();
        EXPECT_EQ(user.StepsLeft(), 0u);
    }
    static std::vector<std::string> AskedOf(const std::vector<TAnswer>& answers) {
        std::vector<std::string> asked;
        for (const TAnswer& answer : answers)
            asked.push_back(answer.Asked);
        return asked;
    }
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const TMessageBoxRecord& record : MessageBoxLog())
            texts.push_back(record.Request.Text);
        return texts;
    }
    // Each file's backup holds the fixture's bytes with the fixture's date.
    void ExpectBackups(const std::vector<std::pair<std::string, std::string>>& backups) {
        for (const auto& [file, backup] : backups) {
            SCOPED_TRACE(backup);
            ASSERT_TRUE(fs::exists(Path(backup)));
            EXPECT_EQ(Read(backup), FixtureFile(file));
            EXPECT_EQ(fs::last_write_time(Path(backup)), FixtureTime);
        }
    }

private:
    TempFolder FRoot;
    TempFolder FDictionary;
    bool FRegistered = addintest::RegisterWindows();

protected:
    const std::string FProject =
        FRoot / "a folder whose name alone is longer than most project paths used to be";
    ScopedCurrentFolder FCurrent{(fs::create_directories(FProject), FProject)};
    const fs::file_time_type FixtureTime =
        std::chrono::time_point_cast<std::chrono::seconds>(fs::file_time_type::clock::now()) -
        std::chrono::hours(72);
    TFakeHost host;
    TMainForm form{nullptr};
    TScriptedUser user;
    std::vector<std::string> Asked;
};

} // namespace

TEST_F(ProjectWalkTest, StringsOfTheWholeProject) {
    StartCheck("btnCheckStrings");
    user.Do("look at the windows", [] {
        EXPECT_EQ(IDESpeller->BoundsRect(), Rect(232, 40, 232 + 400, 40 + 330));
        EXPECT_EQ(IDESpeller->SpellDlg1->Dialog()->BoundsRect(), Rect(4, 52, 4 + 197, 52 + 380));
        // The selection takes the string style.
        EXPECT_EQ(AttributeOf(skSelection).Style, AttributeOf(skString).Style);
    });
    const std::vector<TAnswer> answers = {
        Replace("PROJECT1.DPR: Adress", "Address"), Replace("MAIN.PAS: adress", "address"),
        Replace("CONSTS.INC: Helo", "Hello"),       Replace("MSGS.INC: fuond", "found"),
        Replace("MAIN.DFM: Adress", "Address"),     Replace("MAIN.DFM: Naem", "Name"),
    };
    AddAnswers(answers);
    user.Answer("No");
    const std::vector<TAnswer> tally = {
        Replace("TALLY.PAS: Totl", "Total"),
        Replace("TALLY.DFM: entires", "entries"),
        Replace("TALLY.DFM: Totl", "Total"),
    };
    AddAnswers(tally);
    user.Answer("Yes");
    const std::vector<TAnswer> about = {Press("ABOUT.PAS: Writen", "btnSkip")};
    AddAnswers(about);
    user.Answer("OK");
    Run();

    std::vector<std::string> expected = AskedOf(answers);
    for (const auto& part : {tally, about})
        for (const std::string& asked : AskedOf(part))
            expected.push_back(asked);
    EXPECT_EQ(Asked, expected) << "the project file's include file VERSION.INC is not checked";
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"MAIN.DFM already exists. Overwrite?",
                                                    "SUB\\TALLY.DFM already exists. Overwrite?",
                                                    "Tyrsel Checking Complete."}));

    // Only the corrected words changed; line ends, a missing final line break and the
    // end-of-file byte stay.
    EXPECT_EQ(Read("PROJECT1.DPR"),
              Replaced(FixtureFile("PROJECT1.DPR"), {{"'Adress Book'", "'Address Book'"}}));
    EXPECT_EQ(Read("MAIN.PAS"),
              Replaced(FixtureFile("MAIN.PAS"), {{"the adress book')", "the address book')"}}));
    EXPECT_EQ(Read("CONSTS.INC"), Replaced(FixtureFile("CONSTS.INC"), {{"Helo", "Hello"}}));
    EXPECT_EQ(Read("MSGS.INC"), Replaced(FixtureFile("MSGS.INC"), {{"fuond", "found"}}));
    EXPECT_EQ(Read("Sub/TALLY.PAS"), Replaced(FixtureFile("Sub/TALLY.PAS"), {{"Totl", "Total"}}));
    EXPECT_EQ(Read("ABOUT.PAS"), FixtureFile("ABOUT.PAS"));
    EXPECT_EQ(Read("VERSION.INC"), FixtureFile("VERSION.INC"));

    // The binary form the user would not overwrite is as it was; its corrected text is left.
    EXPECT_EQ(Read("MAIN.DFM"), FixtureFile("MAIN.DFM"));
    EXPECT_EQ(Read("MAIN.TXT"), Replaced(FormResourceToText(FixtureFile("MAIN.DFM")),
                                         {{"Adress", "Address"}, {"Naem", "Name"}}));
    // The form stored as text is written back as text.
    const std::string tallyForm =
        Replaced(FixtureFile("Sub/TALLY.DFM"), {{"entires", "entries"}, {"Totl", "Total"}});
    EXPECT_EQ(Read("Sub/TALLY.DFM"), tallyForm);
    EXPECT_EQ(Read("Sub/TALLY.TXT"), tallyForm);

    ExpectBackups({{"PROJECT1.DPR", "PROJECT1.~DP"},
                   {"MAIN.PAS", "MAIN.~PA"},
                   {"CONSTS.INC", "CONSTS.~IN"},
                   {"MSGS.INC", "MSGS.~IN"},
                   {"MAIN.DFM", "MAIN.~DF"},
                   {"Sub/TALLY.PAS", "Sub/TALLY.~PA"},
                   {"Sub/TALLY.DFM", "Sub/TALLY.~DF"},
                   {"ABOUT.PAS", "ABOUT.~PA"}});
    EXPECT_FALSE(fs::exists(Path("MAIN.~TX"))) << "a form is backed up as its .DFM";
    EXPECT_FALSE(fs::exists(Path("VERSION.~IN")));

    const std::string dpr = Path("PROJECT1.DPR"), unit = Path("MAIN.PAS");
    EXPECT_EQ(host.Calls, (std::vector<THostCall>{{18, ""},
                                                  {13, ""},
                                                  {5, ""},
                                                  {18, ""},
                                                  {13, ""},
                                                  {2, ""},
                                                  {7, unit},
                                                  {3, dpr},
                                                  {8, unit}}));
    EXPECT_GT(dpr.size(), 79u);
    EXPECT_EQ(IDESpeller, nullptr) << "the review window goes with the main dialog";
}
