// A code text that follows edits: after each edit of a table, its joined lines, their syntax
// kinds, the places of their characters in the text as stored and the file's markers are those
// of the text read afresh.

#include "review/code/CodeText.h"

#include "platform/editor/OvcEditor.h"
#include "review/SyntaxList.h"
#include "review/code/CodeScan.h"
#include "review/code/InlineMarkers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each joined line with its kinds, the stored place of each character and whether the line's
// findings are dropped.
std::vector<std::string> Described(TCodeText& text) {
    std::vector<std::string> lines;
    TOvcCustomEditor& editor = text.Editor();
    for (int paragraph = 1; paragraph <= editor.ParagraphCount(); ++paragraph) {
        std::string line(editor.Paragraph(paragraph));
        line += " | " + GetLineKinds(paragraph, *text.State().Syntax) + " |";
        for (int column = 1; column <= static_cast<int>(editor.Paragraph(paragraph).size());
             ++column) {
            TWordFinding one;
            one.Line = one.EndLine = paragraph;
            one.Column = column;
            one.Length = 1;
            const TWordFinding stored = text.Stored(one);
            line += " " + std::to_string(stored.Line) + ":" + std::to_string(stored.Column);
        }
        if (text.Markers().Ignores(paragraph))
            line += " ignored";
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SplitAt(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t line = 0; line < lines.size(); ++line)
        text += (line ? "\n" : "") + lines[line];
    return text;
}

TEST(CodeTextTest, AnEditLeavesTheTextAsReadAfresh) {
    const std::string source = "unit U;\n"
                               "{$mode objfpc}\n"
                               "const A = 'one' +\n"
                               "  'two'#39 +\n"
                               "\n"
                               "  #$41'three';\n"
                               "  B = '''\n"
                               "  multi 'line' text\n"
                               "  ''';\n"
                               "{ tyrsel: words zorblax } // tyrsel: ignore-next-line\n"
                               "  C = 'ignored wrold';\n"
                               "(* open { nested } still *) D = 'x';\n"
                               "end.";
    const std::string form = "object F: TF\n"
                             "  Caption = 'Part one' +\n"
                             "    ' and two'\n"
                             "  Hint = 'A'#39'b'\n"
                             "end";
    // Each edit: the first stored line replaced (from 0), how many (none: lines inserted), and
    // the lines put there.
    const struct {
        int first;
        int count;
        std::vector<std::string> lines;
    } edits[] = {
        {2, 1, {"const A = 'one'"}},         // the "+" taken away: two values now
        {2, 1, {"const A = 'one' +"}},       // and back
        {4, 1, {"", ""}},                    // a blank line more between the pieces
        {3, 1, {"  'two'#39"}},              // the chain broken in the middle
        {6, 1, {"  B = ''"}},                // the multi-line string no more
        {6, 1, {"  B = '''"}},               // and back
        {1, 1, {"{$mode delphi}"}},          // nothing nests now
        {9, 1, {"{ tyrsel: words wrold }"}}, // a marker changed
        {0, 1, {"unit U; {", "still open"}}, // a comment opened over lines
        {0, 2, {"unit U;"}},
        {12, 1, {"end.", "'x' +", "'y'"}}, // at the end, reaching the last line
        {3, 0, {"  'inserted' +"}},        // lines put in, none replaced: inside a chain
        {0, 0, {"// first"}},              // before the first line
        {18, 0, {"+ 'z'"}},                // after the last line
        {5, 0, {}},                        // nothing at all
        {0, 14, {"'all' +", "'new'"}},
    };
    for (const auto& [text, kind] :
         {std::pair(source, TTextKind::PascalSource), std::pair(form, TTextKind::Form)}) {
        SCOPED_TRACE(kind == TTextKind::Form ? "a form" : "a source");
        std::vector<std::string> lines = SplitAt(text);
        TCodeText followed(text, kind);
        ASSERT_EQ(Described(followed), Described(*std::make_unique<TCodeText>(text, kind)));
        for (std::size_t i = 0; i < std::size(edits); ++i) {
            const auto& edit = edits[i];
            if (edit.first + edit.count > static_cast<int>(lines.size()))
                continue;
            const TCodeText::TChange change = followed.Replace(edit.first, edit.count, edit.lines);
            lines.erase(lines.begin() + edit.first, lines.begin() + edit.first + edit.count);
            lines.insert(lines.begin() + edit.first, edit.lines.begin(), edit.lines.end());
            TCodeText afresh(Joined(lines), kind);
            ASSERT_EQ(Described(followed), Described(afresh)) << "edit " << i << ":\n"
                                                              << Joined(lines);
            EXPECT_LE(change.First, edit.first) << "edit " << i;
            EXPECT_GE(change.First + change.NewCount,
                      edit.first + static_cast<int>(edit.lines.size()))
                << "edit " << i;
        }
    }
}

TEST(CodeTextTest, RefusesAnEditOfLinesItDoesNotHave) {
    const struct {
        int first;
        int count;
        std::vector<std::string> lines;
    } edits[] = {{-1, 1, {"x"}}, {1, 2, {"x"}}, {3, 0, {"x"}}, {0, -1, {"x"}}};
    TCodeText text("unit U;\nend.", TTextKind::PascalSource);
    for (const auto& edit : edits)
        EXPECT_THROW(text.Replace(edit.first, edit.count, edit.lines), std::out_of_range)
            << edit.first << " " << edit.count;
    EXPECT_THROW(text.Replace(0, 2, {}), std::invalid_argument);
    EXPECT_EQ(Described(text),
              Described(*std::make_unique<TCodeText>("unit U;\nend.", TTextKind::PascalSource)));
}

// A word on three lines is repeated, in any case and wherever on the line it stands; an edit
// that makes it so, or no more, says it reaches further than its lines.
TEST(CodeTextTest, CountsTheLinesOfAWordAsItIsEdited) {
    TCodeText text("// the bbox\ns := 'BBox';\n{ a bboxes }\nt := bbox + 1;\n",
                   TTextKind::PascalSource);
    EXPECT_TRUE(text.IsRepeated("bbox"));
    EXPECT_TRUE(text.IsRepeated("BBOX"));
    EXPECT_FALSE(text.IsRepeated("bboxes"));
    EXPECT_FALSE(text.IsRepeated("the"));
    const struct {
        int first;
        int count;
        std::vector<std::string> lines;
        bool repeats;
        bool repeated;
    } edits[] = {
        {1, 1, {"s := 'Box';"}, true, false},       // down to two lines
        {2, 1, {"{ a bbox, bbox }"}, true, true},   // one line more, however often on it
        {0, 1, {"// the bbox again"}, false, true}, // the same lines hold it
        {0, 1, {"// the bbox", "// bbox", "// bbox"}, false, true}, // from three lines to five
        {0, 4, {"//"}, true, false},                                // from five lines to one
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        const auto& edit = edits[i];
        EXPECT_EQ(text.Replace(edit.first, edit.count, edit.lines).Repeats, edit.repeats)
            << "edit " << i;
        EXPECT_EQ(text.IsRepeated("bbox"), edit.repeated) << "edit " << i;
    }
}

} // namespace
