#pragma once
// A session with tyrsel lsp for the tests that drive it as an editor does: the server started
// with a user dictionary of its own in a fresh folder, and the messages an editor sends.

#include "tests/lsp/LspClient.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline const std::string Program = std::string(MORVANEL_BIN_DIR) + "/tyrsel";
inline const std::string UnitA = "file:///work/A.pas";
inline const std::string UnitB = "file:///work/B.pas";
// For the tests of the protocol rather than of the rules: the add-in's rules report every
// unknown word, however the code-aware ones judge a text.
inline const nlohmann::json AddinRules = {{"tyrsel", {{"rules", "addin"}}}};

class ServerSession : public ::testing::Test {
protected:
    using json = nlohmann::json;

    ServerSession() {
        // The shared proofing folder's CUSTOM.DIC, which the add-in would use too.
        FUserDictionary = FFolder.Write("windows/MSAPPS/PROOF/CUSTOM.DIC", "");
    }

    TLspClient Start() const {
        return TLspClient({Program, "lsp"}, {{"TYRSEL_WINDIR", FFolder / "windows"}});
    }

    static void Initialize(TLspClient& client, json options = AddinRules) {
        client.Request(1, "initialize",
                       {{"processId", nullptr},
                        {"capabilities", json::object()},
                        {"initializationOptions", std::move(options)}});
        client.Response(1);
        client.Notify("initialized");
    }

    static void Open(TLspClient& client, const std::string& uri, const std::string& text) {
        client.Notify("textDocument/didOpen",
                      {{"textDocument",
                        {{"uri", uri}, {"languageId", "pascal"}, {"version", 1}, {"text", text}}}});
    }

    static json Range(int line, int start, int end) {
        return {{"start", {{"line", line}, {"character", start}}},
                {"end", {{"line", line}, {"character", end}}}};
    }

    static void Change(TLspClient& client, const std::string& uri, int version, const json& range,
                       const std::string& text) {
        client.Notify("textDocument/didChange",
                      {{"textDocument", {{"uri", uri}, {"version", version}}},
                       {"contentChanges", json::array({{{"range", range}, {"text", text}}})}});
    }

    // "line:start-end message" for each diagnostic.
    static std::vector<std::string> Described(const json& diagnostics) {
        std::vector<std::string> described;
        for (const json& d : diagnostics)
            described.push_back(std::to_string(d["range"]["start"]["line"].get<int>()) + ":" +
                                std::to_string(d["range"]["start"]["character"].get<int>()) + "-" +
                                std::to_string(d["range"]["end"]["character"].get<int>()) + " " +
                                d["message"].get<std::string>());
        return described;
    }

    TempFolder FFolder;
    std::string FUserDictionary;
};

using TLines = std::vector<std::string>;
