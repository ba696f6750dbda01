#include "host/lsp/LspCommand.h"

#include "dictionary/DictionaryManager.h"
#include "host/check/CheckDictionaries.h"
#include "host/lsp/LanguageServer.h"
#include "host/lsp/MessageFraming.h"
#include "platform/CommandLine.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <cerrno>
#include <csignal>
#include <iostream>
#include <optional>

#include <poll.h>
#include <unistd.h>

namespace {

constexpr TToolInfo Tool{
    "tyrsel lsp",
    "usage: tyrsel lsp [OPTION]...\n"
    "A language server over standard input and output: an editor that starts it shows the\n"
    "words the add-in's check would ask about as diagnostics, with quick fixes.\n"
    "  --dictionary FILE      the main dictionary (default: ENGLISH.DCT beside tyrsel)\n"
    "  --user-dictionary FILE the user's words, where added words go (default: CUSTOM.DIC,\n"
    "                         found as the add-in finds it; created by the first save)\n"
    "  --exclusion-list FILE  words that are always reported\n"
    "  --stdio                taken for the editors that pass it; standard input and output\n"
    "                         are all this server speaks over\n"
    "  -h, --help             this text; --version  the version\n"
    "Settings come from the editor (see docs/editors.md).\n"};

// Fills `names`; none when the arguments are right, else the exit code to stop with.
std::optional<int> ReadArguments(std::span<char* const> arguments, TDictionaryNames& names) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            std::cout << Tool.Usage;
            return ecSuccess;
        }
        if (argument == "--version") {
            PrintVersion("tyrsel");
            return ecSuccess;
        }
        if (argument == "--stdio")
            continue;
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::string* target = name == "--dictionary"        ? &names.Dictionary
                              : name == "--user-dictionary" ? &names.UserDictionary
                              : name == "--exclusion-list"  ? &names.ExclusionList
                                                            : nullptr;
        if (!target)
            return UsageError(
                Tool,
                (argument.starts_with("-") ? "unknown option " : "unknown argument ") + argument);
        if (equals != std::string::npos)
            *target = NameAsWritten(argument.substr(equals + 1));
        else if (i + 1 < arguments.size())
            *target = NameAsWritten(arguments[++i]);
        else
            return UsageError(Tool, name + " needs a value");
    }
    return std::nullopt;
}

// The header, then the body as it is: diagnostics can take megabytes, not worth copying.
bool WriteFramed(std::string_view body) {
    return WriteAll(STDOUT_FILENO, FrameHeader(body.size())) && WriteAll(STDOUT_FILENO, body);
}

bool InputWaiting() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) > 0;
}

// Serves the client until it ends the session; answers the exit status.
int Serve(TLanguageServer& server, const bool& outputLost) {
    TFrameReader reader;
    char chunk[65536];
    for (;;) {
        while (std::optional<TFrame> frame = reader.Next()) {
            server.Handle(*frame);
            if (server.Exited())
                return server.ExitCode();
            if (outputLost)
                return ecFailed;
        }
        // Diagnostics wait while more messages are on their way, so that a burst of edits is
        // published once.
        if (!InputWaiting())
            server.PublishPending();
        if (outputLost)
            return ecFailed;
        const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return ecFailed;
        reader.Feed(std::string_view(chunk, static_cast<std::size_t>(got)));
    }
}

} // namespace

int RunLspCommand(std::span<char* const> arguments) {
    TDictionaryNames names;
    names.UserDictionaryMayBeNew = true;
    if (const std::optional<int> exitNow = ReadArguments(arguments, names))
        return *exitNow;
    if (const std::optional<std::string> wrong = OpenDictionaries(names)) {
        ReportError(Tool, *wrong);
        DictionaryManager.reset();
        return ecWrongUsage;
    }
    // A client that goes away shows as a failed write, not as a signal that ends the server.
    std::signal(SIGPIPE, SIG_IGN);
    bool outputLost = false;
    int status = ecFailed;
    {
        TLanguageServer server(*DictionaryManager, [&outputLost](const std::string& body) {
            if (!outputLost && !WriteFramed(body))
                outputLost = true;
        });
        status = Serve(server, outputLost);
    }
    DictionaryManager.reset();
    return status;
}
