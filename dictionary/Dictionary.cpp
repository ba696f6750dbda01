#include "dictionary/Dictionary.h"

#include "dictionary/DictionaryErrors.h"
#include "dictionary/NearMisses.h"
#include "dictionary/WordFormation.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxes.h"

#include <algorithm>
#include <array>

bool DictionaryInstanceExists = false;

namespace {

// Whether a Latin file holds the folded word with one of its "ss" spelt ß: capitals write ß as
// SS (STRASSE for Straße), and the word lists spell it ß.
bool ContainsWithSharpS(TDCTFile& file, std::string_view latin) {
    static const char sharpS = AnsiToOemChar('\xDF');
    std::string spelt(latin);
    for (std::size_t at = spelt.find("ss"); at != std::string::npos;
         at = spelt.find("ss", at + 1)) {
        const std::string candidate = spelt.substr(0, at) + sharpS + spelt.substr(at + 2);
        if (file.Contains(candidate))
            return true;
    }
    return false;
}

} // namespace

TDictionary::TDictionary() {
    // The members built so far are empty lists, so a refused manager changes nothing.
    if (DictionaryInstanceExists) {
        MessageDlg("Programmer Error. Only one dictionary\robject can be initialized at once.",
                   mtError, {mbOK}, 0);
        // A constructor that throws gets no destructor call, so the flag stays true for the
        // manager that already exists.
        throw TEDictionaryInUse();
    }
    UserWords.SetCompare(lstrcmpi);
    UserWords.SetDuplicates(dupIgnore);
    UserWords.SetSorted(true);
    DictionaryInstanceExists = true;
}

TDictionary::~TDictionary() {
    try {
        Close();
    } catch (const Exception&) {
        // Nowhere to report it; the files close with the list below.
    }
    DictionaryInstanceExists = false;
}

bool TDictionary::OpenDictionary(std::string_view fileName) {
    if (IsDictionaryOpen(fileName))
        return true;
    std::unique_ptr<TDCTFile> file;
    try {
        file = std::make_unique<TDCTFile>(fileName);
    } catch (const EFOpenError&) {
        return false;
    }
    // Append takes ownership and cannot throw, so nothing leaks between the release and the
    // linking.
    Files.Append(file.release());
    return true;
}

bool TDictionary::IsDictionaryOpen(std::string_view fileName) const {
    const std::string name = UpperCase(ExtractFileName(fileName));
    for (const TLinkedListNode* node = Files.Head; node; node = node->Next)
        if (UpperCase(ExtractFileName(static_cast<const TDCTFile*>(node)->FileName)) == name)
            return true;
    return false;
}

bool TDictionary::IsKnownWord(std::string_view word) {
    // Folded into a local buffer: this runs for every word of a text.
    std::array<char, MaxWordLength> buffer;
    const std::string_view w = FoldedForLookup(word, buffer);
    if (w.empty())
        return false;
    if (ExclusionWords)
        for (const std::string& excluded : *ExclusionWords)
            if (SameText(excluded, w))
                return false;
    int index;
    if (UserWords.Count() > 0 && UserWords.Find(w, index))
        return true;
    // A dictionary of Latin letters folds them all; the word is folded that way at most once.
    std::array<char, MaxWordLength> latinBuffer;
    std::string_view latin;
    for (TLinkedListNode* node = Files.Head; node; node = node->Next) {
        auto* file = static_cast<TDCTFile*>(node);
        if (file->Letters() != wlLatin) {
            if (file->Contains(w))
                return true;
            continue;
        }
        if (latin.empty())
            latin = FoldedForLookup(word, latinBuffer, wlLatin);
        if (file->Contains(latin) ||
            (word.find("SS") != std::string_view::npos && ContainsWithSharpS(*file, latin)) ||
            IsFormedOfKnownWords(*file, latin))
            return true;
    }
    return false;
}

void TDictionary::Close() {
    if (Modified)
        SaveUserDictionary();
    Files.Clear();
}

TWordLetters TDictionary::MainLetters() const {
    return Files.Head ? static_cast<const TDCTFile*>(Files.Head)->Letters() : wlEnglish;
}

std::string TDictionary::FirstDictionaryFolder() const {
    if (!Files.Head)
        return {};
    return ExtractFilePath(static_cast<const TDCTFile*>(Files.Head)->FileName);
}
