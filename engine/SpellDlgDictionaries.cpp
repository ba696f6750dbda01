// TSpellDlg and the process's dictionary manager: loading the main dictionary, the user
// dictionary, the exclusion list and the auto-correct file, and looking words up.
#include "engine/SpellDlg.h"

#include "dictionary/CharSets.h"
#include "dictionary/DictionaryManager.h"
#include "engine/SpellDlgTexts.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr std::string_view ApplicationPathWord = "APPLICATIONPATH";
// Longest replacement taken from the auto-correct file.
constexpr size_t MaxReplacementLength = 255;

// The folder of the module that holds this code (the program, or the library the component
// was linked into), written as the old platform wrote it: upper case with a final backslash.
std::string ApplicationPath() {
    std::string folder = ModuleFolder(reinterpret_cast<const void*>(&ApplicationPath));
    if (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return UpperCase(folder) + "\\";
}

} // namespace

bool TSpellDlg::LoadDictionaries() {
    if (DictionaryName.empty())
        DictionaryName = UpperCase(std::string(LanguageNames[DictionaryType]) +
                                   std::string(DictionaryExtension));
    DictionaryPath = UpperCase(DictionaryPath);
    if (DictionaryPath == ApplicationPathWord)
        DictionaryPath = ApplicationPath();
    else if (!DictionaryPath.empty() && DictionaryPath.back() != '\\')
        DictionaryPath += '\\';
    if (!DictionaryManager)
        DictionaryManager = std::make_unique<TDictionary>();
    if (!DictionaryManager->OpenDictionary(DictionaryPath + DictionaryName)) {
        FreeDictionaryManager();
        return false;
    }
    // The scanners take the main dictionary's letters as word characters while it is open, so
    // that a word of its language is found whole (informação, cœur).
    UseWordLetters(WordChars, DictionaryManager->MainLetters());
    DictionaryManager->OpenUserDictionary(UserDictionary);
    if (!FExclusionList.empty())
        DictionaryManager->LoadExclusionList(FExclusionList);
    if (!AutoCorrectList.empty())
        LoadAutoCorrectList();
    return true;
}

void TSpellDlg::FreeDictionaryManager() {
    DictionaryManager.reset();
    UseWordLetters(WordChars, wlEnglish);
}

bool TSpellDlg::InitDictionaries() {
    if (LoadDictionaries())
        return true;
    MessageDlg(WithWord(OpenErrorTexts[FLabelLanguage], DictionaryPath + DictionaryName), mtError,
               {mbOK}, 0);
    CloseDictionaries();
    return false;
}

void TSpellDlg::CloseDictionaries() {
    if (FDialog)
        EndDialog();
    FreeDictionaryManager();
}

bool TSpellDlg::LookupWord(const std::string& word) {
    if (!DictionaryManager)
        LoadDictionaries();
    return DictionaryManager && DictionaryManager->IsKnownWord(word);
}

void TSpellDlg::LoadAutoCorrectList() {
    std::string name = AutoCorrectList;
    if (!FileExists(name))
        name = DictionaryPath + AutoCorrectList;
    if (!FileExists(name)) {
        MessageDlg(WithWord(FileNotFoundTexts[FLabelLanguage], AutoCorrectList), mtError, {mbOK},
                   0);
        return;
    }
    const std::string file = ResolveFileName(name);
    if (!FChangeFromList || file == FAutoCorrectLoaded)
        return;
    TStringList lines;
    lines.SetText(ReadFileBytes(file));
    for (const std::string& line : lines) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string left = line.substr(0, equals);
        const std::string right = line.substr(equals + 1, MaxReplacementLength);
        if (left.empty() || right.empty())
            continue;
        // The word is matched against scanned words, which are OEM; the replacement goes into
        // controls, which are ANSI, as the file is.
        FChangeFromList->Add(AnsiToOem(left));
        FChangeToList->Add(right);
    }
    FAutoCorrectLoaded = file;
}
