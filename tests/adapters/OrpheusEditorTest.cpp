/*
 * Drives the TOrpheusEditor buffer against a live TOvcCustomEditor on a form. A test sets the
 * editor's text, makes a buffer over it, steps to a word with GetNextWord, selects or replaces
 * that word, and compares the editor with the buffer's fields. Those fields count from 1:
 * FParagraph, FWordStart, and FWordEnd, which lies one past the last character. SelectWord and
 * ReplaceWord act on the word fetched last, so a scan comes before them. The last tests change or
 * delete the editor in the middle of a check.
 */
#include "adapters/OrpheusEditor.h"
#include "platform/classes/Form.h"
#include "platform/editor/OvcEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class OrpheusEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        FForm = std::make_unique<TForm>(nullptr);
        FForm->SetBounds(100, 50, 500, 400);
        // The form is the editor's owner and frees it, so FEditor stays a plain pointer and the
        // fixture has no teardown.
        FEditor = new TOvcCustomEditor(FForm.get());
        FEditor->SetParent(FForm.get());
        FEditor->SetBounds(10, 30, 400, 320);
    }

    // Every word to the end, each checked against the paragraph it says it came from.
    static std::vector<std::string> Words(TOrpheusEditor& buffer, const TOvcCustomEditor& editor) {
        std::vector<std::string> words;
        for (std::string word = buffer.GetNextWord(); !word.empty(); word = buffer.GetNextWord()) {
            const std::string_view paragraph = editor.Paragraph(buffer.FParagraph);
            // FWordStart counts from 1 and substr from 0: in "alpha beta" the word beta starts at
            // 7 and is cut out at offset 6. The comparison is direct, so it suits only text that
            // reads the same in ANSI and OEM.
            EXPECT_EQ(paragraph.substr(buffer.FWordStart - 1, word.size()), word);
            EXPECT_EQ(buffer.FPosition, buffer.FWordEnd);
            words.push_back(word);
        }
        return words;
    }

    // Scans up to `word`; fails the test when the text ends first.
    static void ScanTo(TOrpheusEditor& buffer, const std::string& word) {
        std::string found;
        // The loop leaves the buffer on the word, ready for SelectWord or ReplaceWord. A failed
        // ASSERT returns only from this helper, which has to be void for it, and the calling test
        // runs on.
        while ((found = buffer.GetNextWord()) != word)
            ASSERT_FALSE(found.empty()) << "no word " << word;
    }

    std::unique_ptr<TForm> FForm;
    TOvcCustomEditor* FEditor = nullptr;
};

} // namespace

TEST_F(OrpheusEditorTest, WordsComeParagraphByParagraphPassingOverEmptyOnes) {
    struct Case {
        const char* Text;
        std::vector<std::string> Words;
        // Where the scan stands at the end. A trailing line break opens no further paragraph, so
        // two breaks alone end in 2, not 3, while an empty text still has paragraph 1.
        std::int32_t LastParagraph;
    } cases[] = {
        {"alpha beta\r\n\r\ngamma", {"alpha", "beta", "gamma"}, 3},
        {"", {}, 1},
        {"\r\n\r\n", {}, 2},
        {"one\n\n\n two three\n", {"one", "two", "three"}, 4},
        {"abc\r\ndef", {"abc", "def"}, 2}, // a word never spans two paragraphs
        {"x := 1;\r\n{ don't }", {"x", "1", "don't"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        FEditor->SetText(c.Text);
        auto buffer = TOrpheusEditor::Create(FEditor);
        EXPECT_EQ(Words(*buffer, *FEditor), c.Words);
        EXPECT_EQ(buffer->FParagraph, c.LastParagraph);
        EXPECT_EQ(buffer->GetNextWord(), "") << "the end stays the end";
        EXPECT_EQ(buffer->FParagraph, c.LastParagraph);
    }
}

TEST_F(OrpheusEditorTest, AReplacementChangesOnlyTheWordAndScanningGoesOnAfterIt) {
    struct Case {
        const char* Text;
        std::string OldWord; // as the buffer hands it out, in OEM
        // Only the way out is converted: \xe9 in the editor is handed out as \x82, while the \xe8
        // given to ReplaceWord must arrive in the text as it is.
        std::string NewWord; // as the dialog gives it, in ANSI
        const char* Expected;
        std::string NextWord;
    } cases[] = {
        {"I saw teh cat there\r\nlast", "teh", "the", "I saw the cat there\r\nlast", "cat"},
        {"a bb, c", "bb", "bbbbbb", "a bbbbbb, c", "c"},
        {"first\r\n\tfoo  teh\tbar  \r\n", "teh", "t", "first\r\n\tfoo  t\tbar  \r\n", "bar"},
        {"caf\xe9 ol\xe9", "caf\x82", "caf\xe8s", "caf\xe8s ol\xe9", "ol\x82"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        FEditor->SetText(c.Text);
        auto buffer = TOrpheusEditor::Create(FEditor);
        ScanTo(*buffer, c.OldWord);
        buffer->SelectWord();
        // The user clicks elsewhere while the dialog waits; the word is selected again.
        FEditor->SetCaretPosition(1, 1);
        buffer->ReplaceWord(c.NewWord);
        EXPECT_EQ(FEditor->GetText(), c.Expected);
        EXPECT_TRUE(buffer->GetModified());
        // The scan position follows the new length. In "a bb, c" the word starts at 3 and six
        // letters go in, so FPosition is 9; left at the old end, 5, the next word would be the
        // tail "bbbb" instead of "c".
        EXPECT_EQ(buffer->FPosition,
                  buffer->FWordStart + static_cast<std::int32_t>(c.NewWord.size()));
        EXPECT_EQ(buffer->GetNextWord(), c.NextWord);
    }
}

TEST_F(OrpheusEditorTest, WithWordWrapTheWordIsSelectedAndReplacedOnItsDisplayLine) {
    struct Case {
        int WrapColumn;
        const char* Text;
        std::string Word;
        EditorPoint Start; // where the word shows
        std::string NewWord;
        const char* Expected;
    } cases[] = {
        // Display lines "alpha beta " / "gamma delta " / "epsilon".
        {12,
         "alpha beta gamma delta epsilon",
         "delta",
         {2, 7},
         "DELTA!",
         "alpha beta gamma DELTA! epsilon"},
        {12,
         "alpha beta gamma delta epsilon",
         "epsilon",
         {3, 1},
         "eps",
         "alpha beta gamma delta eps"},
        // A word longer than the column is cut by the wrap and still replaced whole.
        {8, "ab abcdefghijklmnop cd", "abcdefghijklmnop", {2, 1}, "x", "ab x cd"},
        // The paragraph before wraps into three display lines.
        {12,
         "alpha beta gamma delta epsilon\r\nzeta eta theta iota",
         "iota",
         {5, 7},
         "kappa",
         "alpha beta gamma delta epsilon\r\nzeta eta theta kappa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        FEditor->SetWordWrap(true);
        FEditor->SetWrapColumn(c.WrapColumn);
        FEditor->SetText(c.Text);
        auto buffer = TOrpheusEditor::Create(FEditor);
        ScanTo(*buffer, c.Word);
        buffer->SelectWord();
        EXPECT_EQ(FEditor->SelectionStart(), c.Start);
        // LineToPara turns the display position back into the paragraph and offset that the buffer
        // counts in; (2, 7) must give paragraph 1, position 18.
        const EditorParaPoint from =
            FEditor->LineToPara(FEditor->SelectionStart().Line, FEditor->SelectionStart().Column);
        const EditorParaPoint to =
            FEditor->LineToPara(FEditor->SelectionEnd().Line, FEditor->SelectionEnd().Column);
        EXPECT_EQ(from, (EditorParaPoint{buffer->FParagraph, buffer->FWordStart}));
        EXPECT_EQ(to, (EditorParaPoint{buffer->FParagraph, buffer->FWordEnd}))
            << "the selection is the word";
        EXPECT_EQ(FEditor->CaretPosition(), FEditor->SelectionEnd());
        EXPECT_EQ(buffer->GetWordY(),
                  FEditor->ClientOrigin().Y + (c.Start.Line - 1) * FEditor->RowHeight());

        buffer->ReplaceWord(c.NewWord);
        EXPECT_EQ(FEditor->GetText(), c.Expected);
    }
}

TEST_F(OrpheusEditorTest, WordYCountsRowsFromTheTopLine) {
    std::string text;
    for (int line = 1; line <= 30; ++line)
        text += "line" + std::to_string(line) + "\r\n";
    FEditor->SetText(text);
    FEditor->SetTopLine(5);
    ASSERT_EQ(FEditor->TopLine(), 5);
    auto buffer = TOrpheusEditor::Create(FEditor);
    const int clientTop = FEditor->ClientOrigin().Y;

    ScanTo(*buffer, "line5");
    EXPECT_EQ(buffer->GetWordY(), clientTop) << "the word's line is the top line";
    ScanTo(*buffer, "line7");
    EXPECT_EQ(buffer->GetWordY(), clientTop + 2 * FEditor->RowHeight());
}

TEST_F(OrpheusEditorTest, AParagraphLongerThanTheWorkingCopyIsHeldWhole) {
    // 100,000 characters: 19,999 words "word" and then "teh x".
    std::string paragraph;
    for (int i = 0; i < 19999; ++i)
        paragraph += "word ";
    paragraph += "teh x";
    ASSERT_EQ(paragraph.size(), 100000u);
    FEditor->SetText(paragraph + "\r\nend");
    auto buffer = TOrpheusEditor::Create(FEditor);
    // FTextLen is one more than the number of characters, here 100,000 + 1; with no text at all it
    // is 1.
    EXPECT_EQ(buffer->FTextLen, 100001);

    int words = 0;
    std::string word;
    // Stops at the first word that differs, so a word split or lost inside the long paragraph
    // shows up as a count below 19,999.
    while ((word = buffer->GetNextWord()) == "word")
        ++words;
    EXPECT_EQ(words, 19999);
    ASSERT_EQ(word, "teh");
    // The 19,999 words with their blanks fill 99,995 places, so "teh" starts at the next one.
    EXPECT_EQ(buffer->FWordStart, 99996);
    buffer->ReplaceWord("the");
    EXPECT_EQ(FEditor->Paragraph(1), paragraph.substr(0, 99995) + "the x");
    EXPECT_EQ(buffer->GetNextWord(), "x");
    EXPECT_EQ(buffer->GetNextWord(), "end");
}

TEST_F(OrpheusEditorTest, TheModifiedFlagIsTheEditors) {
    FEditor->SetText("one");
    auto buffer = TOrpheusEditor::Create(FEditor);
    EXPECT_FALSE(buffer->GetModified());
    buffer->SetModified(true);
    EXPECT_TRUE(FEditor->Modified());
    buffer->SetModified(false);
    EXPECT_FALSE(FEditor->Modified());
}

TEST_F(OrpheusEditorTest, LinesDeletedWhileTheDialogWaitsEndTheScan) {
    FEditor->SetText("a\r\nb c\r\nd");
    auto buffer = TOrpheusEditor::Create(FEditor);
    ScanTo(*buffer, "b");
    // The user deletes the lines below the first.
    FEditor->SetSelection(1, 2, 3, 2, true);
    FEditor->InsertString("");
    ASSERT_EQ(FEditor->ParagraphCount(), 1);
    ASSERT_TRUE(buffer->GetModified());
    // Reloading, going back to the word's start, selecting and replacing must all cope with an
    // FParagraph beyond the last paragraph, and must not fall back on paragraph 1.
    buffer->LoadText();
    buffer->BackToWordStart();
    buffer->SelectWord();
    buffer->ReplaceWord("x");
    EXPECT_EQ(FEditor->GetText(), "a") << "nothing is written into a paragraph that is gone";
    EXPECT_EQ(buffer->GetNextWord(), "");
}

TEST_F(OrpheusEditorTest, AnEditorDestroyedDuringTheCheckIsNeitherReadNorWritten) {
    FEditor->SetText("one two");
    auto buffer = TOrpheusEditor::Create(FEditor);
    ASSERT_EQ(buffer->GetNextWord(), "one");
    // The buffer has to notice the deletion by itself: FParent turns null, and the calls below
    // give neutral results, such as an empty text and a Y of 0, instead of reaching through the
    // old pointer.
    delete FEditor;
    EXPECT_TRUE(buffer->GetModified()) << "so the check loop reloads";
    EXPECT_EQ(buffer->FParent, nullptr);
    buffer->LoadText();
    EXPECT_EQ(buffer->FTextLen, 1);
    buffer->SelectWord();
    buffer->ReplaceWord("uno");
    EXPECT_EQ(buffer->GetWordY(), 0);
    EXPECT_EQ(buffer->GetNextWord(), "");
}
