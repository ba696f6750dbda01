// The component over the editor pack's controls, in whole checks with a scripted user: what the
// user had selected comes back, every kind of field of a form is checked in the form's order,
// hidden pages of both kinds of notebook come to the front, words are counted, and a
// replacement the field refuses is reported without leaving the check's state behind.

#include "tests/engine/SpellCheckFixture.h"

#include "adapters/OvcSpellDlg.h"
#include "platform/app/Application.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/Notebooks.h"
#include "platform/editor/OvcEditor.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/editor/OvcNotebook.h"

#include <functional>

using namespace spellchecktest;

namespace {

class OvcSpellDlgTest : public SpellCheckTest {
protected:
    OvcSpellDlgTest() {
        // The fixture's own speller gives way to the component under test. Speller and Ovc then
        // point to the same object, so what the fixture does through Speller reaches it too.
        delete Speller;
        Speller = Ovc = CreateComponent<TOvcSpellDlg>(Form.get());
        Configure(*Ovc);
        Form->Show();
    }

    // Steps that note the word asked about (without suggestions the replacement edit starts with
    // it), then type `typed` when it is not empty and press `button`.
    void Answer(TScriptedUser& user, const std::string& button, const std::string& typed = "") {
        // The steps are only queued here and are played inside TScriptedUser::Run. The word is
        // noted before anything is typed, because typing changes the same edit that GetReplacement
        // reads.
        user.Do("note the word asked about",
                [this] { Asked.push_back(Ovc->Dialog()->GetReplacement()); });
        if (!typed.empty())
            user.Type(typed);
        user.Click(Ovc->Dialog()->Name(), button);
    }

    TOvcSpellDlg* Ovc = nullptr;
    std::vector<std::string> Asked;
};

// A notebook of either kind with the pages One and Two, One current.
struct TTwoPages {
    TWinControl* Second = nullptr;
    // A function rather than a notebook pointer, since the two kinds are read through different
    // classes.
    std::function<std::string()> Current;
};

TTwoPages AddTwoPages(TWinControl& parent, bool editorPack) {
    // The form owns the notebook while parent only shows it, so parent may itself be a page of
    // another notebook.
    TCustomForm* form = GetParentForm(&parent);
    if (editorPack) {
        auto* notebook = new TOvcNotebook(form);
        notebook->SetParent(&parent);
        notebook->SetBounds(2, 2, 280, 140);
        notebook->AddPage("One");
        TOvcNotebookPage* second = notebook->AddPage("Two");
        // Page One in front leaves Two hidden, which is the state the check has to undo.
        notebook->SetActivePage("One");
        return {second, [notebook] { return notebook->ActivePage(); }};
    }
    auto* notebook = new TTabbedNotebook(form);
    notebook->SetParent(&parent);
    notebook->SetBounds(2, 2, 280, 140);
    notebook->Pages().Add("One");
    notebook->Pages().Add("Two");
    notebook->SetActivePage("One");
    return {notebook->PageAt(1), [notebook] { return notebook->ActivePage(); }};
}

} // namespace

TEST_F(OvcSpellDlgTest, AnEditorGetsBackItsSelectionCaretAndHideSelection) {
    struct TCase {
        const char* Name;
        EditorPoint SelectionStart;
        EditorPoint SelectionEnd; // the start again: nothing selected
        EditorPoint Caret;
    };
    const TCase cases[] = {
        {"lines 3 to 4 selected, caret at the end", {3, 1}, {4, 5}, {4, 5}},
        {"lines 3 to 4 selected, caret at the start", {3, 1}, {4, 5}, {3, 1}},
        {"nothing selected", {2, 3}, {2, 3}, {2, 3}},
    };
    auto* editor = AddControl<TOvcCustomEditor>(*Form, 8, 8, 400, 150);
    editor->SetName("Editor");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set afresh for each case, because the pass before has turned "teh" into "the".
        editor->SetText("the cat teh\r\nsat on\r\nthe mat\r\nwith a dog\r\nwrold");
        editor->SetHideSelection(true);
        // In the third case start, end and caret are one point, so this is true there, and it
        // makes no difference which end takes the caret.
        const bool caretAtEnd = c.Caret == c.SelectionEnd;
        editor->SetSelection(c.SelectionStart.Line, c.SelectionStart.Column, c.SelectionEnd.Line,
                             c.SelectionEnd.Column, caretAtEnd);
        ASSERT_EQ(editor->CaretPosition(), c.Caret);
        Asked.clear();

        TScriptedUser user;
        // Starts as the value that fails, so a step that does not run cannot pass the test.
        bool hiddenWhileAsked = true;
        user.Do("note the setting", [&] { hiddenWhileAsked = editor->HideSelection(); });
        Answer(user, "btnReplace", "the");
        Answer(user, "btnSkip");
        user.Answer("OK");
        int result = -1;
        ASSERT_TRUE(user.Run([&] { result = Ovc->SpellCheck(editor); })) << user.Failure();
        // One Replace and one Skip: the result counts the replacements, not the words asked about.
        EXPECT_EQ(result, 1);
        EXPECT_EQ(Asked, (std::vector<std::string>{"teh", "wrold"}));
        EXPECT_EQ(editor->Paragraph(1), "the cat the");
        EXPECT_FALSE(hiddenWhileAsked) << "the word in question shows selected";
        EXPECT_TRUE(editor->HideSelection());
        EXPECT_EQ(editor->SelectionExists(), c.SelectionStart != c.SelectionEnd);
        EXPECT_EQ(editor->SelectionStart(), c.SelectionStart);
        EXPECT_EQ(editor->SelectionEnd(), c.SelectionEnd);
        EXPECT_EQ(editor->CaretPosition(), c.Caret);
    }
}

TEST_F(OvcSpellDlgTest, AnEntryFieldGetsBackItsSelectionAndCaret) {
    struct TCase {
        const char* Name;
        int Anchor, Caret; // the same: nothing selected
        int SelStart, SelLength;
    };
    // Offsets count from 0 and lie between characters: in "teh cat wrold" the word cat runs from 4
    // to 7. Anchor 7 with caret 4 is the same selection made backwards, so start 4 and length 3
    // alone would not show that the caret came back to the right end.
    const TCase cases[] = {
        {"caret at offset 5, nothing selected", 5, 5, 5, 0},
        {"cat selected, caret at its end", 4, 7, 4, 3},
        {"cat selected, caret at its start", 7, 4, 4, 3},
    };
    auto* field = AddControl<TOvcBaseEntryField>(*Form, 8, 8, 300, 24);
    field->SetName("Field");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        field->SetAsString("teh cat wrold");
        field->SetSelection(c.Anchor, c.Caret);
        Asked.clear();

        TScriptedUser user;
        Answer(user, "btnSkip");
        Answer(user, "btnSkip");
        user.Answer("OK");
        int result = -1;
        ASSERT_TRUE(user.Run([&] { result = Ovc->SpellCheck(field); })) << user.Failure();
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Asked, (std::vector<std::string>{"teh", "wrold"}));
        EXPECT_EQ(field->SelectionStart(), c.SelStart);
        EXPECT_EQ(field->SelectionLength(), c.SelLength);
        EXPECT_EQ(field->CaretPosition(), c.Caret);
    }
}

TEST_F(OvcSpellDlgTest, CheckAllFieldsTakesEditsEditorsAndEntryFieldsInTheOwnersOrder) {
    Memo->SetText("the cat");
    // Made in this order, placed in the opposite one.
    auto* field = AddControl<TOvcBaseEntryField>(*Form, 8, 150, 200, 24);
    field->SetAsString("teh cat");
    auto* label = AddControl<TLabel>(*Form, 8, 120, 200, 13);
    // The label holds a misspelling but is no field to be checked. It must cause no question, and
    // one would show up in Asked.
    label->SetCaption("wrold");
    auto* editor = AddControl<TOvcCustomEditor>(*Form, 8, 60, 300, 50);
    editor->SetText("a dog\r\nzzzq");
    auto* edit = AddControl<TEdit>(*Form, 8, 8, 200, 24);
    edit->SetText("qwerty");

    TScriptedUser user;
    Answer(user, "btnReplace", "the");
    Answer(user, "btnSkip");
    Answer(user, "btnSkip");
    // A single OK for the whole run: a message after each field would ask for more answers than
    // the script has.
    user.Answer("OK");
    int result = -1;
    ASSERT_TRUE(user.Run([&] { result = Ovc->CheckAllFields(Form.get(), true); }))
        << user.Failure();
    EXPECT_EQ(result, 1);
    // The order of making gives field, editor, edit; going from top to bottom of the form would
    // have put "qwerty" first.
    EXPECT_EQ(Asked, (std::vector<std::string>{"teh", "zzzq", "qwerty"}));
    EXPECT_EQ(field->AsString(), "the cat");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Complete}) << "one end message, none between";
    EXPECT_FALSE(Ovc->Dialog()->Visible());
    // Holding back the messages between the fields must not leave this flag off afterwards.
    EXPECT_TRUE(Ovc->FShowEndMessage);
    EXPECT_FALSE(DictionaryManager) << "the run closes the dictionaries";
    EXPECT_EQ(label->Caption(), "wrold");
}

TEST_F(OvcSpellDlgTest, AWordOnHiddenPagesOfNestedNotebooksBringsEveryPageToTheFront) {
    struct TCase {
        const char* Name;
        bool OuterEditorPack;
        bool InnerEditorPack;
        bool InnerOnItsPage; // the inner notebook already shows the field's page
    };
    const TCase cases[] = {
        {"editor-pack pages in tabbed-notebook pages", false, true, false},
        {"a visible inner notebook on a hidden page", false, true, true},
        {"tabbed-notebook pages in editor-pack pages", true, false, false},
        {"editor-pack pages in editor-pack pages", true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has its own form, so its notebooks go with it and the next case starts from
        // pages that have not been turned.
        TForm form(nullptr);
        form.SetName("Pages");
        form.SetBounds(0, 0, 300, 160);
        form.Show();
        TTwoPages outer = AddTwoPages(form, c.OuterEditorPack);
        // The inner notebook sits on the outer one's hidden page Two and the field on the inner
        // page Two, so in general two pages have to be turned.
        TTwoPages inner = AddTwoPages(*outer.Second, c.InnerEditorPack);
        // Here the inner notebook needs no turning and yet the field is hidden. The way up through
        // the parents must go on past a notebook that already shows the right page, or the outer
        // one stays on One.
        if (c.InnerOnItsPage) {
            auto* notebook = dynamic_cast<TOvcNotebook*>(inner.Second->Parent());
            ASSERT_NE(notebook, nullptr);
            notebook->SetActivePage("Two");
        }
        auto* field = AddControl<TOvcBaseEntryField>(*inner.Second, 4, 4, 200, 24);
        field->SetAsString("teh");
        // Makes sure the field starts out hidden; otherwise the pages noted below would prove
        // nothing.
        ASSERT_FALSE(field->Showing());

        TScriptedUser user;
        std::string outerPage, innerPage;
        bool showing = false;
        // Noted while the dialog asks about "teh", the moment when the user has to see the word.
        user.Do("note the pages", [&] {
            outerPage = outer.Current();
            innerPage = inner.Current();
            showing = field->Showing();
        });
        user.Click(Ovc->Dialog()->Name(), "btnSkip").Answer("OK");
        ASSERT_TRUE(user.Run([&] { Ovc->SpellCheck(field); })) << user.Failure();
        EXPECT_EQ(outerPage, "Two");
        EXPECT_EQ(innerPage, "Two");
        EXPECT_TRUE(showing);
    }
}

TEST_F(OvcSpellDlgTest, WordCountTakesEditorsEntryFieldsAndEdits) {
    auto* field = AddControl<TOvcBaseEntryField>(*Form, 8, 8, 200, 24);
    field->SetAsString("one two one");
    auto* editor = AddControl<TOvcCustomEditor>(*Form, 8, 40, 200, 60);
    editor->SetText("one two\r\n\r\none");
    auto* edit = AddControl<TEdit>(*Form, 8, 110, 200, 24);
    edit->SetText("one two one");
    // The same words in three kinds of control: three in all, two of them different, as "one"
    // comes twice. The editor's empty paragraph adds none.
    for (TControl* control : std::initializer_list<TControl*>{field, editor, edit}) {
        SCOPED_TRACE(control->ClassName());
        // No count can be -1, so an output that is left unset is noticed.
        std::int32_t words = -1;
        std::int32_t uniqueWords = -1;
        Ovc->WordCount(control, words, uniqueWords);
        EXPECT_EQ(words, 3);
        EXPECT_EQ(uniqueWords, 2);
    }
}

TEST_F(OvcSpellDlgTest, AReplacementTheFieldRefusesIsReportedAndTheCheckGoesOn) {
    TForm other(nullptr);
    other.SetName("Other");
    other.SetBounds(400, 0, 200, 100);
    other.Show();
    // ForceModal disables the other windows for the length of the check, and the second form is
    // there to show it.
    Ovc->ForceModal = true;
    auto* field = AddControl<TOvcBaseEntryField>(*Form, 8, 8, 200, 24);
    field->SetAsString("teh wrold");

    TScriptedUser user;
    // The program makes the field numeric while the first word is asked about.
    user.Do("make the field numeric", [&] { field->SetDataType(fdInteger); });
    Answer(user, "btnReplace", "the");
    user.Answer("OK");
    bool otherDisabled = false;
    // This step comes after the error message is closed and before the second word is answered.
    // The check is still running then, so handling the error must not have enabled the other form
    // early.
    user.Do("note the other window", [&] { otherDisabled = !other.Enabled(); });
    Answer(user, "btnSkip");
    user.Answer("OK");
    int result = -1;
    ASSERT_TRUE(user.Run([&] { result = Ovc->SpellCheck(field); })) << user.Failure();
    EXPECT_EQ(Asked, (std::vector<std::string>{"teh", "wrold"})) << "the check went on";
    EXPECT_EQ(field->AsString(), "teh wrold") << "the word stays as it was";
    // The error quotes the whole rebuilt value, not just the new word, and comes before the end
    // message.
    ASSERT_EQ(BoxTexts(),
              (std::vector<std::string>{"'the wrold' is not a valid integer value", Complete}));
    EXPECT_EQ(MessageBoxLog()[0].Request.Type, mtError);
    EXPECT_EQ(result, 1) << "Replace was pressed";
    EXPECT_TRUE(otherDisabled) << "the check still held the other windows";
    EXPECT_TRUE(other.Enabled());
    EXPECT_TRUE(Form->Enabled());
    EXPECT_FALSE(Ovc->Dialog()->Visible());
}

TEST_F(OvcSpellDlgTest, OtherControlsGoToTheInheritedOperations) {
    auto* label = AddControl<TLabel>(*Form, 8, 180, 100, 13);
    label->SetCaption("teh");
    // A label is neither an editor nor an entry field, and the inherited check does not know it
    // either: it reports the control and returns 0 without asking about "teh".
    EXPECT_EQ(Ovc->SpellCheck(label), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error : Unknown control."});

    Memo->SetText("teh cat");
    TScriptedUser user;
    Answer(user, "btnReplace", "the");
    user.Answer("OK");
    // The inherited check does know the memo, so here the same call runs a normal check with its
    // replacement.
    ASSERT_TRUE(user.Run([&] { Ovc->SpellCheck(Memo); })) << user.Failure();
    EXPECT_EQ(Memo->Text(), "the cat");
}
