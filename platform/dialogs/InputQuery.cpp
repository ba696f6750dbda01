/*
 * Builds a small dialog in code, runs it modally and copies the edit's text to the caller only
 * when the result is mrOk. The controls are placed by fixed offsets from one width, which is
 * worked out from the prompt before any of them is created.
 */
#include "platform/dialogs/InputQuery.h"

#include "platform/classes/Form.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"

#include <algorithm>
#include <memory>

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetName("InputQuery");
    form->SetBorderStyle(bsDialog);
    form->BorderIcons = biSystemMenu;
    form->Position = poScreenCenter;
    form->SetCaption(caption);
    // The 16 pixels are the margins of 8 on both sides. The prompt's length is counted in bytes,
    // so multibyte characters make the form wider than its text needs.
    int width = std::max(240, static_cast<int>(prompt.size()) * CharWidthPixels + 16);
    form->SetClientWidth(width);
    form->SetClientHeight(100);

    auto* edit = new TEdit(form.get());
    edit->SetName("Edit");
    edit->SetParent(form.get());
    edit->SetBounds(8, 28, width - 16, 24);
    edit->SetText(value);
    auto* label = new TLabel(form.get());
    label->SetName("Prompt");
    label->SetParent(form.get());
    label->SetBounds(8, 8, width - 16, 16);
    label->SetCaption(prompt);
    // The edit is created before the label because it is needed here.
    label->SetFocusControl(edit);
    auto* ok = new TButton(form.get());
    ok->SetName("btnOK");
    ok->SetParent(form.get());
    ok->SetCaption("OK");
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    // The buttons sit 4 pixels either side of the centre: at width 240, OK spans 41 to 116 and
    // Cancel 124 to 199.
    ok->SetBounds(width / 2 - 79, 64, 75, 25);
    auto* cancel = new TButton(form.get());
    cancel->SetName("btnCancel");
    cancel->SetParent(form.get());
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    cancel->SetBounds(width / 2 + 4, 64, 75, 25);
    form->SetActiveControl(edit);

    if (form->ShowModal() != mrOk)
        return false;
    value = edit->Text();
    return true;
}
