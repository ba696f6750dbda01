// TSpellDlg: construction, the setters of its properties, its dialog and where the dialog
// stands, bringing a control into view and the word count.
#include "engine/SpellDlg.h"

#include "dialogs/MSSpellDlg.h"
#include "dialogs/W96SpellDlg.h"
#include "dialogs/WPSpellDlg.h"
#include "dictionary/DictionaryManager.h"
#include "engine/CEBuffer.h"
#include "engine/SpellDlgTexts.h"
#include "platform/CharCase.h"
#include "platform/MessageBoxes.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/app/TaskWindows.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Notebooks.h"

namespace {

// A look outside the enumeration also ends in the WordPerfect dialog, so the result is a dialog
// for every value.
TAbsSpellDialog* NewLook(TDialogTypes look, TComponent* owner) {
    switch (look) {
    case dtMSWord:
        return CreateComponent<TMSSpellDlg>(owner);
    case dtWordPro96:
        return CreateComponent<TW96SpellDlg>(owner);
    case dtWordPerfect:
        break;
    }
    return CreateComponent<TWPSpellDlg>(owner);
}

} // namespace

TSpellDlg::TSpellDlg(TComponent* owner) : TComponent(owner) {
    FFont.SetName("MS Sans Serif");
    FFont.SetStyle(fsBold);
    FFont.SetSize(8);
}

void TSpellDlg::AfterConstruction() {
    TComponent::AfterConstruction();
    // A virtual call made from the constructor would not reach a descendant's override, so the
    // dialog is made in this second step.
    SetDialogType(FDialogStyle);
    FTaskWindows = nullptr;
    // At run time the dialog exists by now, so the setter passes the count on to it as well.
    SetSuggestions(10);
    if (IsDesigning())
        return;
    // Words are found in the lists whatever their letter case.
    for (auto* list : {&FSkipAllList, &FChangeFromList, &FChangeToList}) {
        *list = std::make_unique<TStringList>();
        (*list)->SetCompare(lstrcmpi);
    }
}

TSpellDlg::~TSpellDlg() {
    FSkipAllList.reset();
    FChangeFromList.reset();
    FChangeToList.reset();
    FreeDictionaryManager();
    // Also enables any windows ForceModal still holds, so destroying the component during a check
    // does not leave them disabled.
    EndDialog();
}

void TSpellDlg::WatchDialog(TAbsSpellDialog* dialog) {
    FDialog = dialog;
    // Asks for the opRemove call in which Notification clears FDialog, for the dialog may be
    // destroyed by its owner first.
    FreeNotification(dialog);
}

void TSpellDlg::ReleaseDialog() {
    // Its destruction tells Notification, which forgets it.
    delete FDialog;
    FDialog = nullptr;
}

void TSpellDlg::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Other components are reported here too; only the current dialog matters.
    if (operation == opRemove && component == FDialog)
        FDialog = nullptr;
}

void TSpellDlg::SetDialogType(TDialogTypes value) {
    // At design time the style is only recorded and FDialog stays null, which is why the other
    // setters test it.
    if (IsDesigning()) {
        FDialogStyle = value;
        return;
    }
    // The old dialog goes even when the style is unchanged, so a pointer obtained earlier from
    // Dialog() is invalid after this call.
    ReleaseDialog();
    FDialogStyle = value;
    WatchDialog(NewLook(value, DialogOwner()));
    if (!ShowGlyphs)
        FDialog->RemoveGlyphs();
    FDialog->SetFont(FFont);
    FDialog->SetAccentIcons(FAccentIcons);
    FDialog->MaxSuggestions = FSuggestions;
    FDialog->SuggestionRanking = FSuggestionRanking;
}

void TSpellDlg::SetAccentIcons(TAccentSet value) {
    FAccentIcons = value;
    if (FDialog)
        FDialog->SetAccentIcons(value);
}

void TSpellDlg::SetExclusionList(const std::string& value) {
    FExclusionList = value;
    if (DictionaryManager)
        DictionaryManager->LoadExclusionList(value);
}

void TSpellDlg::SetHelpContext(std::int32_t value) {
    FHelpContext = value;
    if (FDialog)
        FDialog->HelpContext = value;
}

void TSpellDlg::SetLabelLanguage(TLanguages value) {
    FLabelLanguage = value;
    if (FDialog)
        FDialog->SetLabelLanguage(value);
}

void TSpellDlg::SetSuggestions(std::uint8_t value) {
    if (value == 0) {
        // The box is shown in the label language; the call then carries on with 1, so the dialog
        // never gets 0 from here.
        MessageDlg(std::string(BadSuggestionsTexts[FLabelLanguage]), mtInformation, {mbOK}, 0);
        value = 1;
    }
    FSuggestions = value;
    if (FDialog)
        FDialog->MaxSuggestions = value;
}

void TSpellDlg::SetSuggestionRanking(TSuggestionRankings value) {
    FSuggestionRanking = value;
    if (FDialog)
        FDialog->SuggestionRanking = value;
}

void TSpellDlg::EndDialog() {
    // The windows are enabled before the dialog closes, since Windows can hand activation only to
    // an enabled window; otherwise another application could come to the front.
    if (FTaskWindows)
        EnableTaskWindows(std::move(FTaskWindows));
    // When the owner is already destroying the dialog, it must not be asked to close.
    if (FDialog && !(FDialog->ComponentState() & csDestroying))
        FDialog->Close();
}

void TSpellDlg::ShowDialog() {
    // Centres the dialog: a screen 1920 wide and a dialog 400 wide give 960 - 200 = 760. FDialog
    // must not be null here.
    FDialog->SetLeft(Screen->Width() / 2 - FDialog->Width() / 2);
    if (AutoShift)
        AutoShiftDialog(10);
    FDialog->Show();
    // ShowGlyphs and SetFont only store their values, so a change made since the dialog was
    // created reaches it here.
    if (!ShowGlyphs)
        FDialog->RemoveGlyphs();
    FDialog->SetFont(FFont);
}

void TSpellDlg::AutoShiftDialog(int y) {
    if (y == 0)
        return;
    const int oldTop = FDialog->Top();
    const int half = Screen->Height() / 2;
    // On a screen 1080 high with a dialog 300 high, y = 700 is below the middle (540) and gives
    // top 10, while y = 540 or less gives 1080 - 300 - 10 = 770.
    FDialog->SetTop(y > half ? 10 : Screen->Height() - FDialog->Height() - 10);
    // Without a move the pointer must stay where the user has it.
    if (FDialog->Top() == oldTop)
        return;
    // The pointer stays over the same spot of the dialog.
    TPoint pointer;
    GetCursorPos(pointer);
    // The pointer moves by the same distance as the dialog: from top 770 to 10, it goes up 760
    // lines.
    SetCursorPos(pointer.X, pointer.Y + FDialog->Top() - oldTop);
}

void TSpellDlg::BringControlToFront(TControl* control) {
    if (!control)
        return;
    // Up to the first parent that shows; a tabbed notebook's pages are pages too.
    TWinControl* parent = control->Parent();
    // With nested notebooks the inner page is made current first, then the outer ones, until a
    // parent shows. The limit of 999 steps bounds the walk.
    for (int steps = 0; parent && !parent->Showing() && steps < 999; ++steps) {
        // The page is chosen by its caption; a page whose parent is not a notebook is passed over.
        if (auto* page = dynamic_cast<TPage*>(parent))
            if (auto* notebook = dynamic_cast<TCustomNotebook*>(page->Parent()))
                notebook->SetActivePage(page->Caption());
        parent = parent->Parent();
    }
}

void TSpellDlg::WordCount(TControl* control, std::int32_t& words, std::int32_t& uniqueWords) {
    auto* edit = dynamic_cast<TCustomEdit*>(control);
    // Neither count is written for such a control, so the caller's variables keep their earlier
    // values.
    if (!edit)
        return;
    TCEBuffer::Create(edit)->CountWords(words, uniqueWords);
}
