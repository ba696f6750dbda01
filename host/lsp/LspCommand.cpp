#include "host/lsp/LspCommand.h"

#include "dictionary/DictionaryManager.h"
#include "host/check/CheckDictionaries.h"
#include "host/lsp/LanguageServer.h"
#include "host/lsp/MessageFraming.h"
#include "platform/CommandLine.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr TToolInfo Tool{
    "tyrsel lsp",
    "usage: tyrsel lsp [OPTION]...\n"
    "A language server over standard input and output: an editor that starts it shows the\n"
    "words tyrsel check would report as diagnostics, with quick fixes; by the code-aware\n"
    "rules, or the add-in's (the setting rules).\n"
    "  --dictionary FILE      the main dictionary (default: the add-in's ENGLISH.DCT)\n"
    "  --user-dictionary FILE the user's words, where added words go (default: CUSTOM.DIC,\n"
    "                         found as the add-in finds it; created by the first save)\n"
    "  --exclusion-list FILE  words that are always reported\n"
    "  --stdio                taken for the editors that pass it; standard input and output\n"
    "                         are all this server speaks over\n"
    "  -h, --help             this text; --version  the version\n"
    "Settings come from the editor and from the project's .tyrsel.json files, which are\n"
    "read again when they change (see docs/editors.md).\n"};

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

// A pipe that the thread reading the workspace writes to, so that the serving loop wakes for
// the words it found.
class TWakePipe {
public:
    TWakePipe() {
        if (pipe(FEnds) != 0)
            FEnds[0] = FEnds[1] = -1;
        for (int end : FEnds)
            if (end >= 0)
                fcntl(end, F_SETFL, O_NONBLOCK);
    }
    ~TWakePipe() {
        for (int end : FEnds)
            if (end >= 0)
                close(end);
    }
    TWakePipe(const TWakePipe&) = delete;
    TWakePipe& operator=(const TWakePipe&) = delete;

    // A full pipe has a wake-up waiting already.
    void Wake() const { (void)!write(FEnds[1], "w", 1); }
    int Readable() const { return FEnds[0]; }
    void Drain() const {
        char bytes[64];
        while (read(FEnds[0], bytes, sizeof bytes) > 0) {
        }
    }

private:
    int FEnds[2];
};

enum class TWoken : std::uint8_t { Input, Words, Timeout };

// How long to wait; none: however long it takes.
using TWait = std::optional<TLanguageServer::TClock::duration>;

// The shorter wait.
TWait Earliest(TWait one, TWait other) {
    if (!one || !other)
        return one ? one : other;
    return std::min(*one, *other);
}

// What comes first within `wait`: input, or words of the workspace.
TWoken WaitFor(TWait wait, const TWakePipe& words) {
    pollfd ready[2] = {{STDIN_FILENO, POLLIN, 0}, {words.Readable(), POLLIN, 0}};
    const int timeout =
        wait ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*wait).count()) : -1;
    const int count = poll(ready, words.Readable() >= 0 ? 2 : 1, timeout);
    if (count == 0)
        return TWoken::Timeout;
    if (count > 0 && ready[0].revents == 0 && ready[1].revents != 0)
        return TWoken::Words;
    return TWoken::Input;
}

// Serves the client until it ends the session; answers the exit status.
int Serve(TLanguageServer& server, const bool& outputLost, const TWakePipe& words) {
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
        // published once, and those of a long list wait for a pause in the edits.
        for (TWoken woken;
             (woken = WaitFor(Earliest(server.TimeToNextPublication(), server.TimeToNextLook()),
                              words)) != TWoken::Input;) {
            if (woken == TWoken::Words) {
                words.Drain();
                server.TakeWorkspaceWords();
            }
            server.LookAtConfigFiles();
            server.PublishDue();
            if (outputLost)
                return ecFailed;
        }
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
        const TWakePipe words;
        TLanguageServer server(
            *DictionaryManager,
            [&outputLost](const std::string& body) {
                if (!outputLost && !WriteFramed(body))
                    outputLost = true;
            },
            [&words] { words.Wake(); });
        status = Serve(server, outputLost, words);
    }
    DictionaryManager.reset();
    return status;
}
