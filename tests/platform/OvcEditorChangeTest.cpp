// OnChange of the multi-line editor: every way the text changes tells it once, with the change
// complete, and nothing else does.

#include "platform/classes/Clipboard.h"
#include "platform/classes/Form.h"
#include "platform/editor/OvcEditor.h"

#include "tests/platform/EditorKeys.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What the editor held when OnChange fired: its text and where its selection (or caret) was.
struct TSeen {
    std::string Text;
    EditorPoint Start;
    EditorPoint End;
    bool operator==(const TSeen&) const = default;
};

// Lets the test framework print a failed comparison as the text and its places, for example "ab
// cd" 1:4-1:6, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const TSeen& seen) {
    return out << '"' << seen.Text << "\" " << seen.Start.Line << ':' << seen.Start.Column << '-'
               << seen.End.Line << ':' << seen.End.Column;
}

// One row of the table below. Prepare runs before the handler is attached and Act after it, so a
// step moved from one to the other changes what is counted. Changes says whether Act must alter
// the text, and with that whether a report is due.
struct TCase {
    const char* Name;
    // Brings the editor to where the action starts; what it changes is not counted.
    std::function<void(TOvcTextFileEditor&)> Prepare;
    std::function<void(TOvcTextFileEditor&)> Act;
    bool Changes;
};

void CaretAt(TOvcTextFileEditor& editor, int line, int column) {
    editor.SetCaretPosition(line, column);
}

// Columns count from 1 and the end column is exclusive: in "ab cd" the places 4 to 6 cover the two
// characters "cd".
void SelectCd(TOvcTextFileEditor& editor) {
    editor.SetSelection(1, 4, 1, 6, true);
}

} // namespace

TEST(OvcEditorChangeTest, EveryChangeOfTheTextFiresOnChangeOnceWhenItIsComplete) {
    TempFolder folder;
    const std::string file = folder.Write("LOADED.PAS", "unit Loaded;\r\n");
    const auto none = [](TOvcTextFileEditor&) {};
    // Gives the undo and redo cases a change to work on. Type names no editor, so this relies on
    // the editor already having the focus.
    const auto typeWord = [](TOvcTextFileEditor& editor) {
        CaretAt(editor, 1, 1);
        Type("xy");
    };
    const TCase cases[] = {
        {"typing a character", [](auto& e) { CaretAt(e, 1, 2); }, [](auto&) { Type("x"); }, true},
        {"typing over a character", [](auto& e) { e.SetInsertMode(false); },
         [](auto&) { Type("x"); }, true},
        {"typing over a selection", SelectCd, [](auto&) { Type("x"); }, true},
        {"Backspace", [](auto& e) { CaretAt(e, 2, 1); }, [](auto&) { Stroke(VK_BACK); }, true},
        {"Backspace at the start", none, [](auto&) { Stroke(VK_BACK); }, false},
        {"Delete", none, [](auto&) { Stroke(VK_DELETE); }, true},
        {"Delete at the end", [](auto&) { Stroke(VK_END, ssCtrl); },
         [](auto&) { Stroke(VK_DELETE); }, false},
        {"Delete of a selection", SelectCd, [](auto&) { Stroke(VK_DELETE); }, true},
        {"a line break", [](auto& e) { CaretAt(e, 1, 3); }, [](auto&) { Stroke(VK_RETURN); }, true},
        {"cut", SelectCd, [](auto&) { Stroke('X', ssCtrl); }, true},
        {"paste over a selection",
         [](auto& e) {
             // The loop empties the clipboard before each case, so the text has to be put there
             // here. The paste then turns "ab cd" into two paragraphs, "ab one" and "two".
             Clipboard().SetAsText("one\r\ntwo");
             SelectCd(e);
         },
         [](auto&) { Stroke('V', ssCtrl); }, true},
        {"paste from an empty clipboard", none, [](auto&) { Stroke('V', ssCtrl); }, false},
        {"undo", typeWord, [](auto&) { Stroke('Z', ssCtrl); }, true},
        {"redo",
         [&](auto& e) {
             // Redo needs a step that was undone. Both halves happen before the handler is
             // attached, so neither is counted.
             typeWord(e);
             e.Undo();
         },
         [](auto&) { Stroke('Y', ssCtrl); }, true},
        {"undo with nothing to undo", none, [](auto& e) { e.Undo(); }, false},
        {"InsertString", none, [](auto& e) { e.InsertString("a\r\nb"); }, true},
        {"SetParagraph, which keeps the caret", [](auto& e) { CaretAt(e, 1, 3); },
         [](auto& e) { e.SetParagraph(1, "abcdef"); }, true},
        {"SetParagraph with the same text", none, [](auto& e) { e.SetParagraph(1, "ab cd"); },
         false},
        {"SetText", none, [](auto& e) { e.SetText("new\r\n"); }, true},
        {"SetText with the same text", none, [](auto& e) { e.SetText("ab cd\r\nef\r\n"); }, false},
        {"Clear", none, [](auto& e) { e.Clear(); }, true},
        {"a load", none, [&](auto& e) { e.LoadFromFile(file); }, true},
        {"moving the caret", none,
         [](auto&) {
             Stroke(VK_RIGHT);
             Stroke(VK_END, ssCtrl);
         },
         false},
        {"selecting", none,
         [](auto& e) {
             Stroke(VK_END, ssShift);
             e.SelectAll();
         },
         false},
        {"copy", SelectCd, [](auto&) { Stroke('C', ssCtrl); }, false},
        {"the modified flag and word wrap", none,
         [](auto& e) {
             e.SetModified(true);
             e.SetWordWrap(true);
         },
         false},
    };

    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        // The clipboard outlives the form of a case, and cut and copy fill it. Without this, the
        // empty-clipboard case would paste what an earlier one left.
        Clipboard().Clear();
        TForm form(nullptr);
        auto* editor = new TOvcTextFileEditor(&form);
        editor->SetParent(&form);
        editor->SetBounds(0, 0, 300, 100);
        form.Show();
        // Stroke and Type act on the focused control, so the keyboard cases depend on this.
        editor->SetFocus();
        // The caret stands at 1:1 after this, and the cases without preparation build on it:
        // Backspace finds nothing before it, Delete takes the "a".
        editor->SetText("ab cd\r\nef\r\n");
        test.Prepare(*editor);

        std::vector<TSeen> seen;
        // Attached only now, so that neither the SetText above nor the preparation leaves an
        // entry.
        editor->OnChange = [&](TObject* sender) {
            EXPECT_EQ(sender, editor);
            // The state is read inside the handler: a report sent before text and caret have
            // settled would differ from what is read after the action.
            seen.push_back({editor->GetText(), editor->SelectionStart(), editor->SelectionEnd()});
        };
        const std::string before = editor->GetText();
        test.Act(*editor);
        const TSeen after{editor->GetText(), editor->SelectionStart(), editor->SelectionEnd()};

        if (test.Changes) {
            EXPECT_NE(after.Text, before);
            // Comparing with a list of exactly one entry checks two things at once: a second
            // report fails on the length, an early one on the content.
            EXPECT_EQ(seen, std::vector<TSeen>{after});
        } else {
            EXPECT_EQ(after.Text, before);
            EXPECT_EQ(seen, std::vector<TSeen>{});
        }
    }
}
