// Undo and redo, and cut, copy and paste, in the multi-line editor: through the keys a person
// presses and through the calls the program makes.

#include "platform/app/Application.h"
#include "platform/app/ScriptedUser.h"
#include "platform/classes/Clipboard.h"
#include "platform/editor/OvcEditor.h"

#include "tests/platform/EditorKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A form with two editors, the first one focused.
class EditorForm : public ::testing::Test {
protected:
    void SetUp() override {
        Clipboard().Clear();
        editor = AddEditor();
        other = AddEditor();
        form.Show();
        editor->SetFocus();
    }
    TOvcCustomEditor* AddEditor() {
        auto* e = new TOvcCustomEditor(&form);
        e->SetParent(&form);
        e->SetBounds(0, 0, 300, 100);
        return e;
    }
    TForm form{nullptr};
    TOvcCustomEditor* editor = nullptr;
    TOvcCustomEditor* other = nullptr;
};

} // namespace

TEST_F(EditorForm, TypingIsUndoneWordByWordAndRedoneAgain) {
    editor->SetText("x \r\n");
    Stroke(VK_END);
    Type("hello world");
    Stroke('Z', ssCtrl);
    EXPECT_EQ(editor->Text(), "x hello \r\n");
    EXPECT_EQ(editor->CaretPosition(), (EditorPoint{1, 9}));
    Stroke('Z', ssCtrl);
    EXPECT_EQ(editor->Text(), "x \r\n");
    EXPECT_FALSE(editor->Modified()) << "back to the text as loaded";
    EXPECT_FALSE(editor->CanUndo());
    Stroke('Z', ssCtrl); // nothing left to undo
    EXPECT_EQ(editor->Text(), "x \r\n");

    Stroke('Y', ssCtrl);
    EXPECT_EQ(editor->Text(), "x hello \r\n");
    EXPECT_TRUE(editor->Modified());
    Stroke('Z', ssCtrl | ssShift); // the other redo key
    EXPECT_EQ(editor->Text(), "x hello world\r\n");
    EXPECT_EQ(editor->CaretPosition(), (EditorPoint{1, 14}));
    EXPECT_FALSE(editor->CanRedo());
}

TEST_F(EditorForm, EachRunOfOneKeyIsOneStepAndAnythingBetweenEndsIt) {
    struct Case {
        const char* name;
        std::function<void()> keys;
        const char* afterOneUndo;
    };
    const Case cases[] = {
        {"Backspace again and again",
         [] {
             Stroke(VK_END);
             Type("\b\b\b");
         },
         "alpha beta"},
        {"Delete again and again",
         [] {
             Stroke(VK_HOME);
             Stroke(VK_DELETE);
             Stroke(VK_DELETE);
         },
         "alpha beta"},
        {"typing, a caret move, typing",
         [] {
             Type("ab");
             Stroke(VK_RIGHT);
             Type("cd");
         },
         "abalpha beta"},
        {"overwrite mode",
         [] {
             Stroke(VK_INSERT);
             Type("ALP");
             Stroke(VK_INSERT);
         },
         "alpha beta"},
        {"a line break is a step of its own", [] { Type("ab\rcd"); }, "ab\r\nalpha beta"},
    };
    for (const Case& c : cases) {
        editor->SetText("alpha beta");
        c.keys();
        Stroke('Z', ssCtrl);
        EXPECT_EQ(editor->Text(), c.afterOneUndo) << c.name;
    }
}

TEST_F(EditorForm, ChangesTheProgramMakesAreStepsThatPutTheSelectionBack) {
    editor->SetText("one teh three\r\ntwo\r\n");
    // As a check replaces a word: select it, insert the replacement.
    editor->SetSelection(1, 5, 1, 8, true);
    editor->InsertString("the");
    editor->SetParagraph(2, "TWO");
    editor->Undo();
    EXPECT_EQ(editor->Text(), "one the three\r\ntwo\r\n");
    editor->Undo();
    EXPECT_EQ(editor->Text(), "one teh three\r\ntwo\r\n");
    EXPECT_EQ(editor->SelectionStart(), (EditorPoint{1, 5}));
    EXPECT_EQ(editor->SelectionEnd(), (EditorPoint{1, 8}));
    EXPECT_EQ(editor->CaretPosition(), (EditorPoint{1, 8}));
    EXPECT_FALSE(editor->Modified());

    // A load forgets every change.
    editor->InsertString("x");
    editor->SetText("new");
    EXPECT_FALSE(editor->CanUndo());
}

TEST_F(EditorForm, TheModifiedFlagFollowsUndoToTheSavedText) {
    editor->SetText("a");
    editor->InsertString("b");
    editor->SetModified(false); // saved as "ba"
    editor->InsertString("c");
    editor->Undo();
    EXPECT_FALSE(editor->Modified());
    editor->Undo();
    EXPECT_TRUE(editor->Modified()) << "the loaded text is not the saved one any more";
    editor->Redo();
    EXPECT_FALSE(editor->Modified());

    // Once the saved text can no longer be redone, no undo leads back to it.
    editor->Undo();
    editor->InsertString("d");
    editor->Undo();
    EXPECT_EQ(editor->Text(), "a");
    EXPECT_TRUE(editor->Modified());
    editor->Redo();
    EXPECT_EQ(editor->Text(), "da");
    EXPECT_TRUE(editor->Modified());

    // A program that marks the text modified has no saved state to come back to either.
    editor->SetText("z");
    editor->SetModified(true);
    editor->InsertString("y");
    editor->Undo();
    EXPECT_TRUE(editor->Modified());
    // Forgetting the changes keeps the flag: the text still differs from the saved one.
    editor->ClearUndo();
    EXPECT_TRUE(editor->Modified());
    editor->InsertString("w");
    editor->Undo();
    EXPECT_TRUE(editor->Modified());
}

TEST_F(EditorForm, CutCopyAndPasteGoThroughTheProcessClipboard) {
    editor->SetText("alpha\r\nbeta\ngamma");
    Stroke(VK_RIGHT);
    Stroke(VK_DOWN, ssShift);
    Stroke(VK_END, ssShift);
    Stroke('C', ssCtrl);
    EXPECT_EQ(Clipboard().AsText(), "lpha\r\nbeta");
    EXPECT_EQ(editor->Text(), "alpha\r\nbeta\ngamma");
    EXPECT_FALSE(editor->Modified());

    Stroke('X', ssCtrl);
    EXPECT_EQ(editor->Text(), "a\ngamma");
    Stroke(VK_END, ssCtrl);
    Stroke('V', ssCtrl);
    EXPECT_EQ(editor->Text(), "a\ngammalpha\r\nbeta");
    Stroke('Z', ssCtrl);
    Stroke('Z', ssCtrl);
    EXPECT_EQ(editor->Text(), "alpha\r\nbeta\ngamma") << "each is one step";

    // Another control of the program pastes what this one copied.
    other->SetText("");
    other->SetFocus();
    Stroke(VK_INSERT, ssShift);
    EXPECT_EQ(other->Text(), "lpha\r\nbeta");
    // The old keys: Shift+Delete cuts, Ctrl+Insert copies.
    Stroke('A', ssCtrl);
    Stroke(VK_DELETE, ssShift);
    EXPECT_EQ(other->Text(), "");
    Clipboard().SetAsText("q");
    other->SetText("p");
    Stroke('A', ssCtrl);
    Stroke(VK_INSERT, ssCtrl);
    EXPECT_EQ(Clipboard().AsText(), "p");

    // Without a selection nothing is cut or copied; with an empty clipboard nothing is pasted.
    Stroke(VK_END);
    Stroke('X', ssCtrl);
    Stroke('C', ssCtrl);
    EXPECT_EQ(Clipboard().AsText(), "p");
    Clipboard().Clear();
    Stroke('V', ssCtrl);
    EXPECT_EQ(other->Text(), "p");
    EXPECT_FALSE(other->CanUndo());
}

TEST(OvcEditorUndoTest, TheScriptedUserCorrectsTextWhileADialogWaits) {
    TForm review(nullptr);
    review.SetName("Review");
    auto* editor = new TOvcCustomEditor(&review);
    editor->SetName("Editor1");
    editor->SetParent(&review);
    editor->SetBounds(0, 0, 300, 100);
    editor->SetText("teh cat");
    TForm dialog(nullptr);
    dialog.SetName("Dialog");
    dialog.SetBounds(320, 0, 200, 100);

    TScriptedUser user;
    user.Click("Review", "Editor1")
        .Press(VK_HOME, ssCtrl)
        .Press(VK_RIGHT, ssShift)
        .Press(VK_RIGHT, ssShift)
        .Press(VK_RIGHT, ssShift)
        .Press('X', ssCtrl)
        .Type("the")
        .Press('Z', ssCtrl)
        .Press(VK_END)
        .Type(" ")
        .Press('V', ssCtrl)
        .Close("Dialog");
    review.Show();
    // As the check loop waits for the user's choice, with the dialog beside the review window.
    ASSERT_TRUE(user.Run([&] {
        dialog.Show();
        while (dialog.Visible()) {
            Application->ProcessMessages();
            if (dialog.Visible())
                Application->WaitMessage();
        }
    })) << user.Failure();
    EXPECT_EQ(editor->Text(), " cat teh");
}
