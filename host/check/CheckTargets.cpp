#include "host/check/CheckTargets.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/editor/OvcEditor.h"
#include "review/ProjectFiles.h"
#include "review/SyntaxList.h"
#include "review/UnknownWords.h"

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

// The target, with the reason why a reader refuses its file as its problem: a pipe, a device
// or a link to none that has a source's name (a repository may hold any of them) is reported,
// never read nor left out in silence.
TCheckTarget Readable(TCheckTarget target) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(target.File, error)) && !fs::exists(target.File, error))
        target.Problem = "it is a symbolic link to no file";
    else if (const std::optional<std::string> refusal = ReadRefusal(target.File))
        target.Problem = *refusal;
    return target;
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
            if (entry.is_directory(error)) {
                if (!entry.is_symlink(error) && !name.starts_with('.'))
                    Walk(entry.path());
                continue;
            }
            const bool form = IsFormFileName(name);
            if ((IsSourceFileName(name) || MatchesGlob(name, FGlobs)) && (!form || FWithForms))
                FOut.push_back(Readable({entry.path().lexically_normal().string(), form, ""}));
        }
    }

private:
    const std::vector<std::string>& FGlobs;
    bool FWithForms;
    std::vector<TCheckTarget>& FOut;
};

// While it lives, the current folder is another: the host makes the project's folder the
// current one before the walk, and names in a project file are read from there.
class TCurrentFolder {
public:
    explicit TCurrentFolder(const fs::path& folder) : FPrevious(fs::current_path()) {
        fs::current_path(folder);
    }
    ~TCurrentFolder() {
        std::error_code ignored;
        fs::current_path(FPrevious, ignored);
    }
    TCurrentFolder(const TCurrentFolder&) = delete;
    TCurrentFolder& operator=(const TCurrentFolder&) = delete;

    // `fileName` (read from the current folder) as the report gives it: from the folder the
    // check was started in when it lies there, else in full.
    std::string Shown(const std::string& fileName) const {
        const fs::path full = fs::absolute(ResolveFileName(fileName)).lexically_normal();
        const fs::path relative = full.lexically_relative(FPrevious);
        return !relative.empty() && *relative.begin() != ".." ? relative.string() : full.string();
    }

private:
    fs::path FPrevious;
};

// A file of a project, with a problem when it is missing or refused.
TCheckTarget ProjectTarget(const TCurrentFolder& folder, const std::string& fileName, bool form) {
    const std::optional<std::string> refusal = ReadRefusal(fileName);
    if (!refusal)
        return {folder.Shown(fileName), form, ""};
    if (FileTypeOf(fileName) == ftMissing)
        return {folder.Shown(fileName), form,
                "not found (the add-in would ask whether to skip it)"};
    return {folder.Shown(fileName), form, *refusal + " (the add-in would ask whether to skip it)"};
}

// The lines of a file as the review window's editor holds them, and its syntax states; raises
// the editor's file error.
struct TLoadedLines {
    std::vector<std::string> Lines;
    std::unique_ptr<TSyntaxList> Syntax;
};

TLoadedLines LoadLines(const std::string& fileName) {
    TOvcTextFileEditor editor(nullptr);
    editor.LoadFromFile(fileName);
    return {LinesOf(editor), SyntaxStatesOf(editor)};
}

} // namespace

bool IsProjectArgument(const std::vector<std::string>& paths) {
    std::error_code error;
    return paths.size() == 1 && SameText(ExtractFileExt(paths[0]), ".dpr") &&
           !fs::is_directory(paths[0], error);
}

std::optional<std::vector<TCheckTarget>> TargetsOfProject(const std::string& projectFile,
                                                          bool withForms) {
    if (!FileExists(projectFile))
        return std::nullopt;
    // The host hands the walker the project file's full name.
    const std::string project = fs::absolute(ResolveFileName(projectFile)).lexically_normal();
    const TCurrentFolder folder(fs::path(project).parent_path());
    std::vector<TCheckTarget> targets = {
        {folder.Shown(project), false, ReadRefusal(project).value_or("")}};
    std::vector<std::string> units;
    try {
        if (targets.front().Problem.empty()) {
            const TLoadedLines lines = LoadLines(project);
            units = ScanUses(lines.Lines, lines.Syntax.get(), project);
        }
    } catch (const Exception& e) {
        targets.front().Problem = e.Message();
    }
    for (const std::string& unit : units) {
        targets.push_back(ProjectTarget(folder, unit, false));
        if (!targets.back().Problem.empty())
            continue;
        try {
            for (const std::string& include : ScanIncludes(LoadLines(unit).Lines, unit))
                targets.push_back(ProjectTarget(folder, include, false));
        } catch (const Exception& e) {
            targets.back().Problem = e.Message();
        }
        const std::string form = ChangeFileExt(unit, ".DFM");
        if (withForms && FileExists(form))
            targets.push_back(ProjectTarget(folder, form, true));
    }
    return targets;
}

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
        } else if (fs::exists(path, error) || fs::is_symlink(fs::symlink_status(path, error))) {
            targets.push_back(Readable({path, IsFormFileName(path), ""}));
        } else {
            targets.push_back({path, IsFormFileName(path), "no such file or folder"});
        }
    }
    return targets;
}
