// The user dictionary and the exclusion list of TDictionary. Both are plain OEM text, one word a
// line. Lines may end with CR LF, CR or LF; a byte 0x1A or 0x00 ends the data; an empty line is an
// empty entry. A line is kept whole, however long: a save writes back every line it read, so a
// cut would lose what another program wrote there.

#include "dictionary/Dictionary.h"

#include "platform/CharCase.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/WindowsDirectory.h"

#include <algorithm>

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
        name = FirstDictionaryFolder() + name;
    UserFileName = name;
    if (!FileExists(name)) {
        UserFileSize = 0;
        return false;
    }
    // The size is recorded only once the file is read: after a failed read, a save must merge the
    // file rather than take it as unchanged and replace it. Read before clearing, so a file that
    // cannot be read leaves the words as they were.
    UserFileSize = 0;
    const std::string bytes = ReadFileBytes(name);
    UserWords.Clear();
    AddLines(bytes, UserWords);
    UserFileSize = static_cast<std::int32_t>(bytes.size());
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

void TDictionary::SaveUserDictionary() {
    if (UserDictionarySize() != UserFileSize && FileExists(UserFileName))
        AddLinesOfFile(UserFileName, UserWords);
    SaveFileAtomically(UserFileName, UserWords.Text());
    Modified = false;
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
