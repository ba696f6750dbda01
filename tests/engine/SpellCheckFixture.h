#pragma once
// What the tests of the spell-check component share: a small dictionary built on the spot in a
// folder of the test's own (which is also the Windows directory, so nothing outside it is
// touched), a form with a memo in the upper half of the screen, and a component on that form
// whose dictionary is the small one and whose dialog stands in the lower half.

#include "adapters/AdapterClasses.h"
#include "dialogs/AbsSpellDialog.h"
#include "dialogs/DialogClasses.h"
#include "dictionary/DictionaryManager.h"
#include "engine/EngineClasses.h"
#include "engine/SpellDlg.h"
#include "forms/FormResources.h"
#include "platform/MessageBoxes.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/Memo.h"
#include "tests/support/TempFolder.h"
#include "tools/dctbuild/WordGraphWriter.h"
#include "tools/dctbuild/WordList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace spellchecktest {

inline const std::vector<std::string> TestWords = {
    "a",   "and",  "brown", "cat",  "dog",   "fox",  "hello", "is",   "mat",   "on",
    "sat", "text", "the",   "then", "there", "this", "quick", "with", "world", "words"};

// Writes a .DCT of `words` (UTF-8 or code page 1252) in `letters` to `path`.
inline void WriteDictionary(const std::string& path, const std::vector<std::string>& words,
                            TWordLetters letters = wlEnglish) {
    std::string list;
    for (const std::string& word : words)
        list += word + "\n";
    TWordListCounts counts;
    TempFolder::WriteFile(
        path, WriteWordGraph(NormaliseWordList(list, counts, letters), nullptr, letters));
}

// Texts of the message boxes shown, in order.
inline std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const TMessageBoxRecord& record : MessageBoxLog())
        texts.push_back(record.Request.Text);
    return texts;
}

inline const std::string NoErrors = "No errors found. Spell checking complete...";
inline const std::string Complete = "Spell checking complete.";

class SpellCheckTest : public ::testing::Test {
protected:
    SpellCheckTest() : FWindowsDirectory("TYRSEL_WINDIR", Folder.Path()) {
        RegisterFormResources();
        RegisterSpellDialogClasses();
        RegisterEngineClasses();
        RegisterAdapterClasses();
        WriteDictionary(Folder / "TEST.DCT", TestWords);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetName("MainForm");
        Form->SetBounds(0, 0, 640, 220);
        Memo = AddControl<TMemo>(*Form, 8, 8, 600, 160);
        Memo->SetName("Memo");
        Speller = CreateComponent<TSpellDlg>(Form.get());
        Configure(*Speller);
        ClearMessageBoxLog();
    }
    ~SpellCheckTest() override {
        Form.reset();
        DictionaryManager.reset();
        ClearMessageBoxLog();
    }

    // The test dictionary, the user dictionary in the test's folder, no suggestions asked for
    // (so the replacement edit starts with the word itself) and the dialog in the lower half.
    void Configure(TSpellDlg& speller) {
        speller.DictionaryPath = Folder.Path();
        speller.DictionaryName = "TEST.DCT";
        speller.UserDictionary = Folder / "USER.DIC";
        speller.AutoSuggest = false;
        PlaceDialog(speller);
    }
    static void PlaceDialog(TSpellDlg& speller) {
        TAbsSpellDialog& dialog = *speller.Dialog();
        dialog.SetBounds(8, 480 - dialog.Height(), dialog.Width(), dialog.Height());
    }

    template <class T>
    static T* AddControl(TWinControl& parent, int left, int top, int width, int height) {
        auto* control = new T(GetParentForm(&parent) ? GetParentForm(&parent) : &parent);
        control->SetParent(&parent);
        control->SetBounds(left, top, width, height);
        return control;
    }

    TempFolder Folder;
    std::unique_ptr<TForm> Form;
    TMemo* Memo = nullptr;
    TSpellDlg* Speller = nullptr;

private:
    ScopedEnv FWindowsDirectory;
};

} // namespace spellchecktest
