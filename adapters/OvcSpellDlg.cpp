#include "adapters/OvcSpellDlg.h"

#include "adapters/OrpheusEditor.h"
#include "adapters/OrpheusField.h"
#include "dialogs/AbsSpellDialog.h"
#include "engine/SpellDlgTexts.h"
#include "platform/MessageBoxes.h"
#include "platform/controls/Edit.h"
#include "platform/editor/OvcEditor.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/editor/OvcNotebook.h"

namespace {

// Puts back an editor's selection, caret and hide-selection setting when a check of it ends,
// however it ends, unless the editor has gone meanwhile.
class TEditorPlacesKeeper {
public:
    explicit TEditorPlacesKeeper(TOvcCustomEditor& editor)
        : FEditor(editor), FLife(editor.Life()), FHideSelection(editor.HideSelection()),
          FCaret(editor.CaretPosition()), FSelected(editor.SelectionExists()),
          FSelectionStart(editor.SelectionStart()), FSelectionEnd(editor.SelectionEnd()) {}
    ~TEditorPlacesKeeper() {
        if (!FLife.Alive())
            return;
        // The caret at the selection's start, then the caret where it was: the editor keeps a
        // selection whose caret moves from its start to one of its ends.
        if (FSelected)
            FEditor.SetSelection(FSelectionStart.Line, FSelectionStart.Column, FSelectionEnd.Line,
                                 FSelectionEnd.Column, false);
        FEditor.SetCaretPosition(FCaret.Line, FCaret.Column);
        FEditor.SetHideSelection(FHideSelection);
    }
    TEditorPlacesKeeper(const TEditorPlacesKeeper&) = delete;
    TEditorPlacesKeeper& operator=(const TEditorPlacesKeeper&) = delete;

private:
    TOvcCustomEditor& FEditor;
    TComponent::TLife FLife;
    bool FHideSelection;
    EditorPoint FCaret;
    bool FSelected;
    EditorPoint FSelectionStart;
    EditorPoint FSelectionEnd;
};

// The same for an entry field's selection and caret.
class TFieldPlacesKeeper {
public:
    explicit TFieldPlacesKeeper(TOvcBaseEntryField& field)
        : FField(field), FLife(field.Life()), FSelStart(field.SelectionStart()),
          FSelLength(field.SelectionLength()), FCaret(field.CaretPosition()) {}
    ~TFieldPlacesKeeper() {
        if (!FLife.Alive())
            return;
        FField.SetSelectionStart(FSelStart);
        FField.SetSelectionLength(FSelLength);
        FField.SetCaretPosition(FCaret);
    }
    TFieldPlacesKeeper(const TFieldPlacesKeeper&) = delete;
    TFieldPlacesKeeper& operator=(const TFieldPlacesKeeper&) = delete;

private:
    TOvcBaseEntryField& FField;
    TComponent::TLife FLife;
    int FSelStart;
    int FSelLength;
    int FCaret;
};

// The field buffer of a check: a replacement the field refuses is reported to the user and the
// word stays, so that the check goes on (the buffer is left just after the old word).
class TCheckedField : public TOrpheusField {
public:
    static std::unique_ptr<TCheckedField> Create(TOvcBaseEntryField* field) {
        std::unique_ptr<TCheckedField> buffer(new TCheckedField(field));
        buffer->Initialize();
        return buffer;
    }

    void ReplaceWord(const std::string& newWord) override {
        try {
            TOrpheusField::ReplaceWord(newWord);
        } catch (const EEntryFieldError& error) {
            MessageDlg(error.Message(), mtError, {mbOK}, 0);
        }
    }

private:
    using TOrpheusField::TOrpheusField;
};

// `component` as a control these checks take, or null.
TControl* CheckableControl(TComponent* component) {
    auto* control = dynamic_cast<TControl*>(component);
    const bool checkable = dynamic_cast<TCustomEdit*>(control) ||
                           dynamic_cast<TOvcCustomEditor*>(control) ||
                           dynamic_cast<TOvcBaseEntryField*>(control);
    return checkable ? control : nullptr;
}

} // namespace

void TOvcSpellDlg::BringControlToFront(TControl* control) {
    // The class library's pages on the way up first; then, as far up as something still hides
    // the control, the editor pack's pages. Either walk passes over the other kind, so nested
    // notebooks of both kinds all end up showing the control's page.
    TSpellDlg::BringControlToFront(control);
    if (!control)
        return;
    TWinControl* parent = control->Parent();
    for (int steps = 0; parent && !parent->Showing() && steps < 999; ++steps) {
        if (auto* page = dynamic_cast<TOvcNotebookPage*>(parent))
            if (TOvcNotebook* notebook = page->Notebook())
                notebook->SetActivePage(page->Caption());
        parent = parent->Parent();
    }
}

std::int16_t TOvcSpellDlg::SpellCheck(TControl* control) {
    if (auto* editor = dynamic_cast<TOvcCustomEditor*>(control)) {
        TEditorPlacesKeeper places(*editor);
        editor->SetHideSelection(false);
        auto buffer = TOrpheusEditor::Create(editor);
        return CheckBuffer(*buffer);
    }
    if (auto* field = dynamic_cast<TOvcBaseEntryField*>(control)) {
        TFieldPlacesKeeper places(*field);
        auto buffer = TCheckedField::Create(field);
        return CheckBuffer(*buffer);
    }
    return TSpellDlg::SpellCheck(control);
}

std::int16_t TOvcSpellDlg::CheckAllFields(TComponent* owner, bool showMessage) {
    std::int16_t result = 0;
    bool allClean = true;
    // A failed load shows its box here and makes the first control's check fail again with 2.
    InitDictionaries();
    // The single checks neither show their end messages nor close the dialog.
    FShowEndMessage = false;
    try {
        for (int i = 0; owner && i < owner->ComponentCount(); ++i) {
            if (TControl* control = CheckableControl(owner->Components(i)))
                result = SpellCheck(control);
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
        MessageDlg(std::string(result == 0 ? NoErrorsTexts[LabelLanguage()]
                                           : CompleteTexts[LabelLanguage()]),
                   mtInformation, {mbOK}, 0);
    if (FDialog && FDialog->Visible())
        FDialog->Hide();
    FShowEndMessage = true;
    return result;
}

void TOvcSpellDlg::WordCount(TControl* control, std::int32_t& words, std::int32_t& uniqueWords) {
    if (auto* editor = dynamic_cast<TOvcCustomEditor*>(control))
        TOrpheusEditor::Create(editor)->CountWords(words, uniqueWords);
    else if (auto* field = dynamic_cast<TOvcBaseEntryField*>(control))
        TOrpheusField::Create(field)->CountWords(words, uniqueWords);
    else
        TSpellDlg::WordCount(control, words, uniqueWords);
}
