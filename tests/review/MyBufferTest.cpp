/*
 * Checks which words TMyBuffer hands out from the strings or comments in an editor, and how it
 * writes replacements back. Load fills the editor and then builds the global SyntaxList from it,
 * or clears the list; after that GetNextWord gives word after word until an empty one, and
 * ReplaceWord acts on the word handed out last. With the list, the lexer's states tell strings and
 * comments apart; without it, the buffer goes by the quotes and brackets it meets. SyntaxList and
 * WordChars are global, so the tests have to put them back for one another.
 */
#include "review/MyBuffer.h"

#include "dictionary/CharSets.h"
#include "platform/app/DisplayDriver.h"
#include "platform/app/Screen.h"
#include "platform/app/ScriptedUser.h"
#include "platform/classes/Form.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/editor/OvcEditor.h"
#include "review/SyntaxKinds.h"
#include "review/SyntaxList.h"
#include "review/UnknownWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The line break goes between lines only, so the text gains no empty line at its end.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

class MyBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        FForm = std::make_unique<TForm>(nullptr);
        FForm->SetBounds(0, 0, 600, 400);
        FEditor = new TOvcTextFileEditor(FForm.get());
        FEditor->SetParent(FForm.get());
        FEditor->SetBounds(0, 0, 580, 360);
    }
    // The list is global and describes this test's text, so it must not reach the next test.
    // TearDown runs before the fixture's members are destroyed, which means the list goes before
    // the editor it was built from.
    void TearDown() override { SyntaxList.reset(); }

    // Loads the text as the review window does: the editor first, then its syntax states.
    void Load(const std::vector<std::string>& lines, bool withSyntaxList) {
        FEditor->SetText(JoinLines(lines));
        // The null matters when one test loads several times: it also drops the list of the text
        // loaded before.
        SyntaxList = withSyntaxList ? SyntaxStatesOf(*FEditor) : nullptr;
    }

    // Takes words until the empty one that marks the end, so the buffer is used up afterwards and
    // needs RestartAt before it can give words again.
    static std::vector<std::string> Words(TMyBuffer& buffer) {
        std::vector<std::string> words;
        for (std::string word = buffer.GetNextWord(); !word.empty(); word = buffer.GetNextWord())
            words.push_back(word);
        return words;
    }

    std::unique_ptr<TForm> FForm;
    // Constructed with the form as its owner and never deleted here, so it is usable only as long
    // as FForm lives.
    TOvcTextFileEditor* FEditor = nullptr;
};

struct TRegionCase {
    const char* Name;
    TBufferMode Mode;
    std::vector<std::string> Lines;
    std::vector<std::string> WithList;    // the words handed out with the file's syntax states
    std::vector<std::string> WithoutList; // and with none
};

// The two lists differ where only the lexer can tell a region. In `{ it's } s := 'word';` the
// syntax states make the apostrophe part of the comment, so `word` is the one string. Without them
// the apostrophe opens a string that runs to the next quote: `s } s := ` gives `s` twice, and
// `word` lies outside.
const TRegionCase RegionCases[] = {
    {"accelerator", bmStrings, {"Caption := 'E&xit';"}, {"Exit"}, {"Exit"}},
    {"doubled ampersand alone",
     bmStrings,
     {"s := 'Save && Exit';"},
     {"Save", "Exit"},
     {"Save", "Exit"}},
    {"doubled ampersand in a word", bmStrings, {"s := 'Tom&&Jerry';"}, {}, {}},
    {"quote inside a comment", bmStrings, {"{ it's } s := 'word';"}, {"word"}, {"s", "s"}},
    {"doubled quote", bmStrings, {"Caption := 'don''t';"}, {"don", "t"}, {"don", "t"}},
    {"lone ampersand", bmStrings, {"s := 'a & b';"}, {"a", "&", "b"}, {"a", "&", "b"}},
    {"one letter after an accelerator",
     bmStrings,
     {"s := 'E&xit a';"},
     {"Exit", "a"},
     {"Exit", "a"}},
    {"empty paragraphs",
     bmStrings,
     {"", "a := 'one';", "", "", "b := 'two';", "", ""},
     {"one", "two"},
     {"one", "two"}},
    {"apostrophe in a comment",
     bmComments,
     {"{ don't panic }"},
     {"don", "t", "panic"},
     {"don", "t", "panic"}},
    {"paren comment then code", bmComments, {"(* note *) x := 1;"}, {"note"}, {"note"}},
    {"code right after a brace", bmComments, {"{abc}def"}, {"abc"}, {"abc"}},
    {"two slashes", bmComments, {"x := 1; // a note", "y := 2;"}, {}, {"a", "note"}},
    {"brace inside a paren comment", bmComments, {"(* a } b *)"}, {"a", "b"}, {"a"}},
    {"comment across lines",
     bmComments,
     {"{ one", "", "two } x", "three"},
     {"one", "two"},
     {"one"}},
    {"opener inside a string", bmComments, {"s := '{ not }'; { yes }"}, {"yes"}, {"not", "yes"}},
    {"accelerator in a comment", bmComments, {"{ R&D }"}, {"RD"}, {"RD"}},
    // A quote left open at a line's end: the string ends with its line, as the lexer ends it.
    {"string open at a line's end",
     bmStrings,
     {"s := 'one two", "x := three;", "t := 'four';"},
     {"one", "two", "four"},
     {"one", "two", "four"}},
    {"apostrophe in a line comment",
     bmStrings,
     {"x := 1; // we can't stop", "Caption := 'Stop';", "y := z;"},
     {"t", "stop", "Stop"},
     {"t", "stop", "Stop"}},
    {"apostrophe in a comment left open",
     bmStrings,
     {"{ it's }", "x := y;", "", "z := 'w';"},
     {"w"},
     {"s", "w"}},
    {"comment opener in a string left open",
     bmComments,
     {"s := 'a { b", "c } d';", "{ e }"},
     {"e"},
     {"b", "e"}},
};

} // namespace

TEST_F(MyBufferTest, WordsOfStringsOrCommentsWithAndWithoutSyntaxStates) {
    for (const TRegionCase& c : RegionCases) {
        for (bool withList : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (withList ? ", with" : ", without") +
                         " a syntax list");
            Load(c.Lines, withList);
            const std::vector<std::string>& expected = withList ? c.WithList : c.WithoutList;
            auto buffer = TMyBuffer::Create(FEditor);
            buffer->SetMode(c.Mode);
            EXPECT_EQ(Words(*buffer), expected);
            EXPECT_EQ(buffer->FParagraph, FEditor->ParagraphCount()) << "ends after the last";
            // Asking again after the end must give the empty word again, not start over.
            EXPECT_EQ(buffer->GetNextWord(), "");

            // The same words from a scan in stretches, one or two paragraphs long, each
            // restarted with the region state the one before left.
            for (int stretch : {1, 2}) {
                std::vector<std::string> words;
                bool inRegion = false;
                for (int first = 1; first <= FEditor->ParagraphCount(); first += stretch) {
                    // Paragraphs count from 1 and the last argument is the final paragraph of the
                    // stretch, included. Seven paragraphs in stretches of two are scanned as 1-2,
                    // 3-4, 5-6 and 7-8, so the last bound may lie past the end of the text.
                    buffer->RestartAt(first, inRegion, first + stretch - 1);
                    for (const std::string& word : Words(*buffer))
                        words.push_back(word);
                    // Read only once Words has emptied the stretch, because the next restart needs
                    // the state at its end, not the one at its last word.
                    inRegion = buffer->InRegion;
                }
                EXPECT_EQ(words, expected) << "in stretches of " << stretch;
            }
        }
    }
}

TEST_F(MyBufferTest, AStringGoesOnAtANewLineOnlyWhereTheSyntaxStatesCarryItThere) {
    // Syntax states of a lexer whose strings may span lines: line 2 begins inside the string
    // that line 1 opens, and closes it with its quote.
    Load({"s := 'one", "two' + x;", "'three' + y;"}, true);
    TSyntaxStr* second = SyntaxList->Line(2);
    ASSERT_NE(second, nullptr);
    // Marks the four characters of `two'`, closing quote included, as string by hand, since the
    // lexer itself ends a string with its line. `x` must then stay out of the words, and `three`
    // must open a string of its own.
    std::fill_n(second->Kinds.get(), 4, skString);
    auto buffer = TMyBuffer::Create(FEditor);
    EXPECT_EQ(Words(*buffer), (std::vector<std::string>{"one", "two", "three"}));
}

// The `&` returns to the place it had in the old word. In `Exits` it stands before the same letter
// as in `E&xit`, so nothing is asked. In `Q&uit` the letter changes from x to u, and in `Exa&ms`
// from t to m, and there the user is shown the result first.
TEST_F(MyBufferTest, TheAcceleratorGoesBackIntoTheReplacement) {
    enum TQuery { NoQuery, Confirm, EditAndConfirm, Cancel };
    struct Case {
        const char* Line;
        std::string Word;
        std::string NewWord;
        TQuery Query;
        std::string Shown; // what the query offers
        const char* Expected;
    } cases[] = {
        {"s := 'E&xit';", "Exit", "Exits", NoQuery, "", "s := 'E&xits';"},
        {"s := 'E&xit';", "Exit", "Quit", Confirm, "Q&uit", "s := 'Q&uit';"},
        {"s := 'E&xit';", "Exit", "Quit", EditAndConfirm, "Q&uit", "s := '&Quit';"},
        {"s := 'E&xit';", "Exit", "Quit", Cancel, "Q&uit", "s := 'Q&uit';"},
        {"s := 'E&xit';", "Exit", "Ex&it", NoQuery, "", "s := 'Ex&it';"}, // has its own
        {"s := 'E&xit';", "Exit", "Ex", NoQuery, "", "s := 'Ex';"},       // too short for one
        {"s := 'Exi&t';", "Exit", "Exams", Confirm, "Exa&ms", "s := 'Exa&ms';"},
        {"s := 'E&xit a';", "a", "and", NoQuery, "", "s := 'E&xit and';"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Line) + " -> " + c.NewWord);
        Load({c.Line}, true);
        auto buffer = TMyBuffer::Create(FEditor);
        std::string word;
        // Leaves the wanted word as the one handed out last, which is the one ReplaceWord changes.
        // The assertion also ends the loop if the line runs out, as the empty word would otherwise
        // come back for ever.
        while ((word = buffer->GetNextWord()) != c.Word)
            ASSERT_FALSE(word.empty());

        // The steps are set up before ReplaceWord is called, because the query is open only while
        // that call runs.
        TScriptedUser user;
        std::string shown;
        if (c.Query != NoQuery)
            user.Do("read the query", [&] {
                // A failed ASSERT in here leaves the lambda only, not the test. `shown` then stays
                // empty, so the comparison with c.Shown fails as well.
                TCustomForm* query = Screen->ActiveForm();
                ASSERT_NE(query, nullptr);
                EXPECT_EQ(query->Caption(), "Replace Word");
                auto* prompt = dynamic_cast<TLabel*>(query->FindComponent("Prompt"));
                ASSERT_NE(prompt, nullptr);
                EXPECT_EQ(prompt->Caption(), "Replace With:");
                shown = static_cast<TEdit*>(query->FindComponent("Edit"))->Text();
            });
        if (c.Query == EditAndConfirm)
            user.Type("&Quit");
        if (c.Query == Confirm || c.Query == EditAndConfirm)
            user.Click("InputQuery", "btnOK");
        // Cancel refuses only the chance to edit: the word is still replaced, by the text the
        // query offered.
        if (c.Query == Cancel)
            user.Click("InputQuery", "btnCancel");
        ASSERT_TRUE(user.Run([&] { buffer->ReplaceWord(c.NewWord); })) << user.Failure();
        // A step left over would mean that a query was expected and never came up.
        EXPECT_EQ(user.StepsLeft(), 0u);
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(FEditor->GetText(), c.Expected);
        if (c.Query == Cancel) {
            EXPECT_EQ(buffer->RawWord, c.Shown);
        }
        EXPECT_EQ(buffer->GetNextWord(), "") << "scanning goes on after the replacement";
    }
}

// Syntax states belong to character positions, so a replacement of another length has to move
// those behind it. `teh` to `the word` makes the line five characters longer and `tehhh` to `the`
// two shorter; with unmoved states the later strings and comments of the line would be looked for
// in the wrong columns.
TEST_F(MyBufferTest, AReplacementOfAnotherLengthKeepsTheRegionsOfTheRestOfItsLine) {
    struct Case {
        TBufferMode Mode;
        const char* Line;
        std::string NewWord; // for the first word
        std::vector<std::string> Rest;
        const char* Text;
    } cases[] = {
        {bmStrings,
         "s := 'teh'; t := 'x'; u := 'teh';",
         "the word",
         {"x", "teh"},
         "s := 'the word'; t := 'x'; u := 'teh';"},
        {bmStrings, "s := 'tehhh'; t := 'x';", "the", {"x"}, "s := 'the'; t := 'x';"},
        {bmComments,
         "{ teh } x := 1; { more }",
         "the word",
         {"more"},
         "{ the word } x := 1; { more }"},
        {bmComments, "(* tehhh *) y := 2; { z }", "the", {"z"}, "(* the *) y := 2; { z }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        // The second line is a comment and the third a string, so that in either mode there are
        // words after the changed line.
        Load({c.Line, "{ next line }", "v := 'two';"}, true);
        auto buffer = TMyBuffer::Create(FEditor);
        buffer->SetMode(c.Mode);
        ASSERT_FALSE(buffer->GetNextWord().empty());
        buffer->ReplaceWord(c.NewWord);
        EXPECT_EQ(FEditor->Paragraph(1), c.Text);
        std::vector<std::string> rest = Words(*buffer);
        // Guards back() and the erase below, which takes up to two words off the end and must not
        // reach before the beginning.
        ASSERT_GE(rest.size(), 2u);
        // The lines after it were never shifted.
        EXPECT_EQ(rest.back(), c.Mode == bmStrings ? "two" : "line");
        rest.erase(rest.end() - (c.Mode == bmStrings ? 1 : 2), rest.end());
        EXPECT_EQ(rest, c.Rest);
    }
}

// A living buffer changes the global WordChars: the ampersand goes in and the apostrophe comes
// out. Afterwards the very set it met must be back. Just undoing the two changes would fail for a
// set that already had the ampersand or never had the apostrophe.
TEST_F(MyBufferTest, WordCharsAreTheSameBeforeABuffersLifeAndAfterIt) {
    enum TEnd { Destroyed, Thrown };
    struct Case {
        const char* Name;
        TCharSet Before;
        TBufferMode Mode;
        TEnd End;
    } cases[] = {
        {"strings", DefaultWordChars, bmStrings, Destroyed},
        {"comments", DefaultWordChars, bmComments, Destroyed},
        {"another mode", DefaultWordChars, static_cast<TBufferMode>(7), Destroyed},
        {"a check that ends with an exception", DefaultWordChars, bmComments, Thrown},
        {"a set that already has the ampersand", DefaultWordChars + TCharSet::Range('&', '&'),
         bmStrings, Destroyed},
        {"a set without the apostrophe", TCharSet::Range('a', 'z'), bmStrings, Thrown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before Create, so that this is the set the buffer meets and has to restore.
        WordChars = c.Before;
        Load({"s := 'E&xit'; { it's }"}, true);
        try {
            // Declared inside the try block so that it is destroyed before the check below,
            // whether the block ends normally or by the exception.
            auto buffer = TMyBuffer::Create(FEditor);
            buffer->SetMode(c.Mode);
            EXPECT_TRUE(WordChars.Contains('&'));
            EXPECT_FALSE(WordChars.Contains('\''));
            buffer->GetNextWord();
            if (c.End == Thrown)
                throw std::runtime_error("the check failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_TRUE(WordChars == c.Before);
    }
    // The last case leaves only the letters a to z in the global set, and later tests would scan
    // with it.
    WordChars = DefaultWordChars;
}

namespace {

// Counts the message passes.
class TPassCounter : public TDisplayDriver {
public:
    // Installs itself and keeps the driver that was in place for the destructor to put back.
    // Counters that overlap must therefore end in the reverse order of their creation.
    TPassCounter() : FPrevious(SetDisplayDriver(this)) {}
    ~TPassCounter() override { SetDisplayDriver(FPrevious); }
    void MessagePass() override { ++Passes; }
    void Idle() override {}
    void ShowHelp(const THelpTopic&) override {}
    // Declared before FPrevious, and so zero before that member's initialiser makes this object
    // the driver.
    int Passes = 0;

private:
    TDisplayDriver* FPrevious;
};

} // namespace

TEST_F(MyBufferTest, MessagesAreProcessedForEveryCharacterPassedOver) {
    // Every character of each paragraph that holds one, and its end, except those of the words
    // handed out; empty paragraphs are stepped over.
    const std::vector<std::string> lines = {"x := 'ab' + 'c&d';", "", "{ 'e' }"};
    Load(lines, true);
    auto buffer = TMyBuffer::Create(FEditor);
    // Created after the text is loaded and the buffer made, so that only passes during the scan
    // are counted.
    TPassCounter counter;
    const std::vector<std::string> words = Words(*buffer);
    ASSERT_EQ(words, (std::vector<std::string>{"ab", "cd"}));
    int characters = 0;
    for (const std::string& line : lines)
        characters += line.empty() ? 0 : static_cast<int>(line.size()) + 1;
    EXPECT_EQ(counter.Passes, characters - 2 - 3);
}

TEST_F(MyBufferTest, SyntaxStatesFreedDuringTheScanAreNoLongerRead) {
    Load({"{ it's } s := 'one';", "{ it's } s := 'two';"}, true);
    auto buffer = TMyBuffer::Create(FEditor);
    TScriptedUser user;
    // The condition comes true in the middle of Words, so the list vanishes while the scan is
    // running. The buffer must therefore not rely on a list it found earlier.
    user.When("the scan reaches line 2", [&] { return buffer->FParagraph == 2; })
        .Do("close the review window", [] { SyntaxList.reset(); });
    std::vector<std::string> words;
    ASSERT_TRUE(user.Run([&] { words = Words(*buffer); })) << user.Failure();
    EXPECT_EQ(user.StepsLeft(), 0u);
    // From then on the quote in the comment counts, as without a list.
    EXPECT_EQ(words, (std::vector<std::string>{"one", "s", "s"}));
}

TEST_F(MyBufferTest, BackingUpToTheWordStartDoesNothing) {
    Load({"s := 'hello';"}, true);
    auto buffer = TMyBuffer::Create(FEditor);
    ASSERT_EQ(buffer->GetNextWord(), "hello");
    buffer->SetPosition(buffer->FWordStart + 2);
    // The position stays two characters into `hello`, so a caller that needs the start of the word
    // cannot get it from this call.
    buffer->BackToWordStart();
    EXPECT_EQ(buffer->FPosition, buffer->FWordStart + 2);
}
