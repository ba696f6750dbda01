#pragma once
// The dictionary manager: the one object per process that answers whether a word is known. It
// holds the open .DCT files, the user's own words and an optional exclusion list, which beats
// both. Words are in the OEM character set; case folding is ASCII-only, but for the files of a
// language with Latin letters (TDCTFile::Letters), which are asked in their own folding.

#include "dictionary/DCTFile.h"
#include "dictionary/LinkedList.h"
#include "platform/StringList.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TNearMisses;

// True while a TDictionary exists.
extern bool DictionaryInstanceExists;

class TDictionary {
public:
    // Refuses a second manager: shows the "Programmer Error" box and raises TEDictionaryInUse,
    // leaving the existing manager as it was.
    TDictionary();
    // Closes as Close does. A user dictionary that cannot be saved here is lost silently, since a
    // destructor cannot report it: callers that care call Close first.
    ~TDictionary();
    TDictionary(const TDictionary&) = delete;
    TDictionary& operator=(const TDictionary&) = delete;

    // Opens a .DCT file and appends it to Files; true when it is open afterwards (also when a file
    // of the same name part already was). False when the file is missing; a corrupt or unreadable
    // file raises TEDictionaryCorrupt or EInOutError and adds nothing.
    bool OpenDictionary(std::string_view fileName);
    // Whether a file with the same name part (ignoring ASCII case, whatever the folder) is open.
    bool IsDictionaryOpen(std::string_view fileName) const;
    // The word, cut to MaxWordLength, lower-cased and stripped of a final "'s", is known when the
    // exclusion list lacks it and the user words or any open file hold it. Only the files of
    // Latin letters fold letters beyond ASCII (so Über is über in GERMAN.DCT), and take SS in a
    // word for ß too (STRASSE). A file of a language that forms words also knows its compounds
    // and elisions (WordFormation.h). The empty word is never known. A damaged file raises
    // TEDictionaryCorrupt or EInOutError.
    bool IsKnownWord(std::string_view word);
    // Saves the user words if modified, then closes every .DCT file. The user words and the
    // exclusion list stay. A save that fails raises, with the files still open.
    void Close();

    // The user dictionary and the exclusion list (UserDictionary.cpp).

    // Settles UserFileName (the shared proofing folder for "CUSTOM.DIC", BareUserFileName for a
    // name without a folder) and loads it; false when the file does not exist, in which
    // case the first save creates it. Sets UserFileRefusal when no save may replace the file (see
    // UserDictionaryGuard.h); a file refused for what it is (a folder, a device, one of the open
    // dictionaries) is not read, one refused for its bytes still is, for checking.
    bool OpenUserDictionary(std::string_view fileName);
    // Adds the word, cut and lower-cased (ASCII only), with a final "'s" dropped so that the entry
    // can match; false when it is already known or empty. Whatever the word holds: callers that
    // take words from users check them with AddedWordRefusal first.
    bool AddWord(std::string_view word);
    // Writes the user words when AddWord changed them since the last save, and clears Modified.
    // Under a lock beside the file (which every program of this system takes, so that none loses
    // another's words), it reads the file, judges it again, merges its lines and replaces it.
    // Raises TEUserDictionaryRefused when the file must not be replaced (UserFileRefusal's
    // reasons, or it is read-only) or its lock cannot be had within UserLockPatience, and
    // EFCreateError or EInOutError when it cannot be written; each leaves the file as it was and
    // Modified set.
    void SaveUserDictionary();
    // Size of the file UserFileName in bytes, 0 when it does not exist.
    std::int32_t UserDictionarySize() const;
    // Replaces the exclusion list; a name that does not exist is tried in the first dictionary's
    // folder. False (and no exclusion list) when neither exists.
    bool LoadExclusionList(std::string_view fileName);

    // Suggestions (DictionarySuggestions.cpp). Each result is a new list, at most `count` entries
    // (none for a count of 0 or less), in the ANSI set and capitalised like `word`.

    // Split pairs of the word ("the cat" for thecat), then dictionary and user words that sound
    // alike, best first; no entry twice (ignoring case). An empty word gives an empty list.
    std::unique_ptr<TStringList> GetSuggestions(std::string_view word, int count);
    // The same in the near-miss ranking (NearMisses.h), the likeliest intended word first. The
    // search is kept with the manager, so the graphs it builds from the files are built once.
    // A damaged file raises TEDictionaryCorrupt, a failed read EInOutError.
    std::unique_ptr<TStringList> GetNearMisses(std::string_view word, int count);
    // The near-miss search the manager keeps (made when first asked for), for what else the
    // ranking tells of a word (TNearMisses::Nearest).
    TNearMisses& NearMissSearch();
    // The words of the first dictionary file that begin with `word` and are longer than it, in
    // stored order; never deeper than MaxWordLength letters nor past MaxSearchVisits nodes, even
    // in a damaged file.
    std::unique_ptr<TStringList> GetCompletions(std::string_view word, int count);
    // Ways to split an OEM lower-case word, cut to MaxWordLength, into two known words, "left
    // right", shortest left part first; OEM.
    std::unique_ptr<TStringList> SplitSuggestions(std::string_view word, int count);
    // Converts every entry from OEM to ANSI and matches its case to `model`.
    static void PrepareForDisplay(TStringList& list, std::string_view model,
                                  TWordLetters letters = wlEnglish);
    // The suggestion with the capitalisation pattern of `model`, decided by its second character
    // (its first when it has one): a capital there gives all capitals, otherwise small letters
    // with the model's capital first letter, if any. A character counts as a capital when
    // upper-casing leaves it: for English letters in the suggestions' own table (UpperChar,
    // which drops some accents), for Latin letters in LatinLetters.h's, which keeps them all.
    static std::string MatchCase(std::string_view model, std::string_view suggestion,
                                 TWordLetters letters = wlEnglish);
    // The letters of the first open file, the main dictionary, by which suggestions are
    // capitalised; English when none is open.
    TWordLetters MainLetters() const;

    TLinkedList Files;
    std::string UserFileName;
    TStringList UserWords;
    std::unique_ptr<TStringList> ExclusionWords;
    // Recorded when the file is opened; a save merges whatever the file holds by then.
    std::int32_t UserFileSize = 0;
    bool Modified = false;
    // Why no save may replace UserFileName, as found when it was opened or last saved (the
    // message of the TEUserDictionaryRefused a save raises); none when nothing stood in the way.
    std::optional<std::string> UserFileRefusal;

    // How long a save waits for another program's save of the same file.
    std::chrono::milliseconds UserLockPatience = std::chrono::seconds(5);

private:
    // Why what stands at UserFileName (without reading it) must not be replaced: what no reader
    // takes (ReadRefusal: a folder, a pipe, a device, a file over the size limit), one of the
    // open dictionaries under any name.
    std::optional<std::string> StandingRefusal() const;
    // The message of a refusal of the user dictionary for `reason`.
    std::string RefusalMessage(std::string_view reason) const;
    // Notes the refusal in UserFileRefusal and raises TEUserDictionaryRefused with it.
    [[noreturn]] void Refuse(std::string_view reason);
    // What a save merges: the bytes of UserFileName, empty when it does not exist. Refuses a
    // file no save may replace.
    std::string BytesToMerge();
    // Folder part of the first open dictionary's name, empty when none is open.
    std::string FirstDictionaryFolder() const;
    // Where a user dictionary named without a folder lives: beside the first dictionary, unless
    // that folder is read-only (an installed copy's) and the file is not there; then in the
    // user's configuration folder (the Windows directory), where the first save creates it and
    // every program finds it.
    std::string BareUserFileName(const std::string& name) const;

    // Made at the first GetNearMisses; last, so that it goes before the files it reads.
    std::unique_ptr<TNearMisses> FNearMisses;
};
