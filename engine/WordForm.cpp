/*
 * Loads the form from the resource named WordForm, publishes its components and OK handler under
 * the names given as strings, and keeps the global pointer from outliving the form.
 */
#include "engine/WordForm.h"

#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shapes.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

TWordForm* WordForm = nullptr;

TWordForm::TWordForm(TComponent* owner) : TForm(owner) {
    LoadFormResource(*this, "WordForm");
}

TWordForm::~TWordForm() {
    // Destroying a second instance must not clear a pointer that names another form.
    if (WordForm == this) {
        WordForm = nullptr;
    }
}

void TWordForm::btnOkClick(TObject*) {
    Close();
}

void TWordForm::DefinePublished(TPublished& published) {
    TForm::DefinePublished(published);
    published.Field("Label1", Label1);
    published.Field("Label2", Label2);
    published.Field("Bevel1", Bevel1);
    published.Field("Bevel2", Bevel2);
    published.Field("btnOk", btnOk);
    published.Field("lblWords", lblWords);
    published.Field("lblUniqueWords", lblUniqueWords);
    published.Handler("btnOkClick", this, &TWordForm::btnOkClick);
}
