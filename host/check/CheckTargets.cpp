#include "host/check/CheckTargets.h"

#include "platform/CharCase.h"
#include "platform/FileNames.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include <fnmatch.h>

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 8> SourceExtensions = {".pas", ".pp",  ".dpr", ".dpk",
                                                              ".lpr", ".inc", ".dfm", ".lfm"};

bool IsSourceFileName(std::string_view name) {
    const std::string extension = ExtractFileExt(name);
    return std::any_of(SourceExtensions.begin(), SourceExtensions.end(),
                       [&](std::string_view known) { return SameText(extension, known); });
}

bool MatchesGlob(const std::string& name, const std::vector<std::string>& globs) {
    return std::any_of(globs.begin(), globs.end(), [&](const std::string& glob) {
        return fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
    });
}

class TFolderWalk {
public:
    TFolderWalk(const std::vector<std::string>& globs, bool withForms,
                std::vector<TCheckTarget>& out)
        : FGlobs(globs), FWithForms(withForms), FOut(out) {}

    void Walk(const fs::path& folder) {
        std::error_code error;
        std::vector<fs::directory_entry> entries;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error))
            entries.push_back(*it);
        if (error) {
            FOut.push_back({folder.string(), false, "cannot read the folder: " + error.message()});
            return;
        }
        std::sort(entries.begin(), entries.end());
        for (const fs::directory_entry& entry : entries) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory(error) && !entry.is_symlink(error)) {
                if (!name.starts_with('.'))
                    Walk(entry.path());
                continue;
            }
            if (!entry.is_regular_file(error))
                continue;
            const bool form = IsFormFileName(name);
            if ((IsSourceFileName(name) || MatchesGlob(name, FGlobs)) && (!form || FWithForms))
                FOut.push_back({entry.path().lexically_normal().string(), form, ""});
        }
    }

private:
    const std::vector<std::string>& FGlobs;
    bool FWithForms;
    std::vector<TCheckTarget>& FOut;
};

} // namespace

bool IsFormFileName(std::string_view fileName) {
    const std::string extension = ExtractFileExt(fileName);
    return SameText(extension, ".dfm") || SameText(extension, ".lfm");
}

std::vector<TCheckTarget> TargetsOfPaths(const std::vector<std::string>& paths,
                                         const std::vector<std::string>& globs, bool withForms) {
    std::vector<TCheckTarget> targets;
    TFolderWalk walk(globs, withForms, targets);
    for (const std::string& path : paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            walk.Walk(fs::path(path).lexically_normal());
        } else if (fs::exists(path, error)) {
            targets.push_back({path, IsFormFileName(path), ""});
        } else {
            targets.push_back({path, IsFormFileName(path), "no such file or folder"});
        }
    }
    return targets;
}
