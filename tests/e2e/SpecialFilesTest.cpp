// Every program that reads a file named on its command line, given what is no file to read: a
// named pipe (which would keep it waiting for ever), /dev/zero through a link (which never
// ends), a folder with a source's name, and a file over the size limit (a sparse file of just
// over 64 MiB). Each says what the name leads to and ends with the code it documents, at once,
// never by a signal; one that has more to do does it.

#include "platform/dfm/FormConversion.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct TUnreadable {
    const char* Name;
    const char* Refusal;
};

const TUnreadable Unreadables[] = {
    {"pipe.pas", "it is a named pipe (FIFO), not a file"},
    {"zero.pas", "it is a device, not a file"},
    {"folder.pas", "is a folder"},
    {"big.pas", "it is larger than the limit of 64 MiB"},
};

struct TReader {
    // The command line after the program's folder, with %s for the name.
    const char* Command;
    int ExitCode;
    // Shown on standard output when the program went on with the rest of its work.
    const char* Done;
    const char* Input = "/dev/null";
};

const TReader Readers[] = {
    {"dctbuild %s out.DCT", 2, ""},
    {"dctdump %s", 2, ""},
    {"formview %s", 2, ""},
    {"spellpad %s", 2, ""},
    {"dfmconv %s good.dfm", 1, "good.dfm -> good.TXT (text form)\n"},
    // The check goes on without the user dictionary, which no save will replace.
    {"morvanel -a -p %s", 0, "& helo ", "helo.txt"},
    {"tyrsel lsp --user-dictionary %s", 2, ""},
};

TEST(SpecialFilesTest, EachReaderRefusesWhatIsNoFileToReadAndSaysWhy) {
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe.pas").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero.pas");
    fs::create_directory(folder / "folder.pas");
    folder.Write("big.pas", "");
    fs::resize_file(folder / "big.pas", (std::uintmax_t(64) << 20) + 1);
    folder.Write("good.dfm", FormTextToResource("object Form1: TForm1\r\nend\r\n"));
    folder.Write("windows/MSAPPS/PROOF/CUSTOM.DIC", "");
    folder.Write("helo.txt", "helo\n");
    for (const TReader& reader : Readers)
        for (const TUnreadable& unreadable : Unreadables) {
            std::string command = reader.Command;
            command.replace(command.find("%s"), 2, unreadable.Name);
            SCOPED_TRACE(command);
            // A hang ends in the timeout's own exit code, 124, far below the suite's timeout.
            const TProgramRun run = RunShell(
                "cd " + ShellQuote(folder.Path()) + " && TYRSEL_WINDIR=windows timeout 20 " +
                ShellQuote(std::string(MORVANEL_BIN_DIR) + "/") + command + " < " + reader.Input);
            EXPECT_EQ(run.ExitCode, reader.ExitCode) << run.Err;
            EXPECT_NE(run.Err.find(unreadable.Name), std::string::npos) << run.Err;
            EXPECT_NE(run.Err.find(unreadable.Refusal), std::string::npos) << run.Err;
            EXPECT_NE(run.Out.find(reader.Done), std::string::npos) << run.Out;
            EXPECT_FALSE(fs::exists(folder / "out.DCT"));
            fs::remove(folder / "good.TXT");
        }
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.pas"));
    EXPECT_EQ(fs::file_size(folder / "big.pas"), (std::uintmax_t(64) << 20) + 1);
}

} // namespace
