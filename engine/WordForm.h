#pragma once
// The word-count form: a small modeless window that shows the running counts of a word count.
// There is one for the whole process (`WordForm`), made on the first count with the application
// as owner and hidden, not destroyed, when the user closes it, so the next count shows it again.
// Closing it while a count runs stops that count.

#include "platform/classes/Form.h"

class TBevel;
class TBitBtn;
class TLabel;

class TWordForm : public TForm {
public:
    // Reads the form's resource; raises EResourceError when it is missing or damaged.
    explicit TWordForm(TComponent* owner);
    ~TWordForm() override;
    std::string_view ClassName() const override { return "TWordForm"; }

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TBevel* Bevel1 = nullptr;
    TBevel* Bevel2 = nullptr;
    TBitBtn* btnOk = nullptr;
    TLabel* lblWords = nullptr;
    TLabel* lblUniqueWords = nullptr;

    // Closes (hides) the form.
    void btnOkClick(TObject* sender);

    void DefinePublished(TPublished& published) override;
};

// The process's word-count form, or null before the first count (and after its owner destroyed
// it).
extern TWordForm* WordForm;
