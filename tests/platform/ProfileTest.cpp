/*
 * Tests reading and writing INI files, first through the profile functions and then through
 * TIniFile, and the choice of folder for them. A bare file name is looked up in the folder that
 * TYRSEL_WINDIR names, which the fixture points at a temporary one. Writing edits the text in
 * place, so comments, blank lines and spelling of names survive.
 */
#include "platform/Profile.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/WindowsDirectory.h"

#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

// Folder must stay declared before WindowsDir: members are initialised in that order, and
// WindowsDir takes its value from Folder.Path().
class ProfileTest : public ::testing::Test {
protected:
    TempFolder Folder;
    ScopedEnv WindowsDir{"TYRSEL_WINDIR", Folder.Path()};
};

TEST_F(ProfileTest, ReadsSectionsAndKeysIgnoringCase) {
    Folder.Write("Tyrsel.INI", "; settings\r\n[Morvanel]\r\nSuggestions = 7\r\n"
                               "AutoSuggest=1\r\n[Project]\r\nName=\"My App\"\r\n");
    EXPECT_EQ(GetPrivateProfileString("MORVANEL", "suggestions", "x", "Tyrsel.INI"), "7");
    // The quotes around the value in the file are stripped on reading.
    EXPECT_EQ(GetPrivateProfileString("project", "NAME", "x", "tyrsel.ini"), "My App");
    EXPECT_EQ(GetPrivateProfileString("Morvanel", "Missing", "dflt", "Tyrsel.INI"), "dflt");
    EXPECT_EQ(GetPrivateProfileString("Nowhere", "Name", "dflt", "Tyrsel.INI"), "dflt");
    EXPECT_EQ(GetPrivateProfileString("Morvanel", "Name", "dflt", "NoSuch.INI"), "dflt");
    EXPECT_EQ(GetPrivateProfileInt("Morvanel", "Suggestions", 3, "Tyrsel.INI"), 7);
    // "My App" does not start with a number, so the default 3 comes back.
    EXPECT_EQ(GetPrivateProfileInt("Project", "Name", 3, "Tyrsel.INI"), 3);
}

TEST_F(ProfileTest, WritingAKeyKeepsEveryOtherLine) {
    const std::string original = "; keep me\r\n[Tyrsel]\r\nBackup=0\r\nOther=x\r\n\r\n"
                                 "[Project]\r\nFile=a.dpr\r\n";
    std::string path = Folder.Write("Tyrsel.INI", original);

    // Both names match ignoring case, and the file keeps its own spelling, "Backup", with the new
    // value.
    EXPECT_TRUE(WritePrivateProfileString("tyrsel", "BACKUP", "1", "Tyrsel.INI"));
    EXPECT_EQ(TempFolder::Read(path), "; keep me\r\n[Tyrsel]\r\nBackup=1\r\nOther=x\r\n\r\n"
                                      "[Project]\r\nFile=a.dpr\r\n");

    // A new key goes after the last entry of its section, ahead of the blank line that separates
    // it from the next. A new section goes to the end of the file, after a blank line.
    EXPECT_TRUE(WritePrivateProfileString("Tyrsel", "SyntaxHi", "1", "Tyrsel.INI"));
    EXPECT_TRUE(WritePrivateProfileString("New", "Key", "v", "Tyrsel.INI"));
    EXPECT_EQ(TempFolder::Read(path), "; keep me\r\n[Tyrsel]\r\nBackup=1\r\nOther=x\r\n"
                                      "SyntaxHi=1\r\n\r\n[Project]\r\nFile=a.dpr\r\n\r\n"
                                      "[New]\r\nKey=v\r\n");
}

TEST_F(ProfileTest, FirstWriteCreatesTheFileAndItsFolder) {
    // A name with a folder in it is used as a path, and the missing folder "deeper" is made on the
    // way.
    std::string path = Folder / "deeper/Own.INI";
    EXPECT_TRUE(WritePrivateProfileString("S", "K", "V", path));
    EXPECT_EQ(TempFolder::Read(path), "[S]\r\nK=V\r\n");
}

TEST_F(ProfileTest, IniFileTypedValues) {
    TIniFile ini("Tyrsel.INI");
    ini.WriteBool("Tyrsel", "Backup", true);
    ini.WriteInteger("Morvanel", "Suggestions", -12);
    // A leading $ marks hexadecimal: 1 * 16 + 15 = 31.
    ini.WriteString("Morvanel", "Hex", "$1F");
    ini.WriteString("Morvanel", "Two", "2");
    EXPECT_EQ(ini.ReadString("Tyrsel", "Backup", ""), "1");
    EXPECT_TRUE(ini.ReadBool("Tyrsel", "Backup", false));
    EXPECT_TRUE(ini.ReadBool("Morvanel", "Two", false)) << "any non-zero integer is true";
    EXPECT_FALSE(ini.ReadBool("Tyrsel", "Missing", false));
    EXPECT_EQ(ini.ReadInteger("Morvanel", "Suggestions", 0), -12);
    EXPECT_EQ(ini.ReadInteger("Morvanel", "Hex", 0), 31);
    EXPECT_EQ(ini.ReadInteger("Tyrsel", "Backup", 5), 1);
}

TEST_F(ProfileTest, UnwritableFileIsReportedAndLeftAlone) {
    std::string path = Folder.Write("ro/Tyrsel.INI", "[A]\r\nB=1\r\n");
    // The outer folder stays open for another user to pass through, the inner one allows no new
    // files, and the file can be written by its owner alone. Permission bits do not stop root, so
    // the check runs unprivileged.
    chmod(Folder.Path().c_str(), 0755);
    chmod((Folder / "ro").c_str(), 0555);
    chmod(path.c_str(), 0644);
    EXPECT_UNPRIVILEGED([&] {
        TIniFile ini(path);
        try {
            // Getting past this write without an exception counts as a failure.
            ini.WriteString("A", "B", "2");
            return false;
        } catch (const EFCreateError&) {
        }
        return TempFolder::Read(path) == "[A]\r\nB=1\r\n";
    });
}

TEST(WindowsDirectory, SettingThenConfigFolder) {
    {
        ScopedEnv dir("TYRSEL_WINDIR", "/some/where/");
        // The setting is used as given, apart from the trailing slash. The fallbacks below add a
        // "tyrsel" folder of their own.
        EXPECT_EQ(GetWindowsDirectory(), "/some/where");
    }
    ScopedEnv noDir("TYRSEL_WINDIR", "");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(GetWindowsDirectory(), "/cfg/tyrsel");
    }
    ScopedEnv noConfig("XDG_CONFIG_HOME", "");
    ScopedEnv home("HOME", "/home/u");
    EXPECT_EQ(GetWindowsDirectory(), "/home/u/.config/tyrsel");
}
