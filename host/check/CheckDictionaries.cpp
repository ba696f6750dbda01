/*
 * Sets up the process's DictionaryManager from the names a command line gives, and turns language
 * names into the index lists used for that. OpenDictionaries makes a new manager, then opens the
 * main dictionaries, the user dictionary and the exclusion list in that order, and the first
 * problem skips the steps after it. OpenMainDictionaries also works alone on an existing manager.
 * Problems travel as optional texts, where none means success.
 */
#include "host/check/CheckDictionaries.h"

#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryManager.h"
#include "dictionary/Languages.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <algorithm>
#include <filesystem>

namespace {

// Runs `open`, which answers what is wrong or none; the answer, or the error it raised, comes
// after the file's name.
template <typename TOpen>
std::optional<std::string> Opening(const std::string& file, const TOpen& open) {
    // Only the platform's Exception becomes an answer here; an error of another type passes on to
    // the caller.
    try {
        if (const std::optional<std::string> wrong = open())
            return file + ": " + *wrong;
    } catch (const Exception& e) {
        return file + ": " + e.Message();
    }
    return std::nullopt;
}

// Why a named file that is there cannot be read (a pipe, a device, a folder, a file over the size
// limit); none for one that can, and for one that is not there.
std::optional<std::string> Unreadable(const std::string& file) {
    // A missing file gets none so that the caller can decide: for an exclusion list it is an error
    // with its own message, for a user dictionary that may be new it is fine.
    return FileTypeOf(file) == ftMissing ? std::nullopt : ReadRefusal(file);
}

} // namespace

std::optional<std::string> ChooseLanguage(std::string_view named, TLanguageChoice& choice) {
    const std::optional<std::size_t> language = FindLanguage(named);
    if (!language)
        return "\"" + std::string(named) + "\" is no language we have a dictionary for; they are " +
               KnownLanguages();
    if (std::find(choice.begin(), choice.end(), *language) == choice.end())
        choice.push_back(*language);
    return std::nullopt;
}

std::optional<std::string> ChooseLanguages(std::string_view list, TLanguageChoice& choice) {
    // For "en,de" the names are cut at 0 to 2 and 3 to 5, then start becomes 6 and the loop ends.
    // Because of the <=, an empty list or a comma at the end still hands on an empty name.
    // Languages chosen before a wrong one stay in `choice`.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (std::optional<std::string> wrong =
                ChooseLanguage(list.substr(start, end - start), choice))
            return wrong;
        start = end + 1;
    }
    return std::nullopt;
}

void JoinLanguages(TLanguageChoice& into, const TLanguageChoice& more) {
    // Joining {2, 5} to {0, 2} gives {0, 2, 5}: the order of `into` is kept, and with it the main
    // language, which is the first.
    for (const std::size_t language : more.empty() ? TLanguageChoice{0} : more)
        if (std::find(into.begin(), into.end(), language) == into.end())
            into.push_back(language);
}

std::optional<std::string> OpenMainDictionaries(TDictionary& manager,
                                                const TDictionaryNames& names) {
    // Closed before anything is opened, so after a failure the earlier dictionaries are gone and
    // only those opened before the failing one are there.
    manager.Close();
    std::vector<std::string> files;
    // A named dictionary sets the languages aside altogether.
    if (!names.Dictionary.empty())
        files.push_back(names.Dictionary);
    else
        for (const std::size_t language :
             names.Languages.empty() ? TLanguageChoice{0} : names.Languages)
            files.push_back(LibraryFolder() + DictionaryFileName(Languages.at(language)));
    for (const std::string& file : files)
        if (std::optional<std::string> wrong = Opening(file, [&]() -> std::optional<std::string> {
                if (!manager.OpenDictionary(file))
                    return "cannot open the dictionary: no such file";
                return std::nullopt;
            }))
            return wrong;
    return std::nullopt;
}

std::optional<std::string> OpenDictionaries(const TDictionaryNames& names) {
    // The manager stays in place when a later step fails, so a caller that gives up has to reset
    // it, as RunCheckCommand does.
    DictionaryManager = std::make_unique<TDictionary>();
    TDictionary& manager = *DictionaryManager;
    std::optional<std::string> wrong = OpenMainDictionaries(manager, names);
    // CUSTOM.DIC is looked for where the add-in looks for it, and need not exist.
    const std::string& user = names.UserDictionary;
    if (!wrong && !user.empty())
        wrong = Opening(user, [&]() -> std::optional<std::string> {
            // Asked before Unreadable, which has nothing to say about a missing file.
            if (!names.UserDictionaryMayBeNew && !FileExists(user))
                return "no such user dictionary";
            if (std::optional<std::string> refusal = Unreadable(user))
                return refusal;
            // The absolute name ties the file to the current folder, whereas the bare CUSTOM.DIC
            // below is left for the library to find.
            manager.OpenUserDictionary(std::filesystem::absolute(user).string());
            return std::nullopt;
        });
    if (!wrong && user.empty())
        wrong = Opening("CUSTOM.DIC", [&]() -> std::optional<std::string> {
            manager.OpenUserDictionary("CUSTOM.DIC");
            return std::nullopt;
        });
    const std::string& excluded = names.ExclusionList;
    if (!wrong && !excluded.empty())
        wrong = Opening(excluded, [&]() -> std::optional<std::string> {
            if (std::optional<std::string> refusal = Unreadable(excluded))
                return refusal;
            if (!manager.LoadExclusionList(excluded))
                return "no such exclusion list";
            return std::nullopt;
        });
    return wrong;
}
