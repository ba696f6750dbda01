/*
 * Splits file names into folder, name and extension, and turns names written in the DOS manner
 * into paths for this system. The splitting looks only at the text. ResolveFileName looks at the
 * disk as well, part by part, and ignores case only where the exact spelling is missing. Names
 * passed to NameAsWritten go into a table shared by the whole process and guarded by a mutex;
 * ResolveFileName returns those untouched, so a name must be registered before it is resolved.
 */
#include "platform/FileNames.h"

#include "platform/CharCase.h"

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <vector>

namespace {

bool IsFolderEnd(char c) {
    return c == '\\' || c == '/' || c == ':';
}

// "C:readme.txt" gives 2, since a colon ends a folder too; a name that ends in a separator gives
// its whole length, so its name part is empty.
std::size_t NameStart(std::string_view fileName) {
    std::size_t i = fileName.size();
    while (i > 0 && !IsFolderEnd(fileName[i - 1]))
        --i;
    return i;
}

// Position of the extension's dot, or npos when the name part has none.
std::size_t ExtensionStart(std::string_view fileName) {
    // The last dot may belong to a folder: in "a.b/c" it stands at 1, before the name's start at
    // 4, so there is no extension.
    std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot < NameStart(fileName))
        return std::string_view::npos;
    return dot;
}

bool Exists(const std::string& path) {
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// The entry of `folder` whose name equals `part` ignoring ASCII case; empty when there is none.
std::string FindCaseInsensitive(const std::string& folder, const std::string& part) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return {};
    std::string match;
    while (dirent* entry = readdir(dir)) {
        // With several such entries the first one the system lists wins, and that order is not
        // fixed.
        if (SameText(entry->d_name, part)) {
            match = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return match;
}

std::vector<std::string> SplitParts(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '/') {
            if (!current.empty())
                parts.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

// The names taken as written; a program adds its few at start-up.
class TNamesAsWritten {
public:
    void Add(std::string name) {
        const std::lock_guard lock(FMutex);
        FNames.insert(std::move(name));
    }
    bool Contains(std::string_view name) const {
        const std::lock_guard lock(FMutex);
        return FNames.find(name) != FNames.end();
    }

private:
    mutable std::mutex FMutex;
    std::set<std::string, std::less<>> FNames;
};

TNamesAsWritten& NamesAsWritten() {
    static TNamesAsWritten names;
    return names;
}

} // namespace

std::string ExtractFilePath(std::string_view fileName) {
    return std::string(fileName.substr(0, NameStart(fileName)));
}

std::string ExtractFileName(std::string_view fileName) {
    return std::string(fileName.substr(NameStart(fileName)));
}

std::string ExtractFileExt(std::string_view fileName) {
    std::size_t dot = ExtensionStart(fileName);
    return dot == std::string_view::npos ? std::string() : std::string(fileName.substr(dot));
}

std::string ChangeFileExt(std::string_view fileName, std::string_view extension) {
    std::size_t dot = ExtensionStart(fileName);
    std::string result(fileName.substr(0, dot == std::string_view::npos ? fileName.size() : dot));
    result += extension;
    return result;
}

std::string NameAsWritten(std::string_view fileName) {
    std::string name(fileName);
    if (name.empty())
        return name;
    NamesAsWritten().Add(name);
    std::error_code error;
    // The absolute form is added too, so the name is still known once a program has made it
    // absolute.
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    if (!error)
        NamesAsWritten().Add(absolute.string());
    return name;
}

std::string ResolveFileName(std::string_view fileName) {
    if (NamesAsWritten().Contains(fileName))
        return std::string(fileName);
    std::string path(fileName);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // The drive is dropped, not mapped: the same path on C: and on D: resolves alike.
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        path.erase(0, 2);
    if (path.empty())
        return path;

    bool absolute = path.front() == '/';
    bool trailingSlash = path.back() == '/';
    std::string resolved = absolute ? "/" : "";
    bool matching = true; // once a part is missing, nothing below it can exist
    for (const std::string& part : SplitParts(path)) {
        std::string candidate = resolved + part;
        // For "C:\DOCS\New.txt" with only an empty /docs on disk, DOCS is replaced by docs;
        // New.txt finds no match and stays as given. The result, "/docs/New.txt", can name a file
        // yet to be created.
        if (matching && part != "." && part != ".." && !Exists(candidate)) {
            std::string match = FindCaseInsensitive(resolved, part);
            if (match.empty())
                matching = false;
            else
                candidate = resolved + match;
        }
        resolved = candidate + "/";
    }
    if (!trailingSlash && resolved.size() > 1)
        resolved.pop_back();
    return resolved;
}
