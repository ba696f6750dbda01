/*
 * Speaks the language server protocol with an editor: it keeps the open documents checked for
 * misspelt words and offers fixes for them. Handle validates a message and passes it to Request,
 * which turns a failure into an error answer, or to Notify, which logs it. Both depend on the
 * phase that initialize and shutdown set, and work on the documents in FDocuments. Settings,
 * ignored words, added words and learnt identifiers are shared by the documents, so a change to
 * one of them leads to a new check of the open documents it concerns.
 */
#include "host/lsp/LanguageServer.h"

#include "dictionary/CharSets.h"
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryErrors.h"
#include "dictionary/NearMisses.h"
#include "dictionary/UserDictionaryGuard.h"
#include "host/check/CheckTargets.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/CommandLine.h"
#include "review/SourceText.h"
#include "review/WordFindings.h"
#include "review/code/Vocabulary.h"

#include <algorithm>

namespace {

// Initialize announces the two command names, ActionsFor puts them into its actions and
// ExecuteCommand compares with them, so all three must use these constants.
constexpr std::string_view AddCommand = "tyrsel.addToUserDictionary";
constexpr std::string_view IgnoreCommand = "tyrsel.ignoreEverywhere";
constexpr std::string_view AddTitle = "Add to user dictionary";
constexpr std::string_view IgnoreTitle = "Ignore everywhere in this session";
constexpr int MaxSuggestions = 100;
// Documents of more lines are not checked: each line takes a few hundred bytes in the check, and
// a body of nothing but line ends would take gigabytes.
constexpr std::int64_t MaxLines = 1000000;

// The limit itself is still allowed: 1000000 lines are checked, 1000001 are not.
bool TooManyLines(std::int64_t lines) {
    return lines > MaxLines;
}

// Handle lets absent, null and array params through, since it does not know what a method needs;
// the methods that need members call this first.
const json& ParamsObject(const json& params) {
    if (!params.is_object())
        throw EProtocolError(ecInvalidParams, "params must be an object");
    return params;
}

// Whether a code action of kind "quickfix" is among the kinds the client asked for.
bool QuickFixWanted(const json& context) {
    // Without a usable list every kind is wanted. The empty kind stands for all kinds in the
    // protocol, so it takes in quickfix; an empty list asks for none.
    const json* only = OptionalMember(context, "only");
    if (!only || !only->is_array())
        return true;
    return std::any_of(only->begin(), only->end(),
                       [](const json& kind) { return kind == "" || kind == "quickfix"; });
}

// The line ends in `text`, as the protocol counts them (CR LF is one).
std::int64_t LineEnds(std::string_view text) {
    // A CR counts only when no LF follows, since the LF of the pair is counted on its own turn. So
    // "a\r\nb\rc\n" has three line ends, and a CR as the last byte counts as one.
    std::int64_t ends = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++ends;
    return ends;
}

// The lines of `text`: one more than its line ends.
std::int64_t LinesOf(std::string_view text) {
    return LineEnds(text) + 1;
}

} // namespace

TLanguageServer::TLanguageServer(TDictionary& dictionary, TSend send, TWake wake)
    : FDictionary(dictionary), FSend(std::move(send)),
      FConfigs([this](TDocumentConfigs::TFault fault, const std::string& text) {
          ReportConfigFault(fault, text);
      }),
      FWake(std::move(wake)) {
    // The search of the suggestions and the confidences, whose index is mapped when a word first
    // needs either; one it cannot use goes to the client's log, once.
    FDictionary.NearMissSearch().OnIndexProblem = [this](const std::string& problem) {
        Log("tyrsel: " + problem);
    };
}

// The search belongs to the dictionary, which was handed in and can outlive the server; the
// callback holds this object and must not be called after it is gone.
TLanguageServer::~TLanguageServer() {
    FDictionary.NearMissSearch().OnIndexProblem = nullptr;
}

void TLanguageServer::Send(const json& message) {
    FSend(MessageText(message));
}

void TLanguageServer::Log(const std::string& text) {
    Send(NotificationMessage("window/logMessage", {{"type", mtError}, {"message", text}}));
}

void TLanguageServer::Warn(const std::string& text) {
    Send(NotificationMessage("window/showMessage",
                             {{"type", mtWarning}, {"message", "tyrsel: " + text}}));
}

// A frame with an error has no body to take an id from, so the answer carries a null id.
void TLanguageServer::Handle(const TFrame& frame) {
    if (frame.Error.empty())
        Handle(frame.Body);
    else
        Send(ErrorMessage(nullptr, ecParseError, "the message cannot be read: " + frame.Error));
}

// Checks the message from the outside in. The id is settled before the version and the method, so
// that an error found later can name the request it belongs to.
void TLanguageServer::Handle(std::string_view body) {
    // With exceptions turned off, a text that is no JSON comes back as a discarded value, tested
    // next.
    const json message = json::parse(body, nullptr, false);
    if (message.is_discarded()) {
        Send(ErrorMessage(nullptr, ecParseError, "the message is not JSON"));
        return;
    }
    if (!message.is_object()) {
        Send(ErrorMessage(nullptr, ecInvalidRequest, "a message is a JSON object"));
        return;
    }
    const json* id = OptionalMember(message, "id");
    if (id && !id->is_number_integer() && !id->is_string()) {
        Send(ErrorMessage(nullptr, ecInvalidRequest, "the id must be an integer or a string"));
        return;
    }
    // Stays null for a message without an id, which is how an error is answered when no request
    // can be named.
    const json answerId = id ? *id : json();
    const json* version = OptionalMember(message, "jsonrpc");
    if (!version || *version != "2.0") {
        Send(ErrorMessage(answerId, ecInvalidRequest, "jsonrpc must be \"2.0\""));
        return;
    }
    const json* method = OptionalMember(message, "method");
    if (!method) {
        // A message with an id and a result or an error but no method is the client's answer to a
        // request this server sent, not a request of its own.
        if (id && (message.contains("result") || message.contains("error"))) {
            Answered(*id, message);
            return;
        }
        Send(ErrorMessage(answerId, ecInvalidRequest, "the message has no method"));
        return;
    }
    if (!method->is_string()) {
        Send(ErrorMessage(answerId, ecInvalidRequest, "the method must be a string"));
        return;
    }
    // A null for no params is taken too, as some clients send it.
    const json* params = OptionalMember(message, "params");
    if (params && !params->is_null() && !params->is_object() && !params->is_array()) {
        Send(ErrorMessage(answerId, ecInvalidRequest, "params must be an object or an array"));
        return;
    }
    const json noParams;
    // The id alone decides: a message with one is owed an answer, a message without one is a
    // notification and gets none.
    if (id)
        Request(*id, method->get<std::string>(), params ? *params : noParams);
    else
        Notify(method->get<std::string>(), params ? *params : noParams);
}

// The answer is built first, then what became due is published, and only then is the answer sent.
// A protocol error keeps its own code, any other exception becomes an internal error that names
// the method. A pull of diagnostics outside the running phase goes to Serve, which refuses it with
// the error for that phase.
void TLanguageServer::Request(const json& id, const std::string& method, const json& params) {
    std::string answer;
    try {
        // A document's list can be long: written as text, as a publication is.
        answer = FPhase == phRunning && method == "textDocument/diagnostic"
                     ? PulledDiagnostics(id, params)
                     : MessageText(ResultMessage(id, Serve(method, params)));
    } catch (const EProtocolError& e) {
        answer = MessageText(ErrorMessage(id, e.Code, e.what()));
    } catch (const std::exception& e) {
        answer = MessageText(ErrorMessage(id, ecInternalError, method + ": " + e.what()));
    }
    // What the request changed goes out before its answer.
    PublishDue();
    FSend(answer);
}

// The phase is tested before the method, so an unknown method sent too early is told that the
// server is not initialized, and after shutdown even a second shutdown is refused.
json TLanguageServer::Serve(const std::string& method, const json& params) {
    if (FPhase == phStarting && method != "initialize")
        throw EProtocolError(ecServerNotInitialized, "the server is not initialized yet");
    if (FPhase == phShutDown)
        throw EProtocolError(ecInvalidRequest, "the server is shut down");
    if (method == "initialize") {
        if (FPhase != phStarting)
            throw EProtocolError(ecInvalidRequest, "the server is initialized already");
        return Initialize(params);
    }
    // Only the phase changes here; the end itself comes with the exit notification. The null is
    // the result the protocol expects.
    if (method == "shutdown") {
        FPhase = phShutDown;
        return nullptr;
    }
    if (method == "textDocument/codeAction")
        return CodeActions(params);
    if (method == "workspace/executeCommand")
        return ExecuteCommand(params);
    throw EProtocolError(ecMethodNotFound, "no such method: " + method);
}

// A notification has no answer to carry an error, so a failure goes to the client's log. The exit
// is taken before the phase is looked at, so that a client can end the server in any phase.
void TLanguageServer::Notify(const std::string& method, const json& params) {
    if (method == "exit") {
        FExited = true;
        return;
    }
    // Before initialize and after shutdown, notifications are dropped.
    if (FPhase != phRunning)
        return;
    try {
        if (method == "initialized") {
            if (FDictionary.UserFileRefusal)
                Warn(*FDictionary.UserFileRefusal);
            AskForSettings();
            WatchConfigFiles();
            // A rule set left unset differs from AsAddin too, so the workspace is also read when
            // the settings leave the choice to the configuration files.
            if (FSettings.Rules.Rules != TRuleSet::AsAddin)
                ReadWorkspace();
        } else if (method == "textDocument/didOpen")
            DidOpen(params);
        else if (method == "textDocument/didChange")
            DidChange(params);
        else if (method == "textDocument/didSave")
            DidSave(params);
        else if (method == "textDocument/didClose")
            DidClose(params);
        else if (method == "workspace/didChangeConfiguration")
            DidChangeConfiguration(params);
        else if (method == "workspace/didChangeWatchedFiles")
            ReloadConfigs();
    } catch (const std::exception& e) {
        Log("tyrsel: " + method + ": " + e.what());
    }
}

// Each capability is looked up through its parents, and a missing parent gives a null pointer all
// the way down, so a client that says nothing of a feature counts as not having it.
json TLanguageServer::Initialize(const json& params) {
    if (const json* options = OptionalMember(ParamsObject(params), "initializationOptions"))
        ApplySettings(*options);
    const json* capabilities = OptionalMember(params, "capabilities");
    const json* workspace = capabilities ? OptionalMember(*capabilities, "workspace") : nullptr;
    const json* configuration = workspace ? OptionalMember(*workspace, "configuration") : nullptr;
    // Compared with true rather than read as a boolean: a value of another type counts as no
    // instead of raising an error.
    FClientHasSettings = configuration && *configuration == true;
    const json* textDocument =
        capabilities ? OptionalMember(*capabilities, "textDocument") : nullptr;
    // The presence of the member is enough here, whatever it holds.
    FClientPulls = textDocument && OptionalMember(*textDocument, "diagnostic");
    const json* diagnostics = workspace ? OptionalMember(*workspace, "diagnostics") : nullptr;
    const json* refresh = diagnostics ? OptionalMember(*diagnostics, "refreshSupport") : nullptr;
    FClientRefreshes = refresh && *refresh == true;
    const json* watched = workspace ? OptionalMember(*workspace, "didChangeWatchedFiles") : nullptr;
    const json* registers = watched ? OptionalMember(*watched, "dynamicRegistration") : nullptr;
    FClientWatches = registers && *registers == true;
    // The folders of the workspace, or the one folder of clients older than them.
    const json* folders = OptionalMember(params, "workspaceFolders");
    const json* root = OptionalMember(params, "rootUri");
    // A list of folders wins over the root even when it is empty; the root is used only when the
    // list is absent or no array, such as null. Folders whose URI names no file path are left out.
    if (folders && folders->is_array()) {
        for (const json& folder : *folders)
            if (const json* uri = folder.is_object() ? OptionalMember(folder, "uri") : nullptr;
                uri && uri->is_string())
                if (std::optional<std::string> path = PathOfFileUri(uri->get<std::string>()))
                    FWorkspaceFolders.push_back(*path);
    } else if (root && root->is_string()) {
        if (std::optional<std::string> path = PathOfFileUri(root->get<std::string>()))
            FWorkspaceFolders.push_back(*path);
    }
    // Set after everything that can fail on the params, so that a refused initialize leaves the
    // server waiting for another.
    FPhase = phRunning;
    // Change kind 2 asks for edits as ranges, which DidChange applies one by one. The position
    // encoding must stay UTF-16, as the document text counts its offsets in those units.
    return {{"capabilities",
             {{"positionEncoding", "utf-16"},
              {"textDocumentSync",
               {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
              {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
              {"diagnosticProvider",
               {{"identifier", "tyrsel"},
                {"interFileDependencies", false},
                {"workspaceDiagnostics", false}}},
              {"executeCommandProvider", {{"commands", {AddCommand, IgnoreCommand}}}}}},
            {"serverInfo", {{"name", "tyrsel"}, {"version", MorvanelVersion}}}};
}

// A form file has its strings checked and no comments, whatever the settings or its configuration
// say. Each check and recheck must take its settings from here, or a form would change its rules
// between the two.
TCheckSettings TLanguageServer::SettingsFor(const std::string& uri, const TOpenDocument& document) {
    if (IsFormFileName(uri))
        return {true, false};
    return document.Config.Rules.Check;
}

// All members are read before anything is changed, so that a malformed message leaves the open
// documents as they were.
void TLanguageServer::DidOpen(const json& params) {
    const json& item = ObjectMember(ParamsObject(params), "params", "textDocument");
    const std::string uri = StringMember(item, "params.textDocument", "uri");
    const std::string text = StringMember(item, "params.textDocument", "text");
    const int version = NaturalMember(item, "params.textDocument", "version");
    // Before the document is among the open ones, which a reload checks again.
    LookAtConfigFiles();
    TOpenDocument& document = FDocuments[uri];
    // A document opened a second time under the same URI starts afresh, with nothing left of its
    // earlier check.
    document = TOpenDocument();
    document.Version = version;
    document.Config = FConfigs.ForDocument(uri, FSettings.Rules);
    // Comes after ForDocument, whose reading can bring up words files that were not known before.
    WatchConfigFiles();
    Changed(document, TWhen::AtOnce);
    // Counted on the raw text, because building the check is what would take the memory.
    if (TooManyLines(LinesOf(text))) {
        LeaveUnchecked(uri, document);
        return;
    }
    CheckAnew(uri, document, text);
}

// Builds the document's check from its whole text, in an order that matters: the old check goes,
// the identifiers are learnt, the scan is chosen, and only then is the new check made. A document
// under the add-in's rules gets no scan and teaches no words.
void TLanguageServer::CheckAnew(const std::string& uri, TOpenDocument& document,
                                const std::string& text) {
    // Before the scan it used may go, and before the words learnt below would check it again.
    document.Check.reset();
    const bool codeAware = document.Config.Rules.Rules == TRuleSet::CodeAware;
    // The source's own identifiers join the project's vocabulary before its first check, so that
    // this check knows them already. Other open documents may be checked again through Learn.
    if (codeAware && !IsFormFileName(uri))
        Learn(IdentifiersOf(Utf8ToSourceAnsi(text)));
    document.Scan = codeAware ? Rules().ScanFor(document.Config.Rules.Code) : nullptr;
    if (codeAware)
        ReadWorkspace();
    // The check gets a bare pointer to the scan, which document.Scan keeps alive, and one to
    // FIgnored, so that a word ignored later is seen by a recheck without building the check anew.
    document.Check = std::make_unique<TCheckedDocument>(
        text, SettingsFor(uri, document),
        [this](const std::string& word) { return FDictionary.IsKnownWord(word); },
        TCheckLists{nullptr, &FIgnored},
        IsFormFileName(uri) ? TDocumentKind::Form : TDocumentKind::Source, document.Scan.get());
}

// Made at the first need, so that the shipped words are not opened while no document uses the
// code-aware rules.
TDocumentRules& TLanguageServer::Rules() {
    if (!FRules)
        FRules = std::make_unique<TDocumentRules>(FDictionary,
                                                  [this](const std::string& text) { Log(text); });
    return *FRules;
}

// Starts the reading of the workspace at most once: later calls find FWorkspaceWords set and
// return. The callback only wakes the server, if it was given a way to; the words themselves are
// fetched by TakeWorkspaceWords.
void TLanguageServer::ReadWorkspace() {
    if (FWorkspaceWords || FWorkspaceFolders.empty())
        return;
    FWorkspaceWords = std::make_unique<TWorkspaceWords>(
        FWorkspaceFolders,
        [this] {
            if (FWake)
                FWake();
        },
        TWorkspaceWords::TLimits{});
}

void TLanguageServer::TakeWorkspaceWords() {
    if (FWorkspaceWords)
        Learn(FWorkspaceWords->Take());
}

// Adds the words to the shared vocabulary, then looks for open documents whose findings they may
// settle. A document in the middle of CheckAnew has no check at that moment and is passed over
// here.
void TLanguageServer::Learn(const TVocabulary& words) {
    const std::vector<std::string> added = Rules().AddProjectWords(words);
    if (added.empty())
        return;
    // Only the documents that have a finding the new words cover are checked again.
    const TVocabulary known(added);
    for (auto& [uri, document] : FDocuments) {
        if (!document.Check || !document.Check->CodeAware())
            continue;
        bool covered = false;
        // The walk cannot be stopped from inside, so once a covered word is met the flag stays set
        // and the remaining words are not looked up. If "Frobnik" is new, a document with a
        // finding whose part is "Frobnik" is checked again, one with other findings is not.
        document.Check->ForEachWord(0, document.Check->Text().LineCount() - 1,
                                    [&](int, const TDocumentWord& word) {
                                        covered = covered || known.Contains(word.Part);
                                    });
        if (!covered)
            continue;
        Changed(document, TWhen::AtOnce);
        // Caught for each document, so that one that fails does not keep the others from their
        // recheck.
        try {
            document.Check->Recheck(SettingsFor(uri, document));
        } catch (const std::exception& e) {
            Log("tyrsel: " + uri + ": " + e.what());
        }
    }
}

// The document stays among the open ones but loses its check, and its text with it. Later edits
// therefore cannot be followed and DidChange only takes their version.
void TLanguageServer::LeaveUnchecked(const std::string& uri, TOpenDocument& document) {
    document.Check.reset();
    Changed(document, TWhen::AtOnce);
    Warn(uri + " has more than " + std::to_string(MaxLines) + " lines and is not checked");
}

// The error raised for a document that is not open reaches the client as an answer when a request
// asked, and goes to the log when a notification did.
std::map<std::string, TLanguageServer::TOpenDocument>::iterator
TLanguageServer::OpenDocument(const json& params) {
    const json& item = ObjectMember(ParamsObject(params), "params", "textDocument");
    const std::string uri = StringMember(item, "params.textDocument", "uri");
    const auto found = FDocuments.find(uri);
    if (found == FDocuments.end())
        throw EProtocolError(ecInvalidParams, uri + " is not open");
    return found;
}

void TLanguageServer::DidChange(const json& params) {
    LookAtConfigFiles();
    const auto open = OpenDocument(params);
    TOpenDocument& document = open->second;
    // Indexing constant JSON needs the member to exist; OpenDocument has just made sure of it.
    const json& item = params["textDocument"];
    const int version = NaturalMember(item, "params.textDocument", "version");
    struct TChange {
        std::optional<TTextRange> Range;
        std::string Text;
    };
    // All are read before any is made, so that a wrong one leaves the document as it was.
    std::vector<TChange> changes;
    const json& contentChanges = ArrayMember(params, "params", "contentChanges");
    for (std::size_t i = 0; i < contentChanges.size(); ++i) {
        const std::string where = "params.contentChanges[" + std::to_string(i) + "]";
        const json& change = contentChanges[i];
        if (!change.is_object())
            throw EProtocolError(ecInvalidParams, where + " must be an object");
        changes.push_back({OptionalMember(change, "range")
                               ? std::optional(RangeMember(change, where, "range"))
                               : std::nullopt,
                           StringMember(change, where, "text")});
    }
    // The version is taken even when the document has no check, so that it stays in step with the
    // editor's count.
    document.Version = version;
    Changed(document, TWhen::OnPause);
    if (!document.Check)
        return;
    std::int64_t lines = document.Check->Text().LineCount();
    for (const TChange& change : changes)
        lines = change.Range ? lines + LineEnds(change.Text) -
                                   (std::min<std::int64_t>(change.Range->End.Line, lines) -
                                    std::min<std::int64_t>(change.Range->Start.Line, lines))
                             : LinesOf(change.Text);
    if (TooManyLines(lines)) {
        LeaveUnchecked(open->first, document);
        return;
    }
    // The order must be kept: the range of each edit refers to the text as the edits before it
    // left it.
    for (const TChange& change : changes) {
        if (change.Range)
            document.Check->Replace(*change.Range, change.Text);
        else
            document.Check->ReplaceAll(change.Text);
    }
}

void TLanguageServer::DidSave(const json& params) {
    const auto open = OpenDocument(params);
    TOpenDocument& document = open->second;
    // Only a client that sends the text anyway gives one; it is the text as saved.
    const json* text = OptionalMember(params, "text");
    if (!text || !text->is_string() || !document.Check)
        return;
    Changed(document, TWhen::OnPause);
    if (TooManyLines(LinesOf(text->get_ref<const std::string&>())))
        LeaveUnchecked(open->first, document);
    else
        document.Check->ReplaceAll(text->get<std::string>());
}

void TLanguageServer::DidClose(const json& params) {
    const auto open = OpenDocument(params);
    // Copied, because the erase destroys the key that the iterator refers to.
    const std::string uri = open->first;
    FDocuments.erase(open);
    // A pull client forgets a closed document's diagnostics itself.
    if (!FClientPulls)
        Send(NotificationMessage("textDocument/publishDiagnostics",
                                 {{"uri", uri}, {"diagnostics", json::array()}}));
}

void TLanguageServer::DidChangeConfiguration(const json& params) {
    // Some clients send the settings, others only say that they changed.
    const json* settings = OptionalMember(ParamsObject(params), "settings");
    if (settings && settings->is_object() && settings->contains("tyrsel"))
        ApplySettings(*settings);
    else
        AskForSettings();
}

// Asks the client for the settings if it can answer. Each question has a new number in its id and
// replaces the one remembered, so the answer to an earlier question no longer matches in Answered
// and cannot overwrite newer settings.
void TLanguageServer::AskForSettings() {
    if (!FClientHasSettings)
        return;
    FSettingsRequest = "tyrsel/settings/" + std::to_string(++FRequestsSent);
    Send({{"jsonrpc", "2.0"},
          {"id", FSettingsRequest},
          {"method", "workspace/configuration"},
          {"params", {{"items", json::array({{{"section", "tyrsel"}}})}}}});
}

void TLanguageServer::Answered(const json& id, const json& answer) {
    // Only the answer to the latest question counts; an error leaves the settings as they are.
    if (id != FSettingsRequest)
        return;
    const json* result = OptionalMember(answer, "result");
    // The result has one entry for each item asked for, and one was asked. It is wrapped under
    // "tyrsel" because ApplySettings expects the shape that the initialization options and the
    // change notification have.
    if (result && result->is_array() && !result->empty())
        ApplySettings({{"tyrsel", (*result)[0]}});
}

// Works on a copy of the settings. A missing member leaves its setting alone, a null makes check
// or rules unset again, and a wrong value is reported while the others still take effect. Settings
// without a "tyrsel" object change nothing.
void TLanguageServer::ApplySettings(const json& settings) {
    if (!settings.is_object())
        return;
    const json* ours = OptionalMember(settings, "tyrsel");
    if (!ours || !ours->is_object())
        return;
    TSettings next = FSettings;
    std::vector<std::string> wrong;
    if (const json* check = OptionalMember(*ours, "check")) {
        if (check->is_null())
            next.Rules.Check.reset();
        else if (*check == "strings")
            next.Rules.Check = {true, false};
        else if (*check == "comments")
            next.Rules.Check = {false, true};
        else if (*check == "both")
            next.Rules.Check = {true, true};
        else
            wrong.push_back("\"check\" is \"strings\", \"comments\" or \"both\", not " +
                            MessageText(*check));
    }
    if (const json* rules = OptionalMember(*ours, "rules")) {
        if (rules->is_null())
            next.Rules.Rules.reset();
        else if (*rules == "code" || *rules == "addin")
            next.Rules.Rules = *rules == "addin" ? TRuleSet::AsAddin : TRuleSet::CodeAware;
        else
            wrong.push_back("\"rules\" is \"code\" or \"addin\", not " + MessageText(*rules));
    }
    if (const json* suggestions = OptionalMember(*ours, "suggestions")) {
        // The bounds are tested on the JSON number, before it is turned into an int, so a huge
        // value is refused rather than cut down. Both 0 and 100 are allowed; a fraction or a null
        // is not.
        if (suggestions->is_number_integer() && *suggestions >= 0 && *suggestions <= MaxSuggestions)
            next.Suggestions = suggestions->get<int>();
        else
            wrong.push_back("\"suggestions\" is a number from 0 to " +
                            std::to_string(MaxSuggestions) + ", not " + MessageText(*suggestions));
    }
    for (const std::string& problem : wrong)
        Send(NotificationMessage(
            "window/showMessage",
            {{"type", mtWarning},
             {"message", "tyrsel: the setting " + problem + "; it is left as it was"}}));
    // The lists kept were fetched for the old number: after a change from 5 to 10, a word asked
    // about before would still show 5.
    if (next.Suggestions != FSettings.Suggestions)
        FSuggestions.clear();
    const bool otherRules = next.Rules != FSettings.Rules;
    FSettings = next;
    // The number of suggestions has no part in what is found, so a change of it alone needs no new
    // check.
    if (otherRules)
        ApplyConfigs();
}

void TLanguageServer::RecheckAll() {
    CheckEveryDocument([](const std::string& uri, TOpenDocument& document) {
        document.Check->Recheck(SettingsFor(uri, document));
    });
}

// Marks every open document as changed, also those without a check, and runs the given check on
// the rest. A failure is logged for its own document and the loop goes on.
void TLanguageServer::CheckEveryDocument(
    const std::function<void(const std::string& uri, TOpenDocument& document)>& check) {
    AskToPull();
    for (auto& [uri, document] : FDocuments) {
        Changed(document, TWhen::AtOnce);
        if (!document.Check)
            continue;
        try {
            check(uri, document);
        } catch (const std::exception& e) {
            Log("tyrsel: " + uri + ": " + e.what());
        }
    }
}

// Goes through the writer of the published lists, so that the diagnostic attached to an action
// equals the one the client was given. Parsing the text back is affordable for the few words of a
// requested range.
json TLanguageServer::DiagnosticOf(const TDocumentWord& word) {
    std::string text;
    FDiagnostics.Append(text, word);
    return json::parse(text);
}

json TLanguageServer::CodeActions(const json& params) {
    const auto open = OpenDocument(params);
    const std::string& uri = open->first;
    TOpenDocument& document = open->second;
    const TTextRange range = RangeMember(params, "params", "range");
    const json* context = OptionalMember(params, "context");
    json actions = json::array();
    // A document without reported findings is no error: the client gets an empty list, as it does
    // when it asked only for other kinds of action.
    if (!document.Reported() || (context && context->is_object() && !QuickFixWanted(*context)))
        return actions;
    // A client may give the range backwards, so its ends are put in order first.
    const TTextPosition from = std::min(range.Start, range.End);
    const TTextPosition to = std::max(range.Start, range.End);
    // A word can run from one line into a later one, so the walk starts at the line LineFoundIn
    // gives for the first requested line, not simply at that line.
    const int first = document.Check->LineFoundIn(from.Line);
    document.Check->ForEachWord(first, to.Line, [&](int, const TDocumentWord& word) {
        // Both comparisons are strict, so a word that only touches the range counts. For a word
        // from 4 to 9, a cursor at 9, right behind it, gets the actions, and one at 10 does not. A
        // word's lines count from 1 and positions from 0, hence the subtraction.
        if (TTextPosition{word.EndLine - 1, word.End} < from ||
            to < TTextPosition{word.Line - 1, word.Start})
            return;
        for (json& action : ActionsFor(uri, document.Check->Text(), word))
            actions.push_back(std::move(action));
    });
    return actions;
}

// Builds one replacement for each suggestion, in the order they come, and then the two commands.
// Findings that are no words, such as a line cut short, have nothing to replace or add and get no
// actions.
std::vector<json> TLanguageServer::ActionsFor(const std::string& uri, const TDocumentText& text,
                                              const TDocumentWord& word) {
    std::vector<json> actions;
    if (!IsWordKind(word.Kind))
        return actions;
    const json diagnostics = json::array({DiagnosticOf(word)});
    // The code-aware rules find a token (an identifier, say) of which one part is wrong: that
    // part is replaced, added or ignored. It is looked for in the token as it stands.
    const std::string& wrong = word.Part.empty() ? word.Word : word.Part;
    TTextPosition start{word.Line - 1, word.Start};
    TTextPosition end{word.EndLine - 1, word.End};
    if (wrong != word.Word && word.Line == word.EndLine) {
        const std::string& line = text.Line(word.Line - 1);
        // The word's place is in UTF-16 units while the search works on bytes, so it is converted
        // there and back. In "x := fooBarr;" the token runs from 5 to 12; "Barr" is found 3 bytes
        // into it, which gives a start of 5 + 3 = 8 and an end of 8 + 4 = 12.
        const std::size_t from = ByteOffset(line, word.Start);
        const std::size_t at = line.substr(from, ByteOffset(line, word.End) - from).find(wrong);
        if (at != std::string::npos) {
            // The units of whole texts: never fewer characters than bytes.
            start.Character = word.Start + Utf16Offset(std::string_view(line).substr(from, at),
                                                       static_cast<int>(at));
            end.Character = start.Character + Utf16Offset(wrong, static_cast<int>(wrong.size()));
        }
    }
    // Decides the title: when only a part is replaced, the title names that part, since the editor
    // marks the whole token.
    const bool wholeWord = start.Character == word.Start && end.Character == word.End;
    const json range = {{"start", PositionJson(start.Line, start.Character)},
                        {"end", PositionJson(end.Line, end.Character)}};
    for (const std::string& suggestion : SuggestionsFor(wrong)) {
        // Written over the raw word as the check writes a replacement: with the accelerator's
        // ampersand put back.
        const std::string newText = ReplacementText(suggestion, word.Accelerator);
        json action = {
            {"title",
             wholeWord ? "Replace with " + newText : "Replace " + wrong + " with " + newText},
            {"kind", "quickfix"},
            {"diagnostics", diagnostics},
            {"edit",
             {{"changes", {{uri, json::array({{{"range", range}, {"newText", newText}}})}}}}}};
        // Only the first suggestion is marked, as an editor applies the preferred action without
        // asking which.
        if (actions.empty())
            action["isPreferred"] = true;
        actions.push_back(std::move(action));
    }
    // Each command carries the word as its only argument, which is the form CommandWord insists
    // on.
    for (const auto& [title, command] :
         {std::pair(AddTitle, AddCommand), std::pair(IgnoreTitle, IgnoreCommand)})
        actions.push_back(
            {{"title", title},
             {"kind", "quickfix"},
             {"diagnostics", diagnostics},
             {"command",
              {{"title", title}, {"command", command}, {"arguments", json::array({wrong})}}}});
    return actions;
}

// Looks the word up in a cache keyed by its source code page form. A failed search leaves its
// empty list in the cache, so it is neither repeated nor logged again until the cache is cleared.
// The reference returned is into the cache and must not be kept past such a clearing.
const std::vector<std::string>& TLanguageServer::SuggestionsFor(const std::string& word) {
    const std::string ansi = Utf8ToSourceAnsi(word);
    auto [found, added] = FSuggestions.try_emplace(ansi);
    if (!added || FSettings.Suggestions == 0)
        return found->second;
    try {
        const std::unique_ptr<TStringList> list =
            FDictionary.NearMissSearch().GetSuggestions(ansi, FSettings.Suggestions);
        found->second.assign(list->begin(), list->end());
    } catch (const std::exception& e) {
        // The word can still be added or ignored.
        Log("tyrsel: no suggestions for " + word + ": " + e.what());
    }
    return found->second;
}

// Takes the one word out of a command's arguments and returns it in the OEM code page. The
// arguments come from the client and need not be what ActionsFor offered, so they are checked in
// full. An empty word is tested on its own, because a test of all characters holds for a text that
// has none.
std::string TLanguageServer::CommandWord(const json& params) const {
    const json* arguments = OptionalMember(params, "arguments");
    if (!arguments || !arguments->is_array() || arguments->size() != 1 ||
        !(*arguments)[0].is_string())
        throw EProtocolError(ecInvalidParams, "params.arguments must hold the word, one string");
    const std::string word = (*arguments)[0];
    std::string oem = AnsiToOem(Utf8ToSourceAnsi(word));
    if (const std::optional<std::string> refusal = AddedWordRefusal(oem))
        throw EProtocolError(ecInvalidParams, "not a word: " + word + ": " + *refusal);
    // Only what a scan can hand out: the word characters the documents are scanned with, never a
    // set a buffer has changed.
    if (oem.empty() ||
        !std::all_of(oem.begin(), oem.end(), [](char c) { return DefaultWordChars.Contains(c); }))
        throw EProtocolError(ecInvalidParams, "not a word: " + word);
    return oem;
}

json TLanguageServer::ExecuteCommand(const json& params) {
    const std::string command = StringMember(ParamsObject(params), "params", "command");
    if (command == AddCommand) {
        const std::string word = CommandWord(params);
        // The word is added and the documents are checked again before the file is saved, so that
        // a failing save still leaves the word known for this session, as both messages below say.
        FDictionary.AddWord(word);
        // The new word may itself be a suggestion for words looked up earlier, so the lists kept
        // are out of date.
        FSuggestions.clear();
        RecheckAll();
        try {
            // A refusal by the user dictionary is shown as a warning and the command still
            // succeeds; any other failure to save is the command's own error.
            FDictionary.SaveUserDictionary();
        } catch (const TEUserDictionaryRefused& refusal) {
            Warn(refusal.Message() + " The word is known until the server ends.");
        } catch (const std::exception& e) {
            throw EProtocolError(ecRequestFailed, "the word is known until the server ends, but "
                                                  "the user dictionary could not be saved: " +
                                                      std::string(e.what()));
        }
        return nullptr;
    }
    if (command == IgnoreCommand) {
        // Lower-cased, as the check loop keeps its Skip All list.
        const std::string word = LowerCase(CommandWord(params));
        // Ignoring a word twice keeps one entry. The cache of suggestions stays, since ignoring a
        // word does not change the dictionary.
        if (FIgnored.IndexOf(word) < 0)
            FIgnored.Add(word);
        // The checks hold a pointer to this list, so a recheck is enough for the word to disappear
        // from every open document.
        RecheckAll();
        return nullptr;
    }
    throw EProtocolError(ecInvalidParams, "no such command: " + command);
}
