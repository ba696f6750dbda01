// The pipe-mode checker, run as a program: the answer protocol, list mode, encodings, the words
// editors send, the command line, and the files it refuses to take or to destroy.

#include "platform/CommandLine.h"
#include "tests/dictionary/SuggestTestFiles.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dicttest;

namespace {

const std::string Banner = "@(#) International Ispell Version 3.1.20 (but really Morvanel " +
                           std::string(MorvanelVersion) + ")\n";

class MorvanelToolTest : public ::testing::Test {
protected:
    // Runs morvanel in the test's folder, with a Windows directory of the test's own.
    TProgramRun Run(const std::string& arguments, const std::string& input) {
        TempFolder::WriteFile(Folder / "input.txt", input);
        return RunShell("cd " + ShellQuote(Folder.Path()) +
                        " && TYRSEL_WINDIR=" + ShellQuote(Folder / "windows") +
                        " '" MORVANEL_BIN_DIR "/morvanel' " + arguments + " < input.txt");
    }

    TempFolder Folder;
    std::string Dictionary =
        WriteDCT(Folder, "TOOL.DCT",
                 {"hello", "world", "word", "the", "cat", "dog", "café", "don't", "straße"});
    // The protocol tests keep the answers of the fixed ranking; the near-miss ranking, the
    // default, has tests of its own below.
    std::string WithDictionary = "--suggest=classic -d '" + Dictionary + "'";
};

TEST_F(MorvanelToolTest, AnswersEachWordOfALineThenAnEmptyLine) {
    const TProgramRun run = Run("-a " + WithDictionary, "Helo wrold\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Banner + "& Helo 1 0: Hello\n& wrold 1 5: world\n\n");
}

TEST_F(MorvanelToolTest, TheEnglishDictionaryAndTheNearMissRankingAreTheDefault) {
    for (const char* arguments : {"-a", "-a -d english", "-a -d English.dct"}) {
        const TProgramRun run = Run(arguments, "Helo wrold\n");
        EXPECT_EQ(run.ExitCode, 0) << arguments << run.Err;
        EXPECT_EQ(run.Out, Banner +
                               "& Helo 10 0: Hello, Hell, Help, Halo, Hall, Hill, Hole, Held, "
                               "Heel, Holy\n"
                               "& wrold 10 5: world, worlds, word, weld, wold, whole, wild, wrote, "
                               "would, wolf\n\n")
            << arguments;
    }
    const TProgramRun small = Run("-a -d '" + Dictionary + "'", "Helo wrold\n");
    EXPECT_EQ(small.Out, Banner + "& Helo 1 0: Hello\n& wrold 2 5: world, word\n\n");
}

TEST_F(MorvanelToolTest, TheClassicRankingGivesTheSpellingDialogsAnswers) {
    const TProgramRun run = Run("-a --suggest=classic", "Helo wrold\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Split pairs and four-letter words that share more runs outrank hello (he lo, halo: 75,
    // hello: 66), so it is not first.
    EXPECT_EQ(run.Out, Banner +
                           "& Helo 10 0: He lo, Halo, Heal, Heel, Hell, He, Hello, Hillel, "
                           "Howell, Hal\n"
                           "& wrold 10 5: world, worlds, worldly, wryly, warily, war, warrior, "
                           "wearily, woe, woo\n\n");
    const TProgramRun wrong = Run("-a --suggest=best", "");
    EXPECT_EQ(wrong.ExitCode, 2);
    EXPECT_NE(wrong.Err.find("unknown option --suggest=best"), std::string::npos) << wrong.Err;
}

TEST_F(MorvanelToolTest, CommandsAddAcceptSaveAndSetTerseMode) {
    const std::string userDictionary = Folder / "user.dic";
    const TProgramRun run = Run("-a -p user.dic " + WithDictionary, "the cat sat 1996 x\n"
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
                                "*\n# zork 6\n\n"         // the caret counts
                                "*\n\n"
                                "*\n*\n\n"
                                "& dgo 1 4: dog\n\n" // terse: no * for the
                                "# qqqq 0\n\n"
                                "\n");
    // Saved with #; mork came later and is not saved at the end.
    EXPECT_EQ(TempFolder::Read(userDictionary), "zork\r\n");
}

// What editors send, in UTF-8 and in code page 1252; offsets count characters as received.
TEST_F(MorvanelToolTest, WordsAsEditorsSendThem) {
    const std::string fifty(50, 'q');
    const struct {
        std::string line;
        std::string answer;
    } cases[] = {
        {"^Helo wrold", "# Helo 1\n# wrold 6\n"},
        {"'hello' ''world'' 'qqq'", "*\n*\n# qqq 19\n"},
        {"don't don\xE2\x80\x99t", "*\n*\n"}, // U+2019, in UTF-8
        {"don\x92t", "*\n"},                  // and in code page 1252
        {"dont\xE2\x80\x99 qq\xE2\x80\x99qq", "# dont 0\n# qq\xE2\x80\x99qq 6\n"},
        {"\xC3\xBEorn \xC3\xBE", "# \xC3\xBEorn 0\n*\n"}, // þ: not in code page 437
        {"Stra\xC3\x9F"
         "e",
         "*\n"}, // ß: in code page 437, but no word character of the engine
        {"Stra\xDF"
         "e",
         "*\n"},
        {"\xC5\x82\xC3\xB3"
         "d\xC5\xBA x",
         "# \xC5\x82\xC3\xB3"
         "d\xC5\xBA 0\n*\n"}, // łódź: letters code page 1252 lacks
        {"cat\xE2\x86\x92"
         "dgo",
         "*\n# dgo 4\n"}, // an arrow is no letter
        {fifty.substr(1) + " " + fifty, "# " + fifty.substr(1) + " 0\n# " + fifty + " 50\n"},
    };
    std::string input;
    std::string expected = Banner;
    for (const auto& c : cases) {
        input += c.line + "\n";
        expected += c.answer + "\n";
    }
    const TProgramRun run = Run("-a --count=0 " + WithDictionary, input);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, expected);
}

// Answers come in the encoding of the line they answer, and a plain ASCII line in that of the
// last line that was not.
TEST_F(MorvanelToolTest, AnswersKeepTheEncodingOfTheirLine) {
    const TProgramRun run = Run("-a " + WithDictionary, "caf\xC3\xA9 cafe na\xC3\xAF"
                                                        "f\n"
                                                        "caf\xE9 cafe na\xEF"
                                                        "f\n"
                                                        "cafe\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Banner + "*\n& cafe 1 5: caf\xC3\xA9\n# na\xC3\xAF"
                                "f 10\n\n"
                                "*\n& cafe 1 5: caf\xE9\n# na\xEF"
                                "f 10\n\n"
                                "& cafe 1 0: caf\xE9\n\n");
}

TEST_F(MorvanelToolTest, ListModePrintsEachUnknownWord) {
    const TProgramRun run = Run("-l " + WithDictionary, "the dgo qqqq na\xC3\xAF"
                                                        "f dgo\n" +
                                                            std::string(60, 'q') + " caf\xE9 zz");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "dgo\nqqqq\nna\xC3\xAF"
                       "f\ndgo\n" +
                           std::string(60, 'q') + "\nzz\n");
}

TEST_F(MorvanelToolTest, CommandLine) {
    for (const char* help : {"--help", "-h", "-a --help"}) {
        const TProgramRun run = Run(help, "");
        EXPECT_EQ(run.ExitCode, 0) << help;
        EXPECT_EQ(run.Out.rfind("usage: morvanel", 0), 0u) << help << run.Out;
        EXPECT_EQ(run.Err, "") << help;
    }
    for (const char* version : {"-v", "-vv", "--version"}) {
        const TProgramRun run = Run(version, "");
        EXPECT_EQ(run.ExitCode, 0) << version;
        EXPECT_EQ(run.Out, Banner) << version;
    }
    // What editors pass, in their forms; it changes nothing.
    const TProgramRun editors = Run("-a -m -B -C -S -P -t -n -H -T utf8 -W 3 -w \"'\" -i utf-8 "
                                    "--encoding=utf-8 -Tlatin1 --count=0 " +
                                        WithDictionary,
                                    "wrold\n");
    EXPECT_EQ(editors.ExitCode, 0) << editors.Err;
    EXPECT_EQ(editors.Out, Banner + "# wrold 0\n\n");

    for (const char* wrong : {"-x", "", "-a --count=many", "-a --count=-1", "-a --count", "-a -d",
                              "-a -N 5", "-a words.txt"}) {
        const TProgramRun run = Run(wrong, "");
        EXPECT_EQ(run.ExitCode, 2) << wrong;
        EXPECT_EQ(run.Out, "") << wrong;
        EXPECT_NE(run.Err.find("\nusage: morvanel"), std::string::npos) << wrong << run.Err;
    }
    for (const char* mode : {"-a ", "-l "}) {
        const TProgramRun full = Run(mode + WithDictionary + " > /dev/full", "wrold\n");
        EXPECT_EQ(full.ExitCode, 1) << mode;
        EXPECT_EQ(full.Err, "morvanel: the answers could not be written\n") << mode;
    }
    const TProgramRun missing = Run("-l -d NOPE.DCT", "word\n");
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_EQ(missing.Err, "morvanel: NOPE.DCT: no such file, nor " MORVANEL_BIN_DIR "/NOPE.DCT\n");
    const TProgramRun missingHere = Run("-l -d ./NOPE.DCT", "word\n");
    EXPECT_EQ(missingHere.ExitCode, 2);
    EXPECT_EQ(missingHere.Err, "morvanel: ./NOPE.DCT: no such file\n");
}

// A damaged dictionary is refused before the version line, not met by some later lookup.
TEST_F(MorvanelToolTest, ADamagedDictionaryIsRefusedBeforeAnyAnswer) {
    const std::string good = TempFolder::Read(Dictionary);
    std::string wrongSignature = good;
    wrongSignature[5] ^= 1;
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"empty", "", " (the file is empty)"},
        {"header only", good.substr(0, DCTHeaderSize), ""},
        {"short", good.substr(0, 40), " (it is too short)"},
        {"wrong signature", wrongSignature, ""},
        {"child past the end", DCTImage({{'a', true, true, 2}}), ""},
        {"run without a last sibling", DCTImage({{'a', true, true, 2}, {'b', true, false, 0}}), ""},
        // A deep word that no lookup of a short word would reach: b -> b -> ... (a cycle).
        {"cycle", DCTImage({{'a', true, false, 0}, {'b', false, true, 3}, {'b', true, true, 3}}),
         ""},
    };
    for (const auto& c : cases) {
        const std::string name = Folder / (std::string(c.name) + ".DCT");
        TempFolder::WriteFile(name, c.bytes);
        for (const char* mode : {"-a", "-l"}) {
            const TProgramRun run = Run(std::string(mode) + " -d '" + name + "'", "a\n");
            EXPECT_EQ(run.ExitCode, 2) << c.name << " " << mode;
            EXPECT_EQ(run.Out, "") << c.name << " " << mode;
            EXPECT_EQ(run.Err, "morvanel: " + name + ": Dictionary Corrupt." + c.reason + "\n")
                << c.name << " " << mode;
        }
    }
    // Words as long as the engine holds them, sharing their runs, are no damage.
    const std::string longest(MaxWordLength, 'z');
    const std::string deep = WriteDCT(Folder, "DEEP.DCT", {longest, longest.substr(1), "zoo"});
    const TProgramRun run = Run("-l -d '" + deep + "'", longest + " zoo zzz\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, longest + "\nzzz\n");
}

// A save rewrites the whole user dictionary; a file that is not one is refused, and stays.
TEST_F(MorvanelToolTest, AFileThatIsNoWordListIsRefusedAsUserDictionary) {
    std::filesystem::create_directory(Folder / "folder");
    std::filesystem::copy_file(Dictionary, Folder / "OTHER.DCT");
    std::filesystem::create_symlink(Dictionary, Folder / "link.dic");
    const struct {
        const char* file;
        std::string bytes; // written unless empty
        const char* reason;
    } cases[] = {
        {"TOOL.DCT", "", "it is the dictionary itself (-d)"},
        {"link.dic", "", "it is the dictionary itself (-d)"},
        {"OTHER.DCT", "", "it is a .DCT dictionary, not a word list"},
        {"binary.dic",
         std::string("\x7F"
                     "ELF\2\1\1\0\0\0word\r\n",
                     16),
         "it holds NUL bytes"},
        {"prose.dic", "It was a dark and stormy night;\nthe rain fell in torrents.\nzork\n",
         "it is no word list: 2 of its 3 lines are no words"},
        {"ended.dic",
         "zork\r\n\x1A"
         "more\r\n",
         "it holds data after an end-of-file mark (Ctrl+Z)"},
        {"folder", "", "it is a folder"},
    };
    for (const auto& c : cases) {
        const std::string name = Folder / c.file;
        if (!c.bytes.empty())
            TempFolder::WriteFile(name, c.bytes);
        const bool isFile = std::filesystem::is_regular_file(name);
        const std::string before = isFile ? TempFolder::Read(name) : "";
        const TProgramRun run =
            Run("-a -p " + std::string(c.file) + " " + WithDictionary, "*zork\n#\n");
        EXPECT_EQ(run.ExitCode, 2) << c.file;
        EXPECT_EQ(run.Out, "") << c.file;
        EXPECT_NE(run.Err.find("morvanel: user dictionary " + name + ": " + c.reason),
                  std::string::npos)
            << c.file << ": " << run.Err;
        EXPECT_NE(run.Err.find("it is left as it is"), std::string::npos) << run.Err;
        if (isFile) {
            EXPECT_EQ(TempFolder::Read(name), before) << c.file;
        }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Folder / "link.dic"));
}

TEST_F(MorvanelToolTest, AReadOnlyUserDictionaryIsRefusedEvenForRoot) {
    const std::string name = Folder / "user.dic";
    TempFolder::WriteFile(name, "zork\r\n");
    std::filesystem::permissions(name, std::filesystem::perms::owner_read);
    const TProgramRun run = Run("-a -p user.dic " + WithDictionary, "*mork\n#\n");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find(name + ": it is read-only"), std::string::npos) << run.Err;
    EXPECT_EQ(TempFolder::Read(name), "zork\r\n");
}

// Lines that are no words (long, with blanks, mixed case) are another program's business: a save
// keeps them whole, merged and sorted as the library keeps its user dictionary.
TEST_F(MorvanelToolTest, ASaveKeepsOddAndLongLinesOfAWordList) {
    const std::string longLine(300, 'y');
    TempFolder::WriteFile(Folder / "user.dic", "zebra\r\n" + longLine + "\r\nNew York\r\nColour\n");
    const TProgramRun run = Run("-a -p user.dic " + WithDictionary, "*apple\n#\nColour zebra\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Banner + "*\n*\n\n");
    EXPECT_EQ(TempFolder::Read(Folder / "user.dic"),
              "apple\r\nColour\r\nNew York\r\n" + longLine + "\r\nzebra\r\n");
}

// Without -p the user dictionary is CUSTOM.DIC where the add-in finds it: in the shared proofing
// folder when it is there, else beside the dictionary.
TEST_F(MorvanelToolTest, WithoutAUserDictionaryTheSharedOneIsUsed) {
    const std::string shared = Folder / "windows/MSAPPS/PROOF/CUSTOM.DIC";
    const std::string besideDictionary = Folder / "CUSTOM.DIC";

    TProgramRun run = Run("-a " + WithDictionary, "*zork\n#\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(TempFolder::Read(besideDictionary), "zork\r\n");
    EXPECT_FALSE(std::filesystem::exists(shared));

    Folder.Write("windows/MSAPPS/PROOF/CUSTOM.DIC", "mork\r\n");
    run = Run("-a " + WithDictionary, "mork zork\n*blah\n#\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Banner + "*\n# zork 5\n\n");
    EXPECT_EQ(TempFolder::Read(shared), "blah\r\nmork\r\n");
    EXPECT_EQ(TempFolder::Read(besideDictionary), "zork\r\n");
}

// The exit status tells that a save failed; the check goes on, and the file stays as it was.
TEST_F(MorvanelToolTest, ASaveThatFailsIsReportedAndTheCheckGoesOn) {
    const std::string shared = Folder.Write("windows/MSAPPS/PROOF/CUSTOM.DIC", "mork\r\n");
    std::filesystem::permissions(shared, std::filesystem::perms::owner_read);
    const struct {
        std::string arguments;
        const char* error;
    } cases[] = {
        {"", "CUSTOM.DIC: it is read-only; make it writable or name another file with -p; "
             "not saved"},
        {"-p no-such-folder/user.dic ", "Cannot create file"},
    };
    for (const auto& c : cases) {
        const TProgramRun run = Run("-a " + c.arguments + WithDictionary, "*zork\n#\nzork\n");
        EXPECT_EQ(run.ExitCode, 1) << c.arguments;
        EXPECT_EQ(run.Out, Banner + "*\n\n");
        EXPECT_NE(run.Err.find(c.error), std::string::npos) << run.Err;
    }
    EXPECT_EQ(TempFolder::Read(shared), "mork\r\n");
}

} // namespace
