#include "platform/Files.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"

#include "tests/support/Deadline.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

TEST(FileNames, WindowsRules) {
    struct Case {
        const char *name, *path, *file, *ext, *changed;
    };
    // Both slashes and the drive colon end the folder part, and an extension is looked for only
    // after it: the dot in "a/b.c/name" belongs to a folder, so ".TXT" is appended.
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

    // Wrong in every way at once: a drive, backslashes and upper case.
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
    // A folder does not count as a file, even though the name resolves.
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

// A user's name is the file it names: a name for a new file in another letter case than an
// existing one creates the new file and leaves the other alone.
TEST(FileNames, ANameTakenAsWrittenIsTheFileItNames) {
    TempFolder folder;
    folder.Write("ABOUT.TXT", "unrelated");
    folder.Write("Sub/x", "");
    const std::string name = NameAsWritten(folder / "about.txt");
    EXPECT_EQ(name, folder / "about.txt");
    EXPECT_EQ(ResolveFileName(name), name);
    EXPECT_FALSE(FileExists(name));
    // A name made from one (another extension), or one not taken, follows the rules of names
    // written the Windows way.
    EXPECT_EQ(ResolveFileName(ChangeFileExt(name, ".TXT")), folder / "ABOUT.TXT");
    EXPECT_EQ(ResolveFileName(folder / "ABOUT.txt"), folder / "ABOUT.TXT");
    SaveFileAtomically(name, "new");
    EXPECT_EQ(TempFolder::Read(folder / "about.txt"), "new");
    EXPECT_EQ(TempFolder::Read(folder / "ABOUT.TXT"), "unrelated");

    // Backslashes and a drive are part of a Linux name as written.
    const std::string windowsLike = NameAsWritten(folder / "C:sub\\x");
    EXPECT_EQ(ResolveFileName(windowsLike), windowsLike);

    // The absolute name a program makes of a relative one is taken too.
    folder.Write("RELATIVE.TXT", "");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    NameAsWritten("relative.TXT");
    const std::string absolute = std::filesystem::absolute("relative.TXT").string();
    std::filesystem::current_path(previous);
    EXPECT_EQ(ResolveFileName(absolute), absolute);
    EXPECT_FALSE(FileExists(absolute));
}

// Each reader would wait for ever on a named pipe and read /dev/zero until memory ran out; a
// folder holds no text. They are refused before anything is read, by what they are, and so is a
// file over the size limit, by the limit.
TEST(Files, ReadersTakeRegularFilesWithinTheLimitOnly) {
    const TDeadline deadline(20);
    namespace fs = std::filesystem;
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe.pas").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero.pas");
    fs::create_directory(folder / "folder.pas");
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketName = folder / "socket.pas";
    ASSERT_LT(socketName.size(), sizeof address.sun_path);
    socketName.copy(address.sun_path, socketName.size());
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    folder.Write("large.pas", std::string(2000, 'x'));
    SetMaxFileSize(1000);
    const struct {
        const char* Name;
        TFileType Type;
        const char* Refusal;
    } cases[] = {
        {"pipe.pas", ftPipe, "it is a named pipe (FIFO), not a file"},
        {"zero.pas", ftDevice, "it is a device, not a file"},
        {"folder.pas", ftFolder, "it is a folder"},
        {"socket.pas", ftSocket, "it is a socket, not a file"},
        {"large.pas", ftRegular, "it is larger than the limit of 1000 bytes"},
        {"missing.pas", ftMissing, "no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string name = folder / c.Name;
        EXPECT_EQ(FileTypeOf(name), c.Type);
        EXPECT_EQ(ReadRefusal(name), std::optional<std::string>(c.Refusal));
        try {
            ReadFileBytes(name);
            ADD_FAILURE() << "read";
        } catch (const EFOpenError& e) {
            if (c.Type != ftMissing) {
                EXPECT_EQ(e.Message(), "Cannot read " + name + ": " + c.Refusal);
            }
        }
    }
    // A dictionary is mapped, not read whole: it keeps no limit.
    const int large = OpenFileForReading(folder / "large.pas", slNone);
    EXPECT_GE(large, 0);
    close(large);
    EXPECT_THROW(OpenFileForReading(folder / "pipe.pas", slNone), EFOpenError);
    SetMaxFileSize(DefaultMaxFileSize);
    EXPECT_EQ(ReadFileBytes(folder / "large.pas").size(), 2000u);
    close(server);
}

TEST(Files, SizesAsPeopleWriteThem) {
    const struct {
        const char* Text;
        std::optional<std::int64_t> Size;
    } cases[] = {
        {"1000", 1000},
        {"64M", 64 << 20},
        {"64MiB", 64 << 20},
        {"512k", 512 << 10},
        {"2G", std::int64_t(2) << 30},
        {"1gib", 1 << 30},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"M", std::nullopt},
        {"12 M", std::nullopt},
        {"-5", std::nullopt},
        {"5T", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFileSize(c.Text), c.Size) << c.Text;
    EXPECT_EQ(FileSizeText(DefaultMaxFileSize), "64 MiB");
    EXPECT_EQ(FileSizeText(1536), "1536 bytes");
    EXPECT_EQ(FileSizeText(3 << 10), "3 KiB");
    EXPECT_EQ(FileSizeText(std::int64_t(5) << 30), "5 GiB");
    EXPECT_EQ(FileSizeText(1), "1 byte");
}

TEST(Files, AtomicSaveReplacesAndKeepsPermissions) {
    TempFolder folder;
    std::string path = folder.Write("data.txt", "old");
    chmod(path.c_str(), 0640);
    // The length is given because the zero byte would otherwise end the string after "new".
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
    // The folder refuses new files while data.txt itself may be written by anyone. A save that
    // wrote straight into the file would succeed and destroy it; the expected one fails before
    // touching it. Root ignores these mode bits, hence the unprivileged run.
    chmod((folder / "ro").c_str(), 0555);
    chmod(path.c_str(), 0666);
    EXPECT_UNPRIVILEGED([&] {
        try {
            SaveFileAtomically(path, "overwritten");
            return false;
        } catch (const EFCreateError& e) {
            // The error has to name the file the caller asked for.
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
    // By default this signal ends the process; ignored, it lets the write return an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the old value can be set again afterwards.
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(SaveFileAtomically(path, "much longer than four bytes"), EInOutError);
    // Limit and signal handler apply to the whole process and would disturb the tests that follow.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(TempFolder::Read(path), "precious");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, CopyKeepsTheSourceDate) {
    TempFolder folder;
    std::string source = folder.Write("UNIT1.PAS", "source bytes");
    std::string target = folder.Write("UNIT1.~PA", "stale backup");
    // Access and modification time, set far enough in the past that a copy stamped with the
    // current time cannot match.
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
