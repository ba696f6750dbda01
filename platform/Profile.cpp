/*
 * Reads and writes single values in INI files by loading the whole file as a list of lines for
 * each call. A read finds the section's header, then the key below it, and strips blanks and
 * quotes from the value. A write changes or inserts lines in that list, joins them and saves the
 * file atomically. No state is kept between calls, so each one sees the file as it is on disk.
 * File errors do not leave the read and write functions as exceptions: reads give the default and
 * writes give false.
 */
#include "platform/Profile.h"

#include "platform/CharCase.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/WindowsDirectory.h"

#include <sys/stat.h>

#include <optional>
#include <vector>

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A profile file as lines, so a write can change one line and keep all the others as they were.
struct ProfileText {
    std::vector<std::string> Lines;
    // These defaults also describe a file that does not exist yet: a new one gets CR LF and a
    // final line end.
    std::string LineEnd = "\r\n";
    bool EndsWithLineEnd = true;

    static ProfileText Parse(std::string_view bytes) {
        ProfileText text;
        // LF is chosen only when the file has no CR LF at all; a file that mixes the two is joined
        // with CR LF throughout.
        if (bytes.find("\r\n") == std::string_view::npos &&
            bytes.find('\n') != std::string_view::npos)
            text.LineEnd = "\n";
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find_first_of("\r\n", start);
            if (end == std::string_view::npos) {
                text.Lines.emplace_back(bytes.substr(start));
                // Remembers that the last line had no end, so Join does not add one. "a\r\nb"
                // gives the lines "a" and "b" with this flag false.
                text.EndsWithLineEnd = false;
                break;
            }
            text.Lines.emplace_back(bytes.substr(start, end - start));
            // CR LF counts as one line end, a lone CR or LF as one too. compare stops at the end
            // of the bytes, so a final CR is handled as well.
            start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
        return text;
    }

    std::string Join() const {
        std::string bytes;
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            bytes += Lines[i];
            if (i + 1 < Lines.size() || EndsWithLineEnd)
                bytes += LineEnd;
        }
        return bytes;
    }

    // The name ends at the first ']' and whatever follows is ignored: "[ Main ] x" gives "Main".
    // "[]" is a header with an empty name.
    static std::optional<std::string_view> SectionName(std::string_view line) {
        line = Trim(line);
        if (line.size() < 2 || line.front() != '[')
            return std::nullopt;
        std::size_t close = line.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        return Trim(line.substr(1, close - 1));
    }

    // The key of a "key=value" line, none for comments and other lines.
    static std::optional<std::string_view> KeyName(std::string_view line) {
        std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == ';')
            return std::nullopt;
        // Only the first '=' separates key from value, so "a=b=c" has the key "a" and the value
        // "b=c".
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        return Trim(line.substr(0, equals));
    }

    // Index of the section's header line, or none.
    std::optional<std::size_t> FindSection(std::string_view section) const {
        // The first matching header wins; a later section of the same name is not searched for
        // reads or writes.
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            auto name = SectionName(Lines[i]);
            if (name && SameText(*name, section))
                return i;
        }
        return std::nullopt;
    }

    // One past the last line of the section that starts at `header`.
    std::size_t SectionEnd(std::size_t header) const {
        std::size_t i = header + 1;
        while (i < Lines.size() && !SectionName(Lines[i]))
            ++i;
        return i;
    }

    std::optional<std::size_t> FindKey(std::size_t header, std::string_view key) const {
        for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
            auto name = KeyName(Lines[i]);
            if (name && SameText(*name, key))
                return i;
        }
        return std::nullopt;
    }

    std::optional<std::string> Value(std::string_view section, std::string_view key) const {
        auto header = FindSection(section);
        if (!header)
            return std::nullopt;
        auto line = FindKey(*header, key);
        if (!line)
            return std::nullopt;
        std::string_view text = Lines[*line];
        std::string_view value = Trim(text.substr(text.find('=') + 1));
        // Removes one pair of matching quotes, which lets a value keep blanks at its ends. The
        // size check leaves a lone quote character as it is.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return std::string(value);
    }

    // Replaces the key's line, adds the key to an existing section, or appends a new section, in
    // that order of preference. The value is written as given, without quotes.
    void Set(std::string_view section, std::string_view key, std::string_view value) {
        std::string entry = std::string(key) + "=" + std::string(value);
        auto header = FindSection(section);
        if (!header) {
            // Puts a blank line before the new section unless the file is empty or already ends
            // with one.
            if (!Lines.empty() && !Trim(Lines.back()).empty())
                Lines.emplace_back();
            Lines.push_back("[" + std::string(section) + "]");
            Lines.push_back(entry);
            EndsWithLineEnd = true;
            return;
        }
        if (auto line = FindKey(*header, key)) {
            std::string_view old = Lines[*line];
            // Keeps the text before '=' as the file has it, so the key's spelling and spacing
            // survive: setting "key" to 2 turns "Key =1" into "Key =2".
            Lines[*line] = std::string(old.substr(0, old.find('='))) + "=" + std::string(value);
            return;
        }
        // New keys go after the section's last non-blank line, before the blank lines that
        // separate it from the next section.
        std::size_t insertAt = SectionEnd(*header);
        // With "[A]", "a=1", a blank line and "[B]" at 0 to 3, insertAt starts at 3 and drops to
        // 2, ahead of the blank line. It stops right after the header at the latest.
        while (insertAt > *header + 1 && Trim(Lines[insertAt - 1]).empty())
            --insertAt;
        Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
        // True when the entry became the last line; the file then ends with a line end even if it
        // had none before.
        if (insertAt == Lines.size() - 1)
            EndsWithLineEnd = true;
    }
};

// Gives none both for a missing file and for one that cannot be read. Reads treat the two alike;
// the writer must tell them apart with FileExists.
std::optional<ProfileText> Load(const std::string& path) {
    if (!FileExists(path))
        return std::nullopt;
    try {
        return ProfileText::Parse(ReadFileBytes(path));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

void MakeFolders(const std::string& folder) {
    // Makes each parent in turn, since mkdir creates one level only: "/a/b/" makes "/a", then
    // "/a/b". The search starts at 1 to skip the root slash. Results are ignored because a folder
    // that exists fails as well, and a real failure shows up in the save that follows.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        mkdir(folder.substr(0, slash).c_str(), 0777);
    mkdir(folder.c_str(), 0777);
}

} // namespace

std::string ProfileFilePath(std::string_view fileName) {
    if (ExtractFilePath(fileName).empty())
        return ResolveFileName(GetWindowsDirectory() + "/" + std::string(fileName));
    return ResolveFileName(fileName);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName) {
    auto text = Load(ProfileFilePath(fileName));
    if (!text)
        return std::string(defaultValue);
    // A key that is present with an empty value gives "", not the default.
    return text->Value(section, key).value_or(std::string(defaultValue));
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName) {
    auto text = Load(ProfileFilePath(fileName));
    if (!text)
        return defaultValue;
    auto value = text->Value(section, key);
    if (!value)
        return defaultValue;
    // Like the Windows call, read the number at the start and ignore what follows it.
    std::string_view number = Trim(*value);
    // `end` first skips the signs, then a '$' if there is one, then the digits. "12abc" is cut to
    // "12" and "-$1Fz" to "-$1F". "abc" leaves nothing, which gives the default, and a value that
    // is a number to its end is passed whole.
    std::size_t end = number.find_first_not_of("+-");
    end = end == std::string_view::npos ? number.size() : end;
    bool hex = end < number.size() && number[end] == '$';
    end = number.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789", end + hex);
    return StrToIntDef(number.substr(0, end), defaultValue);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view fileName) {
    std::string path = ProfileFilePath(fileName);
    auto loaded = Load(path);
    if (!loaded && FileExists(path))
        return false; // unreadable: writing would throw its other lines away
    ProfileText text = loaded.value_or(ProfileText{});
    text.Set(section, key, value);
    try {
        // Folders are made only for a new file. A path without a folder part means the current
        // folder.
        if (!FileExists(path))
            MakeFolders(ExtractFilePath(path).empty() ? "." : ExtractFilePath(path));
        SaveFileAtomically(path, text.Join());
        return true;
    } catch (const Exception&) {
        // The reason is dropped here; callers learn only that the save failed.
        return false;
    }
}
