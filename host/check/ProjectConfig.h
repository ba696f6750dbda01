#pragma once
// A project's say in the checks without a window: `.tyrsel.json` files, found from a file's
// folder up to the first folder that holds `.git` (a repository's root, or a work tree's), or up
// to the root of the file system. A file in a nested folder says more than its parent's: each
// setting it gives replaces the parent's, and its words, ignore patterns and paths to skip are
// added to the parent's. Read by `tyrsel check` (whose command line has the last word) and by
// `tyrsel lsp`. docs/check.md documents the keys, docs/schemas/tyrsel-config.schema.json is
// their schema.
//
// An unknown key is told through the warning callback and passed over, so that a file written
// for a later version still serves; a value of the wrong kind, a words file that cannot be read,
// an ignore pattern that is no regular expression or a file that is no JSON is an error, since
// a check that passed over them would report what the project said it should not.

#include "host/check/FileCheck.h"
#include "review/code/CodeScan.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view ConfigFileName = ".tyrsel.json";

// Which findings fail a check by the code-aware rules: likely misspellings (and words too long,
// lines cut), or every finding, unknown words too.
enum class TFailOn : std::uint8_t { Misspelling, Unknown };

// Raised for a configuration file that cannot be used; the message starts with its name.
class EConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TPathKind : bool { File, Folder };

// A path to skip, as a configuration file gives it, with the folder it is relative to: a
// pattern with a "/" inside (or at its start) is matched against the path from that folder, one
// without against the name of each file and folder below it; "*" and "?" match within a name,
// "**" any number of folders, letters in any case, and a trailing "/" matches folders only.
// Whatever lies in a folder that matches is skipped too.
struct TSkipPattern {
    std::filesystem::path Folder;
    std::string Pattern;

    // `path`, a file's or a folder's, is absolute and lexically normal.
    bool Skips(const std::filesystem::path& path, TPathKind kind = TPathKind::File) const;
};

// The configuration in force in a folder: its file and its parents' merged.
struct TProjectConfig {
    std::optional<TRuleSet> Rules;
    std::optional<TCheckSettings> Check;
    std::optional<TFailOn> FailOn;
    bool British = true;
    // UTF-8; those of words files included.
    std::vector<std::string> Words;
    std::vector<std::string> IgnorePatterns;
    std::vector<TSkipPattern> Skip;
    // The configuration files it comes from, the farthest first.
    std::vector<std::string> Files;

    bool Skips(const std::filesystem::path& path, TPathKind kind = TPathKind::File) const;
};

// What the code-aware rules take of a configuration: its words and patterns in code page 1252,
// as the scan reads a text.
TCodeRules CodeRulesOf(const TProjectConfig& config);

// Reads the text of the configuration file `file` (absolute) over `base` (the configuration in
// force in its folder's parent, or an empty one); `name` names it in messages, and its words
// file is read from its folder, whose path is added to `wordsFiles` before it is read. Raises
// EConfigError.
TProjectConfig ParseConfigFile(std::string_view text, const std::filesystem::path& file,
                               const std::string& name, const TProjectConfig& base,
                               const std::function<void(const std::string&)>& warn,
                               std::vector<std::filesystem::path>& wordsFiles);

// How a configuration file is named in messages: from the current folder when it lies in it (a
// command's output, read where it was run), or by its absolute path (an editor's, which started
// the server wherever it likes).
enum class TConfigNames : bool { FromCurrentFolder, Absolute };

// The configurations of the folders asked about, each folder's read once. Not for several
// threads at once.
class TProjectConfigs {
public:
    using TWarn = std::function<void(const std::string& message)>;
    // `warn` is told of each unknown key. With FromCurrentFolder, the folder as it is now.
    explicit TProjectConfigs(TWarn warn, TConfigNames names = TConfigNames::FromCurrentFolder);

    // The configuration in force for `file` (relative to the current folder, or absolute).
    // Raises EConfigError.
    std::shared_ptr<const TProjectConfig> ForFile(const std::string& file);
    // `folder` is absolute and lexically normal.
    std::shared_ptr<const TProjectConfig> ForFolder(const std::filesystem::path& folder);

    // Every file whose change could change what was answered: the configuration file each
    // folder asked about could hold (there or not) and the words files named, read or not.
    const std::vector<std::filesystem::path>& FilesLookedAt() const { return FLookedAt; }

private:
    TWarn FWarn;
    // None when files are named by their absolute paths.
    std::optional<std::filesystem::path> FBase;
    std::vector<std::filesystem::path> FLookedAt;
    std::map<std::filesystem::path, std::shared_ptr<const TProjectConfig>> FByFolder;
};
