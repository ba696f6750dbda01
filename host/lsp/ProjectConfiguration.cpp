// The project's configuration files in the server: what each open document is checked by, read
// again when the files change (LanguageServer.h says how a change is noticed).
#include "host/lsp/LanguageServer.h"

#include "host/check/CheckDictionaries.h"

#include <algorithm>
#include <map>

void TLanguageServer::ApplyConfigs() {
    // Those whose configuration changed, and whether it changed what a fresh check sets up: the
    // scan, or the dictionaries and the word characters of the languages.
    std::map<std::string, bool> changed;
    for (auto& [uri, document] : FDocuments) {
        TDocumentConfig next = FConfigs.ForDocument(uri, FSettings.Rules);
        if (next == document.Config)
            continue;
        changed[uri] = next.Rules.Rules != document.Config.Rules.Rules ||
                       next.Rules.Code != document.Config.Rules.Code ||
                       next.Rules.Languages != document.Config.Rules.Languages;
        document.Config = std::move(next);
    }
    const bool otherDictionaries = OpenLanguagesOfDocuments();
    for (auto& [uri, document] : FDocuments) {
        const auto found = changed.find(uri);
        if (!otherDictionaries && found == changed.end())
            continue;
        Changed(document, TWhen::AtOnce);
        if (!document.Check)
            continue;
        try {
            if (otherDictionaries || found->second)
                CheckAnew(uri, document, document.Check->Text().Text());
            else
                document.Check->Recheck(SettingsFor(uri, document));
        } catch (const std::exception& e) {
            Log("tyrsel: " + uri + ": " + e.what());
        }
    }
    if (otherDictionaries || !changed.empty())
        AskToPull();
}

bool TLanguageServer::OpenLanguagesOfDocuments() {
    TLanguageChoice languages;
    for (const auto& [uri, document] : FDocuments)
        JoinLanguages(languages, document.Config.Rules.Languages);
    if (languages.empty() || languages == FLanguages || !FMainDictionary.empty())
        return false;
    FLanguages = languages;
    TDictionaryNames names;
    names.Languages = languages;
    try {
        if (const std::optional<std::string> wrong = OpenMainDictionaries(FDictionary, names))
            Warn(*wrong);
    } catch (const std::exception& e) {
        Warn(e.what());
    }
    FSuggestions.clear();
    return true;
}

void TLanguageServer::CheckAnewInOtherLanguages() {
    if (!OpenLanguagesOfDocuments())
        return;
    CheckEveryDocument([this](const std::string& uri, TOpenDocument& document) {
        CheckAnew(uri, document, document.Check->Text().Text());
    });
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
    return std::max(FConfigs.NextLook() - TClock::now(), TClock::duration::zero());
}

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
