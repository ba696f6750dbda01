#include "review/window/Highlight.h"
#include "platform/editor/OvcEditor.h"
#include "platform/terminal/Colors.h"
#include "review/PascalLexer.h"
#include "review/SyntaxKinds.h"
#include "review/SyntaxList.h"
#include "tests/platform/TerminalTestSupport.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The highlight state is process-wide: every test starts from the defaults, with DELPHI.INI
// looked for in a Windows directory of its own, and leaves no syntax states behind.
class HighlightTest : public ::testing::Test {
protected:
    void SetUp() override { InitHighlight(); }
    void TearDown() override {
        SyntaxList.reset();
        HighlightAttributes = FSaved;
    }
    void WriteDelphiIni(const std::string& text) { FWindows.Write("DELPHI.INI", text); }

    TempFolder FWindows;
    ScopedEnv FWindowsDir{"TYRSEL_WINDIR", FWindows.Path()};

private:
    std::array<THighlightAttribute, 8> FSaved = HighlightAttributes;
};

void ExpectAttribute(char kind, TColor text, TColor back, std::uint8_t style) {
    const THighlightAttribute& attribute = AttributeOf(kind);
    EXPECT_EQ(attribute.Kind, kind);
    EXPECT_EQ(attribute.TextColor, text) << "kind " << kind;
    EXPECT_EQ(attribute.Background, back) << "kind " << kind;
    EXPECT_EQ(attribute.Style, style) << "kind " << kind;
}

void ExpectDefaults() {
    ExpectAttribute(skPlain, clBlack, clWhite, 0);
    ExpectAttribute(skIdentifier, clBlack, clWhite, 0);
    ExpectAttribute(skReserved, clBlack, clWhite, fsBold);
    ExpectAttribute(skComment, clBlack, clWhite, fsItalic);
    ExpectAttribute(skString, clRed, clWhite, 0);
    ExpectAttribute(skSymbol, clTeal, clWhite, 0);
    ExpectAttribute(skNumber, clBlack, clWhite, 0);
    ExpectAttribute(skSelection, clWhite, clHighlight, 0);
}

} // namespace

TEST_F(HighlightTest, WithoutSettingsTheDefaultsStay) {
    SCOPED_TRACE("no DELPHI.INI");
    ExpectDefaults();
    EXPECT_EQ(EditorFontName, "Courier New");
    EXPECT_EQ(EditorFontSize, 9);

    SCOPED_TRACE("sections without these keys");
    WriteDelphiIni("[Highlight]\r\nWhitespace=0,B,0,0,4,15\r\n[Editor]\r\nTabs=8\r\n");
    InitHighlight();
    ExpectDefaults();
    EXPECT_EQ(EditorFontName, "Courier New");
    EXPECT_EQ(EditorFontSize, 9);
}

TEST_F(HighlightTest, ValuesAreReadFieldByFieldFromTheRight) {
    WriteDelphiIni("[Highlight]\r\n"
                   // Read first, so the records after it take these colours: navy on aqua.
                   "Plain_text=0,U,0,0,4,14\r\n"
                   // Both flags: the plain record's colours, as they stand now.
                   "Comment=0,BI,1,1,12,15\r\n"
                   // Only the text colour from the plain record; lower case is no style.
                   "String=0,bi,1,0,12,2\r\n"
                   // Index 16 and up is black; $ hexadecimal.
                   "Symbol=0,I,0,0,16,$C\r\n"
                   // A field that is no number reads 0; three style letters count, the rest
                   // is ignored, and so is everything before the style's comma.
                   "Number=x,y,UIxB,0,0,abc,9\r\n"
                   // Four commas: too short to read, the record keeps what it had.
                   "Reserved_word=B,0,0,4,15\r\n");
    InitHighlight();
    ExpectAttribute(skPlain, clNavy, clAqua, fsUnderline);
    ExpectAttribute(skComment, clNavy, clAqua, fsBold | fsItalic);
    ExpectAttribute(skString, clNavy, clGreen, 0);
    ExpectAttribute(skSymbol, clBlack, clBlue, fsItalic);
    ExpectAttribute(skNumber, clBlack, clRed, fsUnderline | fsItalic);
    ExpectAttribute(skReserved, clBlack, clWhite, fsBold);
    ExpectAttribute(skIdentifier, clBlack, clWhite, 0);
    ExpectAttribute(skSelection, clWhite, clHighlight, 0);

    // The host reads the settings, then the module's start-up reads them again.
    const std::array<THighlightAttribute, 8> once = HighlightAttributes;
    InitHighlight();
    EXPECT_EQ(HighlightAttributes, once);
}

TEST_F(HighlightTest, EditorFontComesFromTheEditorSection) {
    WriteDelphiIni("[Editor]\r\nFontName=" + std::string(45, 'F') + "\r\nFontSize=12\r\n");
    InitHighlight();
    EXPECT_EQ(EditorFontName, std::string(40, 'F'));
    EXPECT_EQ(EditorFontSize, 12);
}

TEST_F(HighlightTest, AnyOtherCharacterGetsThePlainRecord) {
    EXPECT_EQ(&AttributeOf('?'), &AttributeOf(skPlain));
    EXPECT_EQ(&AttributeOf('\0'), &AttributeOf(skPlain));
    EXPECT_NE(&AttributeOf(skSelection), &AttributeOf(skPlain));
}

namespace {

// A run as the tests write it: its text and the kind whose attribute it is drawn in.
struct TRun {
    std::string Text;
    char Kind;
    bool operator==(const TRun&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TRun& run) {
    return out << '"' << run.Text << "\" " << run.Kind;
}

// The review window's editor after a load: `lines` lexed into the syntax states.
void LoadLines(const std::vector<std::string>& lines) {
    SyntaxList = std::make_unique<TSyntaxList>();
    bool inBrace = false, inParen = false, inString = false;
    for (const std::string& line : lines)
        AddSyntaxLine(inBrace, inParen, inString, line, *SyntaxList);
}

struct TSelection {
    int HBLine = 0, HBCol = 0, HELine = 0, HECol = 0;
};

const TRect LineRect{-16, 32, 300, 48}; // scrolled two columns sideways, third row

class LinePainterTest : public HighlightTest {
protected:
    // Every kind in a text colour of its own, so a run's colour tells its kind.
    void SetUp() override {
        HighlightTest::SetUp();
        const TColor colors[] = {clGray, clBlack, clNavy,   clGreen,
                                 clRed,  clTeal,  clPurple, clWhite};
        for (size_t i = 0; i < HighlightAttributes.size(); ++i)
            HighlightAttributes[i].TextColor = colors[i];
        AttributeOf(skSelection).Style = fsItalic;
    }

    // Paints `text` as line `line` and answers the runs, checking what every run shares: the
    // kind's whole attribute, drawn one after the other from the rectangle's left edge, one
    // pixel below its top, after the rectangle was filled with the canvas's brush.
    std::vector<TRun> Paint(int line, const std::string& text, TSelection selection = {}) {
        TRecordingSink sink;
        TCanvas canvas;
        canvas.SetSink(&sink);
        canvas.Brush().SetColor(clWindow);
        bool wasDrawn = false;
        DrawHighlightedLine(nullptr, &canvas, LineRect, text.c_str(), 0, line, 0, 0,
                            selection.HBLine, selection.HBCol, selection.HELine, selection.HECol,
                            wasDrawn);
        EXPECT_TRUE(wasDrawn);
        EXPECT_EQ(sink.Fills, (std::vector<std::pair<TRect, TColor>>{{LineRect, clWindow}}));
        std::vector<TRun> runs;
        int x = LineRect.Left;
        for (const TDrawnRun& drawn : sink.Runs) {
            char kind = '?';
            for (const THighlightAttribute& attribute : HighlightAttributes)
                if (attribute.TextColor == drawn.Fore)
                    kind = attribute.Kind;
            const THighlightAttribute& attribute = AttributeOf(kind);
            EXPECT_EQ(drawn.Back, attribute.Background) << drawn.Text;
            EXPECT_EQ(drawn.Style, attribute.Style) << drawn.Text;
            EXPECT_EQ(drawn.X, x) << drawn.Text;
            EXPECT_EQ(drawn.Y, LineRect.Top + 1) << drawn.Text;
            x += 8 * static_cast<int>(drawn.Text.size());
            runs.push_back({drawn.Text, kind});
        }
        return runs;
    }
};

} // namespace

TEST_F(LinePainterTest, RunsByKindWithTheSelectionOverThem) {
    const std::vector<std::string> lines{
        "{ c }", "a := 'str';", "begin x := 12; end", "y := 'q';", "z := 3;", "end.", "x", ""};
    LoadLines(lines);
    // From line 3 column 5 to line 5 column 4 (the place behind the selection's last character).
    const TSelection selection{3, 5, 5, 4};
    const std::vector<std::vector<TRun>> expected{
        {{"a ", skIdentifier}, {":= ", skSymbol}, {"'str'", skString}, {";", skSymbol}},
        {{"begi", skReserved}, {"n x := 12; end", skSelection}},
        {{"y := 'q';", skSelection}},
        {{"z :", skSelection}, {"= ", skSymbol}, {"3", skNumber}, {";", skSymbol}},
        {{"end", skReserved}, {".", skSymbol}},
    };
    for (int line = 2; line <= 6; ++line)
        EXPECT_EQ(Paint(line, lines[static_cast<size_t>(line - 1)], selection),
                  expected[static_cast<size_t>(line - 2)])
            << "line " << line;

    SCOPED_TRACE("a one-character line, an empty one, and one added after the load");
    EXPECT_EQ(Paint(7, "x"), (std::vector<TRun>{{"x", skIdentifier}}));
    EXPECT_EQ(Paint(8, ""), std::vector<TRun>{});
    EXPECT_EQ(Paint(9, "new := 'text'"), (std::vector<TRun>{{"new := 'text'", skPlain}}));
    // A line edited longer than it was at the load: the rest is plain.
    EXPECT_EQ(Paint(7, "x + y"), (std::vector<TRun>{{"x", skIdentifier}, {" + y", skPlain}}));
}

TEST_F(LinePainterTest, SelectionSpansOfOneLine) {
    LoadLines({"", "", "", "abcdef"});
    struct TCase {
        const char* Name;
        TSelection Selection;
        std::vector<TRun> Runs;
    };
    const TCase cases[] = {
        {"nothing selected", {}, {{"abcdef", skIdentifier}}},
        {"within the line",
         {4, 2, 4, 5},
         {{"a", skIdentifier}, {"bcd", skSelection}, {"ef", skIdentifier}}},
        {"to a later line", {4, 3, 6, 2}, {{"ab", skIdentifier}, {"cdef", skSelection}}},
        {"up to the place behind the end",
         {4, 3, 4, 7},
         {{"ab", skIdentifier}, {"cdef", skSelection}}},
        {"from an earlier line", {1, 4, 4, 3}, {{"ab", skSelection}, {"cdef", skIdentifier}}},
        {"across the line", {3, 1, 5, 1}, {{"abcdef", skSelection}}},
        // A selection that ends at the start of the line holds nothing of it.
        {"ending before its first character", {2, 1, 4, 1}, {{"abcdef", skIdentifier}}},
        {"on other lines", {1, 1, 3, 9}, {{"abcdef", skIdentifier}}},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(Paint(4, "abcdef", test.Selection), test.Runs) << test.Name;
}

TEST_F(LinePainterTest, WithoutSyntaxStatesTheEditorDrawsTheLine) {
    TRecordingSink sink;
    TCanvas canvas;
    canvas.SetSink(&sink);
    bool wasDrawn = true;
    DrawHighlightedLine(nullptr, &canvas, LineRect, "x := 1;", 7, 1, 1, 30, 0, 0, 0, 0, wasDrawn);
    EXPECT_FALSE(wasDrawn);
    EXPECT_TRUE(sink.Fills.empty());
    EXPECT_TRUE(sink.Runs.empty());
}

TEST_F(HighlightTest, OnTheTerminalCellsTakeTheAttributesOfTheirKinds) {
    auto form = MakeForm("Review", 1, 1, 24, 3);
    auto* editor = Place<TOvcTextFileEditor>(*form, 0, 0, 24, 2);
    editor->SetText("x := 'abc'; {c}\r\nbegin end\r\n");
    LoadLines({"x := 'abc'; {c}", "begin end"});
    editor->OnDrawLine = DrawHighlightedLine;
    // As a comments check sets it.
    AttributeOf(skSelection).Style = AttributeOf(skComment).Style;
    form->Show();
    editor->SetFocus();
    editor->SetSelection(2, 1, 2, 6, true);
    TPaintedScreen screen(30, 6);

    EXPECT_EQ(Cells(screen, 1, 1, 17), "x := 'abc'; {c} ");
    EXPECT_EQ(Cells(screen, 2, 1, 11), "begin end ");
    const TCellStyle plain{clBlack, clWhite, 0};
    EXPECT_EQ(screen.At(1, 1).Style, plain);                                     // x
    EXPECT_EQ(screen.At(3, 1).Style, (TCellStyle{clTeal, clWhite, 0}));          // :
    EXPECT_EQ(screen.At(7, 1).Style, (TCellStyle{clRed, clWhite, 0}));           // a
    EXPECT_EQ(screen.At(13, 1).Style, (TCellStyle{clBlack, clWhite, caItalic})); // {
    EXPECT_EQ(screen.At(17, 1).Style, plain); // the rest of the row: the editor's brush
    // The selection's system colours are resolved before the cells take them.
    const TCellStyle selected{clWhite, ColorToRgb(clHighlight), caItalic};
    for (int x = 1; x <= 5; ++x)
        EXPECT_EQ(screen.At(x, 2).Style, selected) << x;
    EXPECT_EQ(screen.At(7, 2).Style, (TCellStyle{clBlack, clWhite, caBold})); // end

    // What the terminal is then sent: 0x00BBGGRR as RRGGBB in direct colour, the nearest of
    // its colours in 8.
    EXPECT_EQ(TerminalColors(screen.At(7, 1).Style.Fore, clWhite, cdDirect),
              (std::pair{0xFF0000, 0xFFFFFF}));
    EXPECT_EQ(TerminalColors(clTeal, clWhite, cdBasic8), (std::pair{6, 7}));
    EXPECT_EQ(TerminalColors(selected.Fore, selected.Back, cdBasic8), (std::pair{7, 4}));
}
