#include "tools/spellpad/SpellPadForm.h"

#include "adapters/AdapterClasses.h"
#include "adapters/OvcSpellDlg.h"
#include "dialogs/AbsSpellDialog.h"
#include "dialogs/DialogClasses.h"
#include "engine/EngineClasses.h"
#include "forms/FormResources.h"
#include "platform/CodePages.h"
#include "platform/MessageBoxes.h"
#include "platform/app/Screen.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Notebooks.h"
#include "platform/controls/TabSet.h"
#include "platform/editor/OvcEditor.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/editor/OvcNotebook.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

#include <algorithm>
#include <array>

namespace {

// A file name as captions show it (names are UTF-8 here, captions code page 1252).
std::string Shown(const std::string& fileName) {
    return Utf8ToAnsi(fileName).value_or(fileName);
}

} // namespace

TSpellPadForm::TSpellPadForm(TComponent* owner) : TForm(owner) {
    LoadFormResource(*this, "SpellPadForm");
    btnSave->SetEnabled(false);
}

void TSpellPadForm::OpenFile(const std::string& fileName) {
    FFile = ReadTextFile(fileName);
    FFileName = fileName;
    memText->SetText(FFile.Text);
    SetCaption("Spell Pad - " + Shown(fileName));
    btnSave->SetEnabled(true);
}

bool TSpellPadForm::SaveFile() {
    FFile.Text = memText->Text();
    try {
        WriteTextFile(FFileName, FFile);
    } catch (const Exception& error) {
        MessageDlg("Cannot save " + Shown(FFileName) + ": " + error.Message(), mtError, {mbOK}, 0);
        return false;
    }
    memText->Modified = false;
    ShowStatus("Saved " + Shown(FFileName) + ".");
    return true;
}

void TSpellPadForm::ShowStatus(const std::string& text) {
    lblStatus->SetCaption(text);
}

void TSpellPadForm::PlaceDialog() {
    TAbsSpellDialog* dialog = SpellDlg1->Dialog();
    if (!dialog)
        return;
    dialog->SetBounds(std::max(0, (Screen->Width() - dialog->Width()) / 2),
                      std::max(0, Screen->Height() - dialog->Height() - 10), dialog->Width(),
                      dialog->Height());
}

void TSpellPadForm::RunCheck(const std::function<int()>& check) {
    const std::array<TControl*, 4> locked = {btnCheckMemo, btnCheckAll, btnCountWords, lstLook};
    // Put back however the check ends, unless the form went with it.
    struct TUnlock {
        TSpellPadForm& Form;
        const std::array<TControl*, 4>& Locked;
        TLife Life;
        ~TUnlock() {
            if (!Life.Alive())
                return;
            Form.FChecking = false;
            for (TControl* control : Locked)
                control->SetEnabled(true);
            // The check may have turned the editor-pack notebook to a word's page.
            Form.tabMore->SetTabIndex(Form.nbkMore->PageIndex());
        }
    } unlock{*this, locked, Life()};
    FChecking = true;
    for (TControl* control : locked)
        control->SetEnabled(false);
    ShowStatus("Checking...");
    int result = 0;
    try {
        result = check();
    } catch (...) {
        // The application reports the error itself.
        ShowStatus("The check stopped at an error.");
        throw;
    }
    ShowStatus(result == 2   ? "The check was stopped."
               : result == 1 ? "The check made replacements."
                             : "The check made no replacement.");
}

void TSpellPadForm::StopCheck() {
    if (FChecking && SpellDlg1->Dialog())
        SpellDlg1->Dialog()->ActionCode = actCancel;
}

void TSpellPadForm::btnCheckMemoClick(TObject*) {
    RunCheck([this] { return SpellDlg1->SpellCheck(memText); });
}

void TSpellPadForm::btnCheckAllClick(TObject*) {
    RunCheck([this] { return SpellDlg1->CheckAllFields(this, true); });
}

void TSpellPadForm::btnCountWordsClick(TObject*) {
    std::int32_t words = 0;
    std::int32_t uniqueWords = 0;
    SpellDlg1->WordCount(memText, words, uniqueWords);
    ShowStatus(std::to_string(words) + " words, " + std::to_string(uniqueWords) + " different.");
}

void TSpellPadForm::btnSaveClick(TObject*) {
    SaveFile();
}

void TSpellPadForm::btnCloseClick(TObject*) {
    StopCheck();
    Close();
}

void TSpellPadForm::WndProc(TMessage& message) {
    if (message.Msg == WM_CLOSE)
        StopCheck();
    TForm::WndProc(message);
}

void TSpellPadForm::lstLookClick(TObject*) {
    const int look = lstLook->ItemIndex();
    if (look < 0 || look == SpellDlg1->DialogStyle())
        return;
    SpellDlg1->SetDialogType(static_cast<TDialogTypes>(look));
    PlaceDialog();
}

void TSpellPadForm::tabMoreChange(TObject*, int newTab, bool&) {
    nbkMore->SetPageIndex(newTab);
}

void TSpellPadForm::memTextKeyPress(TObject*, char& key) {
    SpellDlg1->CheckTypedWord(memText, true, key);
}

void TSpellPadForm::FormShow(TObject*) {
    lstLook->SetItemIndex(SpellDlg1->DialogStyle());
    PlaceDialog();
}

void TSpellPadForm::FormCloseQuery(TObject*, bool& canClose) {
    if (FChecking) {
        // The check ends first; the window closes after it.
        canClose = false;
        return;
    }
    if (FFileName.empty() || !memText->Modified)
        return;
    switch (MessageDlg("Save the changes to " + Shown(FFileName) + "?", mtConfirmation,
                       {mbYes, mbNo, mbCancel}, 0)) {
    case mrYes:
        canClose = SaveFile();
        break;
    case mrNo:
        break;
    default:
        canClose = false;
    }
}

void TSpellPadForm::DefinePublished(TPublished& published) {
    TForm::DefinePublished(published);
    published.Field("lblText", lblText);
    published.Field("memText", memText);
    published.Field("lblName", lblName);
    published.Field("edtName", edtName);
    published.Field("lblSubject", lblSubject);
    published.Field("edtSubject", edtSubject);
    published.Field("nbkPages", nbkPages);
    published.Field("lblAbout", lblAbout);
    published.Field("edtNotes", edtNotes);
    published.Field("btnCheckMemo", btnCheckMemo);
    published.Field("btnCheckAll", btnCheckAll);
    published.Field("btnCountWords", btnCountWords);
    published.Field("btnSave", btnSave);
    published.Field("btnClose", btnClose);
    published.Field("lblLook", lblLook);
    published.Field("lstLook", lstLook);
    published.Field("lblStatus", lblStatus);
    published.Field("lblDraft", lblDraft);
    published.Field("ovcDraft", ovcDraft);
    published.Field("tabMore", tabMore);
    published.Field("nbkMore", nbkMore);
    published.Field("lblMore", lblMore);
    published.Field("lblKeywords", lblKeywords);
    published.Field("efKeywords", efKeywords);
    published.Field("SpellDlg1", SpellDlg1);
    published.Handler("btnCheckMemoClick", this, &TSpellPadForm::btnCheckMemoClick);
    published.Handler("btnCheckAllClick", this, &TSpellPadForm::btnCheckAllClick);
    published.Handler("btnCountWordsClick", this, &TSpellPadForm::btnCountWordsClick);
    published.Handler("btnSaveClick", this, &TSpellPadForm::btnSaveClick);
    published.Handler("btnCloseClick", this, &TSpellPadForm::btnCloseClick);
    published.Handler("lstLookClick", this, &TSpellPadForm::lstLookClick);
    published.Handler("tabMoreChange", this, &TSpellPadForm::tabMoreChange);
    published.Handler("memTextKeyPress", this, &TSpellPadForm::memTextKeyPress);
    published.Handler("FormShow", this, &TSpellPadForm::FormShow);
    published.Handler("FormCloseQuery", this, &TSpellPadForm::FormCloseQuery);
}

void RegisterSpellPadForms() {
    RegisterFormResources();
    RegisterSpellDialogClasses();
    RegisterEngineClasses();
    RegisterAdapterClasses();
}
