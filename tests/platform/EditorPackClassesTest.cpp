/*
 * Loads forms written as text into real form objects and checks that the editor pack's controls
 * come out with the right settings, owners and parents. Loading runs in each form's constructor:
 * the loader creates the controls, and the names given in DefinePublished connect them to the
 * form's members and its event handler. The second test loads a value its control refuses and
 * looks at the error that comes out of the constructor.
 */
#include "platform/editor/OvcController.h"
#include "platform/editor/OvcEditor.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/editor/OvcNotebook.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two settings refer to other objects: Controller names a component, and ActivePage names a page
// that is only declared further down. The two pages have no names, so they are reached through the
// notebook and not through a field.
const char* const FormText = R"(object EditorPackForm: TEditorPackForm
  Width = 400
  Height = 300
  object OvcController1: TOvcController
    CommandTables = ('Default' True 'WordStar' False 'Grid' True)
  end
  object Editor1: TOvcTextFileEditor
    Width = 200
    Height = 160
    Controller = OvcController1
    BackupExt = 'BAK'
    FixedFont.Name = 'Lucida Console'
    FixedFont.Size = 12
    HideSelection = False
    InsertCaret = caretBar
    OverwriteCaret = caretBlock
    RightMargin = 5
    ScrollBars = ssVertical
    SelectionColor = clNavy
    SelectionTextColor = clYellow
    WordWrap = True
    WrapColumn = 40
    OnTopLineChanged = Editor1TopLineChanged
  end
  object OvcNotebook1: TOvcNotebook
    Top = 160
    Width = 200
    Height = 100
    ActivePage = 'Second'
    object TOvcNotebookPage
      Caption = 'First'
      object Field1: TOvcBaseEntryField
        DataType = fdInteger
        Text = '42'
      end
    end
    object TOvcNotebookPage
      Caption = 'Second'
    end
  end
end
)";

class TEditorPackForm : public TForm {
public:
    // Loading has to happen in this constructor's body. By then the member pointers have been set
    // to nullptr, so that cannot wipe out what the loader stores, and virtual calls reach this
    // class's DefinePublished, which they would not do from the constructor of TForm.
    TEditorPackForm() : TForm(nullptr) { LoadFormFromText(*this, "EditorPack.dfm", FormText); }
    std::string_view ClassName() const override { return "TEditorPackForm"; }
    void DefinePublished(TPublished& published) override {
        TForm::DefinePublished(published);
        // The strings must match the object names in FormText, and the handler's name the value of
        // OnTopLineChanged there.
        published.Field("OvcController1", OvcController1);
        published.Field("Editor1", Editor1);
        published.Field("OvcNotebook1", OvcNotebook1);
        published.Field("Field1", Field1);
        published.Handler("Editor1TopLineChanged", this, &TEditorPackForm::Editor1TopLineChanged);
    }
    // Keeps every line reported, so the test sees how often the event came and not just its last
    // value.
    void Editor1TopLineChanged(TObject*, int line) { TopLines.push_back(line); }

    TOvcController* OvcController1 = nullptr;
    TOvcTextFileEditor* Editor1 = nullptr;
    TOvcNotebook* OvcNotebook1 = nullptr;
    TOvcBaseEntryField* Field1 = nullptr;
    std::vector<int> TopLines;
};

} // namespace

TEST(EditorPackClassesTest, FormsReadTheEditorPackControlsWithTheirSettings) {
    TEditorPackForm form;
    ASSERT_NE(form.Editor1, nullptr);
    TOvcTextFileEditor& editor = *form.Editor1;
    EXPECT_EQ(editor.Controller(), form.OvcController1);
    EXPECT_TRUE(form.OvcController1->TableActive("Grid"));
    EXPECT_FALSE(form.OvcController1->TableActive("WordStar"));
    EXPECT_EQ(editor.FixedFont().Name(), "Lucida Console");
    EXPECT_EQ(editor.FixedFont().Size(), 12);
    EXPECT_FALSE(editor.HideSelection());
    EXPECT_EQ(editor.ScrollBars, ssVertical);
    EXPECT_EQ(editor.OverwriteCaret, caretBlock);
    EXPECT_EQ(editor.SelectionColor, clNavy);
    EXPECT_EQ(editor.SelectionTextColor, clYellow);
    EXPECT_TRUE(editor.WordWrap());
    EXPECT_EQ(editor.WrapColumn(), 40);
    editor.SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
    editor.SetTopLine(3);
    // Exactly one entry: neither loading the form nor SetText raised the event, and SetTopLine
    // raised it once.
    EXPECT_EQ(form.TopLines, (std::vector<int>{3}));

    // Pages belong to the notebook, the controls on them to the form.
    EXPECT_EQ(form.OvcNotebook1->PageCount(), 2);
    EXPECT_EQ(form.OvcNotebook1->ActivePage(), "Second");
    EXPECT_EQ(form.OvcNotebook1->Pages(0)->Owner(), form.OvcNotebook1);
    EXPECT_EQ(form.Field1->Owner(), &form);
    EXPECT_EQ(form.Field1->Parent(), form.OvcNotebook1->Pages(0));
    EXPECT_EQ(form.Field1->AsString(), "42");
    EXPECT_EQ(form.Field1->DataType(), fdInteger);

    // The controller can go before the editor.
    delete form.OvcController1;
    // The editor has to forget a controller that is destroyed first, or it would be left with a
    // dangling pointer.
    EXPECT_EQ(editor.Controller(), nullptr);
}

TEST(EditorPackClassesTest, AResourceValueTheFieldRefusesIsReported) {
    class TBadForm : public TForm {
    public:
        TBadForm() : TForm(nullptr) {
            LoadFormFromText(*this, "Bad.dfm", R"(object BadForm: TBadForm
  object Field1: TOvcBaseEntryField
    DataType = fdInteger
    Text = 'forty-two'
  end
end
)");
        }
        std::string_view ClassName() const override { return "TBadForm"; }
    };
    try {
        TBadForm form;
        // Reached only if loading succeeds; otherwise the constructor throws and no form ever
        // exists.
        FAIL() << "no error";
    } catch (const EResourceError& error) {
        EXPECT_NE(error.Message().find("Bad.dfm:4:"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("'forty-two' is not a valid integer value"),
                  std::string::npos)
            << error.Message();
    }
}
