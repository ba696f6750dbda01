// The builder and the lister: normalisation, the word graph, and whole dictionaries round trip.

#include "dictionary/Dictionary.h"
#include "platform/CodePages.h"
#include "tests/dictionary/DictionaryTestFiles.h"
#include "tests/support/ProgramRun.h"
#include "tools/dctbuild/WordGraphWriter.h"
#include "tools/dctbuild/WordList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>

using namespace dicttest;

namespace {

// The path stands between plain single quotes, so it must not hold one itself. Only standard
// output is caught. A failed run is recorded as a test failure, but the text read is still
// returned to the caller.
std::string RunDctDump(const std::string& dctFile) {
    const std::string command = std::string(MORVANEL_BIN_DIR) + "/dctdump '" + dctFile + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char chunk[4096];
    for (std::size_t got; (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        out.append(chunk, got);
    // pclose gives a wait status, not a bare exit code; it is 0 only after a normal exit with code
    // 0.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

// Brings stored words into the form dctdump prints, one to a line, going from OEM to UTF-8 by way
// of the ANSI code page.
std::string AsUtf8Lines(const std::vector<std::string>& oemWords) {
    std::string text;
    for (const std::string& word : oemWords)
        text += AnsiToUtf8(OemToAnsi(word)) + "\n";
    return text;
}

TEST(DCTBuildTest, NormaliseWord) {
    // Input is in code page 1252, the result in code page 437. A closing 's falls away, so "'s"
    // alone leaves nothing, while the apostrophe inside "o'clock" stays. The limit lies at 50
    // characters: 50 pass, 51 do not. Literals such as "\xC9" "clair" are split because the hex
    // escape would otherwise take the c as one more digit.
    const struct {
        std::string ansi;
        TWordVerdict verdict;
        std::string oem;
    } cases[] = {
        {"Cat", wvKept, "cat"},
        {"Cat's", wvKept, "cat"},
        {"o'clock", wvKept, "o'clock"},
        {"Caf\xE9", wvKept, "caf\x82"}, // é
        {"\xC9"
         "clair",
         wvKept,
         "\x90"
         "clair"},                          // É keeps its case
        {"na\xEFve", wvKept, "na\x8Bve"},   // ï
        {"\xD8resund", wvBadCharacter, ""}, // Ø: code page 437 has none
        {"\x8A"
         "a",
         wvBadCharacter, ""}, // Š
        {"two words", wvBadCharacter, ""},
        {"tab\tbed", wvBadCharacter, ""},
        {"'s", wvNothingLeft, ""},
        {std::string(50, 'a'), wvKept, std::string(50, 'a')},
        {std::string(51, 'a'), wvTooLong, ""},
    };
    for (const auto& c : cases) {
        std::string oem;
        EXPECT_EQ(NormaliseWord(c.ansi, oem), c.verdict) << c.ansi;
        // What a refused word leaves in `oem` is not part of the check.
        if (c.verdict == wvKept) {
            EXPECT_EQ(oem, c.oem) << c.ansi;
        }
    }
}

// The letters of the other languages: every Latin letter of code page 1252 is kept, lowered, and
// the ligatures are written out as the word lists spell them; English keeps its own.
TEST(DCTBuildTest, NormaliseWordInLatinLetters) {
    // Each word is tried by the Latin rules and by the default English ones. "CŒUR" shows the
    // difference: the Latin rules store the ligature as two letters, the English ones refuse the
    // word.
    const struct {
        const char* utf8;
        TWordVerdict latin;
        const char* latinStored; // UTF-8 of the stored OEM word
        TWordVerdict english;
    } cases[] = {
        {"Informação", wvKept, "informação", wvBadCharacter}, // ã: code page 437 has none
        {"Straße", wvKept, "straße", wvKept},
        {"Über", wvKept, "über", wvKept},
        {"CŒUR", wvKept, "coeur", wvBadCharacter},
        {"Øresund", wvKept, "øresund", wvBadCharacter},
        {"€uro", wvBadCharacter, "", wvBadCharacter},
        {"CO₂", wvBadCharacter, "", wvBadCharacter}, // no code page 1252 character at all
    };
    for (const auto& c : cases) {
        const std::optional<std::string> ansi = Utf8ToAnsi(c.utf8);
        std::string oem;
        // A word that code page 1252 cannot hold never reaches NormaliseWord; it gets its verdict
        // here, so that it can stand in the same table.
        const TWordVerdict latin = ansi ? NormaliseWord(*ansi, oem, wlLatin) : wvBadCharacter;
        EXPECT_EQ(latin, c.latin) << c.utf8;
        if (latin == wvKept) {
            EXPECT_EQ(AnsiToUtf8(OemToAnsi(oem)), c.latinStored) << c.utf8;
        }
        if (ansi) {
            EXPECT_EQ(NormaliseWord(*ansi, oem), c.english) << c.utf8;
        }
    }
    std::string oem;
    // The length limit applies to the spelling that is stored, not to the one that came in.
    EXPECT_EQ(NormaliseWord(std::string(49, 'a') + "\x9C", oem, wlLatin), wvTooLong)
        << "50 letters, 51 with the ligature written out";
}

TEST(DCTBuildTest, AGraphOverTheNodeLimitIsRefused) {
    TWordGraphSize size;
    // The root run (c, d) and the chains "at" and "og" make 2 + 2 + 2 = 6 nodes, so a graph
    // exactly at the limit is still written. "emu" shares no ending with them and would bring it
    // to 9.
    WriteWordGraph({"cat", "dog"}, &size, wlEnglish, 6);
    EXPECT_EQ(size.Nodes, 6);
    EXPECT_THROW(WriteWordGraph({"cat", "dog", "emu"}, nullptr, wlEnglish, 6), std::length_error);
}

TEST(DCTBuildTest, WordListsAreReadAsUtf8OrCodePage1252) {
    // The UTF-8 list below has a byte order mark, lines ending in CR LF, LF and a last lone CR, an
    // empty line, and one word twice. The empty line is not counted; the repeated word is counted
    // but stored once, so 3 words come in and 2 are kept.
    TWordListCounts utf8Counts, ansiCounts;
    const auto fromUtf8 = NormaliseWordList("\xEF\xBB\xBF"
                                            "caf\xC3\xA9\r\nZoo\n\ncaf\xC3\xA9\r",
                                            utf8Counts);
    // The byte E9 followed by a line feed is not valid UTF-8, so this list has to be taken as code
    // page 1252.
    const auto fromAnsi = NormaliseWordList("caf\xE9\nZoo\n", ansiCounts);
    EXPECT_EQ(fromUtf8, (std::vector<std::string>{"caf\x82", "zoo"}));
    EXPECT_EQ(fromAnsi, fromUtf8);
    EXPECT_EQ(utf8Counts.WordsIn, 3);
    EXPECT_EQ(ansiCounts.WordsIn, 2);
}

TEST(DCTBuildTest, DctDumpListsTheNormalisedWordsOfTheBuiltFile) {
    EXPECT_EQ(RunDctDump(TestDCT("small")),
              TempFolder::Read(std::string(MORVANEL_TEST_DATA) + "/small.expected"));
    const std::string report = TempFolder::Read(std::string(MORVANEL_TEST_DCT) + "/small.report");
    for (const char* line : {"words in:      22", "words written: 16", "words skipped: 4 ("})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
}

TEST(DCTBuildTest, EqualEndingsShareNodes) {
    TWordGraphSize size;
    // The root run (t, w) and one shared chain for "alking".
    WriteWordGraph({"talking", "walking"}, &size);
    // Without sharing, the two endings would take 2 + 6 + 6 = 14 nodes.
    EXPECT_EQ(size.Nodes, 2 + 6);
    // Each node takes 4 bytes after the header.
    EXPECT_EQ(size.Bytes, DCTHeaderSize + 4 * 8);
    // Same ending, but "talk" is a word and "walk" is not: only "ing" can be shared.
    WriteWordGraph({"talk", "talking", "walking"}, &size);
    // 11 nodes: the root run, "alk" twice, since its k ends a word in only one of the two, and a
    // single "ing".
    EXPECT_EQ(size.Nodes, 2 + 3 + 3 + 3);
}

TEST(DCTBuildTest, AnEmptyListGivesAFileWithoutWords) {
    const std::string image = WriteWordGraph({});
    TDCTFile file("empty", DCTDataFromBytes(image));
    // An empty list still takes one node, which must not be read as a word.
    EXPECT_EQ(file.NodeCount(), 1);
    EXPECT_FALSE(file.Contains("a"));
    EXPECT_TRUE(AllWords(file).empty());
}

// Random lists over a small alphabet have many shared prefixes and endings, and enough words to
// fill several blocks.
TEST(DCTBuildTest, RandomListsRoundTrip) {
    // The seed is fixed and the numbers are reduced with % instead of a library distribution,
    // whose results may differ between standard libraries, so a failing round can be repeated
    // anywhere.
    std::mt19937 random(20240601);
    const std::string alphabet = "abcde'\x82\x90";
    for (int round = 0; round < 20; ++round) {
        std::set<std::string> chosen;
        const int count = 1 + static_cast<int>(random() % 3000);
        while (static_cast<int>(chosen.size()) < count) {
            std::string word(1 + random() % 12, ' ');
            for (char& c : word)
                c = alphabet[random() % alphabet.size()];
            chosen.insert(word);
        }
        // The set gives its words without repeats and in byte order, with the apostrophe before
        // the letters and the two high bytes after them. AllWords must return that same order.
        const std::vector<std::string> words(chosen.begin(), chosen.end());
        const std::string image = WriteWordGraph(words);
        TDCTFile file("random", DCTDataFromBytes(image));
        ASSERT_EQ(AllWords(file), words) << "round " << round;
        for (const std::string& word : words) {
            ASSERT_TRUE(file.Contains(word)) << word;
            // Near misses are checked against the set, since a longer or shortened word may be in
            // the list by chance. For a word of one letter, substr(1) is empty, so the empty
            // string must not be found either.
            ASSERT_EQ(file.Contains(word + "e"), chosen.count(word + "e") == 1) << word;
            ASSERT_EQ(file.Contains(word.substr(1)), chosen.count(word.substr(1)) == 1) << word;
        }
    }
}

// That every word is known, for every language, is ShippedDictionariesTest's.
TEST(DCTBuildTest, DctDumpListsTheWordsOfTheEnglishList) {
    const std::string list = TempFolder::Read(MORVANEL_ENGLISH_WORDS);
    // Read gives an empty string for a file it cannot open, so a wrong path stops the test here
    // with a clear cause.
    ASSERT_FALSE(list.empty());
    const std::string english = std::string(MORVANEL_BIN_DIR) + "/ENGLISH.DCT";
    TWordListCounts counts;
    EXPECT_EQ(RunDctDump(english), AsUtf8Lines(NormaliseWordList(list, counts)));
}

// A builder that would replace its own word list, or build from a file that is no word list,
// writes nothing.
TEST(DCTBuildTest, TheBuilderRefusesItsOwnListAndFilesThatAreNoWordLists) {
    TempFolder folder;
    const std::string words = "cat\ndog\nzebra\n";
    folder.Write("words.txt", words);
    std::filesystem::create_symlink(folder / "words.txt", folder / "link.DCT");
    std::filesystem::create_hard_link(folder / "words.txt", folder / "hard.DCT");
    const struct {
        const char* arguments;
        const char* error;
    } cases[] = {
        {"words.txt words.txt", "words.txt is the word list itself"},
        {"words.txt link.DCT", "link.DCT is the word list itself"},
        {"words.txt hard.DCT", "hard.DCT is the word list itself"},
        {"ENGLISH.DCT out.DCT", "ENGLISH.DCT: not a word list ("},
        {"prose.txt out.DCT", "prose.txt: not a word list (2 of its 3 lines are no words)"},
        {"--language klingon words.txt out.DCT",
         "unknown language klingon; known languages: en (English), en-GB (British), de (German)"},
        {"words.txt out.DCT --language", "--language needs a language"},
    };
    std::filesystem::copy_file(std::string(MORVANEL_BIN_DIR) + "/ENGLISH.DCT",
                               folder / "ENGLISH.DCT");
    // The first two lines hold spaces and so are no words; only "cat" is one, which gives the "2
    // of its 3 lines" in the message expected above.
    folder.Write("prose.txt", "It was a dark and stormy night;\nthe rain fell in torrents\ncat\n");
    for (const auto& c : cases) {
        // The builder runs inside the folder, so its messages carry the bare file names.
        // MORVANEL_BIN_DIR must therefore be an absolute path. The arguments stay unquoted for the
        // shell to split.
        const TProgramRun run = RunShell("cd " + ShellQuote(folder.Path()) + " && '" +
                                         MORVANEL_BIN_DIR "/dctbuild' " + c.arguments);
        EXPECT_EQ(run.ExitCode, 2) << c.arguments;
        EXPECT_EQ(run.Out, "") << c.arguments;
        // rfind from position 0 tests only the start of the message, so the part after "(" for
        // ENGLISH.DCT is left open.
        EXPECT_EQ(run.Err.rfind(std::string("dctbuild: ") + c.error, 0), 0u)
            << c.arguments << ": " << run.Err;
    }
    // Checked after all the refusals: the list keeps its bytes, also when reached through a link,
    // the symbolic link was not replaced by a file, and no output was begun.
    EXPECT_EQ(TempFolder::Read(folder / "words.txt"), words);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.DCT"));
    EXPECT_FALSE(std::filesystem::exists(folder / "out.DCT"));

    const TProgramRun fine = RunShell("cd " + ShellQuote(folder.Path()) + " && '" +
                                      MORVANEL_BIN_DIR "/dctbuild' words.txt out.DCT");
    EXPECT_EQ(fine.ExitCode, 0) << fine.Err;
    // The list is already sorted, in lower case and free of repeats, so the dump equals the list
    // itself.
    EXPECT_EQ(RunDctDump(folder / "out.DCT"), words);

    // The output is the user's name: another letter case than the list's, or than an older
    // dictionary's, is a new file, and the other stays as it was.
    const std::string other = "apple\nbanana\n";
    folder.Write("other.txt", other);
    // This needs a file system that tells letter case apart; elsewhere "WORDS.TXT" would be the
    // word list itself.
    for (const auto& [list, output] :
         {std::pair("words.txt", "WORDS.TXT"), std::pair("other.txt", "out.dct")}) {
        const TProgramRun made = RunShell("cd " + ShellQuote(folder.Path()) + " && '" +
                                          MORVANEL_BIN_DIR "/dctbuild' " + list + " " + output);
        EXPECT_EQ(made.ExitCode, 0) << made.Err;
    }
    EXPECT_EQ(TempFolder::Read(folder / "words.txt"), words);
    EXPECT_EQ(RunDctDump(folder / "WORDS.TXT"), words);
    EXPECT_EQ(RunDctDump(folder / "out.DCT"), words);
    EXPECT_EQ(RunDctDump(folder / "out.dct"), other);
}

TEST(DCTBuildTest, DctDumpReportsAListItCouldNotWrite) {
    // On Linux, writes to /dev/full fail as if the disk were full. Output may sit in a buffer
    // until it is flushed, so dctdump has to notice a failure that may come only at the end.
    const TProgramRun run =
        RunShell("'" MORVANEL_BIN_DIR "/dctdump' '" MORVANEL_BIN_DIR "/ENGLISH.DCT' > /dev/full");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "dctdump: the list could not be written\n");
}

} // namespace
