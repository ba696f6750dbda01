// tyrsel lsp by the project's `.tyrsel.json` files: found for each document as tyrsel check
// finds them, the editor's settings over them, read again when they change (told by the
// editor's watch, or seen in their modification times), and a file that cannot be used shown
// to the user once, while the configuration read before stays in force.

#include "tests/lsp/ServerSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using json = nlohmann::json;

namespace {

const json Watches = {{"workspace", {{"didChangeWatchedFiles", {{"dynamicRegistration", true}}}}}};

class ConfigFilesTest : public ServerSession {
protected:
    ConfigFilesTest() { FFolder.Write("project/.git/HEAD", ""); }

    std::string Uri(const std::string& file) const { return "file://" + FFolder / file; }

    static void Initialize(TLspClient& client, const json& capabilities, const json& options) {
        client.Request(1, "initialize",
                       {{"capabilities", capabilities}, {"initializationOptions", options}});
        client.Response(1);
        client.Notify("initialized");
    }

    // The messages of the diagnostics of `file` as published next.
    TLines Published(TLspClient& client, const std::string& file) {
        TLines words;
        for (const json& d : client.Diagnostics(Uri(file)))
            words.push_back(d["message"]);
        return words;
    }

    static json ShownMessage(TLspClient& client) {
        return client.WaitFor(
            [](const json& m) { return m.value("method", "") == "window/showMessage"; },
            "a message shown");
    }

    // The messages the server sent up to the answer to a request, which follows what it did
    // with the notifications before.
    static std::vector<json> UpToARoundTrip(TLspClient& client, int id) {
        client.Request(
            id, "textDocument/codeAction",
            {{"textDocument", {{"uri", "file:///nowhere.pas"}}}, {"range", Range(0, 0, 0)}});
        return client.UpToResponse(id);
    }

    static bool Sent(const std::vector<json>& messages, const std::string& method) {
        return std::any_of(messages.begin(), messages.end(),
                           [&](const json& m) { return m.value("method", "") == method; });
    }
};

// Slips of common words, which the code-aware rules report wherever they stand unless a
// configuration makes them words.
const std::string Text = "{ The recieve, mesage and wrold are here }\n"
                         "const S = 'The recieve, mesage and wrold are here';\n";

// The file above the repository's root is not in force; the nested one says more than its
// parent; a skipped path has no diagnostics. The editor's settings say the kinds of words over
// the files, and null gives them back to the files.
TEST_F(ConfigFilesTest, EachDocumentHasTheConfigurationOfItsFolder) {
    FFolder.Write(".tyrsel.json", R"({"words": ["recieve"]})");
    FFolder.Write("project/.tyrsel.json",
                  R"({"words": ["mesage"], "skip": ["gen/"], "colour": true})");
    FFolder.Write("project/sub/.tyrsel.json", R"({"check": "comments", "words": ["wrold"]})");
    const struct {
        json options;
        TLines a, b;
    } cases[] = {
        {json::object(),
         {"\"recieve\" in a string", "\"wrold\" in a string"},
         {"\"recieve\" in a comment"}},
        {{{"tyrsel", {{"check", "both"}}}},
         {"\"recieve\" in a comment", "\"wrold\" in a comment", "\"recieve\" in a string",
          "\"wrold\" in a string"},
         {"\"recieve\" in a comment", "\"recieve\" in a string"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.dump());
        TLspClient client = Start();
        Initialize(client, json::object(), c.options);
        Open(client, Uri("project/A.pas"), Text);
        EXPECT_EQ(Published(client, "project/A.pas"), c.a);
        const json unknownKey = ShownMessage(client);
        EXPECT_EQ(unknownKey["params"]["type"], 2);
        EXPECT_EQ(unknownKey["params"]["message"], "tyrsel: " + FFolder / "project/.tyrsel.json" +
                                                       ": unknown key \"colour\", passed over");
        Open(client, Uri("project/sub/B.pas"), Text);
        EXPECT_EQ(Published(client, "project/sub/B.pas"), c.b);
        Open(client, Uri("project/gen/C.pas"), Text);
        EXPECT_EQ(Published(client, "project/gen/C.pas"), TLines{});
        EXPECT_FALSE(Sent(UpToARoundTrip(client, 2), "window/showMessage"))
            << "the unknown key is told once";
    }

    TLspClient client = Start();
    Initialize(client, json::object(), {{"tyrsel", {{"check", "strings"}}}});
    Open(client, Uri("project/sub/B.pas"), Text);
    EXPECT_EQ(Published(client, "project/sub/B.pas"), TLines{"\"recieve\" in a string"});
    client.Notify("workspace/didChangeConfiguration",
                  {{"settings", {{"tyrsel", {{"check", nullptr}}}}}});
    EXPECT_EQ(Published(client, "project/sub/B.pas"), TLines{"\"recieve\" in a comment"});
}

// A client that watches files is asked to watch the configuration files and the words files
// they name, and tells of their changes; for another the modification times show them, here a
// file created where there was none.
TEST_F(ConfigFilesTest, ChangedFilesAreReadAgain) {
    FFolder.Write("project/words.txt", "mesage\n");
    const std::string unit = "project/A.pas";
    const std::string text = "const S = 'The mesage and the wrold';\n";
    {
        SCOPED_TRACE("a client that watches");
        const std::string config =
            FFolder.Write("project/.tyrsel.json", R"({"wordsFile": "words.txt"})");
        TLspClient client = Start();
        Initialize(client, Watches, json::object());
        Open(client, Uri(unit), text);
        EXPECT_EQ(Published(client, unit), TLines{"\"wrold\" in a string"});
        const json registration = client.WaitFor(
            [&](const json& m) {
                return m.value("method", "") == "client/registerCapability" &&
                       m["params"]["registrations"][0]["registerOptions"]["watchers"].size() == 2;
            },
            "a registration with the words file");
        client.Send({{"jsonrpc", "2.0"}, {"id", registration["id"]}, {"result", nullptr}});
        const json& added = registration["params"]["registrations"][0];
        EXPECT_EQ(added["method"], "workspace/didChangeWatchedFiles");
        EXPECT_EQ(added["registerOptions"]["watchers"],
                  json::parse(R"([{"globPattern": "**/.tyrsel.json"}, {"globPattern": ")" +
                              FFolder / "project/words.txt" + "\"}]"));

        TempFolder::WriteFile(FFolder / "project/words.txt", "mesage\nwrold\n");
        client.Notify("workspace/didChangeWatchedFiles",
                      {{"changes", {{{"uri", Uri("project/words.txt")}, {"type", 2}}}}});
        EXPECT_EQ(Published(client, unit), TLines{});
        std::filesystem::remove(config);
        client.Notify("workspace/didChangeWatchedFiles",
                      {{"changes", {{{"uri", Uri("project/.tyrsel.json")}, {"type", 3}}}}});
        EXPECT_EQ(Published(client, unit),
                  (TLines{"\"mesage\" in a string", "\"wrold\" in a string"}));
    }
    {
        SCOPED_TRACE("a client that does not");
        TLspClient client = Start();
        Initialize(client, json::object(), json::object());
        Open(client, Uri(unit), text);
        EXPECT_EQ(Published(client, unit),
                  (TLines{"\"mesage\" in a string", "\"wrold\" in a string"}));
        FFolder.Write("project/.tyrsel.json", R"({"wordsFile": "words.txt", "words": ["quux"]})");
        // Looked at once a second while the client is idle, and when a document changes.
        EXPECT_EQ(Published(client, unit), TLines{});
        EXPECT_FALSE(Sent(UpToARoundTrip(client, 2), "client/registerCapability"));
    }
}

// A file that cannot be used is shown, with its fault, once for each change; the documents keep
// the configuration read before, and go on being published.
TEST_F(ConfigFilesTest, ABrokenFileIsShownOnceAndTheLastGoodOneStays) {
    const std::string config = FFolder.Write("project/.tyrsel.json", R"({"words": ["mesage"]})");
    const std::string unit = "project/A.pas";
    TLspClient client = Start();
    Initialize(client, Watches, json::object());
    Open(client, Uri(unit), "const S = 'The mesage and the wrold';\n");
    EXPECT_EQ(Published(client, unit), TLines{"\"wrold\" in a string"});
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {R"({"words": [)", ":1:12: syntax error while parsing value"},
        {R"({"check": 3})", ": \"check\" is \"strings\", \"comments\" or \"both\", not 3"},
        {R"({"wordsFile": "gone.txt"})", ": the words file gone.txt: "},
    };
    int version = 1;
    int id = 1;
    const json changes = {{"changes", {{{"uri", Uri("project/.tyrsel.json")}, {"type", 2}}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempFolder::WriteFile(config, c.text);
        client.Notify("workspace/didChangeWatchedFiles", changes);
        const json shown = ShownMessage(client);
        EXPECT_EQ(shown["params"]["type"], 1);
        const std::string message = shown["params"]["message"];
        EXPECT_EQ(message.rfind("tyrsel: " + config + c.fault, 0), 0u) << message;
        client.Notify("workspace/didChangeWatchedFiles", changes);
        EXPECT_FALSE(Sent(UpToARoundTrip(client, ++id), "window/showMessage"));
        Change(client, Uri(unit), ++version, Range(0, 0, 0), "\n");
        EXPECT_EQ(Published(client, unit), TLines{"\"wrold\" in a string"});
    }
    TempFolder::WriteFile(config, R"({"words": ["mesage", "wrold"]})");
    client.Notify("workspace/didChangeWatchedFiles", changes);
    EXPECT_EQ(Published(client, unit), TLines{});
}

} // namespace
