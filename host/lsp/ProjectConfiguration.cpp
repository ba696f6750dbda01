// The project's configuration files in the server: what each open document is checked by, read
// again when the files change (LanguageServer.h says how a change is noticed).
#include "host/lsp/LanguageServer.h"

#include <algorithm>

// Gives each open document the configuration that now holds for it, and does further work only
// where that differs from the one it had. A document without a check is still marked for
// publication.
void TLanguageServer::ApplyConfigs() {
    bool changed = false;
    for (auto& [uri, document] : FDocuments) {
        TDocumentConfig next = FConfigs.ForDocument(uri, FSettings.Rules);
        if (next == document.Config)
            continue;
        // A difference in these two sends the document's own text through CheckAnew; for any
        // other, the existing check is kept and given the new settings.
        const bool otherScan = next.Rules.Rules != document.Config.Rules.Rules ||
                               next.Rules.Code != document.Config.Rules.Code;
        document.Config = std::move(next);
        changed = true;
        Changed(document, TWhen::AtOnce);
        if (!document.Check)
            continue;
        // A failure is logged for its own document, so that the rest of the loop still reaches the
        // others.
        try {
            if (otherScan)
                CheckAnew(uri, document, document.Check->Text().Text());
            else
                document.Check->Recheck(SettingsFor(uri, document));
        } catch (const std::exception& e) {
            Log("tyrsel: " + uri + ": " + e.what());
        }
    }
    if (changed)
        AskToPull();
}

void TLanguageServer::ReloadConfigs() {
    FConfigs.Reload();
    ApplyConfigs();
    WatchConfigFiles();
}

void TLanguageServer::LookAtConfigFiles() {
    if (!FClientWatches && FConfigs.FilesChanged())
        ReloadConfigs();
}

std::optional<TLanguageServer::TClock::duration> TLanguageServer::TimeToNextLook() const {
    if (FClientWatches || FDocuments.empty())
        return std::nullopt;
    // An overdue look gives zero: a negative wait could reach poll as a negative timeout, which
    // means waiting without end.
    return std::max(FConfigs.NextLook() - TClock::now(), TClock::duration::zero());
}

// Can be called after every reload: it sends nothing before the running phase, or while the
// registered list of words files still holds. A changed list is met by withdrawing the old
// registration and making one under a new id.
void TLanguageServer::WatchConfigFiles() {
    if (!FClientWatches || FPhase != phRunning)
        return;
    std::vector<std::string> wordsFiles = FConfigs.WordsFiles();
    if (!FWatchId.empty() && wordsFiles == FWatchedWordsFiles)
        return;
    const std::string method = "workspace/didChangeWatchedFiles";
    if (!FWatchId.empty())
        Send({{"jsonrpc", "2.0"},
              {"id", "tyrsel/unregister/" + std::to_string(++FRequestsSent)},
              {"method", "client/unregisterCapability"},
              // The protocol's own spelling.
              {"params", {{"unregisterations", {{{"id", FWatchId}, {"method", method}}}}}}});
    json watchers = json::array({{{"globPattern", "**/" + std::string(ConfigFileName)}}});
    for (const std::string& file : wordsFiles)
        watchers.push_back({{"globPattern", file}});
    FWatchedWordsFiles = std::move(wordsFiles);
    // One counter numbers watches and requests alike, so their numbers differ: from a count of 0
    // the watch gets 1 and the request that registers it 2.
    FWatchId = "tyrsel/watch/" + std::to_string(++FRequestsSent);
    Send({{"jsonrpc", "2.0"},
          {"id", "tyrsel/register/" + std::to_string(++FRequestsSent)},
          {"method", "client/registerCapability"},
          {"params",
           {{"registrations",
             {{{"id", FWatchId},
               {"method", method},
               {"registerOptions", {{"watchers", watchers}}}}}}}}});
}

void TLanguageServer::ReportConfigFault(TDocumentConfigs::TFault fault, const std::string& text) {
    Send(NotificationMessage(
        "window/showMessage",
        {{"type", fault == TDocumentConfigs::TFault::Error ? mtError : mtWarning},
         {"message", "tyrsel: " + text}}));
}
