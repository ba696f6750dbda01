/*
 * Supplies a form whose controls come from a form resource and whose handlers write down each call
 * they get. Construction registers the resource and loads it; DefinePublished ties the names used
 * in the form text to the members and handlers of this class. A test then acts on the controls
 * through the public pointers and reads the Calls list, which keeps the order across all handlers.
 */
#pragma once
// The object model's test form: one control of each kind, read from data/forms/TTestForm.txt,
// with handlers that record what they were called for.

#include "platform/classes/Form.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Notebooks.h"
#include "platform/controls/Panels.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Shapes.h"
#include "platform/controls/SpinEdit.h"
#include "platform/controls/TabSet.h"
#include "platform/dialogs/OpenDialog.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

#include <string>
#include <vector>

// Called by the constructor of every TTestForm, so calling it repeatedly must do no harm.
void RegisterTestFormResources();

class TTestForm : public TForm {
public:
    // Loading happens in the constructor body because by then the pointers below have received
    // their null defaults and virtual calls reach this class's overrides. Done from the base
    // constructor, loading would bind pointers that the defaults then wipe out again.
    explicit TTestForm(TComponent* owner) : TForm(owner) {
        // Has to come before the load, which looks the resource up by name.
        RegisterTestFormResources();
        LoadFormResource(*this, "TTestForm");
    }
    // The same text as the resource name passed in the constructor; keep the two alike when
    // renaming.
    std::string_view ClassName() const override { return "TTestForm"; }

    // Null until the form is loaded. The class has no destructor that frees these controls, and a
    // test should not delete them through the pointers either.
    TLabel* lblWord = nullptr;
    TLabel* lblCount = nullptr;
    TEdit* edtWord = nullptr;
    TMemo* memNotes = nullptr;
    TListBox* lstSuggest = nullptr;
    TButton* btnReplace = nullptr;
    TBitBtn* btnClose = nullptr;
    TBitBtn* btnOk = nullptr;
    TBitBtn* btnHelp = nullptr;
    TSpeedButton* btnA = nullptr;
    TImage* Image1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TShape* Shape1 = nullptr;
    TScrollBar* ScrollBar1 = nullptr;
    TTabSet* TabSet1 = nullptr;
    TNotebook* Notebook1 = nullptr;
    TTabbedNotebook* TabbedNotebook1 = nullptr;
    TEdit* edtAdvanced = nullptr;
    TPanel* pnlButtons = nullptr;
    TCheckBox* cbProject = nullptr;
    TSpinEdit* seSuggestions = nullptr;
    TGroupBox* gbOptions = nullptr;
    TCheckBox* cbBackup = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;

    // Every handler call, as "handler" or "handler:detail".
    std::vector<std::string> Calls;
    // The control that had the focus when edtWord's OnExit ran.
    TWinControl* FocusAtExit = nullptr;
    // What FormClose answers. A test sets it before closing the form to choose another outcome.
    TCloseAction CloseAction = caHide;

    // The strings are the link to the form text: renaming a member is harmless as long as its
    // string stays, but a changed string no longer matches the text. A new control needs a member,
    // a Field line here and an entry in the form text.
    void DefinePublished(TPublished& p) override {
        // Keeps the names published by the base class available besides the ones added here.
        TForm::DefinePublished(p);
        p.Field("lblWord", lblWord);
        p.Field("lblCount", lblCount);
        p.Field("edtWord", edtWord);
        p.Field("memNotes", memNotes);
        p.Field("lstSuggest", lstSuggest);
        p.Field("btnReplace", btnReplace);
        p.Field("btnClose", btnClose);
        p.Field("btnOk", btnOk);
        p.Field("btnHelp", btnHelp);
        p.Field("btnA", btnA);
        p.Field("Image1", Image1);
        p.Field("Bevel1", Bevel1);
        p.Field("Shape1", Shape1);
        p.Field("ScrollBar1", ScrollBar1);
        p.Field("TabSet1", TabSet1);
        p.Field("Notebook1", Notebook1);
        p.Field("TabbedNotebook1", TabbedNotebook1);
        p.Field("edtAdvanced", edtAdvanced);
        p.Field("pnlButtons", pnlButtons);
        p.Field("cbProject", cbProject);
        p.Field("seSuggestions", seSuggestions);
        p.Field("gbOptions", gbOptions);
        p.Field("cbBackup", cbBackup);
        p.Field("OpenDialog1", OpenDialog1);
        // The handlers are bound to this very object, so each form records into its own list.
        p.Handler("FormCreate", this, &TTestForm::FormCreate);
        p.Handler("FormClose", this, &TTestForm::FormClose);
        p.Handler("edtWordChange", this, &TTestForm::edtWordChange);
        p.Handler("edtWordExit", this, &TTestForm::edtWordExit);
        p.Handler("edtWordKeyUp", this, &TTestForm::edtWordKeyUp);
        p.Handler("lstSuggestClick", this, &TTestForm::lstSuggestClick);
        p.Handler("lstSuggestDblClick", this, &TTestForm::lstSuggestDblClick);
        p.Handler("btnReplaceClick", this, &TTestForm::btnReplaceClick);
        p.Handler("btnCloseClick", this, &TTestForm::btnCloseClick);
        p.Handler("AccentClick", this, &TTestForm::AccentClick);
        p.Handler("cbProjectClick", this, &TTestForm::cbProjectClick);
    }

    void FormCreate(TObject*) { Calls.push_back("FormCreate"); }
    void FormClose(TObject*, TCloseAction& action) {
        Calls.push_back("FormClose");
        // The action is passed by reference, and this assignment is how the handler's answer gets
        // back to the closing code.
        action = CloseAction;
    }
    // Reads the text at the moment of the call, so typing "ab" letter by letter can be followed
    // step by step. edtWord must be bound before the event fires.
    void edtWordChange(TObject*) { Calls.push_back("edtWordChange:" + edtWord->Text()); }
    void edtWordExit(TObject*) {
        Calls.push_back("edtWordExit");
        // Taken inside the handler, since the focus may have moved on by the time a test looks.
        FocusAtExit = ActiveControl();
    }
    void edtWordKeyUp(TObject*, WORD& key, TShiftState shift) {
        // Both values are written as numbers: key 65 without shift keys gives "edtWordKeyUp:65/0".
        // The key is left unchanged, although the reference would allow swallowing it.
        Calls.push_back("edtWordKeyUp:" + std::to_string(key) + "/" + std::to_string(shift));
    }
    void lstSuggestClick(TObject*) {
        // Records the index as the handler sees it, for instance "lstSuggestClick:2", which shows
        // whether the selection was updated before the event.
        Calls.push_back("lstSuggestClick:" + std::to_string(lstSuggest->ItemIndex()));
    }
    void lstSuggestDblClick(TObject*) { Calls.push_back("lstSuggestDblClick"); }
    void btnReplaceClick(TObject*) { Calls.push_back("btnReplaceClick"); }
    void btnCloseClick(TObject*) { Calls.push_back("btnCloseClick"); }
    void AccentClick(TObject* sender) {
        // The caption tells apart several controls that share this handler. The cast is unchecked,
        // so the handler may only be attached to controls.
        Calls.push_back("AccentClick:" + static_cast<TControl*>(sender)->Caption());
    }
    void cbProjectClick(TObject*) {
        // The std::string is needed because two plain character pointers cannot be added.
        Calls.push_back(std::string("cbProjectClick:") + (cbProject->Checked() ? "on" : "off"));
    }
};
