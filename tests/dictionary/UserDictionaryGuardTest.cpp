// The guard of user dictionaries: which bytes no save may replace, and which words may go in.

#include "dictionary/UserDictionaryGuard.h"

#include "DictionaryTestFiles.h"

#include <gtest/gtest.h>

using namespace dicttest;

namespace {

// Stands in for an absent refusal, so the tables below can hold plain strings and a failed
// comparison prints readable text on both sides.
const std::string NoRefusal = "(none)";

std::string Shown(const std::optional<std::string>& refusal) {
    return refusal.value_or(NoRefusal);
}

// Each case compares the whole message, because the user reads it. Offsets count from 0: in
// "apple\r\nbb\0x..." the NUL comes after 7 + 2 bytes and so is byte 9 of 27. Odd lines are
// tolerated until they prevail: "New York" and the 300-letter line among four lines pass, while 2
// of 3 lines is a refusal. End marks and line ends after a first end mark lose no words, so they
// pass too.
TEST(UserDictionaryGuardTest, FilesThatAreNoWordListsOrWhoseWordsEndEarlyAreRefused) {
    const std::string dct = TempFolder::Read(TestDCT("small"));
    const struct {
        const char* name;
        // Bytes with a NUL in them are built with an explicit length, since a plain literal would
        // stop at the NUL and the case would test a shorter file.
        std::string bytes;
        std::string refusal;
    } cases[] = {
        {"a word list",
         "apple\r\nBob's\r\nwell-known\r\n\r\ncaf\x82\r\nstra\xE1"
         "e\r\n1996\r\n",
         NoRefusal},
        {"an empty file", "", NoRefusal},
        {"one end-of-file mark at the end", "apple\r\nbanana\r\n\x1A", NoRefusal},
        {"end marks and line ends after the mark", "apple\r\n\x1A\r\n\x1A", NoRefusal},
        {"a minority of odd lines",
         "apple\r\nNew York\r\n" + std::string(300, 'y') + "\r\nzebra\r\n", NoRefusal},
        {"a .DCT dictionary", dct, "it is a .DCT dictionary, not a word list"},
        {"a binary file",
         std::string("\x7F"
                     "ELF\2\1\1\0\0\0",
                     10),
         "it is a binary file (it holds the control byte 0x7F)"},
        {"a NUL in the middle", std::string("apple\r\nbb\0x\r\ncherry\r\ndate\r\n", 27),
         "its words end early, at a NUL byte at byte 9 of 27, and a save would drop what "
         "follows"},
        {"a NUL at the very end", std::string("apple\r\n\0", 8),
         "its words end early, at a NUL byte at byte 7 of 8, and a save would drop what follows"},
        {"words after an end-of-file mark",
         "apple\r\n\x1A"
         "banana\r\n",
         "its words end early, at an end-of-file mark (Ctrl+Z) at byte 7 of 16, and a save "
         "would drop what follows"},
        {"a password file",
         "root:x:0:0:root:/root:/bin/bash\nbin:x:2:2:bin:/bin:/usr/sbin/nologin\nnobody\n",
         "it is no word list: 2 of its 3 lines are no words"},
        {"prose", "It was a dark and stormy night;\nthe rain fell.\nzork\n",
         "it is no word list: 2 of its 3 lines are no words"},
        {"apostrophes and hyphens only inside words", "'quoted'\n-dash\ntrailing-\nok\n",
         "it is no word list: 3 of its 4 lines are no words"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(UserDictionaryContentRefusal(c.bytes)), c.refusal) << c.name;
}

// A user dictionary holds one word a line, so a line break inside a word would come back as two
// entries. The length limit is tested on both sides, with 50 letters accepted and 51 refused. Byte
// 0xFF counts as a blank because it is the no-break space of code page 437.
TEST(UserDictionaryGuardTest, AWordGoesInOnlyWhenADictionaryCanHoldIt) {
    const struct {
        std::string word;
        std::string refusal;
    } cases[] = {
        {"don't", NoRefusal},
        {"caf\x82", NoRefusal},
        {std::string(50, 'q'), NoRefusal},
        {std::string(51, 'q'), "it is longer than 50 letters, the longest word a dictionary holds"},
        {"two\r\nlines", "it holds a line break"},
        {"two\nlines", "it holds a line break"},
        {"two words", "it holds a blank"},
        {"tab\there", "it holds a blank"},
        {"no\xFF"
         "break",
         "it holds a blank"},
        {std::string("ab\0cd", 5), "it holds the control byte 0x00"},
        {"bell\a", "it holds the control byte 0x07"},
        {"del\x7F", "it holds the control byte 0x7F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(AddedWordRefusal(c.word)), c.refusal) << c.word;
}

} // namespace
