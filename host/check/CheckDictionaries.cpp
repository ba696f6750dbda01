#include "host/check/CheckDictionaries.h"

#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryManager.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <filesystem>

namespace {

// Runs `open`, which answers what is wrong or none; the answer, or the error it raised, comes
// after the file's name.
template <typename TOpen>
std::optional<std::string> Opening(const std::string& file, const TOpen& open) {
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
    return FileTypeOf(file) == ftMissing ? std::nullopt : ReadRefusal(file);
}

} // namespace

std::optional<std::string> OpenDictionaries(const TDictionaryNames& names) {
    DictionaryManager = std::make_unique<TDictionary>();
    TDictionary& manager = *DictionaryManager;
    const std::string dictionary =
        names.Dictionary.empty()
            ? ModuleFolder(reinterpret_cast<const void*>(&OpenDictionaries)) + "ENGLISH.DCT"
            : names.Dictionary;
    std::optional<std::string> wrong = Opening(dictionary, [&]() -> std::optional<std::string> {
        if (!manager.OpenDictionary(dictionary))
            return "cannot open the dictionary: no such file";
        return std::nullopt;
    });
    // CUSTOM.DIC is looked for where the add-in looks for it, and need not exist.
    const std::string& user = names.UserDictionary;
    if (!wrong && !user.empty())
        wrong = Opening(user, [&]() -> std::optional<std::string> {
            if (!names.UserDictionaryMayBeNew && !FileExists(user))
                return "no such user dictionary";
            if (std::optional<std::string> refusal = Unreadable(user))
                return refusal;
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
