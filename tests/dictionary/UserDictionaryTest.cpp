/*
 * Runs a dictionary's user word list through its whole life: finding the file, reading it, adding
 * words, and saving them without losing what is on disk. Each test starts with a small dictionary
 * opened from a scratch folder, opens a user list, and then compares the words in memory, the
 * Modified flag and the bytes of the file. The main dictionary has to be opened first, because its
 * folder is one of the places where a bare file name is looked up. AddWord sets Modified, a
 * successful save clears it, and a refused or failed save leaves it set so the words are not
 * forgotten. The Windows directory comes from an environment variable that the whole process
 * shares, so it is set before each test and removed after it.
 */
#include "dictionary/Dictionary.h"

#include "DictionaryTestFiles.h"
#include "dictionary/DictionaryErrors.h"
#include "platform/Exceptions.h"
#include "platform/FileLock.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <thread>

using namespace dicttest;
using namespace std::string_literals;

namespace {

// A dictionary opened from a scratch folder, with the Windows directory in that folder too.
class UserDictionaryTest : public ::testing::Test {
protected:
    // The dictionary is copied, not opened where the build put it, because tests write files
    // beside it and take away its folder's write permission. The variable is set before the
    // TDictionary exists, so no lookup can reach a real Windows directory. A failed ASSERT here
    // keeps the test body from running on a dictionary that is not open.
    void SetUp() override {
        std::filesystem::create_directories(Folder / "win");
        setenv("TYRSEL_WINDIR", (Folder / "win").c_str(), 1);
        std::filesystem::create_directory(Folder / "dct");
        std::filesystem::copy_file(TestDCT("small"), Folder / "dct/SMALL.DCT");
        Dictionary = std::make_unique<TDictionary>();
        ASSERT_TRUE(Dictionary->OpenDictionary(Folder / "dct/SMALL.DCT"));
    }
    // The dictionary goes first, while its folder and the variable it was opened with still exist.
    void TearDown() override {
        Dictionary.reset();
        unsetenv("TYRSEL_WINDIR");
    }
    // Copies the words in the list's own order, so comparing with a vector also checks the
    // sorting, which ignores case.
    std::vector<std::string> UserWords() const {
        return {Dictionary->UserWords.begin(), Dictionary->UserWords.end()};
    }

    TempFolder Folder;
    // Held by pointer so that a test can drop it and create another, as a second program start
    // would.
    std::unique_ptr<TDictionary> Dictionary;
};

// CR LF counts as one line end: "one\r\ntwo" gives no empty entry, while the doubled CR LF after
// wombat gives one, sorted first. Colour and colour differ only in case, so the first one read
// stays. Words stop at the end mark or NUL, which is why "ignored" and "three" are missing.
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
    // One dictionary opens all the files in turn, so each opening must also drop the words of the
    // file before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder::WriteFile(Folder / "USER.DIC", c.bytes);
        ASSERT_TRUE(Dictionary->OpenUserDictionary(Folder / "USER.DIC"));
        EXPECT_EQ(UserWords(), c.words);
        // The size is that of the whole file, not of the part read: in the second case the words
        // end at byte 8, but the size is 16.
        EXPECT_EQ(Dictionary->UserFileSize, static_cast<std::int32_t>(c.bytes.size()));
    }
    // The last case's list is still the open one, and its entry b answers for the capital.
    EXPECT_TRUE(Dictionary->IsKnownWord("B"));
    EXPECT_FALSE(Dictionary->IsKnownWord("")); // the empty entry does not make "" a word
}

TEST_F(UserDictionaryTest, CustomDicIsTakenFromTheSharedProofingFolder) {
    std::filesystem::create_directories(Folder / "win/MSAPPS/PROOF");
    TempFolder::WriteFile(Folder / "win/MSAPPS/PROOF/CUSTOM.DIC", "shared\r\n");
    EXPECT_TRUE(Dictionary->OpenUserDictionary("CUSTOM.DIC"));
    // The name keeps the backslashes of a Windows path even though the file was created with
    // slashes, so opening it depends on the separators being translated.
    EXPECT_EQ(Dictionary->UserFileName, Folder / "win" + "\\MSAPPS\\PROOF\\CUSTOM.DIC");
    EXPECT_TRUE(Dictionary->IsKnownWord("Shared"));

    // The shared folder is tried only for the name exactly as written.
    EXPECT_FALSE(Dictionary->OpenUserDictionary("custom.dic"));
    // The name is set although no file was found: it is where a save would create one.
    EXPECT_EQ(Dictionary->UserFileName, Folder / "dct/custom.dic");
}

TEST_F(UserDictionaryTest, WithoutASharedCustomDicTheDictionaryFolderIsUsedAndCreated) {
    // False means only that there was no file to read. The list is empty but usable, and a save
    // creates the file.
    EXPECT_FALSE(Dictionary->OpenUserDictionary("CUSTOM.DIC"));
    EXPECT_EQ(Dictionary->UserFileName, Folder / "dct/CUSTOM.DIC");
    EXPECT_EQ(Dictionary->UserFileSize, 0);
    ASSERT_TRUE(Dictionary->AddWord("Wombat"));
    Dictionary->SaveUserDictionary();
    EXPECT_EQ(TempFolder::Read(Folder / "dct/CUSTOM.DIC"), "wombat\r\n");
}

// An installed copy's dictionary folder is read-only: the words go to the configuration folder
// (the Windows directory), which the first save makes, and every later opening finds them there.
TEST_F(UserDictionaryTest, BesideAReadOnlyDictionaryTheConfigurationFolderIsUsedAndCreated) {
    namespace fs = std::filesystem;
    // With the configuration folder gone, only the save can have made it when the file is read
    // below.
    fs::remove(Folder / "win");
    fs::permissions(Folder / "dct",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // No list exists in either folder, so the name is chosen by where a new file could be written:
    // not beside the dictionary, hence in the configuration folder.
    EXPECT_FALSE(Dictionary->OpenUserDictionary("CUSTOM.DIC"));
    EXPECT_EQ(Dictionary->UserFileName, Folder / "win/CUSTOM.DIC");
    ASSERT_TRUE(Dictionary->AddWord("Wombat"));
    Dictionary->SaveUserDictionary();
    EXPECT_EQ(TempFolder::Read(Folder / "win/CUSTOM.DIC"), "wombat\r\n");
    EXPECT_FALSE(fs::exists(Folder / "dct/CUSTOM.DIC"));

    // Found there by the next program once it exists, even where the dictionary's folder has
    // become writable.
    fs::permissions(Folder / "dct", fs::perms::owner_write, fs::perm_options::add);
    Dictionary.reset();
    // A fresh dictionary has no words in memory, so wombat can only come from the file.
    Dictionary = std::make_unique<TDictionary>();
    ASSERT_TRUE(Dictionary->OpenDictionary(Folder / "dct/SMALL.DCT"));
    EXPECT_TRUE(Dictionary->OpenUserDictionary("CUSTOM.DIC"));
    EXPECT_TRUE(Dictionary->IsKnownWord("wombat"));

    // A file beside the dictionary still comes first.
    TempFolder::WriteFile(Folder / "dct/CUSTOM.DIC", "beside\r\n");
    // Read-only again, so that both folders hold a CUSTOM.DIC and the one beside the dictionary
    // wins even where it could not be saved.
    fs::permissions(Folder / "dct", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(Dictionary->OpenUserDictionary("CUSTOM.DIC"));
    EXPECT_EQ(Dictionary->UserFileName, Folder / "dct/CUSTOM.DIC");
    // Files in a folder without write permission cannot be deleted, so it is given back before the
    // scratch folder is cleared away.
    fs::permissions(Folder / "dct", fs::perms::owner_write, fs::perm_options::add);
}

// AddWord returns true only when the list grew, and only then sets Modified. It reduces the word
// as the lookup does, to lower case and without one final 's, so every capitalisation finds the
// same entry.
TEST_F(UserDictionaryTest, AddWordStoresTheLowerCaseFormOnce) {
    Dictionary->OpenUserDictionary(Folder / "USER.DIC");
    EXPECT_TRUE(Dictionary->AddWord("Teh"));
    EXPECT_TRUE(Dictionary->Modified);
    for (const char* form : {"teh", "Teh", "TEH"})
        EXPECT_TRUE(Dictionary->IsKnownWord(form)) << form;
    // Cleared by hand, so that the check after the four refused words shows that none of them set
    // it again.
    Dictionary->Modified = false;
    EXPECT_FALSE(Dictionary->AddWord("TEH"));  // already a user word
    EXPECT_FALSE(Dictionary->AddWord("Cats")); // in the dictionary
    EXPECT_FALSE(Dictionary->AddWord(""));     // nothing to add
    // Nothing is left once the final 's is dropped, so this is refused like the empty word.
    EXPECT_FALSE(Dictionary->AddWord("'s"));
    EXPECT_FALSE(Dictionary->Modified);
    // A final 's is dropped, so the entry matches what the lookup asks for.
    EXPECT_TRUE(Dictionary->AddWord("Bob's"));
    EXPECT_TRUE(Dictionary->IsKnownWord("Bob's"));
    // Only one final 's is dropped: cat's's is unknown although cat is known, so it is added.
    EXPECT_TRUE(Dictionary->AddWord("Cat's's"));
    // The lookup drops one 's and asks for cat's, which is the entry AddWord stored.
    EXPECT_TRUE(Dictionary->IsKnownWord("CAT'S'S"));
    EXPECT_EQ(UserWords(), (std::vector<std::string>{"bob", "cat's", "teh"}));
}

// A save reads the file again and writes the union of its words and those in memory. Here memory
// holds alpha, beta and delta, and the file has gained Gamma, which keeps its capital and sorts
// after delta.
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

    // A change that keeps the size is merged too.
    TempFolder::WriteFile(Folder / "USER.DIC", "alpha\r\nbeta\r\ndelta\r\nKappa\r\n");
    // Kappa has taken the place of Gamma, also five letters, so comparing sizes would not notice
    // the change.
    ASSERT_TRUE(Dictionary->AddWord("iota"));
    Dictionary->SaveUserDictionary();
    // Gamma is back although the file had lost it: the merge only adds, so a word removed by
    // another program returns while this one still has it in memory.
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"),
              "alpha\r\nbeta\r\ndelta\r\nGamma\r\niota\r\nKappa\r\n");

    // A file deleted meanwhile is simply written anew.
    std::filesystem::remove(Folder / "USER.DIC");
    // Each save needs a new word first, because an unmodified list is not written, not even when
    // its file is gone.
    ASSERT_TRUE(Dictionary->AddWord("epsilon"));
    Dictionary->SaveUserDictionary();
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"),
              "alpha\r\nbeta\r\ndelta\r\nepsilon\r\nGamma\r\niota\r\nKappa\r\n");
}

// An unchanged list written again changes nothing but the file's existence (and its order, for a
// list another program wrote unsorted).
TEST_F(UserDictionaryTest, ASaveWritesNothingWhenNoWordWasAdded) {
    EXPECT_FALSE(Dictionary->OpenUserDictionary("CUSTOM.DIC"));
    Dictionary->SaveUserDictionary();
    EXPECT_FALSE(std::filesystem::exists(Folder / "dct/CUSTOM.DIC"));
    TempFolder::WriteFile(Folder / "USER.DIC", "zebra\napple\n");
    ASSERT_TRUE(Dictionary->OpenUserDictionary(Folder / "USER.DIC"));
    // apple is already in the list, so Modified stays false and the file keeps its order and bare
    // LF line ends.
    EXPECT_FALSE(Dictionary->AddWord("apple"));
    Dictionary->SaveUserDictionary();
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"), "zebra\napple\n");
    // The three entries are win, dct and USER.DIC; a lock file beside USER.DIC would be a fourth.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 3)
        << "no lock file either";
}

// The file is judged when it is opened, to tell the user early, and again by every save, on what
// it holds then. A refused save raises with the reason and leaves the file and Modified as they
// were; a file refused for its bytes still serves for checking.
TEST_F(UserDictionaryTest, ASaveThatWouldDestroyTheFileIsRefused) {
    namespace fs = std::filesystem;
    const std::string dictionary = Folder / "dct/SMALL.DCT";
    // Both links reach the open dictionary under another name, so comparing names would miss them.
    // The copy below is a different file with the same kind of content and is refused for another
    // reason.
    fs::create_symlink(dictionary, Folder / "link.dic");
    fs::create_hard_link(dictionary, Folder / "hard.dic");
    fs::copy_file(dictionary, Folder / "OTHER.DCT");
    fs::create_directory(Folder / "folder.dic");
    fs::create_symlink("/dev/null", Folder / "null.dic");
    // The 19 bytes leave out the last line end. The NUL follows apple, CR LF and bb, at byte 7 + 2
    // = 9.
    TempFolder::WriteFile(Folder / "ended.dic", std::string("apple\r\nbb\0x\r\ncherry\r\n", 19));
    TempFolder::WriteFile(Folder / "read-only.dic", "apple\r\n");
    fs::permissions(Folder / "read-only.dic", fs::perms::owner_read);
    const struct {
        const char* file;
        std::string reason;
        // Whether opening already reports the refusal. A read-only list opens without a word, and
        // only the save reports it.
        bool toldAtOpen;
        // Whether opening loads the words. Files refused for their bytes are still read, while the
        // dictionary itself, a folder and a device are not.
        bool read;
    } cases[] = {
        {"dct/SMALL.DCT", "it is the dictionary " + dictionary + " itself", true, false},
        {"link.dic", "it is the dictionary " + dictionary + " itself", true, false},
        {"hard.dic", "it is the dictionary " + dictionary + " itself", true, false},
        {"OTHER.DCT", "it is a .DCT dictionary, not a word list", true, true},
        {"folder.dic", "it is a folder", true, false},
        {"null.dic", "it is a device, not a file", true, false},
        {"ended.dic", "its words end early, at a NUL byte at byte 9 of 19", true, true},
        {"read-only.dic", "it is read-only", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string name = Folder / c.file;
        const std::string before = fs::is_regular_file(name) ? TempFolder::Read(name) : "";
        // Only the beginning is compared, since some reasons go on with more detail before the
        // common ending.
        const std::string refusal =
            "Words added are not saved to the user dictionary " + name + ": " + c.reason;
        EXPECT_EQ(Dictionary->OpenUserDictionary(name), c.read);
        // Without a refusal the empty string is tested, which cannot start with this text, so the
        // result is false as the read-only case expects.
        EXPECT_EQ(Dictionary->UserFileRefusal.value_or("").starts_with(refusal), c.toldAtOpen)
            << Dictionary->UserFileRefusal.value_or("");
        // Words can be added whatever the file is, and the added word sets Modified, without which
        // the save would return before judging the file.
        ASSERT_TRUE(Dictionary->AddWord("zzhelo"));
        try {
            Dictionary->SaveUserDictionary();
            ADD_FAILURE() << "saved";
        } catch (const TEUserDictionaryRefused& e) {
            EXPECT_TRUE(e.Message().starts_with(refusal)) << e.Message();
            EXPECT_TRUE(e.Message().ends_with("; the file is left as it is.")) << e.Message();
            // The save stores its message too, which for the read-only file is the first time one
            // appears.
            EXPECT_EQ(Dictionary->UserFileRefusal, e.Message());
        }
        EXPECT_TRUE(Dictionary->Modified);
        if (fs::is_regular_file(name)) {
            EXPECT_EQ(TempFolder::Read(name), before);
        }
        // Makes zzhelo unknown again, so the next AddWord returns true, and lets Modified be set
        // only by that case's own word.
        Dictionary->UserWords.Clear();
        Dictionary->Modified = false;
    }
    // A save that replaced the name instead of the file behind it would have turned the link into
    // an ordinary file.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Folder / "link.dic")));
    for (const auto& entry : fs::recursive_directory_iterator(Folder.Path()))
        EXPECT_FALSE(entry.path().string().ends_with(".lock")) << "refused before the lock";
    ASSERT_TRUE(Dictionary->OpenUserDictionary(Folder / "ended.dic"));
    EXPECT_TRUE(Dictionary->IsKnownWord("bb")) << "read up to the NUL, for checking";
    EXPECT_FALSE(Dictionary->IsKnownWord("cherry"));
}

// Two programs that save one file take turns: a save waits for the lock beside the file the save
// replaces, which every name of that file shares, and gives up after UserLockPatience.
TEST_F(UserDictionaryTest, ASaveTakesTheLockBesideTheFileItReplaces) {
    namespace fs = std::filesystem;
    TempFolder::WriteFile(Folder / "USER.DIC", "alpha\r\n");
    fs::create_directory(Folder / "links");
    fs::create_symlink("../USER.DIC", Folder / "links/user.dic");
    ASSERT_TRUE(Dictionary->OpenUserDictionary(Folder / "links/user.dic"));
    ASSERT_TRUE(Dictionary->AddWord("beta"));
    // The lock is named after the file the link leads to and lies in that file's folder, not in
    // links, so programs using either name meet at the same lock.
    const std::string lockFile = Folder / ".USER.DIC.lock";
    {
        // Held by this same process, so the test also relies on two TFileLock objects excluding
        // each other within one process.
        const TFileLock otherSave(lockFile, std::chrono::seconds(1));
        Dictionary->UserLockPatience = std::chrono::milliseconds(100);
        try {
            Dictionary->SaveUserDictionary();
            ADD_FAILURE() << "saved under another's lock";
        } catch (const TEUserDictionaryRefused& e) {
            // The message names the file as the user opened it but the lock by its real place, and
            // gives the patience of 100 milliseconds as 0.1 seconds.
            EXPECT_EQ(e.Message(), "Words added are not saved to the user dictionary " +
                                       (Folder / "links/user.dic") +
                                       ": another program has held the lock " + lockFile +
                                       " for 0.1 seconds; the file is left as it is.");
        }
        EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"), "alpha\r\n");
    }
    Dictionary->UserLockPatience = std::chrono::seconds(5);
    // In an optional, so the thread can release the lock while this scope is still running.
    std::optional<TFileLock> otherSave(std::in_place, lockFile, std::chrono::seconds(1));
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        otherSave.reset();
    });
    // No word is added again: beta is still pending from the refused save. The lock goes after
    // about 100 milliseconds, well within the patience of 5 seconds.
    Dictionary->SaveUserDictionary();
    release.join();
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"), "alpha\r\nbeta\r\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Folder / "links/user.dic")));
}

// Only the file is missing in the other tests; here its folder is too, and the save does not make
// it. Close saves pending words first, so it raises the same error and stops before closing
// anything, which leaves the main dictionary in Files.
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
    // Write permission on the folder is enough to replace a file in it, even an unreadable one.
    // Granting it means that only the dictionary's own check can keep the list from being
    // overwritten.
    std::filesystem::permissions(Folder.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(Folder / "USER.DIC", std::filesystem::perms::none);
    // Permission bits do not stop root, so this part has to run without root's rights. The
    // function returns false as soon as an expected error fails to come, and otherwise whether the
    // word is still pending.
    EXPECT_UNPRIVILEGED([&] {
        try {
            Dictionary->OpenUserDictionary(Folder / "USER.DIC");
            return false;
        } catch (const EFOpenError&) {
        }
        Dictionary->AddWord("beta");
        try {
            // The save has to read the file before it can merge, so it fails with the same open
            // error and not by writing beta alone.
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
    // Even a full name falls back: its folder does not exist, so the file of that name beside the
    // dictionary is taken.
    EXPECT_TRUE(Dictionary->LoadExclusionList(Folder / "elsewhere/NOTWORDS.TXT"));
    // A failed load also discards the list loaded before, so cats is a known word again.
    EXPECT_FALSE(Dictionary->LoadExclusionList("ABSENT.TXT"));
    EXPECT_EQ(Dictionary->ExclusionWords, nullptr);
    EXPECT_TRUE(Dictionary->IsKnownWord("cats"));
}

} // namespace
