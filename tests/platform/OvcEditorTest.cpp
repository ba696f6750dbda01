/*
 * Drives the multi-line editor through its calls and through simulated keys, and compares text,
 * caret, selection, scroll position and painting with exact values. All but the last two tests
 * build an editor without a form and call it directly; those two need a shown form with the focus
 * on the editor, since the keys go to the focused control. File tests load samples from a data
 * folder and save copies to a temporary one. Painting is caught by a recording sink and through
 * the line-drawing hook. Lines, columns and paragraphs count from 1, and a selection's end column
 * is exclusive.
 */
#include "platform/editor/OvcEditor.h"
#include "platform/Exceptions.h"

#include "tests/platform/EditorKeys.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string DataFolder = std::string(MORVANEL_TEST_DATA) + "/editor/";

// Copies each paragraph into a string of its own, so a whole text can be compared in one
// expectation, with a wrong paragraph count failing too.
std::vector<std::string> Paragraphs(const TOvcCustomEditor& editor) {
    std::vector<std::string> result;
    for (int p = 1; p <= editor.ParagraphCount(); ++p)
        result.emplace_back(editor.Paragraph(p));
    return result;
}

// What the editor painted, one entry per TextOut.
struct PaintedRun {
    int X, Y;
    std::string Text;
    TColor Color, Background;
    bool operator==(const PaintedRun&) const = default;
};

// Takes the place of a real drawing surface. The colours are read from the canvas at the moment of
// each call, because the editor changes font and brush between the runs of one line.
class RecordingSink : public TCanvasSink {
public:
    void FillRect(const TCanvas&, const TRect& rect) override { Fills.push_back(rect); }
    void TextOut(const TCanvas& canvas, int x, int y, std::string_view text) override {
        Runs.push_back({x, y, std::string(text), canvas.Font().Color(), canvas.Brush().Color()});
    }
    void FrameRect(const TCanvas&, const TRect&) override {}
    std::vector<TRect> Fills;
    std::vector<PaintedRun> Runs;
};

} // namespace

TEST(OvcEditorTest, LoadThenSaveGivesTheOriginalBytes) {
    struct Case {
        const char* file;
        int paragraphs;
    } cases[] = {
        {"crlf.pas", 5}, {"lf.pas", 5}, {"mixed.pas", 7}, {"nofinal.dpr", 4}, {"tabs.pas", 4}};
    TempFolder folder;
    for (const Case& c : cases) {
        TOvcTextFileEditor editor(nullptr);
        editor.LoadFromFile(DataFolder + c.file);
        EXPECT_EQ(editor.ParagraphCount(), c.paragraphs) << c.file;
        EXPECT_FALSE(editor.Modified()) << c.file;
        std::string copy = folder / c.file;
        editor.SaveToFile(copy);
        // Compares raw bytes, so a line end rewritten in another style, or one added to a file
        // that ends without it, fails here.
        EXPECT_EQ(TempFolder::Read(copy), TempFolder::Read(DataFolder + c.file)) << c.file;
    }
}

TEST(OvcEditorTest, ParagraphsHoldTheLineWithoutItsEndAndKeepEveryByte) {
    TOvcTextFileEditor editor(nullptr);
    editor.LoadFromFile(DataFolder + "tabs.pas");
    EXPECT_EQ(editor.Paragraph(2), "\tx := 1;   ");
    // The bytes above 0x7F do not form valid UTF-8, so they survive only if the text is kept as
    // plain bytes without conversion.
    EXPECT_EQ(editor.Paragraph(3), "\t\t{ caf\xE9 na\xEFve \x80\xFF }\t ");
    EXPECT_EQ(editor.ParagraphLength(4), 14);
    // The file has four paragraphs, so 0 and 5 are the nearest numbers outside the valid range on
    // either side.
    for (int bad : {0, 5})
        EXPECT_THROW(editor.Paragraph(bad), EEditorError) << bad;
}

TEST(OvcEditorTest, ReplacingOneWordChangesExactlyItsBytes) {
    TempFolder folder;
    std::string original = TempFolder::Read(DataFolder + "mixed.pas");
    TOvcTextFileEditor editor(nullptr);
    editor.LoadFromFile(DataFolder + "mixed.pas");
    // "three" in paragraph 3, "line three".
    EditorPoint start = editor.ParaToLine(3, 6);
    // "line " takes columns 1 to 5, so the word starts at 6; adding its length of 5 gives the
    // exclusive end, 11.
    editor.SetSelection(start.Line, start.Column, start.Line, start.Column + 5, true);
    editor.InsertString("thirty-three");
    EXPECT_TRUE(editor.Modified());
    std::string copy = folder / "mixed.pas";
    editor.SaveToFile(copy);
    EXPECT_FALSE(editor.Modified());
    std::string expected = original;
    // Replaces the first "three" in the whole file, so the sample must not hold that word before
    // paragraph 3.
    expected.replace(expected.find("three"), 5, "thirty-three");
    EXPECT_EQ(TempFolder::Read(copy), expected);
}

TEST(OvcEditorTest, AFileThatCannotBeReadLeavesTheTextAsItWas) {
    TempFolder folder;
    TOvcTextFileEditor editor(nullptr);
    editor.SetText("kept\r\n");
    std::string missing = folder / "missing.pas";
    try {
        editor.LoadFromFile(missing);
        FAIL() << "no error";
    } catch (const EFOpenError& error) {
        EXPECT_NE(error.Message().find(missing), std::string::npos) << error.Message();
    }
    // A folder exists but cannot be read as a file, and must fail with the same error as a missing
    // one.
    EXPECT_THROW(editor.LoadFromFile(folder.Path()), EFOpenError);
    EXPECT_EQ(editor.Text(), "kept\r\n");

    editor.InsertString("x");
    // The flag may be cleared only once the file is written; after a failed save the change must
    // still count as unsaved.
    EXPECT_THROW(editor.SaveToFile(folder / "no/such/folder/x.pas"), EFCreateError);
    EXPECT_TRUE(editor.Modified());
}

TEST(OvcEditorTest, WordWrapConvertsBetweenParagraphsAndDisplayLines) {
    TOvcCustomEditor editor(nullptr);
    editor.SetText("first\r\nalpha beta gamma delta\r\nlast");
    editor.SetWrapColumn(12);
    // A wrap column alone changes nothing: until word wrap is switched on, display lines and
    // paragraphs are the same.
    EXPECT_EQ(editor.ParaToLine(2, 18), (EditorPoint{2, 18}));
    editor.SetWordWrap(true);
    EXPECT_EQ(editor.LineCount(), 4);
    EXPECT_EQ(editor.LineText(2), "alpha beta ");
    EXPECT_EQ(editor.LineText(3), "gamma delta");

    // "delta" is the 18th character of paragraph 2 and the 7th of its second display line.
    EditorPoint delta = editor.ParaToLine(2, 18);
    // The first display line, "alpha beta ", holds 11 characters of the paragraph, so its column
    // 18 becomes 18 - 11 = 7 on the second.
    EXPECT_EQ(delta, (EditorPoint{3, 7}));
    EXPECT_EQ(editor.LineToPara(3, 7), (EditorParaPoint{2, 18}));
    // Column 12 could mean the end of "alpha beta " or the start of "gamma delta"; the conversion
    // picks the start of the later line.
    EXPECT_EQ(editor.ParaToLine(2, 12), (EditorPoint{3, 1})); // where the paragraph breaks
    EXPECT_EQ(editor.ParaToLine(3, 1), (EditorPoint{4, 1}));

    editor.SetSelection(delta.Line, delta.Column, delta.Line, delta.Column + 5, true);
    editor.InsertString("epsilon");
    EXPECT_EQ(editor.Paragraph(2), "alpha beta gamma epsilon");
    EXPECT_THROW(editor.ParaToLine(4, 1), EEditorError);
    EXPECT_THROW(editor.LineToPara(0, 1), EEditorError);

    // A word longer than the wrap column is cut over two display lines; selected from where it
    // starts for its whole length, all of it is replaced.
    editor.SetText("ab abcdefgh cd");
    editor.SetWrapColumn(4);
    EditorPoint word = editor.ParaToLine(1, 4);
    EXPECT_EQ(word, (EditorPoint{2, 1}));
    editor.SetSelection(word.Line, word.Column, word.Line, word.Column + 8, true);
    EXPECT_EQ(editor.SelectionEnd(), (EditorPoint{3, 5}));
    editor.InsertString("x");
    EXPECT_EQ(editor.Paragraph(1), "ab x cd");
}

// Blanks after a word stay on its line even beyond the column: "hello " has six characters at
// column 5. Only a word that is too long by itself is cut, and an empty text still has one line.
TEST(OvcEditorTest, WrappingBreaksAfterBlanksAndCutsWordsLongerThanTheColumn) {
    struct Case {
        std::string text;
        int column;
        std::vector<std::string> lines;
    } cases[] = {
        {"hello world", 5, {"hello ", "world"}},   {"hello   world", 8, {"hello   ", "world"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}}, {"ab abcdefgh", 4, {"ab ", "abcd", "efgh"}},
        {"word     ", 4, {"word     "}},           {"", 4, {""}},
    };
    for (const Case& c : cases) {
        TOvcCustomEditor editor(nullptr);
        editor.SetText(c.text);
        editor.SetWordWrap(true);
        // Wrapping is already on here, so setting the column must also lay out the lines again.
        editor.SetWrapColumn(c.column);
        std::vector<std::string> lines;
        for (int l = 1; l <= editor.LineCount(); ++l)
            lines.emplace_back(editor.LineText(l));
        EXPECT_EQ(lines, c.lines) << c.text << " at " << c.column;
    }
}

TEST(OvcEditorTest, InsertionReplacesTheSelectionAndSetsTheModifiedFlag) {
    TOvcCustomEditor editor(nullptr);
    editor.SetText("one teh three\r\nnext");
    EXPECT_FALSE(editor.Modified());
    editor.SetSelection(1, 5, 1, 8, true);
    EXPECT_TRUE(editor.SelectionExists());
    EXPECT_EQ(editor.CaretPosition(), (EditorPoint{1, 8}));
    editor.InsertString("the best");
    EXPECT_EQ(Paragraphs(editor), (std::vector<std::string>{"one the best three", "next"}));
    EXPECT_TRUE(editor.Modified());
    EXPECT_FALSE(editor.SelectionExists());
    // The caret ends up behind the inserted text: column 5 plus the eight characters of "the best"
    // is 13.
    EXPECT_EQ(editor.CaretPosition(), (EditorPoint{1, 13}));

    // A line break in the inserted text splits the paragraph.
    editor.InsertString("\r\nnew");
    EXPECT_EQ(Paragraphs(editor), (std::vector<std::string>{"one the best", "new three", "next"}));
    EXPECT_EQ(editor.Text(), "one the best\r\nnew three\r\nnext");

    editor.SetModified(false);
    // With no selection an empty insertion changes nothing, so the flag stays clear. With a
    // selection the same call deletes it, as the scrolling test below uses.
    editor.InsertString("");
    EXPECT_FALSE(editor.Modified());
}

TEST(OvcEditorTest, ASelectionAndItsCaretCanBePutBack) {
    TOvcCustomEditor editor(nullptr);
    editor.SetText("alpha\r\nbeta\r\ngamma\r\ndelta");
    // The caret at either end of lines 2 to 3: select with the caret at the start, then
    // move the caret to where it was.
    for (EditorPoint caret : {EditorPoint{2, 1}, EditorPoint{4, 1}}) {
        editor.SetSelection(2, 1, 4, 1, false);
        editor.SetCaretPosition(caret.Line, caret.Column);
        EXPECT_TRUE(editor.SelectionExists());
        EXPECT_EQ(editor.SelectionStart(), (EditorPoint{2, 1}));
        EXPECT_EQ(editor.SelectionEnd(), (EditorPoint{4, 1}));
        EXPECT_EQ(editor.CaretPosition(), caret);
    }
    // A place inside the old selection, not at one of its ends, drops it.
    editor.SetCaretPosition(3, 2);
    EXPECT_FALSE(editor.SelectionExists());
    // A word selected with the caret at its end does not stay selected when a caret that stood
    // at either end of it before is put back.
    for (EditorPoint caret : {EditorPoint{2, 1}, EditorPoint{2, 4}}) {
        editor.SetSelection(2, 1, 2, 4, true);
        // For 2:4 the caret already stands there, yet setting it again still drops the selection.
        editor.SetCaretPosition(caret.Line, caret.Column);
        EXPECT_FALSE(editor.SelectionExists()) << caret.Column;
        EXPECT_EQ(editor.CaretPosition(), caret);
    }
    // Places outside the text are clamped.
    editor.SetCaretPosition(99, 99);
    // The last line is 4, and "delta" has five characters, so the furthest caret place is column
    // 6, just behind it.
    EXPECT_EQ(editor.CaretPosition(), (EditorPoint{4, 6}));
}

TEST(OvcEditorTest, TopLineIsClampedAndReportedWhenItChanges) {
    TOvcCustomEditor editor(nullptr);
    editor.SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10");
    editor.SetHeight(3 * editor.RowHeight());
    EXPECT_EQ(editor.RowHeight(), 16); // Courier New, 9 points
    EXPECT_EQ(editor.Rows(), 3);
    std::vector<int> reported;
    editor.OnTopLineChanged = [&](TObject* sender, int line) {
        EXPECT_EQ(sender, &editor);
        reported.push_back(line);
    };
    editor.SetTopLine(4);
    // Setting the same line again is not reported, so 4 appears only once in the list below.
    editor.SetTopLine(4);
    editor.SetTopLine(50);
    EXPECT_EQ(editor.TopLine(), 10);
    // Bringing the caret into view scrolls just far enough.
    editor.SetCaretPosition(2, 1);
    // Moving the caret by a call does not scroll; ResetScrollBars does that in the next step.
    EXPECT_EQ(editor.TopLine(), 10);
    editor.ResetScrollBars();
    EXPECT_EQ(editor.TopLine(), 2);
    editor.SetCaretPosition(8, 1);
    editor.ResetScrollBars();
    EXPECT_EQ(editor.TopLine(), 6);
    EXPECT_EQ(reported, (std::vector<int>{4, 10, 2, 6}));
    // Fewer lines pull the top line back.
    editor.SetSelection(5, 1, 10, 3, true);
    editor.InsertString("");
    EXPECT_EQ(editor.LineCount(), 5);
    EXPECT_EQ(editor.TopLine(), 5);
}

TEST(OvcEditorTest, EveryPaintedLineGoesToOnDrawLineFirst) {
    TOvcCustomEditor editor(nullptr);
    editor.SetText("first line\r\nsecond\r\nthird\r\nfourth");
    editor.SetBounds(0, 0, 80 + CharWidthPixels, 3 * editor.RowHeight()); // 10 columns and a bar
    editor.SetTopLine(2);
    // This editor has no form and no focus, so its selection would otherwise be left out of the
    // painting.
    editor.SetHideSelection(false);
    editor.SetSelection(2, 3, 3, 2, true);
    RecordingSink sink;
    editor.Canvas().SetSink(&sink);

    struct Call {
        TRect rect;
        std::string s;
        int len, line, linePos, count, hbLine, hbCol, heLine, heCol;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    editor.OnDrawLine = [&](TObject* sender, TCanvas* canvas, TRect rect, const char* s, int len,
                            int line, int linePos, int count, int hbLine, int hbCol, int heLine,
                            int heCol, bool& wasDrawn) {
        EXPECT_EQ(sender, &editor);
        EXPECT_EQ(canvas, &editor.Canvas());
        // Keeps the text as a string of its own, so the comparison after painting does not depend
        // on the pointer.
        calls.push_back({rect, s, len, line, linePos, count, hbLine, hbCol, heLine, heCol});
        wasDrawn = line == 3; // the handler paints line 3 itself (nothing, here)
    };
    editor.Paint(editor.Canvas());
    const std::vector<Call> expected = {
        {{0, 0, 80, 16}, "second", 6, 2, 1, 10, 2, 3, 3, 2},
        {{0, 16, 80, 32}, "third", 5, 3, 1, 10, 2, 3, 3, 2},
        {{0, 32, 80, 48}, "fourth", 6, 4, 1, 10, 2, 3, 3, 2},
    };
    EXPECT_EQ(calls, expected);
    // Lines 2 and 4 are painted by the editor, the selected part in the selection colours.
    const std::vector<PaintedRun> runs = {
        {0, 0, "se", clWindowText, clWindow},
        {16, 0, "cond", clHighlightText, clHighlight},
        {0, 32, "fourth", clWindowText, clWindow},
    };
    EXPECT_EQ(sink.Runs, runs);

    // Without the focus a hidden selection is neither passed on nor painted.
    editor.SetHideSelection(true);
    calls.clear();
    sink.Runs.clear();
    // This handler leaves its last argument alone, so the editor goes on to paint each line
    // itself.
    editor.OnDrawLine = [&](TObject*, TCanvas*, TRect rect, const char* s, int len, int line,
                            int linePos, int count, int hbLine, int hbCol, int heLine, int heCol,
                            bool&) {
        calls.push_back({rect, s, len, line, linePos, count, hbLine, hbCol, heLine, heCol});
    };
    editor.Paint(editor.Canvas());
    // Stops the test here if the count is wrong, since the next check reads the first entry.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], (Call{{0, 0, 80, 16}, "second", 6, 2, 1, 10, 0, 0, 0, 0}));
    EXPECT_EQ(sink.Runs[0], (PaintedRun{0, 0, "second", clWindowText, clWindow}));
}

TEST(OvcEditorTest, WrappedLinesArePaintedWithTheirPlaceInTheParagraph) {
    TOvcCustomEditor editor(nullptr);
    editor.SetText("alpha beta gamma");
    editor.SetWordWrap(true);
    editor.SetWrapColumn(6);
    editor.SetBounds(0, 0, 48, 4 * editor.RowHeight());
    std::vector<std::pair<std::string, int>> lines;
    // The text is built from the pointer alone, without the length, so the expected strings also
    // show that it ends where the display line ends.
    editor.OnDrawLine = [&](TObject*, TCanvas*, TRect, const char* s, int, int, int linePos, int,
                            int, int, int, int, bool&) { lines.emplace_back(s, linePos); };
    editor.Paint(editor.Canvas());
    // Each place is the one before plus the length of that line: 1 + 6 = 7 for "beta ", then 7 + 5
    // = 12 for "gamma".
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, int>>{
                         {"alpha ", 1}, {"beta ", 7}, {"gamma", 12}}));
}

TEST(OvcEditorTest, KeysEditTheTextAsInAnyEditControl) {
    TForm form(nullptr);
    auto* editor = new TOvcCustomEditor(&form);
    editor->SetParent(&form);
    editor->SetBounds(0, 0, 200, 100);
    // A second control on the form, so that Tab has somewhere to move the focus.
    auto* next = new TOvcCustomEditor(&form);
    next->SetParent(&form);
    editor->SetText("ab\ncd");
    form.Show();
    editor->SetFocus();

    Type("x\xE9");
    // The literal is split after \xE9 because "a" and "b" are hex digits and would be read as part
    // of the escape.
    EXPECT_EQ(editor->Text(), "x\xE9"
                              "ab\ncd");
    Stroke(VK_END);
    Type("\r"); // Enter breaks with the text's own line end
    EXPECT_EQ(editor->Text(), "x\xE9"
                              "ab\n\ncd");
    EXPECT_EQ(editor->CaretPosition(), (EditorPoint{2, 1}));
    Type("\b");        // Backspace at the start joins with the paragraph before
    Stroke(VK_DELETE); // Delete at the end joins with the paragraph after
    EXPECT_EQ(Paragraphs(*editor), (std::vector<std::string>{"x\xE9"
                                                             "abcd"}));
    // The joins left the caret between "ab" and "cd", so two steps left with Shift select "ab",
    // and the typed Z replaces both letters.
    Stroke(VK_LEFT, ssShift);
    Stroke(VK_LEFT, ssShift);
    Type("Z");
    EXPECT_EQ(editor->Text(), "x\xE9Zcd");
    // Switches to overwriting: Q takes the place of the "c" instead of pushing it along. The next
    // Insert switches back.
    Stroke(VK_INSERT);
    Type("Q");
    EXPECT_EQ(editor->Text(), "x\xE9ZQd");
    Stroke(VK_INSERT);
    Stroke(VK_HOME);
    Stroke(VK_RIGHT);
    // The caret is at column 2 here, so this removes the single byte \xE9.
    Stroke(VK_DELETE);
    EXPECT_EQ(editor->Text(), "xZQd");
    EXPECT_TRUE(editor->Modified());

    // Tab is the dialog's: it moves the focus and types nothing.
    Stroke(VK_TAB);
    EXPECT_TRUE(next->Focused());
    EXPECT_EQ(editor->Text(), "xZQd");
}

TEST(OvcEditorTest, CaretMovesKeepItInView) {
    TForm form(nullptr);
    auto* editor = new TOvcCustomEditor(&form);
    editor->SetParent(&form);
    editor->SetText("alpha beta gamma\r\n2\r\n3\r\n4\r\nlast");
    editor->SetWordWrap(true);
    editor->SetWrapColumn(6);
    // 2 rows of 5 columns beside the scroll bar
    editor->SetBounds(0, 0, 6 * CharWidthPixels, 2 * editor->RowHeight());
    form.Show();
    editor->SetFocus();

    Stroke(VK_DOWN);
    EXPECT_EQ(editor->CaretPosition(), (EditorPoint{2, 1}));
    Stroke(VK_END); // stays on the wrapped line, before the blank the next one starts after
    EXPECT_EQ(editor->CaretPosition(), (EditorPoint{2, 5}));
    Stroke(VK_DOWN);
    EXPECT_EQ(editor->TopLine(), 2);
    Stroke(VK_END, ssCtrl);
    EXPECT_EQ(editor->CaretPosition(), (EditorPoint{7, 5}));
    EXPECT_EQ(editor->TopLine(), 6);
    Type("s");
    // The caret is now at column 6, behind "lasts". Only five columns fit, so the view moves right
    // by one.
    EXPECT_EQ(editor->LeftColumn(), 2);
    Stroke(VK_HOME, ssCtrl);
    EXPECT_EQ(editor->TopLine(), 1);
    EXPECT_EQ(editor->LeftColumn(), 1);

    // A click puts the caret at the character under the point.
    editor->SetTopLine(2);
    editor->MouseClick({2 * CharWidthPixels + 3, editor->RowHeight() + 2});
    EXPECT_EQ(editor->CaretPosition(), (EditorPoint{3, 3}));
}
