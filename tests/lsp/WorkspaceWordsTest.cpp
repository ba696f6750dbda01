// The reading of the workspace's Pascal files for the project's vocabulary: the files check
// would find in a folder, within the limits, in the background.

#include "host/lsp/WorkspaceWords.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Reads `folders` to the end, as the server's loop takes the words when woken.
TVocabulary ReadAll(const std::vector<std::string>& folders, TWorkspaceWords::TLimits limits,
                    std::size_t* filesRead = nullptr) {
    // These three stand before the reading because its callback uses them. Locals are destroyed in
    // reverse order, so the reading goes first and can't call back into a dead lock.
    std::mutex lock;
    std::condition_variable woken;
    bool wake = false;
    TWorkspaceWords reading(
        folders,
        [&] {
            const std::lock_guard<std::mutex> hold(lock);
            wake = true;
            woken.notify_one();
        },
        limits);
    TVocabulary words;
    while (!reading.Finished()) {
        // The flag is tested under the lock, so a wake that comes before the wait isn't lost. The
        // ten seconds bound a single wait, after which the loop asks again whether the reading has
        // finished.
        std::unique_lock<std::mutex> hold(lock);
        woken.wait_for(hold, std::chrono::seconds(10), [&] { return wake; });
        wake = false;
        hold.unlock();
        words.Merge(reading.Take());
    }
    // Words may arrive between the last Take in the loop and the moment Finished turns true, so
    // one more Take collects them.
    words.Merge(reading.Take());
    if (filesRead)
        *filesRead = reading.FilesRead();
    return words;
}

TEST(WorkspaceWordsTest, TheIdentifiersOfTheSourcesCheckWouldFind) {
    TempFolder folder;
    folder.Write("Lib.pas", "unit Lib; procedure Blorptify; { Commentword } begin end.");
    // An upper-case extension in a subfolder: both must still be found.
    folder.Write("sub/Deeper.INC", "const ZindleCount = 3;");
    folder.Write(".hidden/Gone.pas", "procedure Hiddenword;");
    folder.Write("Form1.dfm", "object Formword: TForm end");
    folder.Write("notes.txt", "Textword");
    const TVocabulary words = ReadAll({folder.Path()}, {});
    EXPECT_TRUE(words.Contains("blorptify"));
    EXPECT_TRUE(words.Contains("zindle")) << "the parts of an identifier";
    EXPECT_TRUE(words.Contains("ZindleCount"));
    for (const char* absent : {"commentword", "hiddenword", "formword", "textword"})
        EXPECT_FALSE(words.Contains(absent)) << absent;
}

TEST(WorkspaceWordsTest, NoMoreFilesNorBytesThanTheLimitsAllow) {
    TempFolder folder;
    for (const char* name : {"A.pas", "B.pas", "C.pas"})
        folder.Write(name, std::string("const ") + name[0] + "Value = 1;");
    std::size_t read = 0;
    // The limits are files first, then bytes: three files are there, and the count of 2 stops the
    // reading.
    ReadAll({folder.Path()}, {2, 1000}, &read);
    EXPECT_EQ(read, 2u);
    // The three small files take 17 bytes each, 51 in all, while this one alone passes the 1000
    // allowed.
    folder.Write("Big.pas", "const Hugeword = '" + std::string(2000, 'x') + "';");
    const TVocabulary words = ReadAll({folder.Path()}, {100, 1000}, &read);
    EXPECT_EQ(read, 3u) << "a file past the bytes left is passed over";
    EXPECT_FALSE(words.Contains("hugeword"));
    EXPECT_TRUE(ReadAll({folder / "none"}, {}).Words().empty()) << "a folder that is not there";
}

} // namespace
