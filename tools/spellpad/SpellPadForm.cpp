/*
 * Runs a window in which a text file is edited and spell-checked, both while typing and on
 * request. Typing goes through CheckTypedWord, whose OnWordNotFound callback leaves a mark (word
 * and position) that F7 turns into a check of that word alone. The dialog checks of the memo, of
 * all fields and of the marked word go through RunCheck, which sets FChecking, locks the controls
 * that would interfere and reports the result. FChecking also holds back F7 and the closing of the
 * window. The status line and the mark are tied together: any new status text drops the mark.
 */
#include "tools/spellpad/SpellPadForm.h"

#include "adapters/AdapterClasses.h"
#include "adapters/OvcSpellDlg.h"
#include "dialogs/AbsSpellDialog.h"
#include "dialogs/AccentGroups.h"
#include "dialogs/DialogClasses.h"
#include "dialogs/LanguageChoice.h"
#include "engine/EngineClasses.h"
#include "forms/FormResources.h"
#include "platform/CodePages.h"
#include "platform/MessageBoxes.h"
#include "platform/app/Screen.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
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
#include "tools/spellpad/OneWordBuffer.h"

#include <algorithm>
#include <array>

namespace {

// A file name as captions show it (names are UTF-8 here, captions code page 1252).
std::string Shown(const std::string& fileName) {
    // A name that cannot be converted is shown with its UTF-8 bytes as they are, rather than not
    // at all.
    return Utf8ToAnsi(fileName).value_or(fileName);
}

} // namespace

TSpellPadForm::TSpellPadForm(TComponent* owner) : TForm(owner) {
    // Loading comes first: it fills the published pointers, such as btnSave and SpellDlg1, that
    // the next lines use.
    LoadFormResource(*this, "SpellPadForm");
    // There is no file name to save under until OpenFile has run.
    btnSave->SetEnabled(false);
    SpellDlg1->OnWordNotFound = [this](TControl* control, const std::string& word, int pos) {
        // Only the memo's words are marked, as CheckMarkedWord looks the position up in the memo's
        // text.
        if (control == memText)
            MarkUnknownWord(word, pos);
    };
}

void TSpellPadForm::OpenFile(const std::string& fileName) {
    // The file is read before anything else changes, so an exception here leaves the former name
    // and text in place.
    FFile = ReadTextFile(fileName);
    FFileName = fileName;
    memText->SetText(FFile.Text);
    SetCaption("Spell Pad - " + Shown(fileName));
    btnSave->SetEnabled(true);
}

// Answers whether the file was written; FormCloseQuery uses that to keep the window open after a
// failure. Modified is cleared only after a successful write, so a failed save is still asked
// about on closing.
bool TSpellPadForm::SaveFile() {
    // Only the text is replaced; the rest of FFile stays as ReadTextFile gave it and goes back
    // with the write.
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
    // The mark lasts only as long as the message that offers F7 for it.
    FMark.reset();
    lblStatus->SetCaption(text);
}

void TSpellPadForm::MarkUnknownWord(const std::string& word, int pos) {
    ShowStatus("Not in the dictionary: \"" + word + "\" (F7: suggestions)");
    // Set after ShowStatus, which would otherwise clear the new mark at once.
    FMark = TMark{word, pos};
}

void TSpellPadForm::CheckMarkedWord() {
    if (!FMark) {
        ShowStatus("F7 asks about the unknown word last typed; there is none.");
        return;
    }
    // A copy, because ShowStatus, called below and by RunCheck, resets FMark while the word is
    // still needed.
    const TMark mark = *FMark;
    const std::string text = memText->Text();
    // The text may have changed since the word was marked. The bound is tested first because
    // compare throws for a position beyond the end; a negative position becomes huge in the cast
    // and fails here too. With "teh" marked at 4 in "see teh", typing two characters in front
    // moves it to 6, so the comparison at 4 fails and no other text is checked.
    if (static_cast<size_t>(mark.Pos) > text.size() ||
        text.compare(static_cast<size_t>(mark.Pos), mark.Word.size(), mark.Word) != 0) {
        ShowStatus("\"" + mark.Word + "\" is no longer where it was typed.");
        return;
    }
    RunCheck([this, mark] { return CheckWordAt(mark.Word, mark.Pos); });
}

// Checks one word of the memo through a TOneWordBuffer and answers CheckBuffer's result for
// RunCheck to report. The state to restore is recorded before anything is changed, and the
// destructor puts it back on a return as on an exception. The buffer is a temporary of the return
// statement, so it is gone before the restoring starts.
int TSpellPadForm::CheckWordAt(const std::string& word, int pos) {
    // Put back however the check ends.
    struct TRestore {
        TSpellPadForm& Form;
        // WordEnd is where the word ended before any replacement, the border between positions
        // that stay and positions that move.
        int SelStart, SelLength, WordEnd;
        std::size_t TextLength;
        bool HideSelection;
        ~TRestore() {
            Form.SpellDlg1->FShowEndMessage = true;
            if (TAbsSpellDialog* dialog = Form.SpellDlg1->Dialog())
                dialog->Close();
            TMemo& memo = *Form.memText;
            // Both sizes are cast before subtracting, as a shorter replacement gives a negative
            // difference that an unsigned type cannot hold.
            const int added = static_cast<int>(memo.Text().size()) - static_cast<int>(TextLength);
            // A selection that started at or after the word's end moves with the text. For a word
            // at 4 to 7 and the caret at 8, a replacement two characters longer puts the caret at
            // 10; a caret at 5 stays at 5.
            memo.SetSelStart(SelStart >= WordEnd ? SelStart + added : SelStart);
            memo.SetSelLength(SelLength);
            memo.HideSelection = HideSelection;
        }
    } restore{*this,
              memText->SelStart(),
              memText->SelLength(),
              pos + static_cast<int>(word.size()),
              memText->Text().size(),
              memText->HideSelection};
    // The word shows selected while the dialog asks about it.
    memText->HideSelection = false;
    // The destructor sets this to true again, whatever it was before; RunCheck's status line tells
    // the result meanwhile.
    SpellDlg1->FShowEndMessage = false;
    return SpellDlg1->CheckBuffer(*TOneWordBuffer::Create(*memText, pos));
}

// Centres the dialog across the screen, 10 pixels above its lower edge. On an 800 by 600 screen a
// 400 by 200 dialog goes to 200, 390; one larger than the screen starts at 0.
void TSpellPadForm::PlaceDialog() {
    TAbsSpellDialog* dialog = SpellDlg1->Dialog();
    if (!dialog)
        return;
    dialog->SetBounds(std::max(0, (Screen->Width() - dialog->Width()) / 2),
                      std::max(0, Screen->Height() - dialog->Height() - 10), dialog->Width(),
                      dialog->Height());
}

// Runs a check whose result is 2 for stopped, 1 for replacements made and anything else for none.
// An exception is noted in the status line and passed on, and TUnlock releases the controls in
// either case.
void TSpellPadForm::RunCheck(const std::function<int()>& check) {
    // These would start a second check or count, or change the look or language under the running
    // one. The array is declared before the unlocker, which refers to it and so must be destroyed
    // first.
    const std::array<TControl*, 5> locked = {btnCheckMemo, btnCheckAll, btnCountWords, lstLook,
                                             lstLanguage};
    // Put back however the check ends, unless the form went with it.
    struct TUnlock {
        TSpellPadForm& Form;
        const std::array<TControl*, 5>& Locked;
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
    // Set once the unlocker exists, so that no exception from here on can leave the form locked.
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

// Closes nothing itself: it leaves a cancel code in the dialog for the running check to act on.
// Without a check or a dialog it does nothing.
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
    // Comes before Close, as FormCloseQuery refuses to close while FChecking is set.
    StopCheck();
    Close();
}

void TSpellPadForm::WndProc(TMessage& message) {
    // A close from the window's frame does not pass through btnCloseClick, so the check is told to
    // stop here, before the form handles the message.
    if (message.Msg == WM_CLOSE)
        StopCheck();
    TForm::WndProc(message);
}

void TSpellPadForm::lstLookClick(TObject*) {
    const int look = lstLook->ItemIndex();
    // Nothing chosen gives a negative index. The index is cast to TDialogTypes as it is, so the
    // list must keep the order of that enumeration.
    if (look < 0 || look == SpellDlg1->DialogStyle())
        return;
    SpellDlg1->SetDialogType(static_cast<TDialogTypes>(look));
    // A new look starts in English; the component hands it only the accents.
    SpellDlg1->SetLabelLanguage(SpellDlg1->LabelLanguage());
    PlaceDialog();
}

void TSpellPadForm::lstLanguageClick(TObject*) {
    const int chosen = lstLanguage->ItemIndex();
    // Choosing the current language again keeps the open dictionaries and the name as they are.
    if (chosen < 0 || chosen == SpellDlg1->DictionaryType)
        return;
    const auto language = static_cast<TLanguages>(chosen);
    // The dictionaries of the former language are closed before type and name change; the labels
    // and accents then follow the new language.
    SpellDlg1->CloseDictionaries();
    SpellDlg1->DictionaryType = language;
    SpellDlg1->DictionaryName.clear();
    SpellDlg1->SetLabelLanguage(language);
    SpellDlg1->SetAccentIcons(LanguageAccents(language));
}

void TSpellPadForm::tabMoreChange(TObject*, int newTab, bool&) {
    // The page follows the tab here; the other way round, RunCheck sets the tab from the page when
    // a check ends.
    nbkMore->SetPageIndex(newTab);
}

void TSpellPadForm::memTextKeyPress(TObject*, char& key) {
    // An unknown word comes back through OnWordNotFound, set in the constructor, and becomes the
    // mark for F7.
    SpellDlg1->CheckTypedWord(memText, true, key);
}

void TSpellPadForm::memTextKeyDown(TObject*, WORD& key, TShiftState shift) {
    // Only a plain F7 outside a check counts; with Shift, Ctrl or Alt the key goes on untouched.
    if (key != VK_F7 || shift != 0 || FChecking)
        return;
    // A zero key tells the control that the key has been dealt with.
    key = 0;
    CheckMarkedWord();
}

void TSpellPadForm::cbNearMissesClick(TObject*) {
    SpellDlg1->SetSuggestionRanking(cbNearMisses->Checked() ? srNearMisses : srFixed);
}

void TSpellPadForm::FormShow(TObject*) {
    // The lists and the box take their state from the component, so they show what is in force
    // when the form appears.
    lstLook->SetItemIndex(SpellDlg1->DialogStyle());
    cbNearMisses->SetChecked(SpellDlg1->SuggestionRanking() == srNearMisses);
    FillLanguageChoice(*lstLanguage, SpellDlg1->DictionaryType);
    PlaceDialog();
}

void TSpellPadForm::FormCloseQuery(TObject*, bool& canClose) {
    if (FChecking) {
        // The check ends first; the window closes after it.
        canClose = false;
        return;
    }
    // Without a file name there is nowhere to save to, so the window closes without a question, as
    // it does for unchanged text.
    if (FFileName.empty() || !memText->Modified)
        return;
    switch (MessageDlg("Save the changes to " + Shown(FFileName) + "?", mtConfirmation,
                       {mbYes, mbNo, mbCancel}, 0)) {
    case mrYes:
        // A failed save keeps the window open, so the text is not lost.
        canClose = SaveFile();
        break;
    case mrNo:
        break;
    default:
        canClose = false;
    }
}

// Ties the names in the form resource to the members and handlers here. The names are plain
// strings that the compiler cannot compare with the resource, so renaming a control or handler
// means changing both.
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
    published.Field("cbNearMisses", cbNearMisses);
    published.Field("lblLanguage", lblLanguage);
    published.Field("lstLanguage", lstLanguage);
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
    published.Handler("memTextKeyDown", this, &TSpellPadForm::memTextKeyDown);
    published.Handler("cbNearMissesClick", this, &TSpellPadForm::cbNearMissesClick);
    published.Handler("lstLanguageClick", this, &TSpellPadForm::lstLanguageClick);
    published.Handler("FormShow", this, &TSpellPadForm::FormShow);
    published.Handler("FormCloseQuery", this, &TSpellPadForm::FormCloseQuery);
}

// Has to run before the first TSpellPadForm is created, as its constructor already loads the form
// resource and the components named in it.
void RegisterSpellPadForms() {
    RegisterFormResources();
    RegisterSpellDialogClasses();
    RegisterEngineClasses();
    RegisterAdapterClasses();
}
