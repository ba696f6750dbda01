/*
 * Puts the review window through its work on temporary files: building it from its resource,
 * loading a file, preparing the view, typing, saving, converting and closing. LoadReviewFile fills
 * the editor and drops the process-wide SyntaxList; PrepareView then builds the list anew and
 * decides on the painter, so a test loads first and reads line kinds only after PrepareView.
 * Scripted users act while the window processes messages, which lets a test close it in the middle
 * of a build or a scan. Results are read from the controls, from the syntax states and from the
 * painted terminal cells.
 */
#include "review/window/IDESpeller.h"

#include "adapters/AdapterClasses.h"
#include "adapters/TyrselDlgComponent.h"
#include "dialogs/DialogClasses.h"
#include "dialogs/TyrselDlg.h"
#include "forms/FormResources.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/app/Application.h"
#include "platform/app/DisplayDriver.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Shapes.h"
#include "platform/controls/TabSet.h"
#include "platform/editor/OvcController.h"
#include "platform/editor/OvcEditor.h"
#include "platform/terminal/Colors.h"
#include "review/MyBuffer.h"
#include "review/SyntaxKinds.h"
#include "review/SyntaxList.h"
#include "review/window/Highlight.h"
#include "tests/platform/TerminalTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TerminalLayoutFaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The last line gets its line end too, so what the editor's GetText returns after a load can be
// compared with the same call's result.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// `count` lines of a unit whose kinds repeat every three lines.
std::vector<std::string> UnitLines(int count) {
    const std::vector<std::string> pattern{"begin", "  s := 'text'; { note }", "end;"};
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        lines.push_back(pattern[static_cast<std::size_t>(i % 3)]);
    return lines;
}

// Gives each test a window and a folder of its own, and puts back the process-wide state that
// tests change: the syntax states and the host's editor font.
class IDESpellerTest : public ::testing::Test {
protected:
    // The window creates its controls and the spell-check component from a form resource, so
    // resources and classes are registered before the first SetUp constructs one.
    static void SetUpTestSuite() {
        RegisterFormResources();
        RegisterSpellDialogClasses();
        RegisterAdapterClasses();
    }
    void SetUp() override {
        Window = std::make_unique<TIDESpeller>(nullptr);
        Window->Settings.SyntaxHi = true;
    }
    // The window goes before the states because its line painter reads SyntaxList. The fonts are
    // globals, and a value left behind would show up in the next window built.
    void TearDown() override {
        Window.reset();
        SyntaxList.reset();
        EditorFontName = FFontName;
        EditorFontSize = FFontSize;
    }

    // Loads `lines` as the walker does, from a file named `name` in the test's folder.
    void Load(const std::vector<std::string>& lines, const std::string& name = "UNIT1.PAS") {
        // The new text has no syntax states until PrepareView is called; the load alone leaves
        // SyntaxList null.
        Window->LoadReviewFile(Folder.Write(name, JoinLines(lines)));
    }
    TOvcTextFileEditor& Editor() { return *Window->Editor1; }
    // OnDrawLine holds a callable, and target() answers null when it is empty or holds another
    // type. Comparing the stored pointer as well tells this painter from another function with the
    // same signature.
    bool PainterAttached() {
        auto* painter = Editor().OnDrawLine.target<decltype(&DrawHighlightedLine)>();
        return painter && *painter == &DrawHighlightedLine;
    }

    TempFolder Folder;
    std::unique_ptr<TIDESpeller> Window;

private:
    // These initialisers run when the fixture is constructed, ahead of SetUp and the test body, so
    // they hold the values from before the test.
    std::string FFontName = EditorFontName;
    std::int16_t FFontSize = EditorFontSize;
};

} // namespace

TEST_F(IDESpellerTest, TheWindowIsBuiltFromItsResource) {
    const TIDESpeller& w = *Window;
    EXPECT_EQ(w.Caption(), "Tyrsel");
    EXPECT_EQ(w.TabSet1->Align(), alBottom);
    EXPECT_EQ(w.TabSet1->Height(), 26);
    EXPECT_EQ(w.TabSet1->Tabs().Count(), 1);
    EXPECT_EQ(w.pnlStatus->Align(), alBottom);
    EXPECT_EQ(w.pnlStatus->Height(), 26);
    EXPECT_EQ(w.pnlStatus->BevelOuter, bvNone);
    EXPECT_EQ(w.pnlStatus->BoundsRect().Bottom, w.TabSet1->Top()) << "just above the tabs";
    EXPECT_EQ(w.ScrollBar1->Parent(), w.pnlStatus);
    EXPECT_EQ(w.ScrollBar1->Width(), 169);
    EXPECT_EQ(w.ScrollBar1->Min(), 0);
    EXPECT_EQ(w.ScrollBar1->Max(), 255);
    const TBevel* bevels[] = {w.Bevel1, w.Bevel2, w.Bevel3};
    // The three fields stand side by side: the first ends at 2 + 88 = 90, the second starts at 91
    // and ends at 91 + 97 = 188, where the third begins.
    const int lefts[] = {2, 91, 188};
    const int widths[] = {88, 97, 237};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bevels[i]->Parent(), w.pnlStatus) << i;
        EXPECT_EQ(bevels[i]->Left(), lefts[i]) << i;
        EXPECT_EQ(bevels[i]->Width(), widths[i]) << i;
    }
    EXPECT_EQ(w.lblPos->Alignment, taCenter);
    EXPECT_FALSE(w.lblPos->AutoSize());
    EXPECT_EQ(w.lblModified->Caption(), "Modified");
    EXPECT_EQ(w.lblStatus->Caption(), "Insert");
    EXPECT_TRUE(w.OvcController1->TableActive("Default"));
    EXPECT_FALSE(w.OvcController1->TableActive("WordStar"));
    EXPECT_FALSE(w.OvcController1->TableActive("Grid"));
    // The spell-check component; the other properties keep the component's defaults.
    ASSERT_NE(w.SpellDlg1, nullptr);
    EXPECT_EQ(w.SpellDlg1->Font().Name(), "MS Sans Serif");
    EXPECT_EQ(w.SpellDlg1->Font().Height(), -11);
    EXPECT_EQ(w.SpellDlg1->Font().Style(), fsBold);
    EXPECT_EQ(w.SpellDlg1->DictionaryPath, "APPLICATIONPATH");
    EXPECT_EQ(w.SpellDlg1->UserDictionary, "CUSTOM.DIC");
    EXPECT_EQ(w.SpellDlg1->Suggestions(), 10);
    // Dialog() is checked by its dynamic type, which shows that the component made the registered
    // dialog and not just some form.
    EXPECT_NE(dynamic_cast<TTyrselDlg*>(w.SpellDlg1->Dialog()), nullptr);
    EXPECT_EQ(w.SpellDlg1->Dialog()->Owner(), &w);
    EXPECT_EQ(w.pnlEditor->Align(), alClient);
    EXPECT_EQ(w.pnlEditor->BevelOuter, bvNone);

    const TOvcTextFileEditor& editor = *w.Editor1;
    EXPECT_EQ(editor.Parent(), w.pnlEditor);
    EXPECT_EQ(editor.Align(), alClient);
    EXPECT_EQ(editor.Controller(), w.OvcController1);
    EXPECT_EQ(editor.OverwriteCaret, caretBlock);
    EXPECT_FALSE(editor.HideSelection());
    EXPECT_EQ(editor.SelectionColor, clHighlight);
    EXPECT_EQ(editor.SelectionTextColor, clHighlightText);
    EXPECT_EQ(editor.ScrollBars, ssVertical);
    EXPECT_FALSE(editor.WordWrap()) << "syntax states are per line of the file";
    EXPECT_TRUE(editor.OnTopLineChanged);
    EXPECT_FALSE(editor.OnDrawLine) << "attached per file";
}

TEST_F(IDESpellerTest, TheEditorFontIsTheHostsEditorFont) {
    struct Case {
        std::string Name;
        std::int16_t Size;
        std::string ExpectedName;
        int ExpectedSize;
    } cases[] = {
        {"Lucida Console", 12, "Lucida Console", 12},
        {"", 0, "Courier New", 9}, // the host's settings name none
    };
    // The font globals are read while a window is constructed, so each case sets them first and
    // builds a second window; the fixture's own was made with the earlier values. An empty name
    // and size 0 fall back to Courier New 9.
    for (const Case& c : cases) {
        EditorFontName = c.Name;
        EditorFontSize = c.Size;
        TIDESpeller window(nullptr);
        EXPECT_EQ(window.Editor1->FixedFont().Name(), c.ExpectedName);
        EXPECT_EQ(window.Editor1->FixedFont().Size(), c.ExpectedSize);
    }
}

TEST_F(IDESpellerTest, TheStatusFieldReachesUpToTheScrollBarAtTheRightEnd) {
    Window->Show();
    // The bar keeps 24 pixels to its right: 625 - 169 - 24 = 432. The third field starts at 188
    // and stops 7 short of the bar, which gives 432 - 188 - 7 = 237, the width stored in the
    // resource.
    EXPECT_EQ(Window->ScrollBar1->Left(), 625 - 169 - 24);
    EXPECT_EQ(Window->Bevel3->Width(), 237) << "the resource's width fits its window";
    Window->SetWidth(700);
    EXPECT_EQ(Window->ScrollBar1->Left(), 700 - 169 - 24);
    // At 700 the bar starts at 507, which leaves the field 507 - 188 - 7 = 312 pixels.
    EXPECT_EQ(Window->Bevel3->Width(), 700 - 169 - 24 - 188 - 7);
}

TEST_F(IDESpellerTest, TheStatusTextIsNeverCoveredAndModifiedFollowsTheEditor) {
    Load({"program Demo;", "begin", "end."}, "DEMO.DPR");
    // Where the demo's desktop puts the window: the bar would cover the project file's status.
    Window->SetBounds(208, 0, 424, 464);
    Window->Show();
    Window->PrepareView(Folder / "DEMO.DPR");
    // In a window 424 wide the bar would start at 424 - 169 - 24 = 231 and leave the field 231 -
    // 188 - 7 = 36 pixels, too few for the status text, so the bar gives way.
    EXPECT_FALSE(Window->ScrollBar1->Visible());
    // The hidden bar keeps its bounds, so its right edge still serves as the measure: the field
    // ends 7 pixels short of it.
    EXPECT_EQ(Window->Bevel3->Left() + Window->Bevel3->Width() + 7,
              Window->ScrollBar1->Left() + Window->ScrollBar1->Width())
        << "the status field takes the bar's place";
    EXPECT_FALSE(Window->lblModified->Visible()) << "nothing changed the file yet";
    EXPECT_EQ(TerminalLayoutFaults(*Window, {80, 30}), std::vector<std::string>{});
    // The label properties alone would not show whether another control paints over the text, so
    // the test also searches the characters that reach the screen.
    const std::string screen = TPaintedScreen(80, 30).Grid.Text();
    EXPECT_NE(screen.find("Spell Checking Project"), std::string::npos) << screen;
    EXPECT_NE(screen.find("File..."), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Modified"), std::string::npos) << screen;

    Editor().SetFocus();
    // The key takes the user's way through the message loop, so the label has to follow the
    // editor's own change and not a call made by the test.
    TScriptedUser user;
    user.Type("x");
    ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    EXPECT_TRUE(Window->lblModified->Visible());
    EXPECT_NE(TPaintedScreen(80, 30).Grid.Text().find("Modified"), std::string::npos);
    Window->SaveReviewFile(Folder / "DEMO.DPR");
    EXPECT_FALSE(Window->lblModified->Visible()) << "saved";

    // A wide window has room for both.
    Window->SetWidth(700);
    EXPECT_TRUE(Window->ScrollBar1->Visible());
    EXPECT_EQ(Window->Bevel3->Width(), 700 - 169 - 24 - 188 - 7);
}

TEST_F(IDESpellerTest, ThePositionFollowsTheCaretWhenTheTopLineChanges) {
    Load(UnitLines(40));
    struct Case {
        int Line, Column;
        const char* Text;
        int ScrollPosition;
    } cases[] = {
        {12, 3, "  12:   3", 3},
        {1, 1, "   1:   1", 1},
    };
    int top = 10;
    for (const Case& c : cases) {
        // The caret is placed first because the handler for the top line reads it. Line and column
        // are each padded to four characters, and the scroll bar takes the column: 12 and 3 give "
        // 12:   3" and position 3.
        Editor().SetCaretPosition(c.Line, c.Column);
        Editor().SetTopLine(top++);
        EXPECT_EQ(Window->lblPos->Caption(), c.Text);
        EXPECT_EQ(Window->ScrollBar1->Position(), c.ScrollPosition);
    }
}

TEST_F(IDESpellerTest, PrepareViewNamesTheFileAndAttachesThePainterByItsExtension) {
    struct Case {
        const char* File;
        const char* Status;
        bool Painted; // with SyntaxHi on
    } cases[] = {
        {"PROJECT1.DPR", "Spell Checking Project File...", true},
        {"FORM1.DFM", "Spell Checking Form...", false},
        {"UNIT1.PAS", "Spell Checking Unit...", true},
        {"unit1.pas", "Spell Checking File...", true}, // the extension is compared as written
        {"DEFS.INC", "Spell Checking File...", true},
    };
    const std::vector<std::string> lines{"begin", "  s := 'x'; { c }", "end."};
    for (const Case& c : cases) {
        for (bool syntaxHi : {true, false}) {
            SCOPED_TRACE(std::string(c.File) + (syntaxHi ? ", SyntaxHi on" : ", SyntaxHi off"));
            // PrepareView consults the setting when it decides on the painter, so it has to be set
            // before that call.
            Window->Settings.SyntaxHi = syntaxHi;
            Load(lines, c.File);
            ASSERT_EQ(SyntaxList, nullptr) << "a load drops the states of the file before";
            // Nothing is written under sub/. PrepareView works from the name it is given, while
            // the text is what Load put into the editor, so a form can be named here although
            // another file is being edited.
            const std::string fileName = Folder / ("sub/" + std::string(c.File));
            Window->PrepareView(fileName);
            // The caption shows the whole path in capitals; the tab shows the name without its
            // folder, in the case it was given.
            EXPECT_EQ(Window->Caption(), UpperCase(fileName));
            EXPECT_EQ(Window->TabSet1->Tabs().ToVector(), std::vector<std::string>{c.File});
            EXPECT_EQ(Window->lblStatus->Caption(), c.Status);
            EXPECT_EQ(PainterAttached(), c.Painted && syntaxHi);
            // Built whatever the painter: the buffer and the walker read them.
            ASSERT_NE(SyntaxList, nullptr);
            // Three lines, not four: the line end after the last line does not add an empty line
            // to the states.
            EXPECT_EQ(SyntaxList->Count, 3);
            // Blanks take the kind of the run they stand in: "  s " is iiii, ":= " yyy, "'x'" sss,
            // "; " yy and "{ c }" ccccc, 17 kinds for 17 characters.
            EXPECT_EQ(GetLineKinds(2, *SyntaxList), "iiiiyyysssyyccccc");
        }
    }
}

TEST_F(IDESpellerTest, LongLinesAreLexedUpToTheirFirst255Characters) {
    Load({std::string(300, 'a'), "{ still a comment?"});
    Window->PrepareView("UNIT1.PAS");
    // The kinds stop at 255 for a line of 300, so the last 45 characters have none. Code that
    // walks a line by its kinds must not take the two lengths to be equal.
    EXPECT_EQ(GetLineKinds(1, *SyntaxList), std::string(255, skIdentifier));
}

namespace {

// Records how far the syntax states were built whenever the editor was repainted and whenever
// messages were processed.
class TBuildRecorder : public TDisplayDriver {
public:
    // SetDisplayDriver hands back the driver it replaces, and the destructor reinstates it. A
    // recorder therefore has to be gone before the driver it displaced, which a local variable
    // ensures.
    explicit TBuildRecorder(TControl* editor)
        : FEditor(editor), FPrevious(SetDisplayDriver(this)) {}
    ~TBuildRecorder() override { SetDisplayDriver(FPrevious); }
    void MessagePass() override { Events.push_back("pass " + Built()); }
    void RepaintRequested(TControl* control) override {
        // Captions and other controls may ask for repaints too; only the editor's requests tell
        // when the coloured lines appear.
        if (control == FEditor)
            Events.push_back("repaint " + Built());
    }
    // Building the states must not wait for input. Throwing makes such a wait fail the test at
    // once instead of hanging it.
    void Idle() override { throw EInvalidOperation("nothing waits for the user here"); }
    void ShowHelp(const THelpTopic&) override {}

    std::vector<std::string> Events;

private:
    static std::string Built() { return SyntaxList ? std::to_string(SyntaxList->Count) : "none"; }
    TControl* FEditor;
    TDisplayDriver* FPrevious;
};

} // namespace

TEST_F(IDESpellerTest, TheLinesShownAreColouredBeforeTheRestOfTheFileIsBuilt) {
    const int rows = Editor().Rows();
    // The last case loads rows - 1 lines, which has to be at least one.
    ASSERT_GT(rows, 1);
    struct Case {
        int Lines;
        std::vector<std::string> Events;
    } cases[] = {
        {50000, {"repaint " + std::to_string(rows), "pass " + std::to_string(rows), "pass 50000"}},
        {rows,
         {"repaint " + std::to_string(rows), "pass " + std::to_string(rows),
          "pass " + std::to_string(rows)}},
        {rows - 1, {"pass " + std::to_string(rows - 1)}}, // the walker repaints after it
    };
    // A file that fills the editor is repainted as soon as the visible lines have states, then
    // messages are processed, the rest is built and messages are processed again. With exactly
    // `rows` lines there is no rest, yet the second pass still happens. A shorter file has a
    // single pass and no repaint.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Lines) + " lines");
        Load(UnitLines(c.Lines));
        // Created after the load, so repaints caused by the new text are not among the events.
        TBuildRecorder recorder(Window->Editor1);
        Window->PrepareView("BIG.PAS");
        EXPECT_EQ(recorder.Events, c.Events);
    }
}

TEST_F(IDESpellerTest, ClosingTheWindowWhileTheStatesAreBuiltStopsTheBuild) {
    // Three screens of lines leave two still to be built when the first is done, so the close
    // arrives with work outstanding.
    Load(UnitLines(3 * Editor().Rows()));
    Window->Show();
    TScriptedUser user;
    // The condition is met during the message pass that follows the visible lines, so the window
    // closes inside PrepareView's own call.
    user.When("the lines shown are built",
              [&] { return SyntaxList && SyntaxList->Count == Editor().Rows(); })
        .Close("IDESpeller");
    ASSERT_TRUE(user.Run([&] { Window->PrepareView("UNIT1.PAS"); })) << user.Failure();
    // No steps left means the close really happened during the build; otherwise the checks below
    // would say nothing about stopping it.
    EXPECT_EQ(user.StepsLeft(), 0u);
    // The close drops the states, and the interrupted build must neither go on adding to them nor
    // start a new list.
    EXPECT_EQ(SyntaxList, nullptr);
    EXPECT_FALSE(Window->Visible()) << "closed means hidden";
}

TEST_F(IDESpellerTest, ClosingTheWindowDuringAScanLeavesTheBufferWithoutStates) {
    Load({"a := 'one';", "b := 'two';", "{ it's }", "c := 'three';"});
    Window->PrepareView("UNIT1.PAS");
    Window->Show();
    auto buffer = TMyBuffer::Create(Window->Editor1);
    TScriptedUser user;
    // FParagraph is the line the scan has reached. The condition can only be noticed if
    // GetNextWord lets messages through while it runs.
    user.When("the scan reaches line 3", [&] { return buffer->FParagraph == 3; })
        .Close("IDESpeller");
    std::vector<std::string> words;
    ASSERT_TRUE(user.Run([&] {
        // An empty word marks the end of the text.
        for (std::string word = buffer->GetNextWord(); !word.empty(); word = buffer->GetNextWord())
            words.push_back(word);
    })) << user.Failure();
    EXPECT_EQ(user.StepsLeft(), 0u);
    EXPECT_EQ(SyntaxList, nullptr);
    // From line 3 on every quote counts, the one in the comment too, as with no states; the
    // string region opened there ends with its line.
    EXPECT_EQ(words, (std::vector<std::string>{"one", "two", "s", "three"}));
}

TEST_F(IDESpellerTest, ConvertingTheLinesKeepsTheModifiedFlagAndCannotBeUndone) {
    const std::string ansi = "Caption = 'Caf\xE9'";
    Load({ansi, "", "Left = 8"}, "FORM1.TXT");
    // The second round starts from the text that the first one converted back, so it also shows
    // that a round trip leaves the lines fit for another.
    for (bool modified : {false, true}) {
        SCOPED_TRACE(modified ? "modified" : "not modified");
        Editor().SetModified(modified);
        Window->LinesAnsiToOem();
        EXPECT_EQ(Editor().Paragraph(1), AnsiToOem(ansi));
        // Pins the byte itself, \xE9 to \x82; the line above would also hold if AnsiToOem and the
        // window shared a wrong table.
        EXPECT_EQ(Editor().Paragraph(1), "Caption = 'Caf\x82'");
        EXPECT_EQ(Editor().Modified(), modified);
        // If the conversion could be undone, the editor would hold ANSI text again while the check
        // still counts on OEM, and LinesOemToAnsi would then convert characters that were never
        // OEM.
        Editor().Undo(); // Ctrl+Z while the form is checked
        EXPECT_EQ(Editor().Paragraph(1), "Caption = 'Caf\x82'") << "no conversion to undo";
        EXPECT_EQ(Editor().Modified(), modified);
        Window->LinesOemToAnsi();
        EXPECT_EQ(Editor().GetText(), JoinLines({ansi, "", "Left = 8"}));
        EXPECT_EQ(Editor().Modified(), modified);
    }
}

TEST_F(IDESpellerTest, AFileThatCannotBeReadLeavesTheEditorEmpty) {
    // A file loaded and prepared beforehand gives the failing load some text and states to clear;
    // in a fresh window both would be empty anyway.
    Load({"begin", "end."});
    Window->PrepareView("UNIT1.PAS");
    // The error reaches the caller, and by then the old text and its states are gone, so the
    // previous file cannot be taken for the missing one.
    EXPECT_THROW(Window->LoadReviewFile(Folder / "MISSING.PAS"), EFOpenError);
    EXPECT_EQ(Editor().GetText(), "");
    EXPECT_EQ(SyntaxList, nullptr);
}

namespace {

// The cell where `text` (ASCII) starts on the screen; fails the test when it is not shown.
TPoint CellOf(const TPaintedScreen& screen, const std::string& text) {
    // Searches row by row from the left and answers the first match, so a text that occurs twice
    // is found at its upper place.
    const int width = screen.Grid.Width();
    const int length = static_cast<int>(text.size());
    for (int y = 0; y < screen.Grid.Height(); ++y)
        for (int x = 0; x + length <= width; ++x) {
            int i = 0;
            // Cells hold char32_t while the text holds char, and the plain cast matches them for
            // ASCII only; a char above 0x7F may be negative and would become a different code.
            while (i < length && screen.At(x + i, y).Character ==
                                     static_cast<char32_t>(text[static_cast<std::size_t>(i)]))
                ++i;
            if (i == length)
                return {x, y};
        }
    // ADD_FAILURE records the failure and carries on, so the caller still needs a cell that
    // exists.
    ADD_FAILURE() << "not on the screen: " << text << "\n" << screen.Grid.Text();
    return {0, 0};
}

} // namespace

TEST_F(IDESpellerTest, OnTheTerminalAUnitIsColouredAndAFormIsNot) {
    const TCellStyle plain{clBlack, clWhite, 0};
    struct Case {
        const char* File;     // the file checked
        const char* EditFile; // the file in the editor
        TCellStyle Reserved, String, Comment, Symbol, Selected;
    } cases[] = {
        {"UNIT1.PAS",
         "UNIT1.PAS",
         {clBlack, clWhite, caBold},
         {clRed, clWhite, 0},
         {clBlack, clWhite, caItalic},
         {clTeal, clWhite, 0},
         {clWhite, ColorToRgb(clHighlight), 0}},
        {"FORM1.DFM",
         "FORM1.TXT",
         plain,
         plain,
         plain,
         plain,
         {ColorToRgb(clHighlightText), ColorToRgb(clHighlight), 0}},
    };
    Window->SetBounds(0, 0, 480, 200);
    Window->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        Load({"begin", "  x := 'abc'; { c }", "end."}, c.EditFile);
        // For the form, the name given here is the DFM while the editor holds the TXT. The painter
        // goes by this name, so the same Pascal-like text stays uncoloured.
        Window->PrepareView(Folder / c.File);
        Editor().SetFocus();
        // The end column is the place behind the last selected character: columns 1 to 4 cover
        // "end" and leave the full stop in its own style.
        Editor().SetSelection(3, 1, 3, 4, true); // "end"
        TPaintedScreen screen(64, 14);
        const TPoint begin = CellOf(screen, "begin");
        const TPoint string = CellOf(screen, "'abc'");
        const TPoint comment = CellOf(screen, "{ c }");
        const TPoint end = CellOf(screen, "end.");
        EXPECT_EQ(screen.At(begin.X, begin.Y).Style, c.Reserved);
        // One cell past the opening quote, so the letter a inside the string is checked.
        EXPECT_EQ(screen.At(string.X + 1, string.Y).Style, c.String);
        EXPECT_EQ(screen.At(comment.X, comment.Y).Style, c.Comment);
        EXPECT_EQ(screen.At(end.X, end.Y).Style, c.Selected);
        EXPECT_EQ(screen.At(end.X + 3, end.Y).Style, c.Symbol);
    }
}

TEST_F(IDESpellerTest, TheFileIsEditedAsInAnyEditor) {
    Load({"s := 'teh';", "x := 1;"});
    Window->PrepareView("UNIT1.PAS");
    Window->Show();
    std::vector<std::string> texts;
    auto look = [&] {
        texts.push_back(std::string(Editor().Paragraph(1)) + "|" +
                        std::string(Editor().Paragraph(2)) +
                        (Editor().Modified() ? " modified" : ""));
    };
    // Half a row down keeps the drag in the middle of the first line.
    const int row = Editor().RowHeight() / 2;
    TScriptedUser user;
    // Columns are 8 pixels wide. The t has six characters before it and starts at 48, the closing
    // quote at 72; 2 pixels more puts each point inside its cell, so exactly "teh" is selected.
    user.Drag("IDESpeller", "Editor1", {6 * 8 + 2, row}, {9 * 8 + 2, row}) // over teh
        .Press('X', ssCtrl)
        .Do("look", look)
        .Press(VK_DOWN)
        .Press(VK_HOME)
        .Press(VK_RIGHT, ssShift)
        .Press('V', ssCtrl)
        .Do("look", look)
        .Press('Z', ssCtrl)
        .Press('Z', ssCtrl)
        .Do("look", look)
        .Press('Y', ssCtrl)
        .Do("look", look);
    // Each pass handles waiting messages; the loop goes on until the script has no steps left, so
    // the last look is taken before the texts are compared.
    ASSERT_TRUE(user.Run([&] {
        while (user.StepsLeft() > 0)
            Application->WaitMessage();
    })) << user.Failure();
    // Pasting over the selected x is undone as one step, so two undos take back the paste and the
    // cut. That returns to the loaded text and clears the modified flag; one redo brings back the
    // cut alone and sets it again.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "s := '';|x := 1; modified",
                         "s := '';|teh := 1; modified",
                         "s := 'teh';|x := 1;", // back where the file was loaded
                         "s := '';|x := 1; modified",
                     }));
}
