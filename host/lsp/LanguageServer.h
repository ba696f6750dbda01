#pragma once
// The language server of `tyrsel lsp`: it takes the bodies of the client's messages (framed as
// MessageFraming.h reads them) and sends its answers and notifications through a callback.
// Documents are kept in step with the client's edits (full or incremental), and their unknown
// words are diagnostics: exactly the words `tyrsel check` reports in the same text, at ranges
// counted in UTF-16 code units, with the kind in the message, source "tyrsel". The code-aware
// rules find them unless the settings ask for the add-in's; their project vocabulary is the
// identifiers of the open documents and of the workspace folders' Pascal files, which a thread
// reads (WorkspaceWords.h) while the server answers.
//
// A client that announces pull diagnostics (textDocument/diagnostic) asks for them, and gets
// "unchanged" while its last list still holds; the others have them published. A publication
// goes out only when a document's list changed, and a long list (LargeList) only once its
// document's edits have paused for QuietTime: the client reads the whole list each time, which
// would cost more than the edit for every character typed into a large unit. Whatever a request
// changed (a command, a setting) is published, or a pull client asked to pull again
// (workspace/diagnostic/refresh), before the request is answered: a client that waits for the
// answer may drop a notification that comes with it.
//
// Settings come in initializationOptions or in workspace/didChangeConfiguration's settings, as
// an object "tyrsel", or from a client that keeps them (workspace/configuration, section
// "tyrsel"), which is asked after initialized and whenever it says they changed; they are
//   "check":       "strings", "comments" or "both": the regions whose words count;
//   "rules":       "code" or "addin": the rules that find them;
//   "suggestions": the number of replacements offered for a word (default 3, 0 for none).
// The first two say it over the project's `.tyrsel.json` files, as check's command line does;
// null, or never given, leaves it to them (DocumentConfigs.h), whose words, words file, ignore
// patterns and paths to skip count as in check. A form file (.dfm, .lfm) is checked in its
// strings only, as check checks forms.
//
// The configuration files are read again when one of them, or a words file they name, is
// created, changed or deleted: a client that can watch files for the server is asked to
// (client/registerCapability of workspace/didChangeWatchedFiles); for the others their
// modification times are looked at when a document is opened or changed, and while the
// client is idle, at most once a second. The documents whose configuration changed are checked
// again and published.
//
// The code actions of a word are its replacements, "Add to user dictionary" and "Ignore
// everywhere in this session", of the part that is wrong in a token the code-aware rules
// find; the last two carry the commands below, which check every open document again when they
// are done:
//   tyrsel.addToUserDictionary WORD: adds the word to the user dictionary (the add-in's
//     CUSTOM.DIC, unless the command line names another) and saves it at once, atomically; a
//     word the user dictionary cannot hold (a blank, a line break, a control byte, too long) is
//     refused with an error. A user dictionary that no save may replace (see
//     dictionary/UserDictionaryGuard.h) is told with window/showMessage once the client is
//     initialized, and at every word added, which is then known until the server ends;
//   tyrsel.ignoreEverywhere WORD: the word passes in every document until the server ends, as
//     Skip All lets it pass in the interactive check.
//
// Faults of the protocol get its error answers: a body that is no JSON, a message that is no
// request, an unknown method, wrong parameters, a request before initialize or after shutdown.
// A notification that cannot be served is reported to the client's log (window/logMessage).

#include "host/check/FileCheck.h"
#include "host/lsp/CheckedDocument.h"
#include "host/lsp/Diagnostics.h"
#include "host/lsp/DocumentConfigs.h"
#include "host/lsp/DocumentRules.h"
#include "host/lsp/MessageFraming.h"
#include "host/lsp/Protocol.h"
#include "host/lsp/WorkspaceWords.h"
#include "platform/StringList.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TDictionary;

class TLanguageServer {
public:
    using TSend = std::function<void(const std::string& body)>;
    using TWake = std::function<void()>;

    // `dictionary` is open, with its user dictionary, and outlives the server. `wake` is called
    // from another thread when the reading of the workspace has words for TakeWorkspaceWords.
    TLanguageServer(TDictionary& dictionary, TSend send, TWake wake = {});
    ~TLanguageServer();
    TLanguageServer(const TLanguageServer&) = delete;
    TLanguageServer& operator=(const TLanguageServer&) = delete;

    // One message's body.
    void Handle(std::string_view body);
    // A frame as the reader gives it: its body, or what made it unreadable, which is answered
    // as a body that is no JSON is.
    void Handle(const TFrame& frame);
    using TClock = std::chrono::steady_clock;
    static constexpr std::size_t LargeList = std::size_t(256) << 10;
    static constexpr std::chrono::milliseconds QuietTime{250};

    // Publishes the diagnostics of every document whose publication has fallen due. The caller
    // calls it when no further message is waiting, so that a burst of edits is published once.
    void PublishDue();
    // Publishes those of every document changed since its last publication, due or not.
    void PublishPending();
    // The time left until the next publication falls due; none when none waits.
    std::optional<TClock::duration> TimeToNextPublication() const;
    // For a client that watches no files, while documents are open: the time left until the
    // configuration files' modification times are looked at again (LookAtConfigFiles), so that
    // a change shows without an edit. None for the others.
    std::optional<TClock::duration> TimeToNextLook() const;
    // Reads the configuration files again when they have changed, for a client that watches no
    // files; looks at them at most once a second.
    void LookAtConfigFiles();
    // Adds the words the reading of the workspace found since the last call to the project's
    // vocabulary.
    void TakeWorkspaceWords();
    // Whether the Pascal files of the workspace folders have all been read.
    bool WorkspaceRead() const { return FWorkspaceWords && FWorkspaceWords->Finished(); }

    // After the exit notification.
    bool Exited() const { return FExited; }
    // 0 when shutdown came before the end of the session, else 1.
    int ExitCode() const { return FPhase == phShutDown ? 0 : 1; }

    struct TSettings {
        // The rule set and the kinds of words, where the settings say them.
        TRuleFlags Rules;
        int Suggestions = 3;
    };

private:
    enum TPhase { phStarting, phRunning, phShutDown };
    // When the diagnostics of a changed document are published.
    enum class TWhen : std::uint8_t { AtOnce, OnPause };
    // clang-tidy counts the allocations in nlohmann::json's noexcept destructor against the move.
    // NOLINTNEXTLINE(bugprone-exception-escape)
    struct TOpenDocument {
        TDocumentConfig Config;
        // That of the code-aware rules, which the check uses; declared first, so that it goes
        // last.
        std::shared_ptr<TCodeScan> Scan;
        // None for a document too large to check.
        std::unique_ptr<TCheckedDocument> Check;
        json Version;
        bool Pending = true;
        TClock::time_point Due;
        // Whether a list was published: the first goes out even when empty.
        bool Published = false;
        TDiagnosticList Diagnostics;
        // What the last list given to a pull request is known by; a new one for each change.
        std::string ResultId;

        // What its diagnostics come from: none when it is unchecked or skipped.
        const TCheckedDocument* Reported() const { return Config.Skipped ? nullptr : Check.get(); }
    };

    void Send(const json& message);
    void Log(const std::string& text);
    // Shows the user a warning (window/showMessage).
    void Warn(const std::string& text);
    void Request(const json& id, const std::string& method, const json& params);
    json Serve(const std::string& method, const json& params);
    void Notify(const std::string& method, const json& params);

    json Initialize(const json& params);
    void DidOpen(const json& params);
    void DidChange(const json& params);
    void DidSave(const json& params);
    void DidClose(const json& params);
    void DidChangeConfiguration(const json& params);
    json CodeActions(const json& params);
    json ExecuteCommand(const json& params);

    void ApplySettings(const json& settings);
    // Asks a client that keeps settings for the server (workspace/configuration) for them.
    void AskForSettings();
    // An answer to one of the server's own requests.
    void Answered(const json& id, const json& answer);
    static TCheckSettings SettingsFor(const std::string& uri, const TOpenDocument& document);
    // The open document that `params` name (params.textDocument.uri), with its URI; raises when
    // they name none.
    std::map<std::string, TOpenDocument>::iterator OpenDocument(const json& params);
    void LeaveUnchecked(const std::string& uri, TOpenDocument& document);
    // Checks `text` as the document's whole text by the rules its configuration names.
    void CheckAnew(const std::string& uri, TOpenDocument& document, const std::string& text);
    TDocumentRules& Rules();
    // Configuration files (ProjectConfiguration.cpp): takes the configuration of every open
    // document again, and checks again those whose configuration changed.
    void ApplyConfigs();
    // Reads the configuration files again.
    void ReloadConfigs();
    // Asks a client that watches files to watch the configuration files and the words files
    // they name, again when the words files are others.
    void WatchConfigFiles();
    void ReportConfigFault(TDocumentConfigs::TFault fault, const std::string& text);
    // Adds words to the project's vocabulary, and checks again the documents whose findings the
    // new words cover.
    void Learn(const TVocabulary& words);
    // Starts reading the workspace folders, for the code-aware rules, unless it has started.
    void ReadWorkspace();
    // Runs `check` on every open document that is checked, and publishes them all; a document
    // whose check raises is told of in the client's log and left as it is.
    void CheckEveryDocument(
        const std::function<void(const std::string& uri, TOpenDocument& document)>& check);
    // Checks every open document again (the settings, the dictionary or the ignored words
    // changed).
    void RecheckAll();
    void Changed(TOpenDocument& document, TWhen when);
    void Publish(const std::string& uri, TOpenDocument& document);
    // The answer to textDocument/diagnostic, written as text as a publication is.
    std::string PulledDiagnostics(const json& id, const json& params);
    // Asks a pull client to pull the diagnostics of every document again.
    void AskToPull();
    json DiagnosticOf(const TDocumentWord& word);
    std::vector<json> ActionsFor(const std::string& uri, const TDocumentText& text,
                                 const TDocumentWord& word);
    // The word's replacements in code page 1252, as many as the settings ask for.
    const std::vector<std::string>& SuggestionsFor(const std::string& word);
    // A command's word, in the OEM set the dictionary takes; raises when it is no word.
    std::string CommandWord(const json& params) const;

    TDictionary& FDictionary;
    TSend FSend;
    TPhase FPhase = phStarting;
    bool FExited = false;
    TSettings FSettings;
    bool FClientHasSettings = false;
    bool FClientPulls = false;
    bool FClientRefreshes = false;
    bool FClientWatches = false;
    // What the client was last asked to watch.
    std::string FWatchId;
    std::vector<std::string> FWatchedWordsFiles;
    std::uint64_t FResultIds = 0;
    std::string FSettingsRequest;
    int FRequestsSent = 0;
    // The words ignored everywhere, as the check loop's Skip All list.
    TStringList FIgnored;
    TDocumentConfigs FConfigs;
    // Made when a document is first checked by the code-aware rules; declared before the
    // documents, whose scans use its vocabularies.
    std::unique_ptr<TDocumentRules> FRules;
    std::map<std::string, TOpenDocument> FDocuments;
    std::unordered_map<std::string, std::vector<std::string>> FSuggestions;
    TDiagnosticWriter FDiagnostics;
    TWake FWake;
    std::vector<std::string> FWorkspaceFolders;
    // Declared last, so that the reading stops before what it reports to goes.
    std::unique_ptr<TWorkspaceWords> FWorkspaceWords;
};
