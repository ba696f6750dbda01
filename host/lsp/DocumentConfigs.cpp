/*
 * Works out what each open document is checked by, from the configuration in force in its folder,
 * and notices when the files behind that answer change. ForDocument goes through ForFolder, which
 * asks the current reader, stamps the files it looked at and remembers the result for a later
 * fault to fall back on. Reload replaces the reader and drops the stamps, but keeps those
 * remembered configurations.
 */
#include "host/lsp/DocumentConfigs.h"

#include "host/lsp/Protocol.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

TDocumentConfigs::TDocumentConfigs(TReport report)
    : FReport(std::move(report)), FDefaults(std::make_shared<const TProjectConfig>()) {
    Reload();
}

TDocumentConfigs::~TDocumentConfigs() = default;

TDocumentConfig TDocumentConfigs::ForDocument(const std::string& uri, const TRuleFlags& settings) {
    const std::optional<std::string> file = PathOfFileUri(uri);
    if (!file)
        return {RulesOf(*FDefaults, settings), false};
    // Normalized, so that a/../b and b ask for the same folder.
    const fs::path path = fs::path(*file).lexically_normal();
    const std::shared_ptr<const TProjectConfig> config = ForFolder(path.parent_path());
    return {RulesOf(*config, settings), config->Skips(path)};
}

std::shared_ptr<const TProjectConfig> TDocumentConfigs::ForFolder(const fs::path& folder) {
    try {
        std::shared_ptr<const TProjectConfig> config = FRead->ForFolder(folder);
        StampFilesLookedAt();
        FLastGood[folder] = config;
        return config;
    } catch (const EConfigError& e) {
        // A file at fault is stamped too, or FilesChanged would miss its mending.
        StampFilesLookedAt();
        Report(TFault::Error,
               std::string(e.what()) + "; until it is mended, the configuration read before stays");
        const auto known = FLastGood.find(folder);
        return known != FLastGood.end() ? known->second : FDefaults;
    }
}

void TDocumentConfigs::Report(TFault fault, const std::string& text) {
    // The text is noted even when it stays untold, so that a fault lasting over several reloads is
    // told once.
    if (FReported.insert(text).second && !FReportedBefore.contains(text))
        FReport(fault, text);
}

void TDocumentConfigs::Reload() {
    FRead = std::make_unique<TProjectConfigs>(
        [this](const std::string& warning) { Report(TFault::Warning, warning); },
        TConfigNames::Absolute);
    FStamps.clear();
    FReportedBefore = std::move(FReported);
    FReported.clear();
}

// A missing file gives the empty stamp, so its creation counts as a change.
TDocumentConfigs::TStamp TDocumentConfigs::StampOf(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::exists(status))
        return {};
    TStamp stamp{true, fs::last_write_time(file, error), 0};
    if (fs::is_regular_file(status))
        stamp.Size = fs::file_size(file, error);
    return stamp;
}

void TDocumentConfigs::StampFilesLookedAt() {
    // An existing stamp stays: a newer one would hide a change made since the reading.
    for (const fs::path& file : FRead->FilesLookedAt())
        if (!FStamps.contains(file))
            FStamps.emplace(file, StampOf(file));
}

bool TDocumentConfigs::FilesChanged() {
    const TClock::time_point now = TClock::now();
    if (now - FLastLook < LookInterval)
        return false;
    FLastLook = now;
    // The stamps are not renewed here, so a change is answered until Reload clears them.
    return std::any_of(FStamps.begin(), FStamps.end(), [](const auto& stamped) {
        return StampOf(stamped.first) != stamped.second;
    });
}

std::vector<std::string> TDocumentConfigs::WordsFiles() const {
    std::vector<std::string> files;
    for (const fs::path& file : FRead->FilesLookedAt())
        if (file.filename() != ConfigFileName)
            files.push_back(file.string());
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}
