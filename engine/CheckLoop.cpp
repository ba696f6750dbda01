// The check loop of TSpellDlg: CheckBuffer walks the words of a buffer, passes the known ones
// (showing each in the dialog as progress, cleared when the text is done), applies the
// replacements and skips collected earlier, and asks the user about every other word;
// SpellCheck and CheckAllFields check the controls ControlCheck takes through it.
//
// The dialog is modeless. While it waits for a choice the loop processes messages and then
// waits at the application's idle point, so every handler runs nested inside the loop: the user
// may edit the checked text between two words, which the loop notices through the buffer's
// modified flag and re-reads; the scan goes on from the start of the word the position lands in.
// On every pass of the wait the dialog comes back to the front of the other windows, without
// taking the keyboard from a window the user clicked into.
//
// An exception that leaves the loop (a damaged dictionary, a user dictionary that cannot be
// written) still puts back the cursor, the buffer's modified flag and the windows ForceModal
// disabled, and closes the dialog.
//
// The user dictionary is saved when a check that added words ends, not after every check as the
// original saved it: an unchanged list written again changes nothing but the file's existence,
// in a folder that may be read-only once installed. A save the dictionary refuses (the file is
// no word list, or is locked) is told in a box and the check goes on; the words stay known until
// the dictionaries close. Add refuses a word the user dictionary cannot hold (a line break, a
// blank, a control byte, too long), which a buffer with wider word characters can give.
#include "engine/SpellDlg.h"

#include "dialogs/AbsSpellDialog.h"
#include "dictionary/DictionaryErrors.h"
#include "dictionary/DictionaryManager.h"
#include "dictionary/UserDictionaryGuard.h"
#include "engine/AbsBuffer.h"
#include "engine/CEBuffer.h"
#include "engine/PCharBuffer.h"
#include "engine/SpellDlgTexts.h"
#include "engine/WordAcceptance.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/MessageBoxes.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/app/TaskWindows.h"
#include "platform/controls/Edit.h"

struct TSpellDlg::TCheckState {
    // The code taken for the last word asked about.
    std::int16_t Action = actNone;
    // Something in the source changed during the call.
    bool Changed = false;
    // The user has pressed neither Replace nor Replace All.
    bool NoReplacements = true;
    // A word went into the user dictionary.
    bool Added = false;
};

namespace {

// Saves the user words; a save the dictionary refuses leaves the file as it is, and the box says
// so.
void SaveUserWords(TDictionary& dictionary) {
    try {
        dictionary.SaveUserDictionary();
    } catch (const TEUserDictionaryRefused& refusal) {
        MessageDlg(refusal.Message(), mtError, {mbOK}, 0);
    }
}

// An edit control's places: its selection and hide-selection setting.
class TSelectionKeeper : public TControlPlaces {
public:
    explicit TSelectionKeeper(TCustomEdit& edit)
        : FEdit(edit), FLife(edit.Life()), FSelStart(edit.SelStart()), FSelLength(edit.SelLength()),
          FHideSelection(edit.HideSelection) {}
    ~TSelectionKeeper() override {
        if (!FLife.Alive())
            return;
        FEdit.SetSelStart(FSelStart);
        FEdit.SetSelLength(FSelLength);
        FEdit.HideSelection = FHideSelection;
    }

private:
    TCustomEdit& FEdit;
    TComponent::TLife FLife;
    int FSelStart;
    int FSelLength;
    bool FHideSelection;
};

} // namespace

std::int16_t TSpellDlg::CheckBuffer(TAbsBuffer& buffer) {
    if (!FDialog)
        throw EInvalidOperation("A spell check needs the component's dialog, which exists only "
                                "at run time");
    TCheckState state;
    const bool wasModified = buffer.GetModified();
    buffer.SetModified(false);
    buffer.FSupportHTML = SupportHTML;
    try {
        if (!InitDictionaries()) {
            buffer.SetModified(wasModified);
            return 2;
        }
        FDialog->HandleNeeded();
        if (ForceModal && !FTaskWindows)
            FTaskWindows = DisableTaskWindows(FDialog->Handle());
        FDialog->Show();
        FDialog->ActionCode = actNone;
        FDialog->ClearSuggestions();

        for (;;) {
            Application->ProcessMessages();
            Screen->SetCursor(crHourGlass);
            if (buffer.GetModified()) {
                state.Changed = true;
                buffer.LoadText();
                buffer.BackToWordStart();
                // Cleared so that only the next change is read again: a text changed once would
                // otherwise be copied anew for every word left.
                buffer.SetModified(false);
            }
            const std::string scanned = buffer.GetNextWord();
            const std::string word = scanned.substr(0, TPCharBuffer::MaxWordLength);
            const TWordJudgement judgement = JudgeWord(
                word, buffer.FAllDigits,
                [this](const std::string& known) { return LookupWord(known); }, *FChangeFromList,
                *FSkipAllList);

            if (judgement.Verdict == wvAccepted) {
                if (!word.empty()) {
                    const std::string shown = OemToAnsi(word);
                    FDialog->SetFoundLabel(std::string(WordFoundTexts[FLabelLanguage]));
                    FDialog->SetBadWord(shown);
                    FDialog->SetReplacement(shown);
                }
                Application->ProcessMessages();
                // Close pressed while known words went by.
                if (FDialog->ActionCode == actCancel) {
                    EndDialog();
                    state.Action = actCancel;
                    break;
                }
            } else {
                if (judgement.Verdict == wvChangeAll) {
                    buffer.SelectWord();
                    buffer.ReplaceWord((*FChangeToList)[judgement.ChangeIndex]);
                } else if (judgement.Verdict == wvAsk && !AskAbout(buffer, word, scanned, state)) {
                    break;
                }
                FDialog->ClearSuggestions();
            }
            if (word.empty())
                break;
        }

        Screen->SetCursor(crDefault);
        buffer.SetModified(state.Changed || wasModified);
        if (DictionaryManager && state.Added)
            SaveUserWords(*DictionaryManager);
    } catch (...) {
        Screen->SetCursor(crDefault);
        buffer.SetModified(state.Changed || wasModified);
        EndDialog();
        throw;
    }

    std::int16_t result = 2;
    std::string_view message;
    if (state.Action != actCancel && FDialog->Visible()) {
        // The text is done: the last word passed would read as a word in question under the
        // end message, or under the caller's next question while the dialog stays open.
        FDialog->SetFoundLabel("");
        FDialog->SetBadWord("");
        FDialog->SetReplacement("");
    }
    if (state.Action != actCancel) {
        result = state.NoReplacements ? 0 : 1;
        message =
            state.NoReplacements ? NoErrorsTexts[FLabelLanguage] : CompleteTexts[FLabelLanguage];
    }
    if (FShowEndMessage) {
        if (!message.empty())
            MessageDlg(std::string(message), mtInformation, {mbOK}, 0);
        EndDialog();
    }
    return result;
}

bool TSpellDlg::AskAbout(TAbsBuffer& buffer, const std::string& word, std::string_view scanned,
                         TCheckState& state) {
    Screen->SetCursor(crDefault);
    if (auto* control = dynamic_cast<TControl*>(buffer.FParent))
        BringControlToFront(control);
    buffer.SelectWord();
    if (!FDialog->Visible())
        ShowDialog();
    if (AutoShift)
        AutoShiftDialog(buffer.GetWordY());
    Application->ProcessMessages();
    const std::string shown = OemToAnsi(word);
    FDialog->SetFoundLabel(std::string(NotFoundTexts[FLabelLanguage]));
    FDialog->SetBadWord(shown);
    FDialog->SetReplacement(shown);
    Application->ProcessMessages();
    if (AutoSuggest)
        FDialog->Suggest();
    FDialog->ActionCode = actNone;
    // Each question gives the dialog the keyboard (a replacement focused the checked control);
    // the passes of the wait below only keep it in front.
    FDialog->Show();
    FDialog->FocusReplacement();

    for (;;) {
        // Back to the front of the z-order only: the user may have clicked into the checked
        // control to edit it, and keeps the keyboard there.
        if (Application->Active() && FDialog->Visible())
            Screen->BringToFront(FDialog);
        Application->ProcessMessages();
        if (FDialog->ActionCode != actNone || !FDialog->Visible())
            break;
        Application->WaitMessage();
    }
    state.Action = FDialog->Visible() ? FDialog->ActionCode : std::int16_t{actCancel};

    switch (state.Action) {
    case actReplace:
    case actReplaceAll: {
        state.Changed = true;
        state.NoReplacements = false;
        const std::string replacement = FDialog->GetReplacement();
        // Compared as the user sees both: a change of letter case alone is not applied.
        if (LowerCase(shown) == LowerCase(replacement))
            break;
        if (state.Action == actReplaceAll) {
            FChangeFromList->Add(LowerCase(word));
            FChangeToList->Add(replacement);
        }
        buffer.ReplaceWord(replacement);
        FDialog->SetReplacement("");
        break;
    }
    case actAdd:
        if (const std::optional<std::string> refusal = AddedWordRefusal(scanned))
            MessageDlg(WithWord(NotAddedTexts[FLabelLanguage], shown) + *refusal + ".", mtError,
                       {mbOK}, 0);
        else if (LookupWord(word))
            MessageDlg(WithWord(KnownWordTexts[FLabelLanguage], shown), mtInformation, {mbOK}, 0);
        else if ((!ConfirmAdd || MessageDlg(WithWord(AddPromptTexts[FLabelLanguage], shown),
                                            mtConfirmation, {mbYes, mbNo}, 0) == mrYes) &&
                 DictionaryManager && DictionaryManager->AddWord(word))
            state.Added = true;
        FDialog->FocusReplacement();
        break;
    case actSkipAll:
        FSkipAllList->Add(LowerCase(word));
        break;
    case actCancel:
        EndDialog();
        return false;
    default: // actSkip, and any code this loop does not know
        break;
    }
    return true;
}

TControlCheck TSpellDlg::ControlCheck(TControl* control) {
    auto* edit = dynamic_cast<TCustomEdit*>(control);
    if (!edit)
        return {};
    TControlCheck check{std::make_unique<TSelectionKeeper>(*edit), nullptr};
    edit->HideSelection = false;
    check.Buffer = TCEBuffer::Create(edit);
    return check;
}

void TSpellDlg::DismissDialogAfterAllFields() {
    EndDialog();
}

std::int16_t TSpellDlg::SpellCheck(TControl* control) {
    const TControlCheck check = ControlCheck(control);
    if (!check.Buffer) {
        MessageDlg(std::string(UnknownControlTexts[FLabelLanguage]), mtError, {mbOK}, 0);
        return 0;
    }
    return CheckBuffer(*check.Buffer);
}

std::int16_t TSpellDlg::CheckAllFields(TComponent* owner, bool showMessage) {
    std::int16_t result = 0;
    bool allClean = true;
    // A failed load shows its box here and makes the first control's check fail again with 2.
    InitDictionaries();
    // The single checks neither show their end messages nor close the dialog.
    FShowEndMessage = false;
    try {
        for (int i = 0; owner && i < owner->ComponentCount(); ++i) {
            const TControlCheck check = ControlCheck(dynamic_cast<TControl*>(owner->Components(i)));
            if (check.Buffer)
                result = CheckBuffer(*check.Buffer);
            if (result == 2)
                break;
            if (result == 1)
                allClean = false;
        }
        CloseDictionaries();
    } catch (...) {
        // The check that raised has put back the dialog and the windows ForceModal held.
        FShowEndMessage = true;
        throw;
    }
    if (result == 0 && !allClean)
        result = 1;
    if (showMessage && result != 2)
        MessageDlg(std::string(result == 0 ? NoErrorsTexts[FLabelLanguage]
                                           : CompleteTexts[FLabelLanguage]),
                   mtInformation, {mbOK}, 0);
    if (FDialog && FDialog->Visible())
        DismissDialogAfterAllFields();
    FShowEndMessage = true;
    return result;
}
