// Checking words as they are typed into an edit control: the word before the caret, its
// automatic replacement, and the notification of an unknown word.
//
// Control text is ANSI; the word characters and the dictionary are OEM, so the text is looked
// at in its OEM form (byte for byte, so offsets are the same) and the word is looked up in it.
#include "engine/SpellDlg.h"

#include "dictionary/CharSets.h"
#include "dictionary/DictionaryManager.h"
#include "platform/CodePages.h"
#include "platform/controls/Edit.h"

void TSpellDlg::WordNotFound(TControl* control, const std::string& word, int pos) {
    if (OnWordNotFound)
        OnWordNotFound(control, word, pos);
}

std::string TSpellDlg::GetWordBeforeCaret(TControl* control, int& pos) {
    auto* edit = dynamic_cast<TCustomEdit*>(control);
    if (!edit)
        return "";
    const std::string text = edit->Text();
    const std::string oem = AnsiToOem(text);
    size_t end = static_cast<size_t>(edit->SelStart());
    while (end > 0 && !WordChars.Contains(oem[end - 1]))
        --end;
    size_t start = end;
    while (start > 0 && WordChars.Contains(oem[start - 1]))
        --start;
    if (start == end)
        return "";
    pos = static_cast<int>(start);
    return text.substr(start, end - start);
}

void TSpellDlg::CheckTypedWord(TControl* control, bool autoCorrect, char key) {
    if (!DictionaryManager)
        LoadDictionaries();
    if (key != '\r' && key != ' ')
        return;
    auto* edit = dynamic_cast<TCustomEdit*>(control);
    int pos = 0;
    const std::string word = GetWordBeforeCaret(control, pos);
    if (!edit || word.empty())
        return;
    const std::string oemWord = AnsiToOem(word);
    const int pair = autoCorrect && FChangeFromList ? FChangeFromList->IndexOf(oemWord) : -1;
    if (pair >= 0) {
        const int selStart = edit->SelStart();
        const int selLength = edit->SelLength();
        const std::string& replacement = (*FChangeToList)[pair];
        edit->SetSelStart(pos);
        edit->SetSelLength(static_cast<int>(word.size()));
        edit->SetSelText(replacement);
        edit->SetSelStart(selStart + static_cast<int>(replacement.size()) -
                          static_cast<int>(word.size()));
        edit->SetSelLength(selLength);
        return;
    }
    // A word without a pair is reported only when the dictionary does not know it.
    if (!LookupWord(oemWord))
        WordNotFound(control, word, pos);
}
