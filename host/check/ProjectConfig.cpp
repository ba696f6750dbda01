/*
 * Finds, parses and merges the configuration in force for a folder, and tells from the result
 * which paths are to be skipped. ForFile reduces a path to its folder; ForFolder settles the
 * parent folder first, then lays the folder's own file, when there is one, over a copy of the
 * parent's result through ParseConfigFile and TConfigReader. That order lets a nearer file replace
 * single settings and append to the lists. Results are cached by folder as pointers to const; an
 * error is thrown before the folder is cached, so the next call reads it again.
 */
#include "host/check/ProjectConfig.h"

#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "review/SourceText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>
#include <span>
#include <system_error>

#include <fnmatch.h>

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Empty parts are dropped, so "/a//b/" gives "a" and "b"; a caller to whom a leading or trailing
// slash matters has to look at the text itself.
std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Each call sees a single component, so "*" has no slash to cross. A leading dot is nothing
// special here: "*" matches ".git" too.
bool NameMatches(const std::string& pattern, const std::string& name) {
    return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

// Whether the pattern's components match the path's, all of them, "**" standing for any number.
bool AllMatch(std::span<const std::string> pattern, std::span<const std::string> path) {
    if (pattern.empty())
        return path.empty();
    if (pattern.front() == "**")
        return AllMatch(pattern.subspan(1), path) ||
               (!path.empty() && AllMatch(pattern, path.subspan(1)));
    return !path.empty() && NameMatches(pattern.front(), path.front()) &&
           AllMatch(pattern.subspan(1), path.subspan(1));
}

// "file:line:column: what", from what the parser says and where it stopped.
std::string ParseErrorText(const std::string& file, std::string_view text,
                           const json::parse_error& e) {
    // The parser counts bytes from 1 and may stop one past the end, so the offset is shifted to
    // start at 0 and capped at the size of the text.
    const std::size_t stop = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    const std::string_view before = text.substr(0, stop);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = stop - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    std::string what = e.what();
    // The library puts a position of its own before this phrase; it is cut off, as the message
    // already starts with one. Without the phrase the text stays whole.
    if (const std::size_t at = what.find(": syntax error"); at != std::string::npos)
        what = what.substr(at + 2);
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
}

// Applies one parsed file to a configuration that already holds what was inherited. It changes
// that configuration as it goes, so after an error the half-filled object has to be thrown away.
class TConfigReader {
public:
    TConfigReader(const fs::path& file, std::string name, TProjectConfig& config,
                  const std::function<void(const std::string&)>& warn,
                  std::vector<fs::path>& wordsFiles)
        : FFile(file), FName(std::move(name)), FConfig(config), FWarn(warn),
          FWordsFiles(wordsFiles) {}

    void Read(const json& root) {
        if (!root.is_object())
            Fail("the configuration is a JSON object, not " + std::string(root.type_name()));
        for (const auto& [key, value] : root.items())
            ReadKey(key, value);
        // The inherited names are in the list already, so appending keeps the farthest file first.
        FConfig.Files.push_back(FName);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw EConfigError(FName + ": " + what);
    }

    // Returns the choice whose name equals the value, letter case included. A value that is no
    // string falls through to the same error, such as: "failOn" is "misspelling" or "unknown", not
    // 3.
    template <typename T, std::size_t Count>
    T OneOf(const std::string& key, const json& value,
            const std::array<std::pair<std::string_view, T>, Count>& choices) const {
        if (value.is_string())
            for (const auto& [name, choice] : choices)
                if (value.get<std::string>() == name)
                    return choice;
        std::string names;
        for (std::size_t i = 0; i < Count; ++i)
            names += std::string(i == 0           ? ""
                                 : i + 1 == Count ? " or "
                                                  : ", ") +
                     "\"" + std::string(choices[i].first) + "\"";
        Fail("\"" + key + "\" is " + names + ", not " + value.dump());
    }

    std::vector<std::string> Strings(const std::string& key, const json& value) const {
        // Every element is checked before the conversion, so the error can show the whole value.
        // An empty list passes and adds nothing.
        if (!value.is_array() ||
            !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); }))
            Fail("\"" + key + "\" is a list of strings, not " + value.dump());
        return value.get<std::vector<std::string>>();
    }

    void ReadKey(const std::string& key, const json& value) {
        if (key == "$schema")
            return;
        if (key == "rules") {
            FConfig.Rules = OneOf<TRuleSet, 2>(
                key, value, {{{"code", TRuleSet::CodeAware}, {"addin", TRuleSet::AsAddin}}});
        } else if (key == "check") {
            // Both flags are replaced together: "comments" in a nested file also turns off the
            // strings its parent asked for.
            FConfig.Check = OneOf<TCheckSettings, 3>(key, value,
                                                     {{{"strings", {true, false}},
                                                       {"comments", {false, true}},
                                                       {"both", {true, true}}}});
        } else if (key == "failOn") {
            FConfig.FailOn = OneOf<TFailOn, 2>(
                key, value,
                {{{"misspelling", TFailOn::Misspelling}, {"unknown", TFailOn::Unknown}}});
        } else if (key == "british") {
            if (!value.is_boolean())
                Fail("\"british\" is true or false, not " + value.dump());
            FConfig.British = value.get<bool>();
        } else if (key == "words") {
            for (std::string& word : Strings(key, value))
                FConfig.Words.push_back(std::move(word));
        } else if (key == "wordsFile") {
            if (!value.is_string())
                Fail("\"wordsFile\" is a file name, not " + value.dump());
            ReadWordsFile(value.get<std::string>());
        } else if (key == "skip") {
            // The folder is stored with each pattern because the merged list mixes patterns from
            // several files, each relative to its own place.
            for (std::string& pattern : Strings(key, value))
                FConfig.Skip.push_back({FFile.parent_path(), std::move(pattern)});
        } else if (key == "ignorePatterns") {
            for (std::string& pattern : Strings(key, value)) {
                // As the scan compiles it, so that a wrong one is told here, with its file.
                try {
                    // The expression is built only to see whether the constructor throws; the
                    // configuration keeps the pattern as text.
                    std::regex(pattern, std::regex::ECMAScript);
                } catch (const std::regex_error& e) {
                    Fail("ignore pattern \"" + pattern +
                         "\" is no regular expression: " + e.what());
                }
                FConfig.IgnorePatterns.push_back(std::move(pattern));
            }
        } else {
            FWarn(FName + ": unknown key \"" + key + "\", passed over");
        }
    }

    // One word a line; blank lines and lines that start with '#' are passed over.
    void ReadWordsFile(const std::string& name) {
        // A relative name starts from the configuration's folder, not the current one:
        // "../words.txt" in /p/a means /p/words.txt. An absolute name replaces the folder
        // altogether.
        const std::string file = (FFile.parent_path() / name).lexically_normal().string();
        // Added before anything below can throw, so the file is listed even when it is missing or
        // refused.
        FWordsFiles.emplace_back(file);
        if (const std::optional<std::string> refusal = ReadRefusal(file))
            Fail("the words file " + name + ": " + *refusal);
        std::string text;
        try {
            // Goes through the source decoder and back to UTF-8, the encoding in which the words
            // given directly in the configuration are held.
            text = AnsiToUtf8(DecodeSourceText(ReadFileBytes(file)).Ansi);
        } catch (const std::exception& e) {
            Fail("the words file " + name + ": " + FailureMessage(e));
        }
        for (std::size_t start = 0; start < text.size();) {
            // A last line without a line break ends at the end of the text and still counts.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = std::string_view(text).substr(start, end - start);
            start = end + 1;
            // This also removes the CR of a CR LF ending. The cast is needed because isspace is
            // undefined for negative values, which bytes of UTF-8 letters can be as plain char.
            while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
                line.remove_suffix(1);
            // Trimmed before the test for '#', so an indented comment line is passed over too.
            while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
                line.remove_prefix(1);
            if (!line.empty() && !line.starts_with('#'))
                FConfig.Words.emplace_back(line);
        }
    }

    // This and the other references must outlive the reader; ParseConfigFile uses it as a
    // temporary within one statement.
    const fs::path& FFile;
    std::string FName;
    TProjectConfig& FConfig;
    const std::function<void(const std::string&)>& FWarn;
    std::vector<fs::path>& FWordsFiles;
};

// Does not follow a symbolic link, so a link whose target is gone counts as there and goes on to
// be read instead of being passed over. An error while looking does not throw.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

} // namespace

bool TSkipPattern::Skips(const fs::path& path, TPathKind kind) const {
    const fs::path relative = path.lexically_relative(Folder);
    // An empty result means the two paths have no relation, and a leading ".." that the path lies
    // outside the pattern's folder; the pattern has no say over either.
    if (relative.empty() || *relative.begin() == "..")
        return false;
    const std::vector<std::string> names = Components(relative.generic_string());
    const bool foldersOnly = Pattern.ends_with('/');
    // The trailing slash goes before the search for an inner one, so "build/" still matches by
    // name at any depth.
    const std::string_view trimmed =
        std::string_view(Pattern).substr(0, Pattern.size() - (foldersOnly ? 1 : 0));
    const std::vector<std::string> pattern = Components(trimmed);
    if (pattern.empty() || names.empty())
        return false;
    // The folders on the path, and a file at its end unless only folders are meant.
    const std::size_t candidates = names.size() - (foldersOnly && kind == TPathKind::File ? 1 : 0);
    // Looked for in the text, since Components drops a leading slash: "/build" is tied to the
    // folder although it has one component.
    const bool anchored = trimmed.find('/') != std::string_view::npos;
    // Tries each leading part of the path, so a match on a folder covers what lies in it:
    // "/src/gen" matches the first two names of src/gen/a.pas.
    for (std::size_t count = 1; count <= candidates; ++count) {
        const std::span<const std::string> leading(names.data(), count);
        if (anchored ? AllMatch(pattern, leading) : NameMatches(pattern.front(), leading.back()))
            return true;
    }
    return false;
}

// One match is enough, and files only add patterns, so a nested file cannot take back what its
// parent skips.
bool TProjectConfig::Skips(const fs::path& path, TPathKind kind) const {
    return std::any_of(Skip.begin(), Skip.end(),
                       [&](const TSkipPattern& pattern) { return pattern.Skips(path, kind); });
}

// Carries over only the spelling choice, words and ignore patterns; the other settings have to be
// taken from the configuration itself.
TCodeRules CodeRulesOf(const TProjectConfig& config) {
    TCodeRules rules;
    rules.British = config.British;
    for (const std::string& word : config.Words)
        rules.ExtraWords.push_back(Utf8ToSourceAnsi(word));
    for (const std::string& pattern : config.IgnorePatterns)
        rules.IgnorePatterns.push_back(Utf8ToSourceAnsi(pattern));
    return rules;
}

TProjectConfig ParseConfigFile(std::string_view text, const fs::path& file, const std::string& name,
                               const TProjectConfig& base,
                               const std::function<void(const std::string&)>& warn,
                               std::vector<fs::path>& wordsFiles) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        throw EConfigError(ParseErrorText(name, text, e));
    }
    // Works on a copy, because the base may be a parent's cached configuration that other folders
    // share.
    TProjectConfig config = base;
    TConfigReader(file, name, config, warn, wordsFiles).Read(root);
    return config;
}

TProjectConfigs::TProjectConfigs(TWarn warn, TConfigNames names) : FWarn(std::move(warn)) {
    if (names == TConfigNames::FromCurrentFolder)
        FBase = fs::current_path().lexically_normal();
}

std::shared_ptr<const TProjectConfig> TProjectConfigs::ForFile(const std::string& file) {
    // Normalizing makes different spellings of a path share one cache entry. A relative name is
    // resolved against the current folder at the time of the call, while FBase stays as it was at
    // construction.
    return ForFolder(fs::absolute(file).lexically_normal().parent_path());
}

std::shared_ptr<const TProjectConfig> TProjectConfigs::ForFolder(const fs::path& folder) {
    if (const auto known = FByFolder.find(folder); known != FByFolder.end())
        return known->second;
    std::shared_ptr<const TProjectConfig> config;
    // The root is its own parent, which ends the recursion. The topmost folder's own file is still
    // read below; only its parents are left out.
    const bool top = Exists(folder / ".git") || folder == folder.parent_path();
    if (!top)
        config = ForFolder(folder.parent_path());
    const fs::path file = folder / ConfigFileName;
    // Parents come before their children in this list. A folder that raised an error is added
    // again when asked about again, so entries can repeat.
    FLookedAt.push_back(file);
    if (Exists(file)) {
        const fs::path relative = FBase ? file.lexically_relative(*FBase) : fs::path();
        const std::string name =
            !relative.empty() && *relative.begin() != ".." ? relative.string() : file.string();
        if (const std::optional<std::string> refusal = ReadRefusal(file.string()))
            throw EConfigError(name + ": " + *refusal);
        std::string text;
        try {
            text = ReadFileBytes(file.string());
        } catch (const std::exception& e) {
            throw EConfigError(name + ": " + FailureMessage(e));
        }
        config = std::make_shared<const TProjectConfig>(ParseConfigFile(
            text, file, name, config ? *config : TProjectConfig(), FWarn, FLookedAt));
    } else if (!config) {
        // Reached only at the top without a file. Further down, a folder without one shares its
        // parent's object, not a copy.
        config = std::make_shared<const TProjectConfig>();
    }
    FByFolder.emplace(folder, config);
    return config;
}
