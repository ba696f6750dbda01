#pragma once
// The project's configuration files as the language server reads them: for each open document,
// the `.tyrsel.json` files in force in its folder, found and read by tyrsel check's own code
// (host/check/ProjectConfig.h), once for each folder until a reload. The editor's settings say
// the rule set and the kinds of words over the files, as tyrsel check's command line does.
//
// A file that cannot be used (no JSON, a value of the wrong kind, a words file that cannot be
// read) is reported, and the folders below it keep the configuration they had before (the
// defaults when they had none); an unknown key is reported too. Each is reported once: again
// only after a reload in which it had gone, so that a file is told of once for each change.
//
// A change is noticed by the editor's watch of the files, which calls Reload, or where it has
// none by the modification times of every file the answers depended on (FilesChanged).

#include "host/check/FileRules.h"
#include "host/check/ProjectConfig.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// What an open document is checked by.
struct TDocumentConfig {
    TFileRules Rules;
    // Its configuration skips it: it has no diagnostics.
    bool Skipped = false;

    bool operator==(const TDocumentConfig&) const = default;
};

class TDocumentConfigs {
public:
    using TClock = std::chrono::steady_clock;
    // How often FilesChanged asks the file system: an edit comes with each key typed.
    static constexpr std::chrono::seconds LookInterval{1};
    enum class TFault : std::uint8_t { Warning, Error };
    using TReport = std::function<void(TFault fault, const std::string& text)>;

    explicit TDocumentConfigs(TReport report);
    ~TDocumentConfigs();
    TDocumentConfigs(const TDocumentConfigs&) = delete;
    TDocumentConfigs& operator=(const TDocumentConfigs&) = delete;

    // What the document `uri` is checked by, `settings` said over its configuration; a document
    // that is no file has the defaults.
    TDocumentConfig ForDocument(const std::string& uri, const TRuleFlags& settings);
    // Forgets what was read: the next question reads the files again.
    void Reload();
    // Whether a file that the answers depended on was created, changed or deleted since it was
    // read or looked for. It asks the file system at most once in LookInterval, and answers
    // false in between.
    bool FilesChanged();
    // When FilesChanged asks the file system next.
    TClock::time_point NextLook() const { return FLastLook + LookInterval; }
    // The words files the configurations name, absolute, in order.
    std::vector<std::string> WordsFiles() const;

private:
    struct TStamp {
        bool Exists = false;
        std::filesystem::file_time_type Time;
        std::uintmax_t Size = 0;

        bool operator==(const TStamp&) const = default;
    };
    static TStamp StampOf(const std::filesystem::path& file);

    std::shared_ptr<const TProjectConfig> ForFolder(const std::filesystem::path& folder);
    void Report(TFault fault, const std::string& text);
    // Stamps the files looked at that have no stamp yet.
    void StampFilesLookedAt();

    TReport FReport;
    std::unique_ptr<TProjectConfigs> FRead;
    const std::shared_ptr<const TProjectConfig> FDefaults;
    // The last configuration read without a fault, for each folder.
    std::map<std::filesystem::path, std::shared_ptr<const TProjectConfig>> FLastGood;
    std::map<std::filesystem::path, TStamp> FStamps;
    // What was reported since the last reload, and before it.
    std::set<std::string> FReported;
    std::set<std::string> FReportedBefore;
    TClock::time_point FLastLook;
};
