#include "platform/Files.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"

#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

TEST(FileNames, WindowsRules) {
    struct Case {
        const char *name, *path, *file, *ext, *changed;
    };
    const Case cases[] = {
        {"C:\\PROJ\\UNIT1.PAS", "C:\\PROJ\\", "UNIT1.PAS", ".PAS", "C:\\PROJ\\UNIT1.TXT"},
        {"a/b.c/name", "a/b.c/", "name", "", "a/b.c/name.TXT"},
        {"C:UNIT1.PAS", "C:", "UNIT1.PAS", ".PAS", "C:UNIT1.TXT"},
        {"archive.tar.gz", "", "archive.tar.gz", ".gz", "archive.tar.TXT"},
        {"dir\\", "dir\\", "", "", "dir\\.TXT"},
        {"", "", "", "", ".TXT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
        EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
        EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
        EXPECT_EQ(ChangeFileExt(c.name, ".TXT"), c.changed) << c.name;
    }
}

TEST(FileNames, WindowsStyleNameFindsTheFileInAnyCase) {
    TempFolder folder;
    std::string real = folder.Write("Project/Units/Unit1.pas", "unit Unit1;");
    folder.Write("Project/units2/x", "");

    std::string windowsName = "C:" + folder.Path() + "\\PROJECT\\UNITS\\UNIT1.PAS";
    for (char& c : windowsName)
        if (c == '/')
            c = '\\';
    EXPECT_EQ(ResolveFileName(windowsName), real);
    EXPECT_TRUE(FileExists(windowsName));
    EXPECT_EQ(FileSizeOf(windowsName), 11);
    EXPECT_EQ(ReadFileBytes(windowsName), "unit Unit1;");

    // A name for a new file resolves as far as its folders exist.
    EXPECT_EQ(ResolveFileName(folder.Path() + "\\project\\UNITS\\New.pas"),
              folder / "Project/Units/New.pas");
    EXPECT_FALSE(FileExists(folder.Path() + "/project/units"));
    EXPECT_FALSE(FileSizeOf(folder / "missing"));
    EXPECT_THROW(ReadFileBytes(folder / "missing"), EFOpenError);
}

TEST(FileNames, ExactMatchWinsOverOtherCase) {
    TempFolder folder;
    folder.Write("readme", "lower");
    folder.Write("README", "upper");
    EXPECT_EQ(ReadFileBytes(folder / "README"), "upper");
    EXPECT_EQ(ReadFileBytes(folder / "readme"), "lower");
}

TEST(Files, AtomicSaveReplacesAndKeepsPermissions) {
    TempFolder folder;
    std::string path = folder.Write("data.txt", "old");
    chmod(path.c_str(), 0640);
    SaveFileAtomically(path, std::string("new\0bytes", 9));
    EXPECT_EQ(TempFolder::Read(path), std::string("new\0bytes", 9));
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "no temporary file left behind";
}

// A save replaces the file with a new one, which takes the old one's owner and group where the
// process may give them (root may; others keep their own).
TEST(Files, AtomicSaveKeepsTheOwnerWhereItMay) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another owner";
    TempFolder folder;
    const std::string path = folder.Write("data.txt", "old");
    ASSERT_EQ(chown(path.c_str(), 4321, 8765), 0);
    chmod(path.c_str(), 02640);
    SaveFileAtomically(path, "new");
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
    EXPECT_EQ(info.st_mode & 07777, 02640u) << "set after the owner, which clears such bits";
}

// The next save removes what killed saves left, but not the new file of a save still at work (it
// holds a lock on it), nor files of other names.
TEST(Files, AtomicSaveRemovesTheNewFilesOfKilledSaves) {
    namespace fs = std::filesystem;
    TempFolder folder;
    const std::string path = folder.Write("data.txt", "old");
    const std::string killed = folder.Write(".data.txt.save-Ab12Cd", "half");
    const std::string working = folder.Write(".data.txt.save-Xy34Zw", "busy");
    const std::string others[] = {folder.Write(".other.txt.save-Ab12Cd", ""),
                                  folder.Write(".data.txt.save-long-name", "")};
    const int lock = open(working.c_str(), O_RDONLY);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    SaveFileAtomically(path, "new");
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(working));
    for (const std::string& other : others)
        EXPECT_TRUE(fs::exists(other)) << other;
    close(lock);
    SaveFileAtomically(path, "newer");
    EXPECT_FALSE(fs::exists(working));
    EXPECT_EQ(TempFolder::Read(path), "newer");
}

// A save killed while it writes leaves the old file whole and its new file behind, which the next
// save removes.
TEST(Files, AKilledSaveLeavesTheOldFileWholeAndTheNextSaveClearsUp) {
    namespace fs = std::filesystem;
    TempFolder folder;
    const std::string path = folder.Write("data.txt", "old");
    const auto leftovers = [&] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            count += entry.path().filename().string().starts_with(".data.txt.save-");
        return count;
    };
    bool killedWhileWriting = false;
    for (int attempt = 0; attempt < 20 && !killedWhileWriting; ++attempt) {
        const pid_t child = fork();
        if (child == 0) {
            try {
                const std::string large(32 << 20, 'n');
                for (;;)
                    SaveFileAtomically(path, large);
            } catch (...) {
            }
            _exit(1);
        }
        for (int wait = 0; wait < 2000 && leftovers() == 0; ++wait)
            usleep(1000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        killedWhileWriting = leftovers() > 0;
        const std::string bytes = TempFolder::Read(path);
        EXPECT_TRUE(bytes == "old" || bytes == std::string(32 << 20, 'n')) << bytes.size();
    }
    ASSERT_TRUE(killedWhileWriting) << "no save was caught while writing";
    SaveFileAtomically(path, "new");
    EXPECT_EQ(TempFolder::Read(path), "new");
    EXPECT_EQ(leftovers(), 0);
}

// Every save of the system goes through here: editor files, user dictionaries, INI files and
// converted forms all keep a user's links.
TEST(Files, AtomicSaveWritesThroughSymbolicLinks) {
    namespace fs = std::filesystem;
    TempFolder folder;
    const std::string real = folder.Write("real/data.txt", "old");
    chmod(real.c_str(), 0640);
    fs::create_directory(folder / "links");
    fs::create_symlink("../real/data.txt", folder / "links/first");
    fs::create_symlink("first", folder / "links/second");
    SaveFileAtomically(folder / "links/second", "new");
    EXPECT_EQ(TempFolder::Read(real), "new");
    EXPECT_EQ(fs::read_symlink(folder / "links/second"), "first");
    EXPECT_EQ(fs::read_symlink(folder / "links/first"), "../real/data.txt");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "real"), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "links"), {}), 2);

    // A link to no file yet: the file is made where the link leads.
    fs::create_symlink("real/made.txt", folder / "dangling");
    SaveFileAtomically(folder / "dangling", "made");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "dangling")));
    EXPECT_EQ(TempFolder::Read(folder / "real/made.txt"), "made");

    fs::create_symlink("loop", folder / "loop");
    EXPECT_THROW(SaveFileAtomically(folder / "loop", "x"), EFCreateError);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "loop")));
}

// A save to /dev/null, or to a pipe a user named, must not put a plain file in its place.
TEST(Files, AtomicSaveWritesIntoAPipeAndKeepsIt) {
    namespace fs = std::filesystem;
    TempFolder folder;
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = TempFolder::Read(pipe); });
    SaveFileAtomically(pipe, "through the pipe");
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fs::status(pipe)));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    fs::create_directory(folder / "folder");
    EXPECT_THROW(SaveFileAtomically(folder / "folder", "x"), EFCreateError);
}

TEST(Files, AtomicSaveIntoReadOnlyFolderLeavesTheOldFileWhole) {
    TempFolder folder;
    std::string path = folder.Write("ro/data.txt", "precious");
    chmod(folder.Path().c_str(), 0755);
    chmod((folder / "ro").c_str(), 0555);
    chmod(path.c_str(), 0666);
    EXPECT_UNPRIVILEGED([&] {
        try {
            SaveFileAtomically(path, "overwritten");
            return false;
        } catch (const EFCreateError& e) {
            if (std::string(e.what()).find("data.txt") == std::string::npos)
                return false;
        }
        return TempFolder::Read(path) == "precious";
    });
}

TEST(Files, AtomicSaveThatFailsWhileWritingLeavesTheOldFileWhole) {
    TempFolder folder;
    std::string path = folder.Write("data.txt", "precious");
    // A file size limit makes the write itself fail, whoever runs the test.
    rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(SaveFileAtomically(path, "much longer than four bytes"), EInOutError);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(TempFolder::Read(path), "precious");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, CopyKeepsTheSourceDate) {
    TempFolder folder;
    std::string source = folder.Write("UNIT1.PAS", "source bytes");
    std::string target = folder.Write("UNIT1.~PA", "stale backup");
    struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, source.c_str(), times, 0);
    CopyFileKeepDate(source, target);
    EXPECT_EQ(TempFolder::Read(target), "source bytes");
    struct stat info;
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, 1000000000);
    EXPECT_THROW(CopyFileKeepDate(folder / "missing", target), EFOpenError);
}

namespace {
void FunctionOfTheTestProgram() {}
} // namespace

TEST(Files, ModuleFolderIsTheFolderOfTheModuleThatHoldsTheAddress) {
    std::string program = ModuleFolder(reinterpret_cast<const void*>(&FunctionOfTheTestProgram));
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(program.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(program + "platform_tests"));
    // The platform is a shared library of its own, beside the other programs.
    std::string platform = ModuleFolder(reinterpret_cast<const void*>(&ModuleFolder));
    EXPECT_TRUE(std::filesystem::exists(platform + "libplatform.so")) << platform;
}
