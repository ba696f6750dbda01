/*
 * Drives TDictionary, the manager that decides whether a word is known, against real files in a
 * scratch folder. Each test starts from a fresh copy of the small dictionary, and those that
 * change or damage files do so only in that folder. A word's verdict comes from the exclusion
 * list, the user words and the open dictionary files, and the tests change these one after another
 * to see which wins. Only one manager may exist at a time, tracked by the flag
 * DictionaryInstanceExists, so each test makes its own as a local that is gone before the next
 * test begins.
 */
#include "dictionary/Dictionary.h"

#include "DictionaryTestFiles.h"
#include "dictionary/DictionaryErrors.h"
#include "platform/MessageBoxes.h"

#include <gtest/gtest.h>

using namespace dicttest;

namespace {

// A scratch folder holding a copy of the small test dictionary.
class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::copy_file(TestDCT("small"), Folder / "SMALL.DCT"); }
    TempFolder Folder;
};

TEST_F(DictionaryTest, ASecondManagerIsRefusedAndTheFirstStays) {
    // The log outlives a single test, so it is emptied first; otherwise the count of exactly one
    // box below could include older ones.
    ClearMessageBoxLog();
    {
        // The inner scope ends the first manager's life before the flag is checked again below.
        TDictionary first;
        ASSERT_TRUE(first.OpenDictionary(Folder / "SMALL.DCT"));
        try {
            TDictionary second;
            FAIL() << "a second manager was created";
        } catch (const TEDictionaryInUse& e) {
            EXPECT_EQ(e.Message(), "Multiple Dictionaries not supported.");
        }
        ASSERT_EQ(MessageBoxLog().size(), 1u);
        const TMessageBoxRequest& box = MessageBoxLog()[0].Request;
        EXPECT_EQ(box.Type, mtError);
        EXPECT_EQ(box.Text,
                  "Programmer Error. Only one dictionary\robject can be initialized at once.");
        EXPECT_EQ(box.Buttons, TMsgDlgButtons{mbOK});
        // The second constructor threw, so its destructor never ran. The flag must still be set on
        // behalf of the first manager, which goes on answering.
        EXPECT_TRUE(DictionaryInstanceExists);
        EXPECT_TRUE(first.IsKnownWord("cat"));
    }
    EXPECT_FALSE(DictionaryInstanceExists);
    TDictionary again; // the flag was cleared, so a new manager may start
    EXPECT_TRUE(DictionaryInstanceExists);
}

TEST_F(DictionaryTest, OpenDictionaryByNamePart) {
    std::filesystem::create_directory(Folder / "other");
    std::filesystem::copy_file(TestDCT("small"), Folder / "other/small.dct");
    TDictionary dictionary;
    // A file that is not there gives false, not an exception, and adds nothing to Files.
    EXPECT_FALSE(dictionary.OpenDictionary(Folder / "MISSING.DCT"));
    EXPECT_EQ(dictionary.Files.Count, 0);
    EXPECT_TRUE(dictionary.OpenDictionary(Folder / "SMALL.DCT"));
    EXPECT_TRUE(dictionary.IsDictionaryOpen("C:\\ELSEWHERE\\Small.Dct"));
    // The path differs but the name part equals that of the open SMALL.DCT, ignoring case. The
    // call succeeds without opening anything: Files still holds one entry, with the first path.
    EXPECT_TRUE(dictionary.OpenDictionary(Folder / "other/small.dct"));
    EXPECT_EQ(dictionary.Files.Count, 1);
    EXPECT_EQ(static_cast<TDCTFile*>(dictionary.Files.Head)->FileName, Folder / "SMALL.DCT");
}

TEST_F(DictionaryTest, ACorruptDictionaryRaisesAndLeavesNoOpenFile) {
    std::string bytes = TempFolder::Read(Folder / "SMALL.DCT");
    // XOR flips one bit, so the byte is sure to differ from the right one whatever its value.
    bytes[DCTSignatureOffset + 49] ^= 0x20;
    TempFolder::WriteFile(Folder / "BAD.DCT", bytes);
    TDictionary dictionary;
    try {
        dictionary.OpenDictionary(Folder / "BAD.DCT");
        FAIL() << "opened a file with a wrong signature";
    } catch (const TEDictionaryCorrupt& e) {
        EXPECT_EQ(e.Message(), "Dictionary Corrupt.");
    }
    EXPECT_EQ(dictionary.Files.Count, 0);
    EXPECT_FALSE(dictionary.IsDictionaryOpen("BAD.DCT"));
}

TEST_F(DictionaryTest, IsKnownWordFoldsAsciiCaseAndDropsApostropheS) {
    const std::string fifty = "thisisawordofexactlyfiftycharacterslongyesfiftyabc";
    const struct {
        std::string word;
        bool known;
    } cases[] = {
        {"cat", true},
        {"CAT", true},
        {"Cat's", true},
        {"CATS'S", true},
        {"ca", false}, // only a prefix of cat
        {"catal", false},
        {"", false},
        {"'s", false},
        {"CAF\x82", true},  // é stored as is
        {"CAF\x90", false}, // É is no é: accents are not folded
        {"\x90"
         "CLAIR",
         true}, // ...and É matches only É
        {"it's", true},
        {fifty + "xyz", true}, // cut to its first 50 characters
        {fifty.substr(0, 49) + "'s", false},
        {"dogs", false},
    };
    TDictionary dictionary;
    ASSERT_TRUE(dictionary.OpenDictionary(Folder / "SMALL.DCT"));
    for (const auto& c : cases)
        EXPECT_EQ(dictionary.IsKnownWord(c.word), c.known) << c.word;
}

TEST_F(DictionaryTest, TheExclusionListBeatsUserWordsAndDictionaries) {
    TempFolder::WriteFile(Folder / "EXCLUDE.TXT", "CAT\r\nzebra\r\n");
    TDictionary dictionary;
    ASSERT_TRUE(dictionary.OpenDictionary(Folder / "SMALL.DCT"));
    // False because USER.DIC does not exist yet; words can be added all the same.
    ASSERT_TRUE(dictionary.OpenUserDictionary(Folder / "USER.DIC") == false);
    EXPECT_TRUE(dictionary.AddWord("Zebra"));
    EXPECT_TRUE(dictionary.IsKnownWord("zebra"));
    ASSERT_TRUE(dictionary.LoadExclusionList(Folder / "EXCLUDE.TXT"));
    // Zebra is still among the user words, yet the exclusion loaded afterwards overrides it. CAT
    // in the list also rules out Cat and cat's, but not cats, which is a word of its own.
    EXPECT_FALSE(dictionary.IsKnownWord("zebra"));
    EXPECT_FALSE(dictionary.IsKnownWord("Cat"));
    EXPECT_FALSE(dictionary.IsKnownWord("cat's"));
    EXPECT_TRUE(dictionary.IsKnownWord("cats"));
    // An excluded word can still be added, and stays unknown.
    EXPECT_TRUE(dictionary.AddWord("cat"));
    EXPECT_FALSE(dictionary.IsKnownWord("cat"));
}

TEST_F(DictionaryTest, CloseSavesAndClosesFilesButKeepsTheLists) {
    TDictionary dictionary;
    ASSERT_TRUE(dictionary.OpenDictionary(Folder / "SMALL.DCT"));
    // The result is not checked: the file does not exist yet, and Close creates it when it saves
    // the added word.
    dictionary.OpenUserDictionary(Folder / "USER.DIC");
    ASSERT_TRUE(dictionary.AddWord("Quokka"));
    dictionary.Close();
    EXPECT_EQ(dictionary.Files.Count, 0);
    EXPECT_FALSE(dictionary.Modified);
    // The word was added as Quokka and is written in lower case, with a CR LF line end.
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"), "quokka\r\n");
    // Quokka is found in the user words still in memory, while cat was known only through the file
    // that is now closed.
    EXPECT_TRUE(dictionary.IsKnownWord("quokka"));
    EXPECT_FALSE(dictionary.IsKnownWord("cat"));
}

} // namespace
