#include "dictionary/Dictionary.h"

#include "DictionaryTestFiles.h"
#include "platform/Exceptions.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace dicttest;
using namespace std::string_literals;

namespace {

// A dictionary opened from a scratch folder, with the Windows directory in that folder too.
class UserDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Folder / "win");
        setenv("TYRSEL_WINDIR", (Folder / "win").c_str(), 1);
        std::filesystem::create_directory(Folder / "dct");
        std::filesystem::copy_file(TestDCT("small"), Folder / "dct/SMALL.DCT");
        Dictionary = std::make_unique<TDictionary>();
        ASSERT_TRUE(Dictionary->OpenDictionary(Folder / "dct/SMALL.DCT"));
    }
    void TearDown() override {
        Dictionary.reset();
        unsetenv("TYRSEL_WINDIR");
    }
    std::vector<std::string> UserWords() const {
        return {Dictionary->UserWords.begin(), Dictionary->UserWords.end()};
    }

    TempFolder Folder;
    std::unique_ptr<TDictionary> Dictionary;
};

TEST_F(UserDictionaryTest, LinesEndWithCrLfCrOrLfAndTheDataAtSubOrNull) {
    const std::string longLine(300, 'q');
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> words;
    } cases[] = {
        {"mixed line ends, an empty line, Colour and colour",
         "Zebra\r\nyak\rxylo\nwombat\r\n\r\nColour\ncolour\nvole\x1A"
         "ignored\r\n",
         {"", "Colour", "vole", "wombat", "xylo", "yak", "Zebra"}},
        {"a null byte ends the data", "one\r\ntwo\0three\r\n"s, {"one", "two"}},
        {"last line without an end, a long line kept whole", "b\r\n" + longLine, {"b", longLine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder::WriteFile(Folder / "USER.DIC", c.bytes);
        ASSERT_TRUE(Dictionary->OpenUserDictionary(Folder / "USER.DIC"));
        EXPECT_EQ(UserWords(), c.words);
        EXPECT_EQ(Dictionary->UserFileSize, static_cast<std::int32_t>(c.bytes.size()));
    }
    EXPECT_TRUE(Dictionary->IsKnownWord("B"));
    EXPECT_FALSE(Dictionary->IsKnownWord("")); // the empty entry does not make "" a word
}

TEST_F(UserDictionaryTest, CustomDicIsTakenFromTheSharedProofingFolder) {
    std::filesystem::create_directories(Folder / "win/MSAPPS/PROOF");
    TempFolder::WriteFile(Folder / "win/MSAPPS/PROOF/CUSTOM.DIC", "shared\r\n");
    EXPECT_TRUE(Dictionary->OpenUserDictionary("CUSTOM.DIC"));
    EXPECT_EQ(Dictionary->UserFileName, Folder / "win" + "\\MSAPPS\\PROOF\\CUSTOM.DIC");
    EXPECT_TRUE(Dictionary->IsKnownWord("Shared"));

    // The shared folder is tried only for the name exactly as written.
    EXPECT_FALSE(Dictionary->OpenUserDictionary("custom.dic"));
    EXPECT_EQ(Dictionary->UserFileName, Folder / "dct/custom.dic");
}

TEST_F(UserDictionaryTest, WithoutASharedCustomDicTheDictionaryFolderIsUsedAndCreated) {
    EXPECT_FALSE(Dictionary->OpenUserDictionary("CUSTOM.DIC"));
    EXPECT_EQ(Dictionary->UserFileName, Folder / "dct/CUSTOM.DIC");
    EXPECT_EQ(Dictionary->UserFileSize, 0);
    ASSERT_TRUE(Dictionary->AddWord("Wombat"));
    Dictionary->SaveUserDictionary();
    EXPECT_EQ(TempFolder::Read(Folder / "dct/CUSTOM.DIC"), "wombat\r\n");
}

TEST_F(UserDictionaryTest, AddWordStoresTheLowerCaseFormOnce) {
    Dictionary->OpenUserDictionary(Folder / "USER.DIC");
    EXPECT_TRUE(Dictionary->AddWord("Teh"));
    EXPECT_TRUE(Dictionary->Modified);
    for (const char* form : {"teh", "Teh", "TEH"})
        EXPECT_TRUE(Dictionary->IsKnownWord(form)) << form;
    Dictionary->Modified = false;
    EXPECT_FALSE(Dictionary->AddWord("TEH"));  // already a user word
    EXPECT_FALSE(Dictionary->AddWord("Cats")); // in the dictionary
    EXPECT_FALSE(Dictionary->AddWord(""));     // nothing to add
    EXPECT_FALSE(Dictionary->AddWord("'s"));
    EXPECT_FALSE(Dictionary->Modified);
    // A final 's is dropped, so the entry matches what the lookup asks for.
    EXPECT_TRUE(Dictionary->AddWord("Bob's"));
    EXPECT_TRUE(Dictionary->IsKnownWord("Bob's"));
    // Only one final 's is dropped: cat's's is unknown although cat is known, so it is added.
    EXPECT_TRUE(Dictionary->AddWord("Cat's's"));
    EXPECT_TRUE(Dictionary->IsKnownWord("CAT'S'S"));
    EXPECT_EQ(UserWords(), (std::vector<std::string>{"bob", "cat's", "teh"}));
}

TEST_F(UserDictionaryTest, SaveMergesWhatAnotherProgramAppended) {
    TempFolder::WriteFile(Folder / "USER.DIC", "alpha\r\ndelta\r\n");
    ASSERT_TRUE(Dictionary->OpenUserDictionary(Folder / "USER.DIC"));
    ASSERT_TRUE(Dictionary->AddWord("Beta"));
    TempFolder::WriteFile(Folder / "USER.DIC",
                          "alpha\r\ndelta\r\nGamma\r\n"); // the other program's save
    Dictionary->SaveUserDictionary();
    EXPECT_FALSE(Dictionary->Modified);
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"), "alpha\r\nbeta\r\ndelta\r\nGamma\r\n");
    EXPECT_TRUE(Dictionary->IsKnownWord("gamma"));

    // A file deleted meanwhile is simply written anew.
    std::filesystem::remove(Folder / "USER.DIC");
    ASSERT_TRUE(Dictionary->AddWord("epsilon"));
    Dictionary->SaveUserDictionary();
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"),
              "alpha\r\nbeta\r\ndelta\r\nepsilon\r\nGamma\r\n");
}

TEST_F(UserDictionaryTest, AFailedSaveRaisesTheCreationErrorAndStaysModified) {
    EXPECT_FALSE(Dictionary->OpenUserDictionary(Folder / "no-such-folder/USER.DIC"));
    ASSERT_TRUE(Dictionary->AddWord("lost"));
    EXPECT_THROW(Dictionary->SaveUserDictionary(), EFCreateError);
    EXPECT_TRUE(Dictionary->Modified);
    EXPECT_THROW(Dictionary->Close(), EFCreateError);
    EXPECT_EQ(Dictionary->Files.Count, 1) << "a failed save leaves the files open";
}

TEST_F(UserDictionaryTest, AFileThatCouldNotBeReadIsNeverReplacedBySave) {
    const std::string words = "alpha\r\ndelta\r\n";
    TempFolder::WriteFile(Folder / "USER.DIC", words);
    std::filesystem::permissions(Folder.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(Folder / "USER.DIC", std::filesystem::perms::none);
    EXPECT_UNPRIVILEGED([&] {
        try {
            Dictionary->OpenUserDictionary(Folder / "USER.DIC");
            return false;
        } catch (const EFOpenError&) {
        }
        Dictionary->AddWord("beta");
        try {
            Dictionary->SaveUserDictionary();
            return false;
        } catch (const EFOpenError&) {
        }
        return Dictionary->Modified;
    });
    std::filesystem::permissions(Folder / "USER.DIC", std::filesystem::perms::owner_all);
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"), words);
}

TEST_F(UserDictionaryTest, ExclusionListFallsBackToTheDictionaryFolder) {
    TempFolder::WriteFile(Folder / "dct/NOTWORDS.TXT", "cats\r\n");
    EXPECT_TRUE(Dictionary->LoadExclusionList("NOTWORDS.TXT"));
    EXPECT_FALSE(Dictionary->IsKnownWord("cats"));
    EXPECT_TRUE(Dictionary->LoadExclusionList(Folder / "elsewhere/NOTWORDS.TXT"));
    EXPECT_FALSE(Dictionary->LoadExclusionList("ABSENT.TXT"));
    EXPECT_EQ(Dictionary->ExclusionWords, nullptr);
    EXPECT_TRUE(Dictionary->IsKnownWord("cats"));
}

} // namespace
