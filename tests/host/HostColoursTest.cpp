// The host's editor paints Pascal sources in the IDE's syntax colours, read from DELPHI.INI when
// the window is made, and follows the user's edits; forms are painted plain.

#include "HostFixture.h"

#include "platform/app/ScriptedUser.h"
#include "review/SyntaxKinds.h"
#include "review/window/Highlight.h"
#include "tests/support/RecordingCanvas.h"

#include <array>
#include <string>

namespace {

// Every kind in colours of its own, so that a character's colours tell its kind.
constexpr const char* DelphiIni = "[Highlight]\r\n"
                                  "Plain_text=0,N,0,0,8,15\r\n"
                                  "Identifier=0,N,0,0,0,15\r\n"
                                  "Reserved_word=0,B,0,0,4,15\r\n"
                                  "Comment=0,I,0,0,5,7\r\n"
                                  "String=0,N,0,0,2,15\r\n"
                                  "Symbol=0,N,0,0,6,15\r\n"
                                  "Number=0,N,0,0,1,15\r\n";

constexpr const char* Unit = "unit U1;\r\nconst S = 'text'; { note }\r\nend.\r\n";
constexpr const char* Form = "object Form1: TForm1\r\n  Caption = 'Hello'\r\nend\r\n";

// The window is made with the IDE's settings of the test's own Windows directory; the colours
// it reads are put back after the test.
class HostColoursTest : public HostFixture {
protected:
    void SetUp() override {
        FWindows.Write("DELPHI.INI", DelphiIni);
        HostFixture::SetUp();
        Folder.Write("U1.PAS", Unit);
        Folder.Write("U1.DFM", Form);
        Window->OpenProject(Folder / "DEMO.DPR");
    }
    void TearDown() override {
        HostFixture::TearDown();
        HighlightAttributes = FSaved;
    }

    // Row `row` (from 0) of the editor as painted, one character per column: the kind whose
    // attribute the column was drawn in, '.' for the editor's own colours, '?' for others.
    std::string PaintedKinds(int row) const {
        TRecordingSink sink;
        TCanvas canvas;
        canvas.SetSink(&sink);
        TOvcTextFileEditor& editor = *Window->edtFile;
        editor.Paint(canvas);
        std::string kinds;
        for (const TDrawnRun& run : sink.Runs) {
            if (run.Y / editor.RowHeight() != row)
                continue;
            char kind = '?';
            if (run.Fore == editor.FixedFont().Color() && run.Back == editor.Color() &&
                run.Style == 0)
                kind = '.';
            for (const THighlightAttribute& attribute : HighlightAttributes)
                if (attribute.TextColor == run.Fore && attribute.Background == run.Back &&
                    attribute.Style == run.Style)
                    kind = attribute.Kind;
            kinds.append(run.Text.size(), kind);
        }
        return kinds;
    }

private:
    TempFolder FWindows;
    ScopedEnv FWindowsDir{"TYRSEL_WINDIR", FWindows.Path()};
    std::array<THighlightAttribute, 8> FSaved = HighlightAttributes;
};

} // namespace

TEST_F(HostColoursTest, AUnitIsPaintedInTheIdesColoursAndAFormPlain) {
    EXPECT_EQ(AttributeOf(skReserved), (THighlightAttribute{skReserved, clNavy, clWhite, fsBold}));
    EXPECT_EQ(AttributeOf(skComment),
              (THighlightAttribute{skComment, clPurple, clSilver, fsItalic}));
    EXPECT_EQ(AttributeOf(skString), (THighlightAttribute{skString, clGreen, clWhite, 0}));

    SCOPED_TRACE("the unit");
    Window->OpenFile(Folder / "U1.PAS");
    EXPECT_EQ(PaintedKinds(0), "rrrrriiy");
    EXPECT_EQ(PaintedKinds(1), "rrrrrriiyyssssssyycccccccc");
    EXPECT_EQ(PaintedKinds(2), "rrry");

    SCOPED_TRACE("its form, and the unit again from what is kept of it");
    Window->OpenFile(Folder / "u1.dfm");
    EXPECT_EQ(PaintedKinds(1), std::string(19, '.'));
    Window->OpenFile(Folder / "U1.PAS");
    EXPECT_EQ(PaintedKinds(2), "rrry");

    SCOPED_TRACE("the project file, after the project is closed and reopened");
    Window->CloseProject();
    Window->OpenProject(Folder / "DEMO.DPR");
    EXPECT_EQ(PaintedKinds(0), "rrrrrrrriiiiy");
}

TEST_F(HostColoursTest, TheColoursFollowWhatTheUserTypes) {
    TScriptedUser user;
    user.Select("HostWindow", "lstFiles", "U1.PAS")
        .Press(VK_RETURN) // opens the file; the editor takes the focus
        .Do("the caret before U1", [&] { Window->edtFile->SetCaretPosition(1, 6); })
        .Type("'")
        .Do("the quote opens a string to the end of the line",
            [&] {
                EXPECT_EQ(Editor().substr(0, 9), "unit 'U1;");
                EXPECT_EQ(PaintedKinds(0), "rrrrrssss");
                EXPECT_EQ(PaintedKinds(1), "rrrrrriiyyssssssyycccccccc");
            })
        .Press(VK_HOME)
        .Type("{\r")
        .Do("an open comment runs on over the lines after it",
            [&] {
                EXPECT_EQ(PaintedKinds(0), "c");
                EXPECT_EQ(PaintedKinds(1), "ccccccccc");
                EXPECT_EQ(PaintedKinds(2), "cccccccccccccccccccccccccc");
            })
        // Three steps: the quote, the brace and the line break.
        .Press('Z', ssCtrl)
        .Press('Z', ssCtrl)
        .Press('Z', ssCtrl)
        .Do("undone, the line is as it was",
            [&] {
                EXPECT_EQ(Editor(), Unit);
                EXPECT_EQ(PaintedKinds(0), "rrrrriiy");
            })
        .Click("HostWindow", "btnExit");
    ASSERT_TRUE(user.Run([&] { Window->ShowModal(); })) << user.Failure();
    EXPECT_EQ(user.StepsLeft(), 0u);
}
