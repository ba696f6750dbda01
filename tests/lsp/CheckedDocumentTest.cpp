// The words of a document kept while it is edited: those tyrsel check finds in the same text;
// after any edit, those of the text checked afresh; and found again only where an edit reaches.

#include "host/lsp/CheckedDocument.h"
#include "dictionary/Dictionary.h"
#include "host/check/CheckTargets.h"
#include "host/check/FileCheck.h"
#include "platform/classes/Form.h"
#include "review/SyntaxList.h"
#include "review/code/CodeScan.h"
#include "review/code/ShippedWords.h"
#include "tests/check/CheckFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace {

// Holds the words a TCheckedDocument reports against an answer got another way: the findings
// TFileChecker returns for a file on disk, a new document built from the edited text, or a list
// written out by hand. The fixture opens the dictionary, builds documents whose lookups go through
// it and are counted, and turns their words into strings of place, kind and word, so that two
// results compare as plain vectors. FLookups shows how far an edit's check reached, so it is set
// to zero just before an edit that is measured. In the settings the first flag turns on strings,
// the second comments.
const TCheckSettings Both{true, true};

class CheckedDocumentTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a dictionary
    // that did not open.
    void SetUp() override {
        ASSERT_TRUE(FDictionary.OpenDictionary(std::string(MORVANEL_BIN_DIR) + "/ENGLISH.DCT"));
    }

    // The closure holds the fixture's address, so it must not be called after the fixture is gone.
    // A word asked for twice counts twice.
    TUnknownWordScan::TLookup Lookup() {
        return [this](const std::string& word) {
            ++FLookups;
            return FDictionary.IsKnownWord(word);
        };
    }

    // With no codeScan the document goes by the add-in's rules; with one, by the code-aware rules.
    std::unique_ptr<TCheckedDocument> Document(std::string_view text,
                                               TCheckSettings settings = Both,
                                               TDocumentKind kind = TDocumentKind::Source,
                                               TCodeScan* codeScan = nullptr) {
        return std::make_unique<TCheckedDocument>(text, settings, Lookup(), TCheckLists{}, kind,
                                                  codeScan);
    }

    // "line:start-end kind word", lines from 1 and offsets from 1, with the end's line before it
    // when that is another.
    static std::string Place(int line, int start, int endLine, int end, TFindingKind kind,
                             const std::string& word) {
        return std::to_string(line) + ":" + std::to_string(start) + "-" +
               (endLine != line ? std::to_string(endLine) + ":" : "") + std::to_string(end) + " " +
               KindName(kind) + " " + word;
    }

    // The words at their places, offsets in UTF-16 units, as check counts them for text without
    // characters outside the basic plane.
    static std::vector<std::string> Words(const TCheckedDocument& document) {
        std::vector<std::string> words;
        // The last line is included in the range, hence the count less one.
        document.ForEachWord(
            0, document.Text().LineCount() - 1, [&](int, const TDocumentWord& word) {
                // Lines arrive counted from 1 but offsets from 0, so only the offsets are raised:
                // a word at 20 to 25 prints as 21-26. A part that differs from its word is added
                // in brackets, which check's findings below never have, so such a word would fail
                // that comparison.
                words.push_back(
                    Place(word.Line, word.Start + 1, word.EndLine, word.End + 1, word.Kind,
                          word.Word) +
                    (word.Part.empty() || word.Part == word.Word ? "" : " (" + word.Part + ")"));
            });
        return words;
    }

    TDictionary FDictionary;
    int FLookups = 0;
};

TEST_F(CheckedDocumentTest, TheWordsOfTyrselCheck) {
    TCheckFixture fixture;
    // Characters of two and three bytes make byte and UTF-16 offsets differ: "wrold" begins after
    // nine bytes but eight units, so its column must be 9.
    fixture.Folder.Write("tree/UTF8.PAS", "{ na\xC3\xAFve wrold, \xE2\x82\xAC 5 caf\xC3\xA9s }\n"
                                          "const S = 'E&xti \xE2\x80\x9Cteh\xE2\x80\x9D';\n");
    // A line the lexer cuts, and a text that check takes a stretch at a time, with comments and
    // strings over the stretches' ends.
    fixture.Folder.Write("tree/WIDE.PAS", "{ " + std::string(300, 'x') + " wrold }\r\n'teh'\r\n");
    std::string large;
    // Blocks are added until the text reaches 614,400 bytes. The growing number and the 0 to 6
    // blank lines inside the second comment vary the blocks' length, so that a stretch's end does
    // not meet the same spot in each.
    for (int block = 0; large.size() < (std::size_t(600) << 10); ++block)
        large += "{ a comment over lines " + std::to_string(block) +
                 "\r\n  with wrold in it\r\n  and mroe }\r\nconst S = 'teh ' + 'nothng';\r\n"
                 "(* anothr\r\n" +
                 std::string(static_cast<std::size_t>(block % 7), '\n') + " *) 'E&xti'\r\n";
    fixture.Folder.Write("tree/LARGE.PAS", large);
    // The value of Hint joins to "Press ENTER in the ovrview": ENTER is whole only once joined,
    // and "ovrview" begins on one line and ends on the next. In Caption, #108 is the letter l
    // inside "mispelled" and #39 an apostrophe around "wory".
    fixture.Folder.Write("tree/CHUNKS.DFM", "object Form1: TForm1\r\n"
                                            "  Hint = \r\n"
                                            "    'Press ENTE' +\r\n"
                                            "    'R in the ovr' +\r\n"
                                            "    'view'\r\n"
                                            "  Caption = 'A mispel'#108'ed '#39'wory'#39\r\n"
                                            "end\r\n");
    TFileChecker checker(FDictionary, Both);
    for (const char* name : {"UNIT1.PAS", "DEFS.INC", "UTF8.PAS", "sub/FORM2.LFM", "CHUNKS.DFM",
                             "sub/unit2.pp", "sub/LONG.PAS", "WIDE.PAS", "LARGE.PAS"}) {
        const std::string file = fixture.Folder / ("tree/" + std::string(name));
        // The one flag steers both sides, the checker's target and the document's kind, so that
        // they read the file the same way.
        const bool form = IsFormFileName(file);
        const TFileResult checked = checker.Check({file, form, ""});
        ASSERT_TRUE(checked.Errors.empty()) << name;
        std::vector<std::string> expected;
        // Findings already count columns from 1, so nothing is added here as it is in Words.
        for (const TFinding& finding : checked.Findings)
            expected.push_back(Place(finding.Line, finding.Column, finding.EndLine,
                                     finding.EndColumn, finding.Kind, finding.Word));
        // Two empty lists would be equal and prove nothing, so each file must have something to
        // find.
        EXPECT_FALSE(expected.empty()) << name;
        const auto document =
            form ? Document(TempFolder::Read(file), {true, false}, TDocumentKind::Form)
                 : Document(TempFolder::Read(file));
        EXPECT_EQ(Words(*document), expected) << name;
    }
}

// Edits drawn at random, of the pieces that move regions about, each followed by a comparison
// with the text checked afresh: in a source, and in a form, whose string values are joined.
TEST_F(CheckedDocumentTest, AfterEveryEditTheWordsOfTheTextCheckedAfresh) {
    // The text has a comment over two lines, a doubled quote, "&" inside words and a character of
    // two UTF-16 units, so that random positions can fall within any of these.
    const std::string start = "unit Edited;\n"
                              "{ a mispelled coment\n"
                              "  over two lines }\n"
                              "const\n"
                              "  A = 'Hello wrold, it''s 1996';\n"
                              "  B = 'E&xti'; (* teh menu *) C = '&&Tom&Jery';\n"
                              "\n"
                              "// not a comment to the lexer\n"
                              "  D = 'caf\xC3\xA9 na\xC3\xAFvet\xC3\xA9 \xF0\x9F\x98\x80 qwertz';\n"
                              "end.\n";
    // Openers and closers come singly, so one edit can turn the text after it from code to comment
    // or string and back. A lone "\r" that comes to stand before a "\n" makes one line end of two.
    const std::vector<std::string> sourcePieces = {"{",
                                                   "}",
                                                   "(*",
                                                   "*)",
                                                   "'",
                                                   "''",
                                                   "\n",
                                                   "\r\n",
                                                   "\r",
                                                   "wrold ",
                                                   "teh",
                                                   "&x",
                                                   "&&",
                                                   " ",
                                                   "//",
                                                   "\xC3\xA9",
                                                   "\xF0\x9F\x98\x80",
                                                   std::string(50, 'q'),
                                                   "Hello",
                                                   "a"};
    const std::string form = "object Form1: TForm1\r\n"
                             "  Hint = \r\n"
                             "    'Press ENTE' +\r\n"
                             "    'R in the ovr' +\r\n"
                             "    'view'\r\n"
                             "  Items.Strings = (\r\n"
                             "    'A mispel'#108'ed '#39'wory'#39\r\n"
                             "    'two')\r\n"
                             "end\r\n";
    // The second piece closes a literal and opens another on the next line, so a value is cut in
    // the source yet stays joined.
    const std::vector<std::string> formPieces = {"'",    "' +\r\n    '", "+",     "#39", "#13",
                                                 "#2",   "\r\n",         " ",     "''",  "ovr",
                                                 "view", "teh",          "wrold", "'x'", "\n"};
    // What the code-aware rules read besides: directives, the file's mode, multi-line strings,
    // strings joined over "+" and codes, identifiers, and the file's markers.
    std::vector<std::string> codePieces = sourcePieces;
    codePieces.insert(codePieces.end(),
                      {"{$mode objfpc}", "{$mode delphi}", "'''", "'''\n", "#39", "#$41", " + ",
                       "+\n", "'mis' + 'pelt'", "GetWroldName", "{ tyrsel: words wrold }",
                       "// tyrsel: ignore-next-line\n", "{ tyrsel: words qwertz }"});
    // One scan serves the edited document and the fresh ones alike, and is declared outside the
    // loop so that it outlives them.
    TCodeScan codeScan(FDictionary, TCodeRules{}, TCodeVocabularies{});
    for (const auto& [text, pieces, kind, code] :
         {std::tuple(start, sourcePieces, TDocumentKind::Source, false),
          std::tuple(form, formPieces, TDocumentKind::Form, false),
          std::tuple(start, codePieces, TDocumentKind::Source, true),
          std::tuple(form, formPieces, TDocumentKind::Form, true)}) {
        SCOPED_TRACE(std::string(kind == TDocumentKind::Form ? "a form" : "a source") +
                     (code ? " by the code-aware rules" : " by the add-in's rules"));
        TCodeScan* rules = code ? &codeScan : nullptr;
        const TCheckSettings settings =
            kind == TDocumentKind::Form ? TCheckSettings{true, false} : Both;
        // The fixed seed, begun again for each of the four cases, makes a failure at a given edit
        // come back on the next run.
        std::mt19937 random(24);
        // Gives 0 to bound - 1, and 0 for a bound of zero or less. A plain remainder is used
        // because the standard distributions may draw differently from one library to another.
        const auto below = [&](int bound) {
            return static_cast<int>(random() % static_cast<unsigned>(std::max(bound, 1)));
        };
        auto document = Document(text, settings, kind, rules);
        for (int edit = 0; edit < 600; ++edit) {
            const TDocumentText& now = document->Text();
            // May be one past the last line, which tests an edit beyond the text's end.
            const int line = below(now.LineCount() + 1);
            // The line's length in UTF-16 units: asking for 1000 characters stops at the end of a
            // shorter line. A line past the end counts as 0.
            const int length = line < now.LineCount() ? Utf16Offset(now.Line(line), 1000) : 0;
            // Reaches one unit past the line's end: for a length of 5 the character is 0 to 6.
            // Braces evaluate from left to right, which keeps the order of the draws fixed.
            const TTextPosition from{line, below(length + 2)};
            // One time in three the end is up to two lines further on at a character from 0 to 7;
            // with no line added it may lie before the start, a range given backwards. Otherwise
            // it is 0 to 2 units on, and can split a surrogate pair.
            const TTextPosition to = below(3) == 0
                                         ? TTextPosition{from.Line + below(3), below(8)}
                                         : TTextPosition{from.Line, from.Character + below(3)};
            // One time in four nothing is inserted, which leaves a plain deletion.
            const std::string piece =
                below(4) == 0 ? "" : pieces[below(static_cast<int>(pieces.size()))];
            // One edit in twenty, on average, goes through ReplaceAll instead, with the piece put
            // before the old text. The sum is a new string, made before the document changes.
            if (below(20) == 0)
                document->ReplaceAll(piece + now.Text());
            else
                document->Replace({from, to}, piece);
            const auto afresh = Document(document->Text().Text(), settings, kind, rules);
            // Stops at the first difference, since later edits would build on a state already
            // wrong.
            ASSERT_EQ(Words(*document), Words(*afresh)) << "edit " << edit << ", the text now:\n"
                                                        << document->Text().Text();
        }
    }
}

TEST_F(CheckedDocumentTest, ADocumentKeepsToItsOwnStateWhateverTheReviewWindowDoes) {
    const std::string text = "{ a well-knwon wrold }\nconst S = 'teh {tehre}';\n";
    const std::string edited = "{ a well-knwon wrold }\n\nconst S = 'teh {tehre}';\n";
    // Taken before the process-wide state is changed below; taken later, these could carry the
    // same disturbance and the comparison would hide it.
    const std::vector<std::string> alone = Words(*Document(text));
    const std::vector<std::string> editedAlone = Words(*Document(edited));
    // "knwon" at column 10 shows the hyphen parting the word; joined, it would begin at column 5
    // as "well-knwon".
    ASSERT_EQ(alone, (std::vector<std::string>{"1:10-15 comment knwon", "1:16-21 comment wrold",
                                               "2:12-15 string teh", "2:17-22 string tehre"}));

    // The review window checks a file of plain code with its buffer, and the process's word
    // characters have been changed besides (as a buffer class may), to join words at hyphens.
    struct TPutBack {
        // Runs on any way out of the test, so the changed globals do not reach later tests.
        // Declared before the form and the review buffer, it is destroyed after them.
        ~TPutBack() {
            WordChars = DefaultWordChars;
            SyntaxList.reset();
        }
    } putBack;
    TForm form(nullptr);
    auto* editor = new TOvcTextFileEditor(&form);
    editor->SetText("x := 1;\r\ny := x;\r\nz := y;\r\n");
    // The states of three lines of plain code, at odds with the document's text, whose first line
    // is a comment: a document that read them would lose words.
    SyntaxList = SyntaxStatesOf(*editor);
    auto review = TMyBuffer::Create(editor);
    WordChars.Include('-');

    auto document = Document(text);
    EXPECT_EQ(Words(*document), alone);
    // Turns the text into `edited`, so the words must be those found for it before the globals
    // changed.
    document->Replace({{1, 0}, {1, 0}}, "\n");
    EXPECT_EQ(Words(*document), editedAlone);
    document->Recheck(Both);
    EXPECT_EQ(Words(*document), editedAlone);
}

TEST_F(CheckedDocumentTest, OnlyTheLinesAnEditReachesAreCheckedAgain) {
    std::string text;
    for (int line = 0; line < 1000; ++line)
        text += "  Caption := 'Hello world'; { a note }\n";
    auto document = Document(text);
    ASSERT_TRUE(Words(*document).empty());

    // Building the document looked up the words of all the lines, so the count starts again here.
    FLookups = 0;
    // Units 20 to 25 are "world" in the literal. Checking the line again asks for Hello, wrold and
    // note; the letter "a" is not looked up.
    document->Replace({{500, 20}, {500, 25}}, "wrold");
    EXPECT_EQ(FLookups, 3) << "the line's words but the one letter";
    EXPECT_EQ(Words(*document), std::vector<std::string>{"501:21-26 string wrold"});

    FLookups = 0;
    // The new line "x;" has no comment or string, so the three lookups are those of the old line,
    // now moved down by one.
    document->Replace({{200, 0}, {200, 0}}, "x;\n");
    EXPECT_EQ(FLookups, 3) << "a line broken in two";

    // A comment opened runs on to the end of the text, or to where it closes.
    FLookups = 0;
    // A floor rather than an exact count: inside the comment Caption is looked up too, which makes
    // four words a line.
    document->Replace({{900, 0}, {900, 0}}, "(*");
    EXPECT_GE(FLookups, 3 * 100) << "every line after it";
    document->Replace({{705, 40}, {705, 40}}, "*)");
    FLookups = 0;
    document->Replace({{700, 0}, {700, 0}}, "(*");
    EXPECT_EQ(FLookups, 6 * 4) << "the comment's six lines, four words each, and no more";
    EXPECT_EQ(Words(*Document(document->Text().Text())), Words(*document));
}

TEST_F(CheckedDocumentTest, OtherSettingsAndTheIgnoredWords) {
    TStringList ignored;
    // The document is given the list's address, so `ignored` is declared first and outlives it.
    TCheckedDocument document("{ MisPelled } S := 'wrold teh';\n", {true, false}, Lookup(),
                              {nullptr, &ignored});
    EXPECT_EQ(Words(document),
              (std::vector<std::string>{"1:21-26 string wrold", "1:27-30 string teh"}));
    // New settings take the place of the old ones: the strings' words go and the comment's word
    // appears, with no edit to the text.
    document.Recheck({false, true});
    EXPECT_EQ(Words(document), std::vector<std::string>{"1:3-12 comment MisPelled"});
    // As the check loop keeps its Skip All list: lower-cased.
    ignored.Add("mispelled");
    // The word was added to the list after the document was built; this recheck, with both kinds
    // on, must leave out MisPelled.
    document.Recheck(Both);
    EXPECT_EQ(Words(document),
              (std::vector<std::string>{"1:21-26 string wrold", "1:27-30 string teh"}))
        << "ignored in any letter case";
}

} // namespace

namespace {

// With the code-aware rules, the document's words follow its edits as tyrsel check finds them in
// the same text.
TEST_F(CheckedDocumentTest, TheCodeAwareRulesFindWhatCheckFinds) {
    // The scan gets a bare pointer to these words, so they are declared before it and destroyed
    // after it.
    const std::unique_ptr<TShippedWords> shipped =
        OpenShippedWords(std::string(MORVANEL_BIN_DIR) + "/");
    TCodeScan scan(FDictionary, {}, {nullptr, shipped.get()});
    // Besides the two slips the text holds a contraction, an identifier, directives and a file
    // name, none of which may be reported.
    const std::string before = "// we can't stop the TAboutBox from recieving it\n"
                               "{$IFDEF MSWINDOWS} s := 'see tasktask.bmp, the mesage'; {$ENDIF}\n";
    TCheckedDocument document(before, Both, Lookup(), TCheckLists{}, TDocumentKind::Source, &scan);
    EXPECT_EQ(Words(document),
              (std::vector<std::string>{"1:37-46 comment recieving", "2:48-54 string mesage"}));
    // The second line becomes a comment of code that was commented out, where only a slip of a
    // common word is reported.
    document.Replace({{1, 0}, {1, 1}}, "//");
    // Two characters took the place of one, so "mesage" moves from column 48 to 49, and its kind
    // changes from string to comment.
    EXPECT_EQ(Words(document),
              (std::vector<std::string>{"1:37-46 comment recieving", "2:49-55 comment mesage"}));

    TCheckFixture fixture;
    // The file gets the text from before the edit, so the comparison below builds a new document
    // from `before` and leaves the edited one aside.
    fixture.Folder.Write("UNIT1.PAS", before);
    // Given the same scan as the documents, so that both sides go by the same rules and shipped
    // words.
    TFileChecker checker(FDictionary, Both, &scan);
    std::vector<std::string> checked;
    for (const TFinding& f : checker.Check({fixture.Folder / "UNIT1.PAS", false, {}}).Findings)
        checked.push_back(Place(f.Line, f.Column, f.EndLine, f.EndColumn, f.Kind, f.Word));
    EXPECT_EQ(checked, Words(TCheckedDocument(before, Both, Lookup(), TCheckLists{},
                                              TDocumentKind::Source, &scan)));
}

} // namespace
