#pragma once
// Helpers shared by the dialog tests: the four looks by class name, the process's dictionary
// manager over a small dictionary built on the spot, and a scripted user whose steps run until
// none is left.

#include "dialogs/DialogClasses.h"
#include "dialogs/EnterEdit.h"
#include "dialogs/MSSpellDlg.h"
#include "dialogs/NewListBox.h"
#include "dialogs/TyrselDlg.h"
#include "dialogs/W96SpellDlg.h"
#include "dialogs/WPSpellDlg.h"
#include "dictionary/DictionaryManager.h"
#include "forms/FormResources.h"
#include "platform/app/Application.h"
#include "platform/app/ScriptedUser.h"
#include "tests/support/TempFolder.h"
#include "tools/dctbuild/WordGraphWriter.h"
#include "tools/dctbuild/WordList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dialogtest {

inline const std::vector<std::string> Looks = {"TWPSpellDlg", "TMSSpellDlg", "TW96SpellDlg",
                                               "TTyrselDlg"};

// A new, hidden dialog of the look with that class name.
inline std::unique_ptr<TAbsSpellDialog> MakeLook(const std::string& look) {
    RegisterFormResources();
    RegisterSpellDialogClasses();
    if (look == "TWPSpellDlg")
        return std::make_unique<TWPSpellDlg>(nullptr);
    if (look == "TMSSpellDlg")
        return std::make_unique<TMSSpellDlg>(nullptr);
    if (look == "TW96SpellDlg")
        return std::make_unique<TW96SpellDlg>(nullptr);
    if (look == "TTyrselDlg")
        return std::make_unique<TTyrselDlg>(nullptr);
    ADD_FAILURE() << "no look " << look;
    return nullptr;
}

// The words of the test dictionary.
inline const std::vector<std::string> TestWords = {
    "cat", "catalog", "cats", "halo", "heel", "hell", "hello", "help", "the", "then", "world"};

// Gives the process a dictionary manager over the words (UTF-8) for the life of the object.
class TTestDictionary {
public:
    explicit TTestDictionary(const std::vector<std::string>& words = TestWords) {
        std::string list;
        for (const std::string& word : words)
            list += word + "\n";
        TWordListCounts counts;
        const std::string file = FFolder / "TEST.DCT";
        TempFolder::WriteFile(file, WriteWordGraph(NormaliseWordList(list, counts)));
        DictionaryManager = std::make_unique<TDictionary>();
        if (!DictionaryManager->OpenDictionary(file))
            ADD_FAILURE() << "the test dictionary did not open";
    }
    ~TTestDictionary() { DictionaryManager.reset(); }
    TTestDictionary(const TTestDictionary&) = delete;
    TTestDictionary& operator=(const TTestDictionary&) = delete;

private:
    TempFolder FFolder;
};

// Runs the user's steps one idle point each until none is left; false when the script failed.
inline bool RunSteps(TScriptedUser& user) {
    return user.Run([&] {
        while (user.StepsLeft() > 0)
            Application->WaitMessage();
    });
}

// The items of a list box, in order.
template <class TList> std::vector<std::string> ItemsOf(const TList& list) {
    return list.Items().ToVector();
}

} // namespace dialogtest
