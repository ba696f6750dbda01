// Whole checks of the fixture project (data/project) from the main dialog, headless, with a
// scripted user answering the spelling dialog and the questions of the walk, and a fake host.
//
// The project: PROJECT1.DPR names MAIN.PAS (a binary form, two include files), SUB\TALLY.PAS (a
// form stored as text with an accented word, no final line break) and ABOUT.PAS (an end-of-file
// byte); CONSTS.INC has LF line ends; PROJECT1.DSK places the windows. Its misspellings: Adress and
// adress, Helo, fuond, Naem, Totl, entires and Writen in strings; adress, greting, serch and
// entires in comments. The project lies below a folder with a long name, so its names are longer
// than the old platform's 79 characters.

#include "AddinTest.h"
#include "FakeHost.h"

#include "adapters/TyrselDlgComponent.h"
#include "addin/MainForm.h"
#include "dialogs/AbsSpellDialog.h"
#include "dialogs/EnterEdit.h"
#include "dialogs/TyrselDlg.h"
#include "dictionary/DictionaryManager.h"
#include "platform/CharCase.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/app/Screen.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/dfm/FormConversion.h"
#include "review/SyntaxKinds.h"
#include "review/SyntaxList.h"
#include "review/window/Highlight.h"
#include "review/window/IDESpeller.h"
#include "tests/support/Deadline.h"
#include "tools/dctbuild/WordGraphWriter.h"
#include "tools/dctbuild/WordList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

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
        WriteDictionary("TEST.DCT", {});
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
    ~ProjectWalkTest() override {
        SyntaxList.reset();
        HighlightAttributes = FAttributes;
    }

    // A dictionary beside the test one, of its words and `more`.
    void WriteDictionary(const std::string& name, const std::vector<std::string>& more) {
        std::string words;
        for (const auto& list : {KnownWords, more})
            for (const std::string& word : list)
                words += word + "\n";
        TWordListCounts counts;
        TempFolder::WriteFile(FDictionary / name, WriteWordGraph(NormaliseWordList(words, counts)));
    }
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
        asked.reserve(answers.size());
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
    void ExpectFileError(const std::string& message);
    // What the dictionary's folder holds besides the dictionary (where CUSTOM.DIC would go).
    std::vector<std::string> BesideTheDictionary() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(FDictionary.Path()))
            if (entry.path().filename() != "TEST.DCT")
                names.push_back(entry.path().filename().string());
        return names;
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
    const decltype(HighlightAttributes) FAttributes = HighlightAttributes;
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
    AttributeOf(skString).Style = fsBold;
    StartCheck("btnCheckStrings");
    user.Do("look at the windows", [] {
        EXPECT_EQ(IDESpeller->BoundsRect(), Rect(232, 40, 232 + 400, 40 + 330));
        EXPECT_EQ(IDESpeller->SpellDlg1->Dialog()->BoundsRect(), Rect(4, 52, 4 + 197, 52 + 380));
        // The selection takes the string style.
        EXPECT_EQ(AttributeOf(skSelection).Style, fsBold);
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
        Replace("TALLY.DFM: R\xE9sum\xE9", "R\xE9sum\xE9s"),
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
    // Accented letters are read and written in the form's own code page.
    const std::string tallyForm =
        Replaced(FixtureFile("Sub/TALLY.DFM"),
                 {{"entires", "entries"}, {"R\xE9sum\xE9 ", "R\xE9sum\xE9s "}, {"Totl", "Total"}});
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
    EXPECT_EQ(BesideTheDictionary(), std::vector<std::string>{})
        << "no word was added, so no user dictionary is written";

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

namespace {

// The bytes of a short string of a binary form.
std::string ShortBytes(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

// A binary form file with its strings changed and the stream's size in its resource header
// made to fit (MAIN.DFM's header: FF 0A 00, "TMAINFORM", 0, the flags, then the size).
std::string WithStrings(std::string form,
                        std::initializer_list<std::pair<std::string, std::string>> changes) {
    std::uint32_t size = 0;
    constexpr std::size_t sizeAt = 15;
    for (int i = 3; i >= 0; --i)
        size = size << 8 | static_cast<unsigned char>(form[sizeAt + i]);
    for (const auto& [from, to] : changes) {
        form = Replaced(form, {{ShortBytes(from), ShortBytes(to)}});
        size += static_cast<std::uint32_t>(to.size() - from.size());
    }
    for (int i = 0; i < 4; ++i)
        form[sizeAt + i] = static_cast<char>(size >> (8 * i));
    return form;
}

} // namespace

TEST_F(ProjectWalkTest, StringsOfAFormShownInTheHost) {
    // The form is written back without a question; no backups.
    Settings("AutoSuggest=0\r\n", "Backup=0\r\nOverWrite=1\r\n");
    host.CurrentFile = Path("MAIN.DFM");
    StartCheck("btnCheckStrings", false);
    const std::vector<TAnswer> answers = {
        Press("MAIN.PAS: adress", "btnSkip"), Press("CONSTS.INC: Helo", "btnSkip"),
        Press("MSGS.INC: fuond", "btnSkip"),  Replace("MAIN.DFM: Adress", "Address"),
        Replace("MAIN.DFM: Naem", "Name"),
    };
    AddAnswers(answers);
    user.Answer("OK");
    Run();

    EXPECT_EQ(Asked, AskedOf(answers)) << "its unit, the unit's include files, then the form";
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Tyrsel Checking Complete."}));
    // Only the two strings changed; the other values keep the encodings they had.
    EXPECT_EQ(Read("MAIN.DFM"), WithStrings(FixtureFile("MAIN.DFM"),
                                            {{"Adress Book", "Address Book"}, {"Naem:", "Name:"}}));
    EXPECT_EQ(Read("MAIN.PAS"), FixtureFile("MAIN.PAS"));
    for (const char* backup : {"MAIN.~PA", "MAIN.~DF", "CONSTS.~IN"})
        EXPECT_FALSE(fs::exists(Path(backup))) << backup;
    // The host opens the form's unit again, not the form.
    ASSERT_GE(host.Calls.size(), 2u);
    EXPECT_EQ(host.Calls[host.Calls.size() - 2], (THostCall{3, Path("PROJECT1.DPR")}));
    EXPECT_EQ(host.Calls.back(), (THostCall{8, Path("MAIN.PAS")}));
}

TEST_F(ProjectWalkTest, CommentsOfTheCurrentFile) {
    StartCheck("btnCheckComments", false);
    user.Do("look at the selection",
            [] { EXPECT_EQ(AttributeOf(skSelection).Style, AttributeOf(skComment).Style); });
    ASSERT_NE(AttributeOf(skSelection).Style, AttributeOf(skComment).Style);
    // Compiler directives are comments too: their words are skipped everywhere.
    const std::vector<TAnswer> answers = {
        Replace("MAIN.PAS: adress", "address"), Press("MAIN.PAS: CONSTS", "btnSkipAll"),
        Press("MAIN.PAS: INC", "btnSkipAll"),   Press("MAIN.PAS: DFM", "btnSkipAll"),
        Press("MAIN.PAS: MSGS", "btnSkipAll"),  Replace("CONSTS.INC: greting", "greeting"),
        Replace("MSGS.INC: serch", "search"),
    };
    AddAnswers(answers);
    user.Answer("OK");
    Run();

    EXPECT_EQ(Asked, AskedOf(answers)) << "the unit and its include files; no form";
    EXPECT_EQ(Read("MAIN.PAS"),
              Replaced(FixtureFile("MAIN.PAS"),
                       {{"{ The main form of the adress", "{ The main form of the address"}}));
    EXPECT_EQ(Read("CONSTS.INC"), Replaced(FixtureFile("CONSTS.INC"), {{"greting", "greeting"}}));
    EXPECT_EQ(Read("MSGS.INC"), Replaced(FixtureFile("MSGS.INC"), {{"serch", "search"}}));
    EXPECT_FALSE(fs::exists(Path("MAIN.TXT")));
    EXPECT_FALSE(fs::exists(Path("MAIN.~DF")));
    EXPECT_EQ(Read("PROJECT1.DPR"), FixtureFile("PROJECT1.DPR"));
}

TEST_F(ProjectWalkTest, CancelInTheSecondFileEndsTheWalk) {
    // No suggestions at all: the component says so when the review window is shown, and lists
    // one.
    Settings("AutoSuggest=0\r\nSuggestions=0\r\n", "Backup=1\r\n");
    StartCheck("btnCheckStrings");
    user.Answer("OK");
    AddAnswers({Replace("PROJECT1.DPR: Adress", "Address"), Press("MAIN.PAS: adress", "btnClose")});
    Run();

    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Invlid number of suggestions."}))
        << "no completion message";
    EXPECT_EQ(Read("PROJECT1.DPR"),
              Replaced(FixtureFile("PROJECT1.DPR"), {{"'Adress Book'", "'Address Book'"}}))
        << "a file checked before stays saved";
    EXPECT_EQ(Read("MAIN.PAS"), FixtureFile("MAIN.PAS"));
    EXPECT_TRUE(fs::exists(Path("MAIN.~PA")));
    EXPECT_FALSE(fs::exists(Path("CONSTS.~IN"))) << "no file after the cancelled one";
    EXPECT_EQ(host.Calls.back(), (THostCall{8, Path("MAIN.PAS")})) << "the host reopens";
}

TEST_F(ProjectWalkTest, TheCheckUsesTheDictionaryOfTheLanguageChosen) {
    // The German dictionary knows the first word the English one asks about.
    WriteDictionary("GERMAN.DCT", {"adress"});
    Settings("AutoSuggest=0\r\nLanguage=de\r\n", "Backup=0\r\n");
    StartCheck("btnCheckStrings");
    std::string opened;
    user.Do("note the dictionary open", [&] { opened = IDESpeller->SpellDlg1->DictionaryName; });
    AddAnswers({Press("CONSTS.INC: Helo", "btnClose")});
    Run();
    EXPECT_EQ(opened, "GERMAN.DCT");
    EXPECT_EQ(Asked, std::vector<std::string>{"CONSTS.INC: Helo"});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

TEST_F(ProjectWalkTest, ClosingTheReviewWindowWhileAFileLoadsEndsTheWalk) {
    StartCheck("btnCheckStrings");
    AddAnswers({Replace("PROJECT1.DPR: Adress", "Address")});
    user.When("the review window shows MAIN.PAS",
              [] {
                  return IDESpeller && IDESpeller->Visible() &&
                         ExtractFileName(IDESpeller->Caption()) == "MAIN.PAS";
              })
        .Close("IDESpeller");
    Run();

    EXPECT_EQ(Asked, (std::vector<std::string>{"PROJECT1.DPR: Adress"})) << "nothing asked after";
    EXPECT_TRUE(BoxTexts().empty()) << "no completion message";
    EXPECT_EQ(Read("MAIN.PAS"), FixtureFile("MAIN.PAS"));
    EXPECT_FALSE(fs::exists(Path("CONSTS.~IN"))) << "no file after the one being loaded";
}

TEST_F(ProjectWalkTest, AMissingUnitIsSkippedOrAnotherPicked) {
    fs::remove(Path("Sub/TALLY.PAS"));
    fs::rename(Path("ABOUT.PAS"), Path("ABOUT1.PAS"));
    StartCheck("btnCheckStrings");
    AddAnswers({Press("PROJECT1.DPR: Adress", "btnSkip"), Press("MAIN.PAS: adress", "btnSkip"),
                Press("CONSTS.INC: Helo", "btnSkip"), Press("MSGS.INC: fuond", "btnSkip"),
                Press("MAIN.DFM: Adress", "btnSkipAll"), Press("MAIN.DFM: Naem", "btnSkip")});
    user.Answer("Yes");
    // The skipped unit's form is there, and is checked.
    AddAnswers({Press("TALLY.DFM: entires", "btnSkip"), Press("TALLY.DFM: R\xE9sum\xE9", "btnSkip"),
                Press("TALLY.DFM: Totl", "btnSkip")});
    user.Answer("No").Select("OpenDialog", "lstFiles", "ABOUT1.PAS").Click("OpenDialog", "btnOK");
    AddAnswers({Replace("ABOUT1.PAS: Writen", "Written")});
    user.Answer("OK");
    Run();

    // A unit the project names without a folder, found nowhere, is looked for in the project's.
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"SUB\\TALLY.PAS not found... Ignore file?",
                                        Path("ABOUT.PAS") + " not found... Ignore file?",
                                        "Tyrsel Checking Complete."}));
    EXPECT_EQ(Read("ABOUT1.PAS"), Replaced(FixtureFile("ABOUT.PAS"), {{"Writen", "Written"}}));
    EXPECT_EQ(Read("ABOUT1.~PA"), FixtureFile("ABOUT.PAS"));
}

// A unit that is no file to read: the walk neither waits on it nor reads it for ever, but asks,
// as for a missing unit, and goes on with the rest.
struct TUnreadableUnit {
    const char* Name;
    std::function<void(const std::string& path)> Make;
    // The name the box gives: the project file's text, or the unit in the project's folder
    // when no file has that name (as for a missing unit).
    bool InProjectFolder;
    const char* Question;
};

class UnreadableUnitTest : public ProjectWalkTest,
                           public testing::WithParamInterface<TUnreadableUnit> {
protected:
    ~UnreadableUnitTest() override { SetMaxFileSize(DefaultMaxFileSize); }
};

TEST_P(UnreadableUnitTest, IsAskedAboutAsAMissingOneAndTheOthersAreChecked) {
    const TDeadline deadline(30);
    const TUnreadableUnit& unit = GetParam();
    fs::remove(Path("ABOUT.PAS"));
    unit.Make(Path("ABOUT.PAS"));
    Settings("AutoSuggest=0\r\n", "Backup=1\r\nMaxFileSize=1K\r\n");
    StartCheck("btnCheckStrings");
    const std::vector<TAnswer> others = {
        Press("PROJECT1.DPR: Adress", "btnSkip"),    Press("MAIN.PAS: adress", "btnSkip"),
        Press("CONSTS.INC: Helo", "btnSkip"),        Press("MSGS.INC: fuond", "btnSkip"),
        Press("MAIN.DFM: Adress", "btnSkipAll"),     Press("MAIN.DFM: Naem", "btnSkip"),
        Press("TALLY.PAS: Totl", "btnSkip"),         Press("TALLY.DFM: entires", "btnSkip"),
        Press("TALLY.DFM: R\xE9sum\xE9", "btnSkip"), Press("TALLY.DFM: Totl", "btnSkip")};
    AddAnswers(others);
    user.Answer("Yes").Answer("OK");
    Run();
    EXPECT_EQ(Asked, AskedOf(others));
    EXPECT_EQ(
        BoxTexts(),
        (std::vector<std::string>{
            (unit.InProjectFolder ? Path("ABOUT.PAS") : std::string("ABOUT.PAS")) + unit.Question,
            "Tyrsel Checking Complete."}));
    EXPECT_FALSE(fs::exists(Path("ABOUT.~PA"))) << "no backup of what was not read";
}

INSTANTIATE_TEST_SUITE_P(
    SpecialFiles, UnreadableUnitTest,
    testing::Values(
        TUnreadableUnit{"NamedPipe",
                        [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
                        false, " not found... Ignore file?"},
        TUnreadableUnit{"LinkToDevZero",
                        [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
                        false, " not found... Ignore file?"},
        TUnreadableUnit{"Folder", [](const std::string& path) { fs::create_directory(path); }, true,
                        " not found... Ignore file?"},
        TUnreadableUnit{"OverTheSizeLimit",
                        [](const std::string& path) {
                            TempFolder::WriteFile(path, "unit About;\r\n{" +
                                                            std::string(2000, ' ') + "}\r\nend.");
                        },
                        false, " is larger than the limit of 1 KiB... Ignore file?"}),
    [](const testing::TestParamInfo<TUnreadableUnit>& unit) { return unit.param.Name; });

TEST_F(ProjectWalkTest, NoCurrentFileGoesToTheFileDialog) {
    host.CurrentFile = "";
    StartCheck("btnCheckStrings", false);
    user.Do("look at the dialog",
            [] {
                EXPECT_EQ(Screen->ActiveForm()->Name(), "OpenDialog");
                auto* name =
                    static_cast<TEdit*>(Screen->ActiveForm()->FindComponent("edtFileName"));
                EXPECT_EQ(name->Text(), "*.pas");
            })
        .Click("OpenDialog", "btnCancel")
        .Answer("OK");
    Run();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Tyrsel Checking Complete."}));
    EXPECT_EQ(host.Calls.back(), (THostCall{3, Path("PROJECT1.DPR")})) << "no file to reopen";
}

TEST_F(ProjectWalkTest, NoOpenProjectClosesTheDialogAndLeavesTheHost) {
    host.ProjectName = "";
    TModalResult result = mrNone;
    user.Click("MainForm", "btnCheckStrings").Answer("OK");
    ASSERT_TRUE(user.Run([&] { result = form.ShowModal(); })) << user.Failure();
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Project must by open for spell checking"}));
    EXPECT_EQ(host.Slots(), (std::vector<int>{18, 13}));
}

// A file error ends the walk at once: the application reports it, the file is not changed and
// the host keeps the project closed.
void ProjectWalkTest::ExpectFileError(const std::string& message) {
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    const TMessageBoxRequest& box = MessageBoxLog()[0].Request;
    EXPECT_EQ(box.Type, mtError);
    EXPECT_EQ(box.Text.rfind(message, 0), 0u) << box.Text;
    EXPECT_EQ(host.Calls.back().Slot, 7) << "not reopened";
    EXPECT_EQ(Read("MAIN.PAS"), FixtureFile("MAIN.PAS"));
    EXPECT_EQ(IDESpeller, nullptr);
}

TEST_F(ProjectWalkTest, ABackupThatCannotBeWrittenEndsTheWalkBeforeTheFileChanges) {
    fs::create_directory(Path("MAIN.~PA"));
    StartCheck("btnCheckStrings", false);
    user.Answer("OK");
    Run();
    EXPECT_TRUE(Asked.empty());
    ExpectFileError("Cannot create file " + Path("MAIN.~PA"));
}

TEST_F(ProjectWalkTest, AFormThatDoesNotConvertEndsTheWalk) {
    TempFolder::WriteFile(Path("MAIN.TXT"), "an older text form");
    TempFolder::WriteFile(Path("MAIN.DFM"), "junk");
    StartCheck("btnCheckStrings", false);
    AddAnswers({Press("MAIN.PAS: adress", "btnSkip"), Press("CONSTS.INC: Helo", "btnSkip"),
                Press("MSGS.INC: fuond", "btnSkip")});
    user.Answer("OK");
    Run();
    ExpectFileError(Path("MAIN.DFM"));
    EXPECT_EQ(Read("MAIN.DFM"), "junk");
    EXPECT_EQ(Read("MAIN.TXT"), "an older text form") << "never checked as the form's text";
}

TEST_F(ProjectWalkTest, AFormPickedInLowerCaseIsCheckedAsAForm) {
    fs::remove(Path("ABOUT.PAS"));
    fs::copy_file(Path("MAIN.DFM"), Path("about.dfm"));
    host.CurrentFile = Path("ABOUT.PAS");
    StartCheck("btnCheckStrings", false);
    user.Answer("No")
        .Do("type the form's name",
            [] {
                auto* name =
                    static_cast<TEdit*>(Screen->ActiveForm()->FindComponent("edtFileName"));
                name->SetText("about.dfm");
            })
        .Click("OpenDialog", "btnOK");
    // Picked for the missing unit, then again as the form of ABOUT.PAS.
    const std::vector<TAnswer> answers = {
        Press("ABOUT.DFM: Adress", "btnSkip"), Press("ABOUT.DFM: Naem", "btnSkip"),
        Press("ABOUT.DFM: Adress", "btnSkip"), Press("ABOUT.DFM: Naem", "btnSkip")};
    AddAnswers(answers);
    user.Answer("OK");
    Run();
    EXPECT_EQ(Asked, AskedOf(answers));
    EXPECT_TRUE(fs::exists(Path("about.TXT")));
    EXPECT_EQ(Read("about.dfm"), FixtureFile("MAIN.DFM"));
}

TEST_F(ProjectWalkTest, AWordOfALongStringIsAskedWholeAndItsSuggestionWrittenWhole) {
    // The form's caption is longer than a chunk of its text form, and the 64th character falls
    // inside its misspelled word.
    const std::string caption =
        "Your friends and family: the names of the team who wrote the Adress book entries";
    ASSERT_LT(caption.find("Adress"), 64u);
    ASSERT_GT(caption.find("Adress") + 6, 64u);
    TempFolder::WriteFile(Path("MAIN.DFM"),
                          WithStrings(FixtureFile("MAIN.DFM"), {{"Adress Book", caption}}));
    Settings("AutoSuggest=1\r\n", "Backup=0\r\nOverWrite=1\r\n");
    host.CurrentFile = Path("MAIN.DFM");
    StartCheck("btnCheckStrings", false);
    // The unit's words and the form's label are skipped; the caption's word is replaced by the
    // suggestion the dialog offers.
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"MAIN.PAS: adress", "btnSkip"},
        {"CONSTS.INC: Helo", "btnSkip"},
        {"MSGS.INC: fuond", "btnSkip"},
        {"MAIN.DFM: Adress", "btnReplace"},
        {"MAIN.DFM: Naem", "btnSkip"}};
    std::vector<std::string> suggested;
    for (const auto& [asked, button] : answers) {
        user.Do("note the word and the suggestion", [&] {
            auto& dialog = dynamic_cast<TTyrselDlg&>(*IDESpeller->SpellDlg1->Dialog());
            Asked.push_back(ExtractFileName(IDESpeller->Caption()) + ": " +
                            dialog.edtCurWord->Text());
            suggested.push_back(dialog.GetReplacement());
        });
        user.Click("TTyrselDlg", button);
    }
    user.Answer("OK");
    Run();

    std::vector<std::string> expected;
    expected.reserve(answers.size());
    for (const auto& answer : answers)
        expected.push_back(answer.first);
    EXPECT_EQ(Asked, expected);
    ASSERT_EQ(suggested.size(), answers.size());
    EXPECT_EQ(suggested[3], "Address");
    std::string corrected = caption;
    corrected.replace(caption.find("Adress"), 6, "Address");
    EXPECT_EQ(Read("MAIN.DFM"), WithStrings(FixtureFile("MAIN.DFM"), {{"Adress Book", corrected}}));
}
