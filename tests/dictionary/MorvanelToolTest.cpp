// The pipe-mode checker, run as a program: the answer protocol, list mode, encodings, options.

#include "SuggestTestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

using namespace dicttest;

namespace {

// What one run of the program left behind; ExitCode is -1 when it did not end by exiting, for
// instance when a signal stopped it.
struct TRun {
    int ExitCode;
    std::string Out;
    std::string Err;
};

// Begins the output of the -a runs; list mode prints its words without it.
const std::string Banner = "@(#) Morvanel pipe-mode spell checker, Version 1.0\n";

class MorvanelToolTest : public ::testing::Test {
protected:
    // Runs the tool through the shell and waits for its end. popen gives a pipe in one direction
    // only, so the input comes from a file and the errors go to another, which leaves the pipe to
    // the answers.
    TRun Run(const std::string& arguments, const std::string& input) {
        TempFolder::WriteFile(Folder / "input.txt", input);
        // The cd lets tests use bare names such as user.dic for files in the folder. `arguments`
        // reaches the shell unquoted, so a test can pass a redirection in it, and names with
        // special characters need their own quotes.
        const std::string command = "cd '" + Folder.Path() +
                                    "' && '" MORVANEL_BIN_DIR "/morvanel' " + arguments +
                                    " < input.txt 2> errors.txt";
        FILE* pipe = popen(command.c_str(), "r");
        TRun run{-1, {}, {}};
        char chunk[4096];
        // Reads to the end of the output before pclose, and appends by length, so bytes of any
        // value are kept.
        for (std::size_t got; (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
            run.Out.append(chunk, got);
        const int status = pclose(pipe);
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read only after pclose, when the program has ended and its error file is complete.
        run.Err = TempFolder::Read(Folder / "errors.txt");
        return run;
    }

    // Must stay declared before Dictionary, whose initialiser writes a file into this folder;
    // WithDictionary in turn is built from Dictionary. Members are initialised in the order of
    // their declaration.
    TempFolder Folder;
    std::string Dictionary =
        WriteDCT(Folder, "TOOL.DCT", {"hello", "world", "word", "the", "cat", "dog", "café"});
    // The protocol tests keep the answers of the fixed ranking; the near-miss ranking, the
    // default, has tests of its own below.
    std::string WithDictionary = "--suggest=classic -d '" + Dictionary + "'";
};

// An answer with suggestions gives the word, their number and the word's offset in its line: wrold
// stands at 5, after the four letters of Helo and a space. The suggestion takes over the capital
// of Helo.
TEST_F(MorvanelToolTest, AnswersEachWordOfALineThenAnEmptyLine) {
    const TRun run = Run("-a " + WithDictionary, "Helo wrold\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Banner + "& Helo 1 0: Hello\n& wrold 1 5: world\n\n");
}

TEST_F(MorvanelToolTest, TheEnglishDictionaryAndTheNearMissRankingAreTheDefault) {
    const TRun run = Run("-a", "Helo wrold\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Banner +
                           "& Helo 10 0: Hello, Hell, Help, Halo, Hall, Hill, Hole, Held, Heel, "
                           "Holy\n"
                           "& wrold 10 5: world, worlds, word, weld, wold, whole, wild, wrote, "
                           "would, wolf\n\n");
    // With the small dictionary the default ranking offers word as well as world for wrold, where
    // the classic one above gives world alone.
    const TRun small = Run("-a -d '" + Dictionary + "'", "Helo wrold\n");
    EXPECT_EQ(small.Out, Banner + "& Helo 1 0: Hello\n& wrold 2 5: world, word\n\n");
}

TEST_F(MorvanelToolTest, TheClassicRankingGivesTheSpellingDialogsAnswers) {
    const TRun run = Run("-a --suggest=classic", "Helo wrold\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Split pairs and four-letter words that share more runs outrank hello (he lo, halo: 75,
    // hello: 66), so it is not first.
    EXPECT_EQ(run.Out, Banner +
                           "& Helo 10 0: He lo, Halo, Heal, Heel, Hell, He, Hello, Hillel, "
                           "Howell, Hal\n"
                           "& wrold 10 5: world, worlds, worldly, wryly, warily, war, warrior, "
                           "wearily, woe, woo\n\n");
    const TRun wrong = Run("-a --suggest=best", "");
    EXPECT_EQ(wrong.ExitCode, 2);
    EXPECT_NE(wrong.Err.find("unknown option --suggest=best"), std::string::npos) << wrong.Err;
}

TEST_F(MorvanelToolTest, CommandsAddAcceptSaveAndSetTerseMode) {
    const std::string userDictionary = Folder / "user.dic";
    // Command lines print nothing themselves, so the expected output holds blocks for the checked
    // lines only. In the first line sat is at 8, after "the " and "cat ". In the second the ^
    // makes the following * plain text instead of a command, and zork is at 5. Once *zork has
    // added the word it passes, and @blah lets both Blah's and blah pass.
    const TRun run = Run("-a -p user.dic " + WithDictionary, "the cat sat 1996 x\n"
                                                             "^*the zork\n"
                                                             "*zork\n"
                                                             "zork\n"
                                                             "@blah\n"
                                                             "Blah's blah\n"
                                                             "!\n"
                                                             "the dgo\n"
                                                             "%\n"
                                                             "qqqq\n"
                                                             "#\n"
                                                             "\n"
                                                             "~tex\n"
                                                             "*mork\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Banner + "*\n*\n# sat 8\n*\n*\n\n" // numbers and single letters pass
                                "*\n# zork 5\n\n"         // offsets count after the ^
                                "*\n\n"
                                "*\n*\n\n"
                                "& dgo 1 4: dog\n\n" // terse: no * for the
                                "# qqqq 0\n\n"
                                "\n");
    // Saved with #; mork came later and is not saved at the end.
    EXPECT_EQ(TempFolder::Read(userDictionary), "zork\r\n");
}

// The exit status tells that a save failed.
TEST_F(MorvanelToolTest, ASaveThatFailsIsReportedAndTheCheckGoesOn) {
    const struct {
        std::string arguments;
        const char* error;
    } cases[] = {
        {"", "no user dictionary"},
        {"-p no-such-folder/user.dic ", "Cannot create file"},
    };
    for (const auto& c : cases) {
        // The word is added before the save fails, so the last line still gets its *: a failed
        // save loses nothing of the running check, and shows only in the error output and the exit
        // status.
        const TRun run = Run("-a " + c.arguments + WithDictionary, "*zork\n#\nzork\n");
        EXPECT_EQ(run.ExitCode, 1) << c.arguments;
        EXPECT_EQ(run.Out, Banner + "*\n\n");
        EXPECT_NE(run.Err.find(c.error), std::string::npos) << run.Err;
    }
}

// Offsets count characters; answers come in the encoding of the line they answer, and a plain
// ASCII line in that of the last line that was not.
TEST_F(MorvanelToolTest, AnswersKeepTheEncodingOfTheirLine) {
    // The literals are split after \xAF, \xEF and \x92 because a hex escape takes in every hex
    // digit that follows, and the f or d would become part of it. In the first line cafe is at 5
    // and the last word at 10; counted in UTF-8 bytes they would be at 6 and 11.
    const TRun run = Run("-a " + WithDictionary, "caf\xC3\xA9 cafe na\xC3\xAF"
                                                 "f\n"
                                                 "caf\xE9 cafe na\xEF"
                                                 "f\n"
                                                 "cafe\n"
                                                 "cat\xE2\x86\x92"
                                                 "dgo\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Banner +
                           "*\n& cafe 1 5: caf\xC3\xA9\n# na\xC3\xAF"
                           "f 10\n\n"
                           "*\n& cafe 1 5: caf\xE9\n# na\xEF"
                           "f 10\n\n"
                           "& cafe 1 0: caf\xE9\n\n"
                           "*\n& dgo 1 4: dog\n\n"); // a character code page 1252 lacks parts words
}

TEST_F(MorvanelToolTest, ListModePrintsEachUnknownWord) {
    // A word is printed as often as it occurs, so dgo comes twice. The run of 60 letters is not
    // listed, and the last line is checked although no line end closes it.
    const TRun run = Run("-l " + WithDictionary, "the dgo qqqq na\xC3\xAF"
                                                 "f dgo\n" +
                                                     std::string(60, 'q') + " caf\xE9 zz");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "dgo\nqqqq\nna\xC3\xAF"
                       "f\ndgo\nzz\n");
}

TEST_F(MorvanelToolTest, Options) {
    const TRun help = Run("--help", "");
    EXPECT_EQ(help.ExitCode, 0);
    // rfind from position 0 can match only at the start, so this tests that the output begins with
    // the usage text.
    EXPECT_EQ(help.Out.rfind("usage: morvanel", 0), 0u) << help.Out;

    // With no suggestions wanted, the unknown word is answered with # instead of &.
    const TRun none = Run("-a -n 0 " + WithDictionary, "wrold\n");
    EXPECT_EQ(none.Out, Banner + "# wrold 0\n\n");

    // An unknown option, no mode at all, a count that is no number or is negative, and an option
    // without its value: a wrong command line exits with 2, while a run that fails exits with 1.
    for (const char* wrong : {"-x", "", "-a -n many", "-a -n -1", "-a -d"}) {
        const TRun run = Run(wrong, "");
        EXPECT_EQ(run.ExitCode, 2) << wrong;
        EXPECT_NE(run.Err.find("usage: morvanel"), std::string::npos) << wrong;
    }
    // Each write to /dev/full fails as on a full disk. Both modes must report that instead of
    // ending as if the answers had arrived.
    for (const char* mode : {"-a ", "-l "}) {
        const TRun full = Run(mode + WithDictionary + " > /dev/full", "wrold\n");
        EXPECT_EQ(full.ExitCode, 1) << mode;
        EXPECT_EQ(full.Err, "morvanel: the answers could not be written\n") << mode;
    }
    const TRun missing = Run("-l -d NOPE.DCT", "word\n");
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_EQ(missing.Err, "morvanel: dictionary not found: NOPE.DCT\n");
}

} // namespace
