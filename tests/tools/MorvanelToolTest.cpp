// The pipe-mode checker, run as a program: the answer protocol, list mode, encodings, the words
// editors send, the command line, and the files it refuses to take or to destroy.

#include "platform/CommandLine.h"
#include "tests/dictionary/SuggestTestFiles.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The user dictionary's name is the user's: another letter case than a file there is a new file,
// and that one stays as it was.
TEST_F(MorvanelToolTest, AUserDictionaryNamedInAnotherCaseIsANewFile) {
    TempFolder::WriteFile(Folder / "USER.DIC", "zork\r\n");
    const TProgramRun run = Run("-a -p user.dic " + WithDictionary, "zork\n*blah\n#\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Banner + "# zork 0\n\n") << "USER.DIC is not read";
    EXPECT_EQ(TempFolder::Read(Folder / "user.dic"), "blah\r\n");
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"), "zork\r\n");
}

// A line longer than the checker reads at a time (256 KiB) is answered piece by piece, with
// the offsets of the whole line and its words whole; only a run of word characters longer than
// a piece is answered in parts.
TEST_F(MorvanelToolTest, ALineOfAnyLengthIsAnsweredWithItsWordsWhole) {
    std::string cats;
    for (int i = 0; i < 100000; ++i)
        cats += "cat ";
    const std::string run(300000, 'x');
    const TProgramRun answered =
        Run("-a " + WithDictionary, cats + "wrold\n" + run + " helo\n^the\n");
    EXPECT_EQ(answered.ExitCode, 0) << answered.Err;
    std::string expected = Banner;
    for (int i = 0; i < 100000; ++i)
        expected += "*\n";
    expected += "& wrold 1 400000: world\n\n";
    expected += "# " + std::string(262143, 'x') + " 0\n# " + std::string(300000 - 262143, 'x') +
                " 262143\n& helo 1 300001: hello\n\n*\n\n";
    // Told by the first difference: a comparison of the whole answers would print them.
    const auto differ =
        std::mismatch(expected.begin(), expected.end(), answered.Out.begin(), answered.Out.end());
    EXPECT_EQ(answered.Out.size(), expected.size());
    EXPECT_TRUE(differ.first == expected.end())
        << "answers differ at byte " << differ.first - expected.begin() << ": "
        << std::string(differ.second, std::min(differ.second + 40, answered.Out.end()));

    const TProgramRun listed = Run("-l " + WithDictionary, cats + "dgo\n" + cats);
    EXPECT_EQ(listed.Out, "dgo\n");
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

// A language named by its code, its name or the names editors use picks its dictionary, whose
// letters all count: the words come in UTF-8, as editors send them, or in code page 1252, are
// known at the start of a sentence too, and suggestions keep their letters and the word's case.
TEST_F(MorvanelToolTest, ALanguageKnowsEveryLetterOfItsWords) {
    const struct {
        const char* arguments;
        const char* input;
        const char* answers;
    } cases[] = {
        {"-a -d portugal", "informação Informação\n", "*\n*\n"},
        {"-a -d pt-BR", "informa\xE7\xE3o n\xE3o\n", "*\n*\n"},
        {"-a -d german", "Straße über Über ÜBER\n", "*\n*\n*\n*\n"},
        {"-a -d deutsch", "Größe\n", "*\n"},
        {"-a -d de_DE.UTF-8", "Mädchen\n", "*\n"},
        {"-a -d fr", "cœur Cœur coeur\n", "*\n*\n*\n"},
        {"-a -d sv", "Även\n", "*\n"},
        {"-a -d de", "Übber\n", "& Übber 10 0: Über, "},
        {"-a -d pt-PT", "INFORMAÇAO\n", "& INFORMAÇAO 10 0: INFORMAÇÃO, "},
        // English keeps its own letters: ã is none of them, and the word stays whole.
        {"-l -d en", "informação Straße über\n", "informação\nStraße\n"},
    };
    for (const auto& c : cases) {
        const TProgramRun run = Run(c.arguments, c.input);
        EXPECT_EQ(run.ExitCode, 0) << c.arguments << run.Err;
        const std::string answers =
            run.Out.starts_with(Banner) ? run.Out.substr(Banner.size()) : run.Out;
        EXPECT_EQ(answers.substr(0, std::string_view(c.answers).size()), c.answers)
            << c.arguments << " " << c.input;
    }
    const TProgramRun unknown = Run("-a -d klingon", "");
    EXPECT_EQ(unknown.ExitCode, 2);
    EXPECT_EQ(unknown.Out, "");
    EXPECT_EQ(unknown.Err, "morvanel: -d klingon: no such language or dictionary file; known "
                           "languages: en (English), en-GB (British), de (German), fr (French), "
                           "es (Spanish), it (Italian), pt-BR (Brasil), pt-PT (Portugal), nl "
                           "(Dutch), sv (Swedish)\n");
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

// A user dictionary that no save may replace is reported at the start, the check goes on, and
// "#" is refused: the exit status tells it, and the file stays as it was. A read-only file is
// fine for checking and is told only when a save comes. (Which files the library refuses, and
// why, is the dictionary's own test; every program's refusals are tried in tests/e2e.)
TEST_F(MorvanelToolTest, AUserDictionaryNoSaveMayReplaceServesForCheckingOnly) {
    TempFolder::WriteFile(Folder / "read-only.dic", "zork\r\n");
    std::filesystem::permissions(Folder / "read-only.dic", std::filesystem::perms::owner_read);
    const struct {
        const char* file;
        const char* reason;
        bool toldAtStart;
    } cases[] = {
        {"TOOL.DCT", "it is the dictionary", true},
        {"read-only.dic", "it is read-only", false},
    };
    for (const auto& c : cases) {
        const std::string name = Folder / c.file;
        const std::string before = TempFolder::Read(name);
        const TProgramRun run = Run("-a -p " + std::string(c.file) + " " + WithDictionary,
                                    "*blah\nblah hello\n#\nblah\n");
        const std::string told =
            "morvanel: Words added are not saved to the user dictionary " + name + ": " + c.reason;
        EXPECT_EQ(run.ExitCode, 1) << c.file;
        EXPECT_EQ(run.Out, Banner + "*\n*\n\n*\n\n") << c.file;
        std::size_t times = 0;
        for (std::size_t at = run.Err.find(told); at != std::string::npos;
             at = run.Err.find(told, at + 1))
            ++times;
        EXPECT_EQ(times, c.toldAtStart ? 2u : 1u) << "at the start and at the save: " << run.Err;
        EXPECT_EQ(TempFolder::Read(name), before) << c.file;
    }
}

// Nothing but a word reaches the user dictionary: a command's word with a blank, a control byte,
// a line break or a character code page 1252 lacks, or one too long to hold, is refused on
// standard error (commands have no answer), and the words around it go in.
TEST_F(MorvanelToolTest, CommandsRefuseWhatIsNoWord) {
    const std::string tooLong(51, 'q');
    const TProgramRun run =
        Run("-a -p user.dic " + WithDictionary,
            std::string("*ab\0cd\n*two words\n&tab\there\n*", 29) + tooLong + "\n@\xC5\x82od\n*" +
                std::string(50, 'q') + "\n*  zork  \n*\x01\n#\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Banner);
    EXPECT_EQ(run.Err, "morvanel: *ab?cd: not added: it holds the control byte 0x00\n"
                       "morvanel: *two words: not added: it holds a blank\n"
                       "morvanel: &tab?here: not added: it holds a blank\n"
                       "morvanel: *" +
                           tooLong +
                           ": not added: it is longer than 50 letters, the longest word a "
                           "dictionary holds\n"
                           "morvanel: @\xC5\x82od: not accepted: it holds a character that code "
                           "page 1252 lacks\n"
                           "morvanel: *?: not added: it holds the control byte 0x01\n");
    EXPECT_EQ(TempFolder::Read(Folder / "user.dic"), std::string(50, 'q') + "\r\nzork\r\n")
        << "the longest word, and one with blanks around it";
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
        {"", "CUSTOM.DIC: it is read-only; the file is left as it is."},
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

// The near-miss index beside the dictionary, as dctindex writes it: one it cannot use is told once
// on standard error when the first word needs suggestions, and the answers are the same; a list
// of unknown words never needs it. dctindex indexes no damaged dictionary.
TEST_F(MorvanelToolTest, ANearMissIndexItCannotUseIsToldOnceAndTheAnswersStay) {
    const auto dctindex = [&](const std::string& arguments) {
        return RunShell("cd " + ShellQuote(Folder.Path()) + " && '" MORVANEL_BIN_DIR "/dctindex' " +
                        arguments);
    };
    const std::string index = Folder / "TOOL.NMI";
    const std::string misspelt = "Helo wrold\nwrold\n";
    const std::string answers =
        Banner + "& Helo 1 0: Hello\n& wrold 2 5: world, word\n\n& wrold 2 0: world, word\n\n";
    const std::string told =
        "morvanel: " + index + ": not found; the near-miss index is built in memory instead\n";
    TProgramRun run = Run("-a -d '" + Dictionary + "'", misspelt);
    EXPECT_EQ(run.Out, answers);
    EXPECT_EQ(run.Err, told);
    run = Run("-l -d '" + Dictionary + "'", misspelt);
    EXPECT_EQ(run.Out, "Helo\nwrold\nwrold\n");
    EXPECT_EQ(run.Err, "");

    WriteDCT(Folder, "OTHER.DCT", {"hello", "world"});
    ASSERT_EQ(dctindex("OTHER.DCT TOOL.NMI").ExitCode, 0);
    run = Run("-a -d '" + Dictionary + "'", misspelt);
    EXPECT_EQ(run.Out, answers);
    EXPECT_EQ(run.Err, "morvanel: " + index + ": made for another dictionary; the near-miss " +
                           "index is built in memory instead\n");

    run = dctindex("TOOL.DCT TOOL.NMI");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("dictionary words: 9\n")) << run.Out;
    run = Run("-a -d '" + Dictionary + "'", misspelt);
    EXPECT_EQ(run.Out, answers);
    EXPECT_EQ(run.Err, "");

    TempFolder::WriteFile(Folder / "BAD.DCT", DCTImage({{'a', true, true, 2}}));
    run = dctindex("BAD.DCT BAD.NMI");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "dctindex: BAD.DCT: Dictionary Corrupt.\n");
    EXPECT_FALSE(std::filesystem::exists(Folder / "BAD.NMI"));
}

} // namespace
