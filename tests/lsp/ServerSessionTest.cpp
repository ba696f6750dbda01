// tyrsel lsp driven through its standard input and output, as an editor drives it: a session
// from initialize to exit with edits, diagnostics, code actions and both commands, and input
// that breaks the protocol, which is answered with its errors and ends nothing.

#include "tests/lsp/ServerSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using json = nlohmann::json;

namespace {

using ServerSessionTest = ServerSession;

TEST_F(ServerSessionTest, AnEditorSessionFromInitializeToExit) {
    TLspClient client = Start();
    client.Request(1, "initialize",
                   {{"processId", nullptr},
                    {"capabilities", json::object()},
                    {"initializationOptions", AddinRules}});
    const json capabilities = client.Result(1)["capabilities"];
    EXPECT_EQ(capabilities["positionEncoding"], "utf-16");
    EXPECT_EQ(capabilities["textDocumentSync"]["change"], 2) << "incremental";
    EXPECT_EQ(capabilities["textDocumentSync"]["openClose"], true);
    EXPECT_TRUE(capabilities["textDocumentSync"].contains("save"));
    EXPECT_EQ(capabilities["codeActionProvider"]["codeActionKinds"], json::array({"quickfix"}));
    EXPECT_EQ(capabilities["executeCommandProvider"]["commands"],
              json::array({"tyrsel.addToUserDictionary", "tyrsel.ignoreEverywhere"}));
    client.Notify("initialized");

    // Outside the basic plane a character takes two UTF-16 code units: the words after it
    // stand one unit further on than their character count.
    Open(client, UnitA,
         "unit A;\n"
         "{ a mispelled coment }\n"
         "const S = 'Hello wrold \xF0\x9F\x98\x80 teh';\n"
         "  T = 'Zorblax Blorpt';\n"
         "end.\n");
    const json first = client.Diagnostics(UnitA, 1);
    EXPECT_EQ(Described(first),
              (TLines{"2:17-22 \"wrold\" in a string", "2:26-29 \"teh\" in a string",
                      "3:7-14 \"Zorblax\" in a string", "3:15-21 \"Blorpt\" in a string"}))
        << "strings only by default";
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0]["source"], "tyrsel");
    EXPECT_EQ(first[0]["code"], "string");
    EXPECT_EQ(first[0]["severity"], 2);

    Change(client, UnitA, 2, Range(2, 26, 29), "the");
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 2)),
              (TLines{"2:17-22 \"wrold\" in a string", "3:7-14 \"Zorblax\" in a string",
                      "3:15-21 \"Blorpt\" in a string"}));

    // The first replacement, applied as an editor applies a code action's edit.
    client.Request(2, "textDocument/codeAction",
                   {{"textDocument", {{"uri", UnitA}}},
                    {"range", Range(2, 19, 19)},
                    {"context", {{"diagnostics", json::array()}}}});
    const json actions = client.Result(2);
    ASSERT_GE(actions.size(), 3u);
    EXPECT_EQ(actions[0]["title"], "Replace with world");
    EXPECT_EQ(actions[0]["isPreferred"], true);
    EXPECT_EQ(actions[actions.size() - 2]["title"], "Add to user dictionary");
    EXPECT_EQ(actions.back()["title"], "Ignore everywhere in this session");
    const json edit = actions[0]["edit"]["changes"][UnitA][0];
    EXPECT_EQ(edit["range"], Range(2, 17, 22));
    Change(client, UnitA, 3, edit["range"], edit["newText"]);
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 3)),
              (TLines{"3:7-14 \"Zorblax\" in a string", "3:15-21 \"Blorpt\" in a string"}));

    Open(client, UnitB, "const U = 'zorblax';\n");
    EXPECT_EQ(Described(client.Diagnostics(UnitB, 1)), TLines{"0:11-18 \"zorblax\" in a string"});
    // A change that gives the whole text, as clients that do not sync incrementally send it.
    client.Notify(
        "textDocument/didChange",
        {{"textDocument", {{"uri", UnitB}, {"version", 2}}},
         {"contentChanges", json::array({{{"text", "const U = 'zorblax and blorpt';\n"}}})}});
    EXPECT_EQ(Described(client.Diagnostics(UnitB, 2)),
              (TLines{"0:11-18 \"zorblax\" in a string", "0:23-29 \"blorpt\" in a string"}));

    // Each command comes from a code action and reaches every open document.
    const auto commandOf = [&](int id, const json& range, const std::string& title) {
        client.Request(id, "textDocument/codeAction",
                       {{"textDocument", {{"uri", UnitA}}},
                        {"range", range},
                        {"context", {{"diagnostics", json::array()}}}});
        const json answer = client.Result(id);
        for (const json& action : answer)
            if (action["title"] == title)
                return action["command"];
        ADD_FAILURE() << "no code action " << title;
        return json();
    };
    const json add = commandOf(3, Range(3, 8, 8), "Add to user dictionary");
    EXPECT_EQ(add["arguments"], json::array({"Zorblax"}));
    client.Request(4, "workspace/executeCommand",
                   {{"command", add["command"]}, {"arguments", add["arguments"]}});
    EXPECT_EQ(client.Result(4), nullptr);
    EXPECT_EQ(TempFolder::Read(FUserDictionary), "zorblax\r\n") << "saved at once";
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 3)), (TLines{"3:15-21 \"Blorpt\" in a string"}));
    EXPECT_EQ(Described(client.Diagnostics(UnitB, 2)), (TLines{"0:23-29 \"blorpt\" in a string"}));

    const json ignore = commandOf(5, Range(3, 15, 21), "Ignore everywhere in this session");
    client.Request(6, "workspace/executeCommand",
                   {{"command", ignore["command"]}, {"arguments", ignore["arguments"]}});
    EXPECT_EQ(client.Result(6), nullptr);
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 3)), TLines{});
    EXPECT_EQ(Described(client.Diagnostics(UnitB, 2)), TLines{}) << "any letter case";
    EXPECT_EQ(TempFolder::Read(FUserDictionary), "zorblax\r\n") << "ignored words are not saved";

    client.Notify("textDocument/didClose", {{"textDocument", {{"uri", UnitB}}}});
    EXPECT_EQ(client.Diagnostics(UnitB), json::array());

    client.Notify("workspace/didChangeConfiguration",
                  {{"settings", {{"tyrsel", {{"check", "both"}}}}}});
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 3)),
              (TLines{"1:4-13 \"mispelled\" in a comment", "1:14-20 \"coment\" in a comment"}));

    client.Request(7, "shutdown", nullptr);
    EXPECT_EQ(client.Result(7), nullptr);
    client.Request(8, "textDocument/codeAction", json::object());
    EXPECT_EQ(client.Response(8)["error"]["code"], -32600) << "no request after shutdown";
    client.Notify("exit");
    EXPECT_EQ(client.ExitStatus(), 0);
}

// A user dictionary that the library refuses to replace is shown to the user; one that cannot
// be written is the command's error. Either way the word passes until the server ends.
TEST_F(ServerSessionTest, AWordThatCannotBeSavedIsSaidSoAndPassesForTheSession) {
    const std::string unwritable = FFolder / "no such folder/USER.DIC";
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string told; // in a shown message, else in the command's error
    } cases[] = {
        {"a folder now stands where the user dictionary was",
         {},
         "tyrsel: Words added are not saved to the user dictionary " + FUserDictionary +
             ": it is a folder; the file is left as it is. The word is known until the server "
             "ends."},
        {"a user dictionary in no folder",
         {"--user-dictionary", unwritable},
         "the word is known until the server ends, but the user dictionary could not be saved: "
         "Cannot create file " +
             unwritable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments{Program, "lsp"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        TLspClient client(arguments, {{"TYRSEL_WINDIR", FFolder / "windows"}});
        Initialize(client);
        Open(client, UnitA, "const S = 'zorblax';\n");
        client.Diagnostics(UnitA, 1);
        if (c.arguments.empty()) {
            std::filesystem::remove(FUserDictionary);
            std::filesystem::create_directories(FUserDictionary + "/in-the-way");
        }
        client.Request(2, "workspace/executeCommand",
                       {{"command", "tyrsel.addToUserDictionary"}, {"arguments", {"zorblax"}}});
        if (c.arguments.empty()) {
            const json shown = client.WaitFor(
                [](const json& m) { return m.value("method", "") == "window/showMessage"; },
                "a message to the user");
            EXPECT_EQ(shown["params"]["message"], c.told);
            EXPECT_EQ(client.Result(2), nullptr);
        } else {
            const json answer = client.Response(2);
            EXPECT_EQ(answer["error"]["code"], -32803);
            EXPECT_EQ(answer["error"]["message"], c.told) << answer.dump();
        }
        EXPECT_EQ(Described(client.Diagnostics(UnitA, 1)), TLines{});
    }
    EXPECT_TRUE(std::filesystem::is_directory(FUserDictionary + "/in-the-way"));
}

// A user dictionary named on the command line that does not exist yet is where added words go:
// the first of them creates it, exactly as named, beside one in another letter case, which is
// neither read nor written.
TEST_F(ServerSessionTest, ANewUserDictionaryIsCreatedByTheFirstWordAdded) {
    const std::string named = FFolder / "NEW.DIC";
    const std::string other = FFolder.Write("new.dic", "zorblax\r\nblorpt\r\n");
    TLspClient client({Program, "lsp", "--user-dictionary", named},
                      {{"TYRSEL_WINDIR", FFolder / "windows"}});
    Initialize(client);
    Open(client, UnitA, "const S = 'zorblax';\n");
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 1)), TLines{"0:11-18 \"zorblax\" in a string"});
    EXPECT_FALSE(std::filesystem::exists(named));
    client.Request(2, "workspace/executeCommand",
                   {{"command", "tyrsel.addToUserDictionary"}, {"arguments", {"Zorblax"}}});
    EXPECT_EQ(client.Result(2), nullptr);
    EXPECT_EQ(TempFolder::Read(named), "zorblax\r\n");
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 1)), TLines{});
    EXPECT_EQ(TempFolder::Read(FUserDictionary), "") << "the shared one is left alone";
    EXPECT_EQ(TempFolder::Read(other), "zorblax\r\nblorpt\r\n");
}

TEST_F(ServerSessionTest, ADocumentOfMoreThanAMillionLinesIsLeftUnchecked) {
    TLspClient client = Start();
    Initialize(client);
    const auto warned = [&](const std::string& uri) {
        const json shown = client.WaitFor(
            [](const json& m) { return m.value("method", "") == "window/showMessage"; },
            "a message");
        EXPECT_EQ(shown["params"]["message"],
                  "tyrsel: " + uri + " has more than 1000000 lines and is not checked");
    };
    Open(client, UnitA, std::string(1000000, '\n') + "'wrold'");
    warned(UnitA);
    EXPECT_EQ(client.Diagnostics(UnitA, 1), json::array());

    // A document grown past the limit by an edit.
    Open(client, UnitB, "'wrold'");
    EXPECT_EQ(Described(client.Diagnostics(UnitB, 1)), TLines{"0:1-6 \"wrold\" in a string"});
    Change(client, UnitB, 2, Range(0, 0, 0), std::string(1000000, '\r'));
    warned(UnitB);
    EXPECT_EQ(client.Diagnostics(UnitB, 2), json::array());

    // Later edits and requests find nothing to do, and the session goes on.
    Change(client, UnitB, 3, Range(0, 0, 1), "");
    client.Request(2, "textDocument/codeAction",
                   {{"textDocument", {{"uri", UnitB}}}, {"range", Range(0, 3, 3)}});
    EXPECT_EQ(client.Result(2), json::array());
}

// What a request changed is published before the request is answered: a client waiting for the
// answer may drop a notification that comes with it or after it. A list that did not change is
// not published again.
TEST_F(ServerSessionTest, WhatARequestChangedIsPublishedBeforeItsAnswer) {
    TLspClient client = Start();
    Initialize(client);
    Open(client, UnitA, "const S = 'zorblax';\n{ a comment }\n");
    client.Diagnostics(UnitA, 1);
    const auto publicationsOf = [](const std::vector<json>& messages) {
        std::vector<std::string> published;
        for (const json& m : messages)
            if (m.value("method", "") == "textDocument/publishDiagnostics")
                published.push_back(m["params"]["uri"].get<std::string>() + " v" +
                                    std::to_string(m["params"]["version"].get<int>()) + " " +
                                    std::to_string(m["params"]["diagnostics"].size()));
        return published;
    };
    const auto codeAction = [&](int id) {
        client.Request(id, "textDocument/codeAction",
                       {{"textDocument", {{"uri", UnitA}}}, {"range", Range(0, 12, 12)}});
    };

    // Typed into the comment: the list holds, and nothing is published.
    Change(client, UnitA, 2, Range(1, 12, 12), "s");
    codeAction(2);
    EXPECT_EQ(publicationsOf(client.UpToResponse(2)), TLines{});
    // Typed into the string: the word's end moved.
    Change(client, UnitA, 3, Range(0, 17, 17), "x");
    codeAction(3);
    EXPECT_EQ(publicationsOf(client.UpToResponse(3)), TLines{UnitA + " v3 1"});

    client.Request(4, "workspace/executeCommand",
                   {{"command", "tyrsel.addToUserDictionary"}, {"arguments", {"zorblaxx"}}});
    const std::vector<json> messages = client.UpToResponse(4);
    EXPECT_EQ(publicationsOf(messages), TLines{UnitA + " v3 0"});
    EXPECT_EQ(messages.back()["result"], nullptr);
}

// The code-aware rules find a token of which a part is wrong: its quick fixes replace, add or
// ignore that part. An unknown word (no common word near it) is an information, a likely
// misspelling a warning.
TEST_F(ServerSessionTest, ThePartOfATokenThatIsWrongIsWhatItsQuickFixesTake) {
    TLspClient client = Start();
    Initialize(client, {{"tyrsel", {{"check", "comments"}}}});
    Open(
        client, UnitA,
        "{ This routine will call GetWroldName before it writes the zqxjvbkwrtpl value to the file "
        "}\n");
    const json diagnostics = client.Diagnostics(UnitA, 1);
    ASSERT_EQ(diagnostics.size(), 2u) << diagnostics.dump();
    EXPECT_EQ(diagnostics[0]["range"], Range(0, 25, 37));
    EXPECT_EQ(diagnostics[0]["severity"], 2);
    EXPECT_EQ(diagnostics[1]["range"], Range(0, 59, 71));
    EXPECT_EQ(diagnostics[1]["severity"], 3);
    client.Request(2, "textDocument/codeAction",
                   {{"textDocument", {{"uri", UnitA}}}, {"range", Range(0, 27, 27)}});
    const json actions = client.Result(2);
    ASSERT_GE(actions.size(), 3u);
    EXPECT_EQ(actions[0]["title"], "Replace Wrold with World");
    EXPECT_EQ(actions[0]["edit"]["changes"][UnitA][0]["range"], Range(0, 28, 33));
    EXPECT_EQ(actions.back()["command"]["arguments"], json::array({"Wrold"}));
}

// The code-aware rules know the identifiers of the project's code: the Pascal files of the
// workspace folders, read in the background, and the open documents. When they grow, the
// diagnostics they now cover go away.
TEST_F(ServerSessionTest, TheProjectsIdentifiersAreWords) {
    FFolder.Write("project/Lib.pas",
                  "unit Lib; interface procedure Blorptify; implementation end.");
    FFolder.Write("project/.hidden/Gone.pas", "var Zindleworthiness: Integer;");
    TLspClient client = Start();
    client.Request(
        1, "initialize",
        {{"capabilities", json::object()},
         {"workspaceFolders", {{{"uri", "file://" + FFolder / "project"}, {"name", "project"}}}},
         {"initializationOptions", {{"tyrsel", {{"check", "comments"}}}}}});
    client.Response(1);
    client.Notify("initialized");
    Open(client, UnitA,
         "{ The next call will blorptify the list, then the frobnicatorium values and the "
         "zindleworthiness total are written }\n"
         "{ The seperator between the fields. }\n");
    const auto words = [](const json& diagnostics) {
        TLines found;
        for (const json& d : diagnostics)
            found.push_back(d["message"]);
        return found;
    };
    const auto publishedWith = [&](std::size_t count) {
        return client.WaitFor(
            [&](const json& m) {
                return m.value("method", "") == "textDocument/publishDiagnostics" &&
                       m["params"]["uri"] == UnitA && m["params"]["diagnostics"].size() == count;
            },
            "the diagnostics of A with " + std::to_string(count));
    };
    EXPECT_EQ(words(publishedWith(3)["params"]["diagnostics"]),
              (TLines{"\"frobnicatorium\" in a comment", "\"zindleworthiness\" in a comment",
                      "\"seperator\" in a comment"}))
        << "once the workspace is read";

    // A slip of a common word stays, as it may be the identifier's own.
    Open(client, UnitB, "procedure Frobnicatorium; const Seperator = ','; begin end.\n");
    EXPECT_EQ(words(publishedWith(2)["params"]["diagnostics"]),
              (TLines{"\"zindleworthiness\" in a comment", "\"seperator\" in a comment"}));
}

// A client that announces pull diagnostics asks for them: it gets the list, "unchanged" while the
// list holds, and a question to pull again when a command changed it; nothing is pushed.
TEST_F(ServerSessionTest, PullDiagnostics) {
    TLspClient client = Start();
    client.Request(1, "initialize",
                   {{"capabilities",
                     {{"textDocument", {{"diagnostic", {{"dynamicRegistration", false}}}}},
                      {"workspace", {{"diagnostics", {{"refreshSupport", true}}}}}}},
                    {"initializationOptions", AddinRules}});
    EXPECT_EQ(client.Result(1)["capabilities"]["diagnosticProvider"]["interFileDependencies"],
              false);
    client.Notify("initialized");
    Open(client, UnitA, "const S = 'zorblax wrold';\n");
    const auto pull = [&](int id, const json& previous) {
        json params = {{"textDocument", {{"uri", UnitA}}}};
        if (!previous.is_null())
            params["previousResultId"] = previous;
        client.Request(id, "textDocument/diagnostic", params);
        std::vector<json> messages = client.UpToResponse(id);
        for (const json& m : messages)
            EXPECT_NE(m.value("method", ""), "textDocument/publishDiagnostics") << m.dump();
        return messages;
    };
    const json first = pull(2, nullptr).back()["result"];
    EXPECT_EQ(first["kind"], "full");
    EXPECT_EQ(Described(first["items"]),
              (TLines{"0:11-18 \"zorblax\" in a string", "0:19-24 \"wrold\" in a string"}));
    const json again = pull(3, first["resultId"]).back()["result"];
    EXPECT_EQ(again, (json{{"kind", "unchanged"}, {"resultId", first["resultId"]}}));

    Change(client, UnitA, 2, Range(0, 19, 24), "world");
    const json edited = pull(4, first["resultId"]).back()["result"];
    EXPECT_EQ(edited["kind"], "full");
    EXPECT_NE(edited["resultId"], first["resultId"]);
    EXPECT_EQ(Described(edited["items"]), TLines{"0:11-18 \"zorblax\" in a string"});

    client.Request(5, "workspace/executeCommand",
                   {{"command", "tyrsel.addToUserDictionary"}, {"arguments", {"zorblax"}}});
    const std::vector<json> messages = client.UpToResponse(5);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["method"], "workspace/diagnostic/refresh") << "before the answer";
    EXPECT_EQ(Described(pull(6, edited["resultId"]).back()["result"]["items"]), TLines{});

    client.Request(7, "textDocument/diagnostic", {{"textDocument", {{"uri", UnitB}}}});
    EXPECT_EQ(client.Response(7)["error"]["code"], -32602) << "a document that is not open";
}

// A long list is published once the edits pause, not for every character typed.
TEST_F(ServerSessionTest, ALongListIsPublishedWhenTheEditsPause) {
    TLspClient client = Start();
    Initialize(client);
    std::string text;
    for (int line = 0; line < 3000; ++line)
        text += "S = 'zorblax blorpt zindle';\n";
    Open(client, UnitA, text);
    ASSERT_EQ(client.Diagnostics(UnitA, 1).size(), 9000u);
    // Typed with short gaps between the characters, each of which a list that is published at
    // once would follow.
    for (int version = 2; version <= 6; ++version) {
        Change(client, UnitA, version, Range(0, 5, 5), "q");
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    const json published = client.WaitFor(
        [](const json& m) { return m.value("method", "") == "textDocument/publishDiagnostics"; },
        "the publication after the pause");
    EXPECT_EQ(published["params"]["version"], 6) << "the edits before it are not published";
    const json& diagnostics = published["params"]["diagnostics"];
    ASSERT_EQ(diagnostics.size(), 9000u);
    EXPECT_EQ(Described(json::array({diagnostics[0]})),
              TLines{"0:5-17 \"qqqqqzorblax\" in a string"});
}

// A line the lexer cuts hides what its cut part opens or closes (here the end of a comment, so
// the next line's string is not seen): a warning of its own, over the cut part, with no fix.
TEST_F(ServerSessionTest, ALineTheLexerCutsIsAWarningWithoutAFix) {
    TLspClient client = Start();
    Initialize(client, {{"tyrsel", {{"rules", "addin"}}}});
    const std::string wide = "{ " + std::string(260, 'x') + " }";
    Open(client, UnitA, wide + "\nconst B = 'wurd';\n");
    const json diagnostics = client.Diagnostics(UnitA, 1);
    EXPECT_EQ(Described(diagnostics),
              TLines{"0:255-" + std::to_string(wide.size()) +
                     " line longer than 255 characters: the rest is not checked"});
    EXPECT_EQ(diagnostics.at(0).at("code"), "cut-line");
    EXPECT_EQ(diagnostics.at(0).at("severity"), 2);
    client.Request(2, "textDocument/codeAction",
                   {{"textDocument", {{"uri", UnitA}}}, {"range", Range(0, 300, 300)}});
    EXPECT_EQ(client.Result(2), json::array());
}

TEST_F(ServerSessionTest, SettingsAskedOfAClientThatKeepsThem) {
    TLspClient client = Start();
    client.Request(1, "initialize",
                   {{"capabilities", {{"workspace", {{"configuration", true}}}}},
                    {"initializationOptions", {{"tyrsel", {{"check", "comments"}}}}}});
    client.Result(1);
    client.Notify("initialized");
    const json question = client.WaitFor(
        [](const json& m) { return m.value("method", "") == "workspace/configuration"; },
        "a question for the settings");
    EXPECT_EQ(question["params"]["items"], json::parse(R"([{"section": "tyrsel"}])"));
    Open(client, UnitA, "{ mispelled } const S = 'wrold';\n");
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 1)), TLines{"0:2-11 \"mispelled\" in a comment"})
        << "from initializationOptions until the answer comes";
    client.Send({{"jsonrpc", "2.0"}, {"id", question["id"]}, {"result", {{{"check", "both"}}}}});
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 1)),
              (TLines{"0:2-11 \"mispelled\" in a comment", "0:25-30 \"wrold\" in a string"}));

    // A change said without the settings: they are asked for again.
    client.Notify("workspace/didChangeConfiguration", {{"settings", nullptr}});
    const json again = client.WaitFor(
        [](const json& m) { return m.value("method", "") == "workspace/configuration"; },
        "a second question");
    client.Send({{"jsonrpc", "2.0"}, {"id", again["id"]}, {"result", {{{"check", "strings"}}}}});
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 1)), TLines{"0:25-30 \"wrold\" in a string"});
}

TEST_F(ServerSessionTest, FaultsOfTheProtocolAreAnsweredWithItsErrors) {
    TLspClient client = Start();
    const struct {
        std::string bytes;
        json id;
        int code;
    } beforeInitialize[] = {
        {TLspClient::Framed("{oops"), nullptr, -32700},
        {TLspClient::Framed("[1, 2]"), nullptr, -32600},
        {"Content-Type: application/vscode-jsonrpc\r\n\r\n", nullptr, -32700},
        {"hello\r\n", nullptr, -32700},
        {"Content-Length: 12x\r\n\r\n", nullptr, -32700},
        {TLspClient::Framed(R"({"jsonrpc": "2.0", "id": {}, "method": "initialize"})"), nullptr,
         -32600},
        {TLspClient::Framed(R"({"id": 5, "method": "initialize"})"), 5, -32600},
        {TLspClient::Framed(R"({"jsonrpc": "2.0", "id": 6, "method": 7})"), 6, -32600},
        {TLspClient::Framed(R"({"jsonrpc": "2.0", "id": 7, "method": "shutdown"})"), 7, -32002},
        // Half a megabyte of bytes without a line end is no header, and costs one error.
        {std::string(500000, 'x') + "\n", nullptr, -32700},
    };
    for (const auto& fault : beforeInitialize) {
        client.SendRaw(fault.bytes);
        const std::optional<json> answer = client.Next();
        ASSERT_TRUE(answer) << fault.bytes.substr(0, 60);
        EXPECT_EQ((*answer)["id"], fault.id) << fault.bytes.substr(0, 60);
        EXPECT_EQ((*answer)["error"]["code"], fault.code) << fault.bytes.substr(0, 60);
    }

    Initialize(client);
    Open(client, UnitA, "const S = 'wrold';\n");
    client.Diagnostics(UnitA, 1);
    const struct {
        std::string method;
        json params;
        int code;
        std::string message;
    } requests[] = {
        {"textDocument/hover", json::object(), -32601, "no such method: textDocument/hover"},
        {"textDocument/codeAction", json::object(), -32602,
         "params.textDocument must be an object"},
        {"textDocument/codeAction",
         {{"textDocument", {{"uri", UnitA}}}, {"range", {{"start", {{"line", -1}}}}}},
         -32602,
         "params.range.start.line must be from 0 to 2147483647"},
        {"workspace/executeCommand",
         {{"command", "tyrsel.format"}},
         -32602,
         "no such command: tyrsel.format"},
        {"workspace/executeCommand",
         {{"command", "tyrsel.addToUserDictionary"}, {"arguments", {"two\r\nlines"}}},
         -32602,
         "not a word: two\r\nlines: it holds a line break"},
        {"workspace/executeCommand",
         {{"command", "tyrsel.addToUserDictionary"}, {"arguments", {"two words"}}},
         -32602,
         "not a word: two words: it holds a blank"},
        {"workspace/executeCommand",
         {{"command", "tyrsel.addToUserDictionary"},
          {"arguments",
           {"nul\x1F"
            "byte"}}},
         -32602,
         "not a word: nul\x1F"
         "byte: it holds the control byte 0x1F"},
        {"workspace/executeCommand",
         {{"command", "tyrsel.addToUserDictionary"}, {"arguments", {std::string(51, 'q')}}},
         -32602,
         "not a word: " + std::string(51, 'q') +
             ": it is longer than 50 letters, the longest word a dictionary holds"},
        {"workspace/executeCommand",
         {{"command", "tyrsel.addToUserDictionary"}, {"arguments", {"dotted.word"}}},
         -32602,
         "not a word: dotted.word"},
        {"initialize", json::object(), -32600, "the server is initialized already"},
    };
    int id = 10;
    for (const auto& request : requests) {
        client.Request(++id, request.method, request.params);
        const json answer = client.Response(id);
        EXPECT_EQ(answer["error"]["code"], request.code) << request.method;
        EXPECT_EQ(answer["error"]["message"], request.message) << request.method;
    }
    EXPECT_EQ(TempFolder::Read(FUserDictionary), "") << "no word reached the user dictionary";

    // A notification has no answer: what it did wrong goes to the client's log.
    client.Notify("textDocument/didChange", {{"textDocument", {{"uri", UnitB}, {"version", 2}}},
                                             {"contentChanges", json::array()}});
    const json logged = client.WaitFor(
        [](const json& m) { return m.value("method", "") == "window/logMessage"; }, "a log");
    EXPECT_EQ(logged["params"]["message"],
              "tyrsel: textDocument/didChange: file:///work/B.pas is not open");
    client.Notify("workspace/didChangeConfiguration",
                  {{"settings", {{"tyrsel", {{"check", "all"}, {"suggestions", -1}}}}}});
    const json shown = client.WaitFor(
        [](const json& m) { return m.value("method", "") == "window/showMessage"; }, "a message");
    EXPECT_EQ(shown["params"]["message"],
              "tyrsel: the setting \"check\" is \"strings\", \"comments\" or \"both\", not "
              "\"all\"; it is left as it was");

    // After all that the session goes on; an exit without shutdown ends it with status 1.
    client.Request(30, "textDocument/codeAction",
                   {{"textDocument", {{"uri", UnitA}}}, {"range", Range(0, 12, 12)}});
    EXPECT_EQ(client.Result(30)[0]["title"], "Replace with world");
    client.Notify("exit");
    EXPECT_EQ(client.ExitStatus(), 1);
}

TEST_F(ServerSessionTest, InputThatStopsHalfWayEndsTheServer) {
    const std::string cuts[] = {
        "Content-Length: 100\r\n\r\n{\"jsonrpc\":",
        "Content-Len",
        // Longer than a body may be: answered at once, and the bytes that follow are passed over.
        "Content-Length: 999999999999\r\n\r\n{}",
    };
    for (const std::string& cut : cuts) {
        TLspClient client = Start();
        Initialize(client);
        client.SendRaw(cut);
        if (cut.find("999999") != std::string::npos) {
            const std::optional<json> answer = client.Next();
            ASSERT_TRUE(answer);
            EXPECT_EQ((*answer)["error"]["code"], -32700);
        }
        client.CloseInput();
        EXPECT_EQ(client.ExitStatus(), 1) << cut;
    }
}

// A near-miss index the search cannot use goes to the client's log once, when a word first needs
// suggestions; checking a document by the add-in's rules needs none.
TEST_F(ServerSessionTest, ANearMissIndexItCannotUseIsLoggedOnceWhenSuggestionsAreAsked) {
    for (const char* file : {"ENGLISH.DCT", "ENGLISH.LVL"})
        std::filesystem::copy_file(std::string(MORVANEL_BIN_DIR) + "/" + file, FFolder / file);
    TLspClient client({Program, "lsp", "--dictionary", FFolder / "ENGLISH.DCT"},
                      {{"TYRSEL_WINDIR", FFolder / "windows"}});
    Initialize(client);
    Open(client, UnitA, "const S = 'Hello wrold';\n  T = 'teh end';\n");
    EXPECT_EQ(Described(client.Diagnostics(UnitA, 1)),
              (TLines{"0:17-22 \"wrold\" in a string", "1:7-10 \"teh\" in a string"}));
    const auto logs = [](const std::vector<json>& messages) {
        std::vector<std::string> logged;
        for (const json& m : messages)
            if (m.value("method", "") == "window/logMessage")
                logged.push_back(m["params"]["message"]);
        return logged;
    };
    client.Request(2, "textDocument/codeAction",
                   {{"textDocument", {{"uri", UnitA}}},
                    {"range", Range(0, 19, 19)},
                    {"context", {{"diagnostics", json::array()}}}});
    std::vector<json> messages = client.UpToResponse(2);
    EXPECT_EQ(messages.back()["result"][0]["title"], "Replace with world");
    EXPECT_EQ(logs(messages), (TLines{"tyrsel: " + FFolder / "ENGLISH.NMI" +
                                      ": not found; the near-miss index is built in memory "
                                      "instead"}));
    client.Request(3, "textDocument/codeAction",
                   {{"textDocument", {{"uri", UnitA}}},
                    {"range", Range(1, 7, 7)},
                    {"context", {{"diagnostics", json::array()}}}});
    messages = client.UpToResponse(3);
    EXPECT_EQ(messages.back()["result"][0]["title"], "Replace with the");
    EXPECT_EQ(logs(messages), TLines{});
}

} // namespace
