#include "review/UnknownWords.h"

#include "dictionary/CharSets.h"
#include "platform/MessageBoxes.h"
#include "platform/StringList.h"
#include "platform/classes/Form.h"
#include "platform/editor/OvcEditor.h"
#include "review/SourceText.h"
#include "review/SyntaxList.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::set<std::string> KnownWords = {"hello", "world", "note", "the"};

bool IsKnown(const std::string& word) {
    std::string lower(word);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return KnownWords.count(lower) > 0;
}

// "paragraph:position:length word", and "!" in front of a run too long to be a word.
std::string Describe(const TUnknownWord& word) {
    return (word.TooLong ? "!" : "") + std::to_string(word.Paragraph) + ":" +
           std::to_string(word.Position) + ":" + std::to_string(word.Length) + " " + word.Word;
}

class UnknownWordsTest : public ::testing::Test {
protected:
    void SetUp() override { FEditor = new TOvcTextFileEditor(&FForm); }
    void TearDown() override { SyntaxList.reset(); }

    void Load(const std::string& text) {
        FEditor->SetText(text);
        SyntaxList = SyntaxStatesOf(*FEditor);
    }

    std::vector<std::string> Found(TUnknownWordScan& scan, int first = 1, int last = 0,
                                   bool inRegion = false) {
        std::vector<std::string> found;
        FEnd = scan.Scan(first, last, inRegion,
                         [&](const TUnknownWord& word) { found.push_back(Describe(word)); });
        return found;
    }

    TForm FForm{nullptr};
    TOvcTextFileEditor* FEditor = nullptr;
    TUnknownWordScan::TStretchEnd FEnd;
};

TEST_F(UnknownWordsTest, OnlyTheWordsTheCheckWouldAskAboutWithTheirPlaces) {
    Load("s := 'Hello wrold, x 1996 1996a E&xit';\r\n"
         "{ teh note } t := 'Tom&&Jerry Teh';");
    TStringList changeFrom, skipAll;
    changeFrom.Add("1996a");
    skipAll.Add("teh");
    TUnknownWordScan strings(*FEditor, bmStrings, IsKnown);
    EXPECT_EQ(Found(strings), (std::vector<std::string>{"1:13:5 wrold", "1:27:5 1996a",
                                                        "1:33:5 Exit", "2:31:3 Teh"}));
    EXPECT_FALSE(FEnd.Stopped);

    TUnknownWordScan comments(*FEditor, bmComments, IsKnown, {&changeFrom, &skipAll});
    EXPECT_EQ(Found(comments), std::vector<std::string>{});
    TUnknownWordScan listed(*FEditor, bmStrings, IsKnown, {&changeFrom, &skipAll});
    EXPECT_EQ(Found(listed), (std::vector<std::string>{"1:13:5 wrold", "1:33:5 Exit"}))
        << "a Replace All pair and a Skip All word are not asked about";
}

TEST_F(UnknownWordsTest, ARunTooLongForAWordEndsTheScanWithoutABox) {
    const std::string run(50, 'q');
    Load("s := 'wrold';\r\n{ " + run + " }\r\ns := 'afterwards';");
    int previousAnswered = 0;
    const TMessageBoxResponder previous =
        SetMessageBoxResponder([&](const TMessageBoxRequest&) { return ++previousAnswered, mrOk; });
    {
        TUnknownWordScan comments(*FEditor, bmComments, IsKnown);
        EXPECT_EQ(Found(comments), std::vector<std::string>{"!2:3:50 " + run});
        EXPECT_TRUE(FEnd.Stopped);
        TUnknownWordScan strings(*FEditor, bmStrings, IsKnown);
        EXPECT_EQ(Found(strings), (std::vector<std::string>{"1:7:5 wrold", "3:7:10 afterwards"}))
            << "a run outside the regions is never scanned";
    }
    MessageDlg("after the scans", mtInformation, {mbOK}, 0);
    EXPECT_EQ(previousAnswered, 1) << "the scan put the responder back";
    SetMessageBoxResponder(previous);
}

TEST_F(UnknownWordsTest, StretchesCarryTheRegionStateAcrossLines) {
    Load("x; { wrold\r\n\r\nteh } y;\r\n'strng");
    TUnknownWordScan comments(*FEditor, bmComments, IsKnown);
    EXPECT_EQ(Found(comments, 1, 1), std::vector<std::string>{"1:6:5 wrold"});
    ASSERT_TRUE(FEnd.InRegion);
    EXPECT_EQ(Found(comments, 2, 3, FEnd.InRegion), std::vector<std::string>{"3:1:3 teh"});
    EXPECT_FALSE(FEnd.InRegion);
    EXPECT_EQ(Found(comments, 3, 4, true), std::vector<std::string>{"3:1:3 teh"})
        << "a line that starts inside the comment keeps the region";
}

TEST(SourceTextTest, UTF8FilesBecomeOneByteACharacter) {
    struct Case {
        const char* Name;
        std::string Bytes;
        TSourceEncoding Encoding;
        std::string Ansi;
    } cases[] = {
        {"ASCII", "s := 'caf';", seAnsi, "s := 'caf';"},
        {"code page 1252", "'caf\xE9'", seAnsi, "'caf\xE9'"},
        {"UTF-8", "'caf\xC3\xA9 \xE2\x82\xAC'", seUtf8, "'caf\xE9 \x80'"},
        {"a character code page 1252 lacks",
         "'\xC5\x81"
         "odz'",
         seUtf8, "'\x01odz'"},
        {"astral plane", "'a\xF0\x9F\x98\x80z'", seUtf8, "'a\x01z'"},
        {"byte order mark", "\xEF\xBB\xBFunit x;", seUtf8, "unit x;"},
        {"byte order mark on code page 1252", "\xEF\xBB\xBF'caf\xE9'", seAnsi,
         "\xEF\xBB\xBF'caf\xE9'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSourceText text = DecodeSourceText(c.Bytes);
        EXPECT_EQ(text.Encoding, c.Encoding);
        EXPECT_EQ(text.Ansi, c.Ansi);
    }
    EXPECT_EQ(Utf8ToSourceAnsi("a\xC3(\x80z"), "a\x01(\x01z") << "malformed bytes, one each";
}

} // namespace
