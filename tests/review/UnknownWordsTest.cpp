/*
 * Checks the scan that walks an editor's text and hands each word a spelling check would ask about
 * to a callback, without asking anyone. A test sets the text, builds its syntax states, wraps both
 * in a scan with IsKnown as the dictionary, and compares the words found as strings. The states
 * and word characters travel with the text, while the review window's buffer works on the
 * process-wide SyntaxList and WordChars. Later tests run both side by side, by turns and on
 * threads, to show that neither disturbs the other. The last test covers the decoding of source
 * bytes.
 */
#include "review/UnknownWords.h"

#include "dictionary/CharSets.h"
#include "platform/MessageBoxes.h"
#include "platform/StringList.h"
#include "platform/classes/Form.h"
#include "platform/editor/OvcEditor.h"
#include "review/SourceText.h"
#include "review/SyntaxList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Lower case only, since IsKnown lowers the word before it looks. Nothing writes to the set, so
// the scanning threads can share it.
const std::set<std::string> KnownWords = {"hello", "world", "note", "the"};

bool IsKnown(const std::string& word) {
    std::string lower(word);
    // The cast matters for letters beyond ASCII: tolower is undefined for a negative char.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return KnownWords.count(lower) > 0;
}

// "paragraph:position:length word", and "!" in front of a run too long to be a word.
std::string Describe(const TUnknownWord& word) {
    // Length counts the characters in the text and Word leaves out the ampersand, so E&xit reads
    // 1:33:5 Exit.
    return (word.TooLong ? "!" : "") + std::to_string(word.Paragraph) + ":" +
           std::to_string(word.Position) + ":" + std::to_string(word.Length) + " " + word.Word;
}

// The words a scan hands out of paragraphs first..last, described.
std::vector<std::string> ScanWords(TUnknownWordScan& scan, int first = 1, int last = 0,
                                   bool inRegion = false,
                                   TUnknownWordScan::TStretchEnd* end = nullptr) {
    // With first 1 and last 0 the scan goes through to the last paragraph.
    std::vector<std::string> found;
    const TUnknownWordScan::TStretchEnd reached = scan.Scan(
        first, last, inRegion, [&](const TUnknownWord& word) { found.push_back(Describe(word)); });
    if (end)
        *end = reached;
    return found;
}

// A text with its own state, as the checks without a window hold each text.
struct TOwnText {
    TOwnText(TComponent* owner, const std::string& text, TCharSet wordChars = DefaultWordChars)
        : Editor(new TOvcTextFileEditor(owner)) {
        Editor->SetText(text);
        Syntax = SyntaxStatesOf(*Editor);
        // State points into Syntax without owning it, so this object has to outlive the scans made
        // from its State.
        State = {Syntax.get(), wordChars};
    }
    std::vector<std::string> Words(TBufferMode mode) {
        TUnknownWordScan scan(*Editor, mode, State, IsKnown);
        return ScanWords(scan);
    }

    TOvcTextFileEditor* Editor;
    std::unique_ptr<TSyntaxList> Syntax;
    TTextState State;
};

class UnknownWordsTest : public ::testing::Test {
protected:
    void SetUp() override { FEditor = new TOvcTextFileEditor(&FForm); }

    // The states describe the text as it is at this moment, so they are built after SetText.
    // Loading again frees the old list, and a scan made before that would be left with a dangling
    // pointer.
    void Load(const std::string& text) {
        FEditor->SetText(text);
        FSyntax = SyntaxStatesOf(*FEditor);
    }
    TTextState State() const { return {FSyntax.get()}; }

    std::vector<std::string> Found(TUnknownWordScan& scan, int first = 1, int last = 0,
                                   bool inRegion = false) {
        return ScanWords(scan, first, last, inRegion, &FEnd);
    }

    // The review window with a file of plain code loaded (its syntax states in SyntaxList) and
    // its buffer checking it, which changes the process's word characters.
    std::unique_ptr<TMyBuffer> ReviewWindowsBuffer() {
        auto* editor = new TOvcTextFileEditor(&FForm);
        editor->SetText("x := 1;\r\ny := x;\r\n");
        SyntaxList = SyntaxStatesOf(*editor);
        return TMyBuffer::Create(editor);
    }
    void TearDown() override { SyntaxList.reset(); }

    TForm FForm{nullptr};
    TOvcTextFileEditor* FEditor = nullptr;
    std::unique_ptr<TSyntaxList> FSyntax;
    TUnknownWordScan::TStretchEnd FEnd;
};

// In the first line x and 1996 are passed over as no words, while 1996a counts as one. Teh in the
// second line is at 2:31, and the teh of the comment does not show up in strings mode. The skip
// list holds teh and also covers Teh, so case makes no difference there.
TEST_F(UnknownWordsTest, OnlyTheWordsTheCheckWouldAskAboutWithTheirPlaces) {
    Load("s := 'Hello wrold, x 1996 1996a E&xit';\r\n"
         "{ teh note } t := 'Tom&&Jerry Teh';");
    TStringList changeFrom, skipAll;
    changeFrom.Add("1996a");
    skipAll.Add("teh");
    TUnknownWordScan strings(*FEditor, bmStrings, State(), IsKnown);
    EXPECT_EQ(Found(strings), (std::vector<std::string>{"1:13:5 wrold", "1:27:5 1996a",
                                                        "1:33:5 Exit", "2:31:3 Teh"}));
    EXPECT_FALSE(FEnd.Stopped);

    TUnknownWordScan comments(*FEditor, bmComments, State(), IsKnown, {&changeFrom, &skipAll});
    EXPECT_EQ(Found(comments), std::vector<std::string>{});
    TUnknownWordScan listed(*FEditor, bmStrings, State(), IsKnown, {&changeFrom, &skipAll});
    EXPECT_EQ(Found(listed), (std::vector<std::string>{"1:13:5 wrold", "1:33:5 Exit"}))
        << "a Replace All pair and a Skip All word are not asked about";
}

TEST_F(UnknownWordsTest, ARunTooLongForAWordEndsTheScanWithoutABox) {
    const std::string run(50, 'q');
    Load("s := 'wrold';\r\n{ " + run + " }\r\ns := 'afterwards';");
    // Counts the boxes that reach the test's own responder. It has to be 1 at the end, so the
    // scans may add nothing to it.
    int previousAnswered = 0;
    const TMessageBoxResponder previous =
        SetMessageBoxResponder([&](const TMessageBoxRequest&) { return ++previousAnswered, mrOk; });
    {
        // Both scans are gone at the end of this block, before the box that tests whether the
        // responder is back.
        TUnknownWordScan comments(*FEditor, bmComments, State(), IsKnown);
        EXPECT_EQ(Found(comments), std::vector<std::string>{"!2:3:50 " + run});
        EXPECT_TRUE(FEnd.Stopped);
        TUnknownWordScan strings(*FEditor, bmStrings, State(), IsKnown);
        EXPECT_EQ(Found(strings), (std::vector<std::string>{"1:7:5 wrold", "3:7:10 afterwards"}))
            << "a run outside the regions is never scanned";
    }
    MessageDlg("after the scans", mtInformation, {mbOK}, 0);
    EXPECT_EQ(previousAnswered, 1) << "the scan put the responder back";
    // The test's responder refers to a local variable, so it must not stay installed after the
    // test returns.
    SetMessageBoxResponder(previous);
}

TEST_F(UnknownWordsTest, StretchesCarryTheRegionStateAcrossLines) {
    Load("x; { wrold\r\n\r\nteh } y;\r\n'strng");
    TUnknownWordScan comments(*FEditor, bmComments, State(), IsKnown);
    EXPECT_EQ(Found(comments, 1, 1), std::vector<std::string>{"1:6:5 wrold"});
    ASSERT_TRUE(FEnd.InRegion);
    EXPECT_EQ(Found(comments, 2, 3, FEnd.InRegion), std::vector<std::string>{"3:1:3 teh"});
    EXPECT_FALSE(FEnd.InRegion);
    EXPECT_EQ(Found(comments, 3, 4, true), std::vector<std::string>{"3:1:3 teh"})
        << "a line that starts inside the comment keeps the region";
}

TEST_F(UnknownWordsTest, TextsScannedAtOnceKeepToTheirOwnStatesWhateverTheReviewWindowDoes) {
    // One text with the usual word characters, whose syntax states tell that a brace inside a
    // string opens no comment; one whose hyphen joins words.
    TOwnText plain(&FForm, "{ teh wrold }\r\ns := 'note''s {tehre}';\r\n");
    TOwnText hyphened(&FForm, "s := 'fooo-baar';\r\n{ well-knwon }\r\n",
                      DefaultWordChars + TCharSet::Of("-"));
    struct TScanned {
        TOwnText& Text;
        TBufferMode Mode;
        std::vector<std::string> Alone;
    } scans[] = {
        {plain, bmComments, {"1:3:3 teh", "1:7:5 wrold"}},
        {plain, bmStrings, {"2:16:5 tehre"}},
        {hyphened, bmStrings, {"1:7:9 fooo-baar"}},
        {hyphened, bmComments, {"2:3:10 well-knwon"}},
    };
    for (TScanned& scanned : scans)
        ASSERT_EQ(scanned.Text.Words(scanned.Mode), scanned.Alone);

    // All four scans live at once and go a line at a time in turn, while the review window's
    // buffer checks another file with the process's word characters and syntax states.
    std::vector<std::unique_ptr<TUnknownWordScan>> live;
    // The four scans share two editors, two scans to each, so a scan that kept its place in the
    // editor or its state would upset its neighbour.
    for (TScanned& scanned : scans)
        live.push_back(std::make_unique<TUnknownWordScan>(*scanned.Text.Editor, scanned.Mode,
                                                          scanned.Text.State, IsKnown));
    EXPECT_TRUE(WordChars == DefaultWordChars) << "a scan of a text of its own changes no set";
    auto review = ReviewWindowsBuffer();
    std::vector<std::vector<std::string>> words(live.size());
    std::vector<TUnknownWordScan::TStretchEnd> ends(live.size());
    for (int line = 1; line <= 2; ++line) {
        for (std::size_t i = 0; i < live.size(); ++i) {
            for (std::string& word : ScanWords(*live[i], line, line, ends[i].InRegion, &ends[i]))
                words[i].push_back(std::move(word));
            // Moving the buffer on between two scans gives its word characters and states a chance
            // to leak into the next scan.
            review->GetNextWord();
        }
    }
    for (std::size_t i = 0; i < live.size(); ++i)
        EXPECT_EQ(words[i], scans[i].Alone) << i;
    // The scans go first, though they were made before the buffer. If their end restored an older
    // set, the buffer would lose its own here; destroying the buffer afterwards brings the default
    // set back.
    live.clear();
    EXPECT_TRUE(WordChars.Contains('&') && !WordChars.Contains('\''))
        << "the scans, gone before the review window's buffer, left its set as it made it";
    review.reset();
    EXPECT_TRUE(WordChars == DefaultWordChars);
}

TEST_F(UnknownWordsTest, TextsScannedOnSeveralThreadsFindWhatEachFindsAlone) {
    const TCharSet hyphened = DefaultWordChars + TCharSet::Of("-");
    const struct {
        TBufferMode Mode;
        TCharSet WordChars;
    } kinds[] = {{bmComments, DefaultWordChars},
                 {bmStrings, hyphened},
                 {bmStrings, DefaultWordChars},
                 {bmComments, hyphened}};
    std::vector<std::unique_ptr<TOwnText>> texts;
    std::vector<std::vector<std::string>> alone;
    for (const auto& kind : kinds) {
        texts.push_back(std::make_unique<TOwnText>(
            &FForm,
            "{ teh wrold }\r\ns := 'note''s wel-knwon {tehre}';\r\n(* text " +
                std::to_string(texts.size()) + " *)\r\n",
            kind.WordChars));
        alone.push_back(texts.back()->Words(kind.Mode));
    }
    // Both texts are read in strings mode, but the hyphen keeps wel-knwon whole in the first and
    // splits it in the second. Without that difference a mix-up of word characters between threads
    // could go unnoticed.
    ASSERT_NE(alone[1], alone[2]) << "the word characters make a difference";

    std::atomic<int> differences = 0;
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while the thread runs. The rest
    // is captured by reference and lives until the threads are joined.
    for (std::size_t i = 0; i < texts.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 50; ++round)
                if (texts[i]->Words(kinds[i].Mode) != alone[i])
                    ++differences;
        });
    // Meanwhile the review window's buffer comes and goes, changing the process's word
    // characters each time.
    auto* editor = new TOvcTextFileEditor(&FForm);
    editor->SetText("s := 'it''s';");
    // The buffer is a temporary that dies at the end of the statement, so each round sets the word
    // characters and puts them back.
    for (int round = 0; round < 200; ++round)
        TMyBuffer::Create(editor)->SetMode(bmStrings);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(differences, 0);
}

TEST(SourceTextTest, UTF8FilesBecomeOneByteACharacter) {
    // Each character becomes one byte, so columns match characters: the euro sign's three bytes
    // turn into \x80, and one that code page 1252 lacks turns into \x01. Plain ASCII counts as
    // seAnsi. A byte order mark is dropped only if the bytes behind it are valid UTF-8; before a
    // lone \xE9 it stays as three bytes.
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
    // \xC3 needs a continuation byte but a bracket follows, and \x80 has no lead byte; each
    // becomes \x01 and the bracket survives.
    EXPECT_EQ(Utf8ToSourceAnsi("a\xC3(\x80z"), "a\x01(\x01z") << "malformed bytes, one each";
}

} // namespace
