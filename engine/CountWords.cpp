// The word count of every buffer: the words from the start of the loaded text, with the running
// counts shown in the process's word-count form, which the user may close to stop the count.
#include "engine/AbsBuffer.h"

#include "engine/WordForm.h"
#include "platform/CharCase.h"
#include "platform/Conversions.h"
#include "platform/StringList.h"
#include "platform/app/Application.h"
#include "platform/controls/Label.h"

void TAbsBuffer::CountWords(std::int32_t& words, std::int32_t& uniqueWords) {
    SetPosition(1);
    words = 0;
    uniqueWords = 0;
    TStringList distinct;
    distinct.SetCompare(lstrcmpi);
    distinct.SetSorted(true);
    distinct.SetDuplicates(dupIgnore);

    if (!WordForm) {
        WordForm = new TWordForm(Application);
    }
    TWordForm* form = WordForm;
    const TComponent::TLife formLife = form->Life();
    if (!form->Visible()) {
        form->Show();
    }

    for (;;) {
        const std::string word = UpperCase(GetNextWord());
        if (!word.empty()) {
            ++words;
            distinct.Add(word);
        }
        form->lblWords->SetCaption(IntToStr(words));
        form->lblUniqueWords->SetCaption(IntToStr(distinct.Count()));
        Application->ProcessMessages();
        // A form that is gone counts as closed.
        if (!formLife.Alive() || !form->Visible()) {
            words = 0;
            distinct.Clear();
            break;
        }
        if (word.empty()) {
            break;
        }
    }
    uniqueWords = distinct.Count();
}
