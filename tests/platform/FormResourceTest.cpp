/*
 * Builds forms from resource text and checks both the result and the errors. A TTestForm arrives
 * fully loaded from its constructor, so those tests only read its properties and its log of
 * handler calls. TBareForm starts empty and is filled by passing text to LoadFormFromText, which
 * puts components into published fields and binds handlers by name. Classes and resources are
 * looked up in registries that outlive a single test, so a class has to be registered before a
 * text that uses it is loaded.
 */
#include "TestForm.h"

#include "platform/CharCase.h"
#include "platform/app/Screen.h"
#include "platform/classes/Properties.h"
#include "platform/controls/Label.h"
#include "platform/resources/ClassRegistry.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>

TEST(FormResourceTest, PropertiesFieldsAndHandlersComeFromTheResource) {
    auto form = std::make_unique<TTestForm>(nullptr);
    EXPECT_EQ(form->Name(), "TestForm");
    EXPECT_EQ(form->Caption(), "Test Form");
    EXPECT_EQ(form->BorderStyle(), bsDialog);
    EXPECT_EQ(form->ClientWidth(), 400);
    // The outer width is the client width plus one frame side on the left and one on the right.
    // Taking the side from FrameOf keeps the check valid for whatever thickness the dialog frame
    // has.
    EXPECT_EQ(form->Width(), 400 + 2 * TCustomForm::FrameOf(bsDialog).Side);
    // The list is compared whole, so FormCreate must be the only call so far. Loading has also
    // filled edtWord and checked cbProject, and neither of those may reach edtWordChange or
    // cbProjectClick.
    EXPECT_EQ(form->Calls, (std::vector<std::string>{"FormCreate"}));
    EXPECT_EQ(form->HelpContext, 100);

    // Fonts: the form's own, inherited by controls that keep ParentFont.
    EXPECT_EQ(form->edtWord->Font().Style(), fsBold);
    EXPECT_EQ(form->edtWord->Font().Size(), 8);
    EXPECT_EQ(form->lblCount->Font().Name(), "Arial");
    EXPECT_EQ(form->lblCount->Font().PixelHeight(), 12);

    // Each kind of control with what its resource says.
    EXPECT_EQ(form->lblWord->FocusControl(), form->edtWord);
    EXPECT_EQ(form->lblWord->Width(), 5 * CharWidthPixels)
        << "an auto-sized label fits its caption";
    // Left and width are checked as a sum because auto-sizing may change both: a width of 40 needs
    // a left of 267, a width of 50 a left of 257.
    EXPECT_EQ(form->lblCount->Left() + form->lblCount->Width(), 307)
        << "a right-aligned label keeps its right edge";
    EXPECT_EQ(form->edtWord->Text(), "teh");
    // Text that comes from the resource does not count as an edit by the user.
    EXPECT_FALSE(form->edtWord->Modified);
    EXPECT_EQ(form->memNotes->Lines().ToVector(),
              (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(form->lstSuggest->Items().Count(), 4);
    EXPECT_EQ(form->lstSuggest->ItemHeight(), 13);
    EXPECT_EQ(form->lstSuggest->ItemIndex(), -1);
    EXPECT_TRUE(form->btnReplace->Default());
    EXPECT_EQ(form->btnClose->Caption(), "Close") << "the resource's caption beats the kind's";
    EXPECT_TRUE(form->btnClose->Cancel());
    EXPECT_EQ(form->btnClose->ModalResult(), mrCancel);
    EXPECT_EQ(form->btnOk->Caption(), "OK");
    EXPECT_EQ(form->btnOk->ModalResult(), mrOk);
    EXPECT_FALSE(form->btnOk->Default()) << "set in the resource before the kind, still kept";
    EXPECT_FALSE(form->btnOk->Glyph().Empty());
    EXPECT_EQ(form->btnHelp->Caption(), "&Help");
    // In code page 1252 the single byte \xE1 is á. UTF-8 would need the two bytes C3 A1 and fail
    // this comparison.
    EXPECT_EQ(form->btnA->Caption(), "\xE1");
    EXPECT_EQ(form->Image1->Width(), 100) << "sized to its picture";
    EXPECT_EQ(form->Image1->Height(), 32);
    EXPECT_EQ(form->Bevel1->Shape, bsFrame);
    EXPECT_EQ(form->Shape1->Brush().Color(), clBlack);
    EXPECT_EQ(form->Shape1->Pen().Color(), clWhite);
    EXPECT_EQ(form->ScrollBar1->Max(), 255);
    EXPECT_EQ(form->TabSet1->Tabs().Get(0), "UNIT1.PAS");
    EXPECT_EQ(form->TabSet1->TabIndex(), 0);
    EXPECT_EQ(form->Notebook1->ActivePage(), "Second");
    EXPECT_EQ(form->Notebook1->Pages().ToVector(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(form->Notebook1->PageAt(0)->Owner(), form->Notebook1) << "pages are the notebook's";
    EXPECT_EQ(form->TabbedNotebook1->ActivePage(), "General");
    EXPECT_EQ(form->pnlButtons->Top(), 260) << "aligned to the bottom of the client area";
    EXPECT_TRUE(form->cbProject->Checked());
    EXPECT_EQ(form->seSuggestions->Value(), 10);
    EXPECT_EQ(form->seSuggestions->MaxValue(), 99);
    EXPECT_EQ(form->OpenDialog1->DefaultExt, "PAS");

    // Handlers are bound to the form's methods by name.
    form->btnReplace->Click();
    form->btnA->Click();
    // Once the form is loaded, setting the text from code does fire the change handler, unlike the
    // same assignment during loading.
    form->edtWord->SetText("the");
    // The log is cumulative, so it still begins with the FormCreate entry from construction.
    EXPECT_EQ(form->Calls, (std::vector<std::string>{"FormCreate", "btnReplaceClick",
                                                     "AccentClick:\xE1", "edtWordChange:the"}));
    form->cbProject->SetChecked(false);
    EXPECT_EQ(form->Calls.back(), "cbProjectClick:off");
}

TEST(FormResourceTest, TabOrderFollowsTheResourceNotTheCreationOrder) {
    auto form = std::make_unique<TTestForm>(nullptr);
    std::vector<TWinControl*> order;
    form->GetTabOrderList(order);
    std::vector<std::string> names;
    // The parent test keeps only the form's direct children; controls nested in panels, group
    // boxes or pages are dropped before the names are compared.
    for (TWinControl* control : order)
        if (control->Parent() == form.get())
            names.push_back(control->Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"edtWord", "memNotes", "lstSuggest", "btnOk", "btnReplace",
                                        "btnClose", "btnHelp", "ScrollBar1", "Notebook1",
                                        "TabbedNotebook1", "pnlButtons", "gbOptions", "TabSet1"}));
    // Neither of these two controls is in the list above, and their numbers start again at 0: a
    // tab position counts within its parent, not across the form.
    EXPECT_EQ(form->seSuggestions->TabOrder(), 0);
    EXPECT_EQ(form->cbProject->TabOrder(), 1);
}

TEST(FormResourceTest, TwoFormsOfOneOwnerGetDistinctNames) {
    // The owner deletes both forms when it goes out of scope, which is why they are plain pointers
    // here.
    TComponent owner(nullptr);
    auto* first = new TTestForm(&owner);
    auto* second = new TTestForm(&owner);
    EXPECT_EQ(first->Name(), "TestForm");
    // A name must be unique within its owner, so the second form gets a numbered suffix instead of
    // failing to load.
    EXPECT_EQ(second->Name(), "TestForm_1");
}

namespace {

// A form for resources given as text; it publishes one handler and one field.
class TBareForm : public TForm {
public:
    using TForm::TForm;
    // Loading compares this name with the class in the first line of the resource; a text for
    // TOtherForm is refused.
    std::string_view ClassName() const override { return "TBareForm"; }
    TButton* btnGo = nullptr;
    // Off by default, because a published field without a matching component is an error and many
    // of the texts below contain no btnGo. Set it after construction and before loading.
    bool WantField = false;
    void DefinePublished(TPublished& p) override {
        // The field's type limits what it can hold: a TLabel is refused, while a class derived
        // from TButton is accepted.
        if (WantField)
            p.Field("btnGo", btnGo);
        p.Handler("btnGoClick", this, &TBareForm::btnGoClick);
        // Its extra key and shift parameters make this handler unfit for OnClick, so one of the
        // bad texts can name a handler that exists but has the wrong signature.
        p.Handler("edtKeyUp", this, &TBareForm::edtKeyUp);
    }
    void btnGoClick(TObject*) {}
    void edtKeyUp(TObject*, WORD&, TShiftState) {}
};

} // namespace

TEST(FormResourceTest, ABadResourceNamesItsFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
        bool wantField = false;
    };
    const Case cases[] = {
        {"object F: TBareForm\n  object X: TWidget\n  end\nend\n",
         "bad.txt:2: unknown class TWidget"},
        {"object F: TBareForm\n  Caption = 'x'\n  object btnGo: TButton\n    Left = 1\n"
         "    Colour = clRed\n  end\nend\n",
         "bad.txt:5: unknown property Colour of btnGo (TButton)"},
        {"object F: TBareForm\n  object btnGo: TButton\n    OnClick = btnStopClick\n  end\nend\n",
         "bad.txt:3: OnClick of btnGo (TButton): the form has no published handler btnStopClick"},
        {"object F: TBareForm\n  object btnGo: TButton\n    OnClick = edtKeyUp\n  end\nend\n",
         "bad.txt:3: OnClick of btnGo (TButton): the handler edtKeyUp does not take"},
        {"object F: TBareForm\n  object btnGo: TButton\n    Align = alMiddle\n  end\nend\n",
         "bad.txt:3: Align of btnGo (TButton): 'alMiddle' is not a valid value of Align"},
        {"object F: TBareForm\n  object cb: TCheckBox\n    Alignment = taCenter\n  end\nend\n",
         "bad.txt:3: Alignment of cb (TCheckBox): 'taCenter' is not a valid value of Alignment"},
        {"object F: TBareForm\n  object dlg: TOpenDialog\n    Top = 'ten'\n  end\nend\n",
         "bad.txt:3: Top of dlg (TOpenDialog)"},
        {"object F: TBareForm\n  object lbl: TLabel\n    FocusControl = edtNone\n  end\nend\n",
         "bad.txt:3: FocusControl names edtNone, which is not in the form"},
        {"object F: TBareForm\n  Left = 'ten'\nend\n", "bad.txt:2: Left of F (TBareForm)"},
        {"object F: TBareForm\n  Left = \nend\n", "bad.txt:3:"},
        {"object F: TOtherForm\nend\n", "bad.txt:1: the resource describes a TOtherForm"},
        {"object F: TBareForm\nend\n", "bad.txt:1: the form publishes a field btnGo", true},
        {"object F: TBareForm\n  object btnGo: TLabel\n  end\nend\n",
         "bad.txt:2: the field btnGo cannot hold a TLabel", true},
        {"object F: TBareForm\n  object lbl: TLabel\n    object btn: TButton\n    end\n  "
         "end\nend\n",
         "bad.txt:3: TButton cannot be placed inside a TLabel"},
    };
    for (const Case& c : cases) {
        // Each text gets a new form, so components created before an error cannot clash with those
        // of the next text.
        TBareForm form(nullptr);
        form.WantField = c.wantField;
        // Only EResourceError is caught. An exception of an unrelated type leaves the loop and
        // fails the test.
        try {
            LoadFormFromText(form, "bad.txt", c.text);
            ADD_FAILURE() << "no error for:\n" << c.text;
        } catch (const EResourceError& error) {
            // Searching backwards from position 0 can only match at the start, so this means
            // "begins with". The wording after the expected part is left free.
            EXPECT_EQ(std::string(error.what()).rfind(c.expected, 0), 0u)
                << "got: " << error.what() << "\nfor:\n"
                << c.text;
        }
    }
}

TEST(FormResourceTest, EveryComponentKeepsItsPlaceOnTheDesignSurface) {
    // A component of another library that reads nothing but its own property.
    class TSpellLike : public TComponent {
    public:
        using TComponent::TComponent;
        std::string_view ClassName() const override { return "TSpellLike"; }
        bool SetProperty(TPropertyReader& reader, std::string_view name,
                         const FormValue& value) override {
            // Property names are compared without regard to case. Whatever is not Layout goes to
            // the base class, which is how Tag, Left and Top still get read for this component.
            if (!SameText(name, "Layout"))
                return TComponent::SetProperty(reader, name, value);
            Layout = IdentValue(value, TextLayoutNames, name);
            return true;
        }
        TTextLayout Layout = tlTop;
    };
    // Registration has to come before the load, or the text's TSpellLike would be an unknown
    // class.
    RegisterClass<TSpellLike>("TSpellLike");
    TBareForm form(nullptr);
    LoadFormFromText(form, "design.txt", R"(object F: TBareForm
  object OvcController1: TOvcController
    Left = 8
    Top = 16
  end
  object SpellDlg1: TSpellLike
    Layout = tlCenter
    Tag = 3
    Left = 40
    Top = 70000
  end
  object lblWord: TLabel
    Left = 24
    Top = 30
  end
end
)");
    struct Case {
        const char* name;
        TPoint designPosition;
    };
    // A top of 70000 is held at the 16-bit maximum of 32767; plain truncation would have given
    // 70000 - 65536 = 4464.
    const Case cases[] = {
        {"OvcController1", {8, 16}},
        {"SpellDlg1", {40, 32767}}, // positions are 16-bit
        {"lblWord", {0, 0}},        // a control's Left and Top are its bounds
    };
    for (const Case& c : cases) {
        TComponent* component = form.FindComponent(c.name);
        // Stops the test here if the component was not created, since the next line dereferences
        // the pointer.
        ASSERT_NE(component, nullptr) << c.name;
        EXPECT_EQ(component->DesignPosition(), c.designPosition) << c.name;
    }
    auto* spell = dynamic_cast<TSpellLike*>(form.FindComponent("SpellDlg1"));
    EXPECT_EQ(spell->Layout, tlCenter);
    EXPECT_EQ(spell->Tag, 3);
    auto* label = dynamic_cast<TLabel*>(form.FindComponent("lblWord"));
    // The label's 24 and 30 end up in its bounds, while its design position stayed at 0, 0 above.
    EXPECT_EQ(label->BoundsRect().Left, 24);
    EXPECT_EQ(label->BoundsRect().Top, 30);
}

TEST(FormResourceTest, AMissingResourceIsAnError) {
    TBareForm form(nullptr);
    // A missing resource throws the same type as a malformed one, so a caller can handle both in
    // one place.
    EXPECT_THROW(LoadFormResource(form, "TNoSuchForm"), EResourceError);
}

TEST(FormResourceTest, ControlsOfOtherLibrariesAreFoundOnceRegistered) {
    class TFancyButton : public TButton {
    public:
        using TButton::TButton;
        std::string_view ClassName() const override { return "TFancyButton"; }
    };
    const char* text = "object F: TBareForm\n  object btnGo: TFancyButton\n  end\nend\n";
    TBareForm before(nullptr);
    // The failing load has to run first: once the class is registered below, the same text loads.
    EXPECT_THROW(LoadFormFromText(before, "fancy.txt", text), EResourceError);
    RegisterClass<TFancyButton>("TFancyButton");
    TBareForm after(nullptr);
    // With the field published, the loaded button is stored in btnGo, where its class can be
    // checked through a TButton pointer.
    after.WantField = true;
    LoadFormFromText(after, "fancy.txt", text);
    EXPECT_EQ(after.btnGo->ClassName(), "TFancyButton");
}

TEST(FormResourceTest, AResourceIsFoundByTheClassOfItsForm) {
    // The literals last as long as the program, so the registered text stays readable after this
    // test ends. The two texts also cover both line endings, and a form with and without an object
    // name before its class.
    static const std::string_view named = "object Named: TNamedForm\r\n  Caption = 'x'\r\nend\r\n";
    static const std::string_view bare = "object TBareClassForm\nend\n";
    RegisterResource("NamedForm", "NamedForm.txt", named);
    RegisterResource("BareClass", "BareClass.txt", bare);
    // The lookup ignores case and goes by the class inside the text; the result's Name is the one
    // given at registration.
    const TResource* found = FindResourceOfClass("tnamedform");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name, "NamedForm");
    ASSERT_NE(FindResourceOfClass("TBareClassForm"), nullptr);
    EXPECT_EQ(FindResourceOfClass("TBareClassForm")->Name, "BareClass");
    EXPECT_EQ(FindResourceOfClass("TNamed"), nullptr) << "the whole class name must match";
    EXPECT_EQ(FindResourceOfClass("Named"), nullptr) << "the object's name is no class";
}
