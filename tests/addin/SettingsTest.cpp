/*
 * Checks how the add-in's settings travel between their global variables and Tyrsel.INI. A test
 * sets the globals or writes the INI text, calls LoadSettings or SaveSettings, then compares the
 * globals or the bytes of the file. The globals outlive a call, so a test that expects a load to
 * change them first gives them other values. The last tests cover the names that come from a host
 * and the languages that are read by code or by name.
 */
#include "AddinTest.h"
#include "FakeHost.h"

#include <gtest/gtest.h>

namespace {

// Tyrsel.INI lives in a Windows directory of the test's own; the settings are put back after.
using SettingsTest = addintest::TSettingsTest;

// Filled by position in braces, so the order of the fields matters: two neighbouring bools swapped
// would still compile.
struct TExpected {
    bool AutoSuggest, ShowGlyphs;
    int Suggestions;
    bool NearMisses;
    std::string LanguageCode;
    bool OverWrite, Backup, SyntaxHi;
};

void ExpectSettings(const TExpected& expected) {
    EXPECT_EQ(AutoSuggest, expected.AutoSuggest);
    EXPECT_EQ(ShowGlyphs, expected.ShowGlyphs);
    EXPECT_EQ(Suggestions, expected.Suggestions);
    EXPECT_EQ(NearMisses, expected.NearMisses);
    EXPECT_EQ(LanguageCode, expected.LanguageCode);
    EXPECT_EQ(OverWrite, expected.OverWrite);
    EXPECT_EQ(Backup, expected.Backup);
    EXPECT_EQ(SyntaxHi, expected.SyntaxHi);
}

void SetSettings(const TExpected& values) {
    AutoSuggest = values.AutoSuggest;
    ShowGlyphs = values.ShowGlyphs;
    // The global is narrower than the int of the struct, so a value must fit in 16 bits; the
    // largest used here is 25.
    Suggestions = static_cast<std::int16_t>(values.Suggestions);
    NearMisses = values.NearMisses;
    LanguageCode = values.LanguageCode;
    OverWrite = values.OverWrite;
    Backup = values.Backup;
    SyntaxHi = values.SyntaxHi;
}

const TExpected Defaults{true, true, 10, true, "en", false, true, true};

} // namespace

TEST_F(SettingsTest, AMissingFileGivesTheDefaults) {
    // Every value differs from Defaults, so a setting that LoadSettings left untouched would show.
    SetSettings({false, false, 3, false, "sv", true, false, false});
    LoadSettings();
    ExpectSettings(Defaults);
}

TEST_F(SettingsTest, ValuesAreReadAsIntegers) {
    // ShowGlyphs=5 and OverWrite=-1 must both come out true, and Backup=yes falls back to its
    // default, which is true as well.
    FWindows.Write("Tyrsel.INI", "[Morvanel]\r\nAutoSuggest=0\r\nShowGlyphs=5\r\nSuggestions=25\r\n"
                                 "[Tyrsel]\r\nOverWrite=-1\r\nBackup=yes\r\n");
    LoadSettings();
    // Any integer but 0 is true; a value that is no number, and a missing key, the default.
    ExpectSettings({false, true, 25, true, "en", true, true, true});

    FWindows.Write("Tyrsel.INI", "[Morvanel]\r\nNearMisses=0\r\n");
    LoadSettings();
    EXPECT_FALSE(NearMisses) << "the fixed ranking chosen";
}

TEST_F(SettingsTest, SavingCreatesEveryKeyInOrder) {
    SetSettings({false, true, 0, false, "pt-BR", true, false, true});
    std::string project = "C:\\P\\PROJECT1.DPR", current = "C:\\P\\UNIT1.PAS";
    SaveSettings(project, current);
    // The whole text is compared, which pins the order of sections and keys, the 0 and 1 for
    // bools, and the blank line between sections but not after the last.
    EXPECT_EQ(TempFolder::Read(IniPath()),
              "[Morvanel]\r\nAutoSuggest=0\r\nShowGlyphs=1\r\nSuggestions=0\r\nNearMisses=0\r\n"
              "Language=pt-BR\r\n\r\n"
              "[Tyrsel]\r\nOverWrite=1\r\nBackup=0\r\nSyntaxHi=1\r\n\r\n"
              "[Project]\r\nProjectFile=C:\\P\\PROJECT1.DPR\r\nCurrentFile=C:\\P\\UNIT1.PAS\r\n");
    // Without a host the main dialog's names are written as they are.
    EXPECT_EQ(project, "C:\\P\\PROJECT1.DPR");
    EXPECT_EQ(current, "C:\\P\\UNIT1.PAS");

    // The globals are moved away from the saved values, so that Suggestions, for one, can only
    // return from 10 to 0 through the file.
    SetSettings(Defaults);
    LoadSettings();
    ExpectSettings({false, true, 0, false, "pt-BR", true, false, true});
}

TEST_F(SettingsTest, SavingKeepsTheOtherLinesOfTheFile) {
    // Backup is already there and must change in its place; OverWrite and SyntaxHi must join the
    // end of their section, before its blank line; the two absent sections go after [Other].
    FWindows.Write("Tyrsel.INI", "; kept\r\n[Tyrsel]\r\nBackup=1\r\nColour=blue\r\n\r\n"
                                 "[Other]\r\nKey=value\r\n");
    SetSettings({true, true, 12, true, "de", false, false, false});
    std::string project, current;
    SaveSettings(project, current);
    EXPECT_EQ(TempFolder::Read(IniPath()),
              "; kept\r\n[Tyrsel]\r\nBackup=0\r\nColour=blue\r\nOverWrite=0\r\nSyntaxHi=0\r\n\r\n"
              "[Other]\r\nKey=value\r\n\r\n"
              "[Morvanel]\r\nAutoSuggest=1\r\nShowGlyphs=1\r\nSuggestions=12\r\nNearMisses=1\r\n"
              "Language=de\r\n\r\n"
              "[Project]\r\nProjectFile=\r\nCurrentFile=\r\n");
}

TEST_F(SettingsTest, SavingTakesTheNamesFromTheHostFirst) {
    TFakeHost host;
    host.ProjectName = "C:\\NEW\\PROJECT2.DPR";
    host.CurrentFile = "C:\\NEW\\UNIT9.PAS";
    host.Install();
    std::string project = "C:\\OLD\\PROJECT1.DPR", current = "C:\\OLD\\UNIT1.PAS";
    SaveSettings(project, current);
    // The list is compared whole, so slot 18 must come before slot 13 and no other may be
    // recorded.
    EXPECT_EQ(host.Slots(), (std::vector<int>{18, 13}));
    // Both strings are passed to be changed: the caller's old names give way to the host's.
    EXPECT_EQ(project, "C:\\NEW\\PROJECT2.DPR");
    EXPECT_EQ(current, "C:\\NEW\\UNIT9.PAS");
    const std::string text = TempFolder::Read(IniPath());
    EXPECT_NE(text.find("ProjectFile=C:\\NEW\\PROJECT2.DPR\r\nCurrentFile=C:\\NEW\\UNIT9.PAS\r\n"),
              std::string::npos)
        << text;
}

TEST_F(SettingsTest, TheLanguageIsReadByCodeAndAnUnknownOneIsKeptButCheckedInEnglish) {
    struct TCase {
        const char* stored;
        TLanguages checked;
    };
    // Case and the separator do not matter, as PT_br shows, and a language's full name serves as
    // well as its code.
    const TCase cases[] = {
        {"de", lgGerman},     {"PT_br", lgBrazilian}, {"Swedish", lgSwedish},
        {"en-GB", lgBritish}, {"tlh", lgEnglish},     {"", lgEnglish},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.stored);
        FWindows.Write("Tyrsel.INI", std::string("[Morvanel]\r\nLanguage=") + c.stored + "\r\n");
        LoadSettings();
        EXPECT_EQ(LanguageCode, c.stored);
        EXPECT_EQ(CheckLanguage(), c.checked);
        std::string project, current;
        SaveSettings(project, current);
        // The line break on each side makes the match a whole line, so a code with something added
        // to it would fail.
        EXPECT_NE(
            TempFolder::Read(IniPath()).find(std::string("\r\nLanguage=") + c.stored + "\r\n"),
            std::string::npos)
            << "written back as it was read";
    }
}
