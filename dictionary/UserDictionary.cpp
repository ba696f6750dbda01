// The user dictionary and the exclusion list of TDictionary. Both are plain OEM text, one word a
// line. Lines may end with CR LF, CR or LF; a byte 0x1A or 0x00 ends the data; an empty line is an
// empty entry. A line is kept whole, however long: a save writes back every line it read, so a
// cut would lose what another program wrote there.
//
// Saves differ from the original's in three ways, each so that no word is lost and nothing is
// written for nothing: a save writes only when words were added; it is refused where it would
// destroy the file (UserDictionaryGuard.h); and it reads, merges and replaces the file under a
// lock (a file beside the one the save replaces, since a lock on the file itself would not
// survive the rename), merging whatever the file holds rather than only a file whose size
// changed. Programs that do not take the lock are merged with as before.

#include "dictionary/Dictionary.h"

#include "dictionary/DictionaryErrors.h"
#include "dictionary/UserDictionaryGuard.h"
#include "platform/CharCase.h"
#include "platform/CommandLine.h"
#include "platform/FileLock.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/WindowsDirectory.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

template <typename TAdd> void ForEachLine(std::string_view data, TAdd add) {
    const std::size_t end = data.find_first_of(std::string_view("\x1A\0", 2));
    if (end != std::string_view::npos)
        data = data.substr(0, end);
    while (!data.empty()) {
        const std::size_t stop = data.find_first_of("\r\n");
        const std::string_view line = data.substr(0, stop);
        add(std::string(line));
        if (stop == std::string_view::npos)
            break;
        const std::size_t next = data.compare(stop, 2, "\r\n") == 0 ? stop + 2 : stop + 1;
        data.remove_prefix(next);
    }
}

void AddLines(std::string_view bytes, TStringList& list) {
    ForEachLine(bytes, [&](std::string line) { list.Add(std::move(line)); });
}

void AddLinesOfFile(std::string_view fileName, TStringList& list) {
    AddLines(ReadFileBytes(fileName), list);
}

// Whether this process may write the file or folder (root may write any, so its own write bits
// count too).
bool IsWritable(const std::string& fileName) {
    const std::string path = ResolveFileName(fileName);
    std::error_code error;
    const auto permissions = std::filesystem::status(path, error).permissions();
    using std::filesystem::perms;
    return (permissions & (perms::owner_write | perms::group_write | perms::others_write)) !=
               perms::none &&
           access(path.c_str(), W_OK) == 0;
}

// Why a save must not replace the existing file `fileName`, whose bytes are `bytes`: they are no
// word list, or the file is read-only.
std::optional<std::string> ReplaceRefusal(const std::string& fileName, std::string_view bytes) {
    if (std::optional<std::string> content = UserDictionaryContentRefusal(bytes))
        return content;
    if (!IsWritable(fileName))
        return "it is read-only";
    return std::nullopt;
}

// The user's configuration folder, the Windows directory, with a final separator.
std::string ConfigurationFolder() {
    return GetWindowsDirectory() + "/";
}

// The lock file of saves of `target`, the file a save replaces.
std::string LockFileName(const std::string& target) {
    const std::filesystem::path path(target);
    return (path.parent_path() / ("." + path.filename().string() + ".lock")).string();
}

// The form AddWord stores: what IsKnownWord would look up.
std::string UserEntry(std::string_view word) {
    std::string w = LowerCase(word.substr(0, std::min(word.size(), MaxWordLength)));
    if (std::string_view(w).ends_with("'s"))
        w.resize(w.size() - 2);
    return w;
}

} // namespace

bool TDictionary::OpenUserDictionary(std::string_view fileName) {
    std::string name(fileName);
    if (name == "CUSTOM.DIC") {
        const std::string shared = GetWindowsDirectory() + "\\MSAPPS\\PROOF\\" + name;
        if (FileExists(shared))
            name = shared;
    }
    if (ExtractFilePath(name).empty())
        name = BareUserFileName(name);
    UserFileName = name;
    UserFileSize = 0;
    UserFileRefusal.reset();
    if (const std::optional<std::string> standing = StandingRefusal()) {
        UserFileRefusal = RefusalMessage(*standing);
        return false;
    }
    if (!FileExists(name))
        return false;
    // Read before clearing, so a file that cannot be read leaves the words as they were.
    const std::string bytes = ReadFileBytes(name);
    UserWords.Clear();
    AddLines(bytes, UserWords);
    UserFileSize = static_cast<std::int32_t>(bytes.size());
    if (const std::optional<std::string> content = UserDictionaryContentRefusal(bytes))
        UserFileRefusal = RefusalMessage(*content);
    return true;
}

bool TDictionary::AddWord(std::string_view word) {
    const std::string entry = UserEntry(word);
    if (entry.empty() || IsKnownWord(word))
        return false;
    UserWords.Add(entry);
    Modified = true;
    return true;
}

std::string TDictionary::BareUserFileName(const std::string& name) const {
    const std::string folder = FirstDictionaryFolder();
    std::string beside = folder + name;
    if (folder.empty() || FileExists(beside))
        return beside;
    const std::string configured = ConfigurationFolder() + name;
    return FileExists(configured) || !IsWritable(folder) ? configured : beside;
}

void TDictionary::SaveUserDictionary() {
    if (!Modified)
        return;
    // Judged before the lock too, so that no lock file is made beside a file that is refused.
    BytesToMerge();
    // The first save to the configuration folder may have to make it.
    if (ExtractFilePath(UserFileName) == ConfigurationFolder()) {
        std::error_code ignored; // a folder that cannot be made fails the save, below
        std::filesystem::create_directories(ConfigurationFolder(), ignored);
    }
    const std::optional<std::string> target = FileASaveReplaces(UserFileName);
    if (!target)
        throw EFCreateError("Cannot create file " + UserFileName);
    const std::string lockFile = LockFileName(*target);
    std::optional<TFileLock> lock;
    try {
        lock.emplace(lockFile, UserLockPatience);
    } catch (const ELockTimeout& timeout) {
        Refuse(timeout.Message());
    } catch (const EFCreateError&) {
        throw EFCreateError("Cannot create file " + UserFileName);
    }
    AddLines(BytesToMerge(), UserWords);
    SaveFileAtomically(UserFileName, UserWords.Text());
    UserFileRefusal.reset();
    Modified = false;
}

std::string TDictionary::BytesToMerge() {
    if (const std::optional<std::string> standing = StandingRefusal())
        Refuse(*standing);
    if (!FileExists(UserFileName))
        return {};
    std::string bytes = ReadFileBytes(UserFileName);
    if (const std::optional<std::string> reason = ReplaceRefusal(UserFileName, bytes))
        Refuse(*reason);
    return bytes;
}

void TDictionary::Refuse(std::string_view reason) {
    UserFileRefusal = RefusalMessage(reason);
    throw TEUserDictionaryRefused(*UserFileRefusal);
}

std::optional<std::string> TDictionary::StandingRefusal() const {
    if (FileTypeOf(UserFileName) == ftMissing)
        return std::nullopt;
    // A folder, a pipe, a device, a file over the size limit: no reader takes it.
    if (std::optional<std::string> refusal = ReadRefusal(UserFileName))
        return refusal;
    for (const TLinkedListNode* node = Files.Head; node; node = node->Next) {
        const std::string& dictionary = static_cast<const TDCTFile*>(node)->FileName;
        if (IsSameFile(UserFileName, dictionary))
            return "it is the dictionary " + ResolveFileName(dictionary) + " itself";
    }
    return std::nullopt;
}

std::string TDictionary::RefusalMessage(std::string_view reason) const {
    return "Words added are not saved to the user dictionary " + ResolveFileName(UserFileName) +
           ": " + std::string(reason) + "; the file is left as it is.";
}

std::int32_t TDictionary::UserDictionarySize() const {
    return static_cast<std::int32_t>(FileSizeOf(UserFileName).value_or(0));
}

bool TDictionary::LoadExclusionList(std::string_view fileName) {
    ExclusionWords.reset();
    std::string name(fileName);
    if (!FileExists(name))
        name = FirstDictionaryFolder() + ExtractFileName(name);
    if (!FileExists(name))
        return false;
    auto words = std::make_unique<TStringList>();
    AddLinesOfFile(name, *words);
    ExclusionWords = std::move(words);
    return true;
}
