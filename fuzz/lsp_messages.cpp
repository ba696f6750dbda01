// The language server on any input, as a client's bytes arrive: the input is fed to the framing
// in pieces (split where it holds "\0\0", so that frames arrive cut anywhere), after an
// initialize and a document opened, and every frame goes to the server. Nothing may raise out
// of the server, and each message it sends must be JSON-RPC 2.0 in valid JSON. The seeds are
// sessions with edits, code actions and commands (fuzz/corpus/lsp_messages).

#include "fuzz/DctImages.h"
#include "host/lsp/LanguageServer.h"
#include "host/lsp/MessageFraming.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

TDictionary& Dictionary() {
    static TDictionary* dictionary = [] {
        TDictionary* made = DictionaryOfWords({"hello", "world", "the", "note", "caf\x82", "menu"});
        // Saves fail and write nothing.
        made->UserFileName = "/nonexistent/CUSTOM.DIC";
        return made;
    }();
    return *dictionary;
}

const std::string Preamble =
    FramedMessage(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{}})") +
    FramedMessage(
        R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":)"
        R"({"uri":"file:///f.pas","languageId":"pascal","version":1,"text":)"
        R"("unit F;\n{ a mispelled\n coment }\nconst S = 'Hello wrold E&xti';\nend.\n"}}})");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TDictionary& dictionary = Dictionary();
    // Words an earlier input added would change this one's answers.
    dictionary.UserWords.Clear();
    TLanguageServer server(dictionary, [](const std::string& body) {
        const json message = json::parse(body, nullptr, false);
        if (message.is_discarded() || !message.is_object() || message["jsonrpc"] != "2.0")
            __builtin_trap();
    });
    TFrameReader reader;
    const auto feed = [&](std::string_view bytes) {
        reader.Feed(bytes);
        while (std::optional<TFrame> frame = reader.Next()) {
            server.Handle(*frame);
            if (server.Exited())
                return false;
        }
        server.PublishPending();
        return true;
    };
    feed(Preamble);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const std::size_t cut = input.find(std::string_view("\0\0", 2));
        if (!feed(input.substr(0, cut)) || cut == std::string_view::npos)
            break;
        input.remove_prefix(cut + 2);
    }
    return 0;
}
