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
    TFolderWalk(const std::vector<std::string>& globs, TRulesOfFiles& rules,
                std::vector<TCheckTarget>& out)
        : FGlobs(globs), FRules(rules), FOut(out) {}

    void Walk(const fs::path& folder) {
        if (FRules.SkipsFolder(folder.string()))
            return;
        std::error_code error;
        std::vector<fs::directory_entry> entries;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error))
            entries.push_back(*it);
        if (error) {
            Add({folder.string(), false, "cannot read the folder: " + error.message()});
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
            if (IsSourceFileName(name) || MatchesGlob(name, FGlobs))
                Add(Readable({entry.path().lexically_normal().string(), IsFormFileName(name), ""}),
                    ffInFolder);
        }
    }

    // Whether a form is taken whatever its rules say: one named is.
    enum TFound : bool { ffNamed, ffInFolder };

    // Adds the target with its rules, unless they skip it, or it is a form found in a folder
    // whose rules do not check strings.
    void Add(TCheckTarget target, TFound found = ffNamed) {
        const std::optional<std::size_t> rules = FRules.Of(target.File);
        if (!rules || (target.Form && found == ffInFolder && !FRules.All()[*rules].Check.Strings))
            return;
        target.Rules = *rules;
        FOut.push_back(std::move(target));
    }

private:
    const std::vector<std::string>& FGlobs;
    TRulesOfFiles& FRules;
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

bool IsSourceFileName(std::string_view name) {
    const std::string extension = ExtractFileExt(name);
    return std::any_of(SourceExtensions.begin(), SourceExtensions.end(),
                       [&](std::string_view known) { return SameText(extension, known); });
}

bool IsProjectArgument(const std::vector<std::string>& paths) {
    std::error_code error;
    return paths.size() == 1 && SameText(ExtractFileExt(paths[0]), ".dpr") &&
           !fs::is_directory(paths[0], error);
}

std::optional<std::vector<TCheckTarget>> TargetsOfProject(const std::string& projectFile,
                                                          TRulesOfFiles& rules) {
    if (!FileExists(projectFile))
        return std::nullopt;
    // The host hands the walker the project file's full name.
    const std::string project = fs::absolute(ResolveFileName(projectFile)).lexically_normal();
    const TCurrentFolder folder(fs::path(project).parent_path());
    std::vector<TCheckTarget> targets;
    // A file with its rules, unless they skip it; found from the project's folder.
    const auto add = [&](TCheckTarget target, const std::string& fileName) {
        const std::optional<std::size_t> its =
            rules.Of(fs::absolute(ResolveFileName(fileName)).string());
        if (!its)
            return false;
        target.Rules = *its;
        targets.push_back(std::move(target));
        return true;
    };
    // Its units are walked even when the configuration skips the project file itself.
    const std::optional<std::string> refusal = ReadRefusal(project);
    const bool checked = add({folder.Shown(project), false, refusal.value_or("")}, project);
    std::vector<std::string> units;
    try {
        if (!refusal) {
            const TLoadedLines lines = LoadLines(project);
            units = ScanUses(lines.Lines, lines.Syntax.get(), project);
        }
    } catch (const Exception& e) {
        if (checked)
            targets.front().Problem = e.Message();
    }
    for (const std::string& unit : units) {
        if (!add(ProjectTarget(folder, unit, false), unit) || !targets.back().Problem.empty())
            continue;
        const bool strings = rules.All()[targets.back().Rules].Check.Strings;
        try {
            for (const std::string& include : ScanIncludes(LoadLines(unit).Lines, unit))
                add(ProjectTarget(folder, include, false), include);
        } catch (const Exception& e) {
            targets.back().Problem = e.Message();
        }
        const std::string form = ChangeFileExt(unit, ".DFM");
        if (strings && FileExists(form))
            add(ProjectTarget(folder, form, true), form);
    }
    return targets;
}

bool IsFormFileName(std::string_view fileName) {
    const std::string extension = ExtractFileExt(fileName);
    return SameText(extension, ".dfm") || SameText(extension, ".lfm");
}

std::vector<TCheckTarget> TargetsOfPaths(const std::vector<std::string>& paths,
                                         const std::vector<std::string>& globs,
                                         TRulesOfFiles& rules) {
    std::vector<TCheckTarget> targets;
    TFolderWalk walk(globs, rules, targets);
    for (const std::string& path : paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            walk.Walk(fs::path(path).lexically_normal());
        } else if (fs::exists(path, error) || fs::is_symlink(fs::symlink_status(path, error))) {
            walk.Add(Readable({path, IsFormFileName(path), ""}));
        } else {
            walk.Add({path, IsFormFileName(path), "no such file or folder"});
        }
    }
    return targets;
}
