#include "adapters/OvcSpellDlg.h"

#include "adapters/OrpheusEditor.h"
#include "adapters/OrpheusField.h"
#include "dialogs/AbsSpellDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/editor/OvcEditor.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/editor/OvcNotebook.h"

namespace {

// An editor's places: its selection, caret and hide-selection setting.
class TEditorPlacesKeeper : public TControlPlaces {
public:
    explicit TEditorPlacesKeeper(TOvcCustomEditor& editor)
        : FEditor(editor), FLife(editor.Life()), FHideSelection(editor.HideSelection()),
          FCaret(editor.CaretPosition()), FSelected(editor.SelectionExists()),
          FSelectionStart(editor.SelectionStart()), FSelectionEnd(editor.SelectionEnd()) {}
    ~TEditorPlacesKeeper() override {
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

private:
    TOvcCustomEditor& FEditor;
    TComponent::TLife FLife;
    bool FHideSelection;
    EditorPoint FCaret;
    bool FSelected;
    EditorPoint FSelectionStart;
    EditorPoint FSelectionEnd;
};

// An entry field's places: its selection and caret.
class TFieldPlacesKeeper : public TControlPlaces {
public:
    explicit TFieldPlacesKeeper(TOvcBaseEntryField& field)
        : FField(field), FLife(field.Life()), FSelStart(field.SelectionStart()),
          FSelLength(field.SelectionLength()), FCaret(field.CaretPosition()) {}
    ~TFieldPlacesKeeper() override {
        if (!FLife.Alive())
            return;
        FField.SetSelectionStart(FSelStart);
        FField.SetSelectionLength(FSelLength);
        FField.SetCaretPosition(FCaret);
    }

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

TControlCheck TOvcSpellDlg::ControlCheck(TControl* control) {
    if (auto* editor = dynamic_cast<TOvcCustomEditor*>(control)) {
        TControlCheck check{std::make_unique<TEditorPlacesKeeper>(*editor), nullptr};
        editor->SetHideSelection(false);
        check.Buffer = TOrpheusEditor::Create(editor);
        return check;
    }
    if (auto* field = dynamic_cast<TOvcBaseEntryField*>(control))
        return {std::make_unique<TFieldPlacesKeeper>(*field), TCheckedField::Create(field)};
    return TSpellDlg::ControlCheck(control);
}

void TOvcSpellDlg::DismissDialogAfterAllFields() {
    FDialog->Hide();
}

void TOvcSpellDlg::WordCount(TControl* control, std::int32_t& words, std::int32_t& uniqueWords) {
    if (auto* editor = dynamic_cast<TOvcCustomEditor*>(control))
        TOrpheusEditor::Create(editor)->CountWords(words, uniqueWords);
    else if (auto* field = dynamic_cast<TOvcBaseEntryField*>(control))
        TOrpheusField::Create(field)->CountWords(words, uniqueWords);
    else
        TSpellDlg::WordCount(control, words, uniqueWords);
}
