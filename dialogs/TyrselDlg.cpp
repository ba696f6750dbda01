/*
 * Runs one look of the spell dialog: the constructor loads the form, and FormShow and FormResize
 * then place the controls for the current client width. WndProc answers the system's question
 * about size limits, which fixes the width and leaves the height free between two bounds.
 * DefinePublished gives the names by which the form resource's controls and events reach this
 * object's fields and handlers.
 */
#include "dialogs/TyrselDlg.h"

#include "dialogs/EnterEdit.h"
#include "dialogs/NewListBox.h"
#include "platform/app/Screen.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shapes.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

#include <array>

TTyrselDlg::TTyrselDlg(TComponent* owner) : TAbsSpellDialog(owner) {
    LoadFormResource(*this, "TyrselDlg");
}

void TTyrselDlg::SetBadWord(const std::string& S) {
    edtCurWord->SetText(S);
}

void TTyrselDlg::ApplyLabels() {}

void TTyrselDlg::SetAccentIcons(TAccentSet) {}

void TTyrselDlg::FormResize(TObject*) {
    // Each step reads the width afresh, as the old layout code did.
    for (TControl* control : std::array<TControl*, 3>{edtCurWord, edtWord, lstSuggest})
        control->SetLeft(ClientWidth() - control->Width() - 2);
    Image1->SetLeft(ClientWidth() / 2 - Image1->Width() / 2);
    const std::array<TBitBtn*, 4> leftColumn = {btnSuggest, btnReplace, btnSkip, btnHelp};
    const std::array<TBitBtn*, 4> rightColumn = {btnAdd, btnReplaceAll, btnSkipAll, btnClose};
    for (TBitBtn* button : leftColumn)
        button->SetLeft(1);
    // With a client width of 190 each button is 94 wide: the left column runs from 1 up to 95 and
    // the right one starts at 190 - 94 - 1 = 95. At 191 the half rounds down and one spare pixel
    // stays between the columns.
    for (const auto& column : {leftColumn, rightColumn})
        for (TBitBtn* button : column)
            button->SetWidth(ClientWidth() / 2 - 1);
    // Comes after the widths are set, since each left edge is worked out from the button's own
    // width.
    for (TBitBtn* button : rightColumn)
        button->SetLeft(ClientWidth() - button->Width() - 1);
}

void TTyrselDlg::FormShow(TObject* sender) {
    FormResize(sender);
}

void TTyrselDlg::edtWordChange(TObject*) {
    SetVisible(true);
}

void TTyrselDlg::WndProc(TMessage& message) {
    if (message.Msg != WM_GETMINMAXINFO) {
        TAbsSpellDialog::WndProc(message);
        return;
    }
    auto* info = reinterpret_cast<TMinMaxInfo*>(message.LParam);
    // Equal horizontal values in both points leave no range to drag the width; the other members
    // keep what the system filled in.
    info->ptMinTrackSize = {LimitWidth, MinHeight};
    info->ptMaxTrackSize = {LimitWidth, Screen->Height()};
}

void TTyrselDlg::DefinePublished(TPublished& published) {
    TAbsSpellDialog::DefinePublished(published);
    published.Field("lblFound", lblFound);
    published.Field("edtWord", edtWord);
    published.Field("lstSuggest", lstSuggest);
    published.Field("btnReplace", btnReplace);
    published.Field("btnSkip", btnSkip);
    published.Field("btnSkipAll", btnSkipAll);
    published.Field("btnSuggest", btnSuggest);
    published.Field("btnAdd", btnAdd);
    published.Field("btnClose", btnClose);
    published.Field("edtCurWord", edtCurWord);
    published.Field("Image1", Image1);
    published.Field("lblChange", lblChange);
    published.Field("btnHelp", btnHelp);
    published.Field("btnReplaceAll", btnReplaceAll);
    published.Handler("FormResize", this, &TTyrselDlg::FormResize);
    published.Handler("FormShow", this, &TTyrselDlg::FormShow);
    published.Handler("edtWordChange", this, &TTyrselDlg::edtWordChange);
}
