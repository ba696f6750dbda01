#pragma once
// A small client of the language server for tests: it starts `tyrsel lsp` with pipes for its
// standard input and output, sends messages and raw bytes, and reads the server's framed
// messages with a deadline, so that a server that stops answering fails the test instead of
// hanging it.

#include "platform/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

class TLspClient {
public:
    using json = nlohmann::json;
    using TEnvironment = std::vector<std::pair<std::string, std::string>>;
    static constexpr std::chrono::milliseconds Patience{10000};

    explicit TLspClient(const std::vector<std::string>& arguments,
                        const TEnvironment& environment = {}) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            throw std::runtime_error("no pipes");
        FPid = fork();
        if (FPid == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            for (int fd : {input[0], input[1], output[0], output[1]})
                close(fd);
            for (const auto& [name, value] : environment)
                setenv(name.c_str(), value.c_str(), 1);
            std::vector<char*> argv;
            argv.reserve(arguments.size() + 1);
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        FInput = input[1];
        FOutput = output[0];
        // A server that has ended must show as a failed write, not end the test.
        std::signal(SIGPIPE, SIG_IGN);
    }

    ~TLspClient() {
        CloseInput();
        if (FPid > 0 && !FStatus) {
            kill(FPid, SIGKILL);
            waitpid(FPid, nullptr, 0);
        }
        if (FOutput >= 0)
            close(FOutput);
    }

    TLspClient(const TLspClient&) = delete;
    TLspClient& operator=(const TLspClient&) = delete;

    // A server that has gone takes nothing more; the test sees that in what it reads back.
    void SendRaw(std::string_view bytes) { (void)WriteAll(FInput, bytes); }
    // Framed here rather than by the server's own code, so that the tests check that code.
    static std::string Framed(const std::string& body) {
        return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    void Send(const json& message) { SendRaw(Framed(message.dump())); }
    void Request(int id, const std::string& method, json params = json::object()) {
        Send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
    }
    void Notify(const std::string& method, json params = json::object()) {
        Send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
    }

    // The next message, or none when none came in time or the server closed its output.
    std::optional<json> Next() {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        for (;;) {
            if (std::optional<json> message = TakeMessage())
                return message;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{FOutput, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return std::nullopt;
            char chunk[65536];
            const ssize_t got = read(FOutput, chunk, sizeof chunk);
            if (got <= 0)
                return std::nullopt;
            FBytes.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // The first message that `wanted` takes, from those passed over before too; null when none
    // came. The others are kept, in the order they came, for the next wait.
    json WaitFor(const std::function<bool(const json&)>& wanted, const std::string& what) {
        for (auto kept = FPassedOver.begin(); kept != FPassedOver.end(); ++kept)
            if (wanted(*kept)) {
                json message = std::move(*kept);
                FPassedOver.erase(kept);
                return message;
            }
        while (std::optional<json> message = Next()) {
            if (wanted(*message))
                return *message;
            FPassedOver.push_back(std::move(*message));
        }
        ADD_FAILURE() << "no message came: " << what;
        return nullptr;
    }
    // Every message up to the answer to request `id`, that one last, in the order they came.
    std::vector<json> UpToResponse(int id) {
        std::vector<json> messages;
        while (messages.empty() || !IsResponse(messages.back(), id)) {
            if (!FPassedOver.empty()) {
                messages.push_back(std::move(FPassedOver.front()));
                FPassedOver.pop_front();
            } else if (std::optional<json> message = Next()) {
                messages.push_back(std::move(*message));
            } else {
                ADD_FAILURE() << "no answer came to request " << id;
                break;
            }
        }
        return messages;
    }
    static bool IsResponse(const json& message, int id) {
        return message.contains("id") && message["id"] == id && !message.contains("method");
    }
    json Response(int id) {
        return WaitFor([id](const json& m) { return IsResponse(m, id); },
                       "the answer to request " + std::to_string(id));
    }
    // The result of request `id`, which must have one rather than an error.
    json Result(int id) {
        json answer = Response(id);
        EXPECT_TRUE(answer.contains("result")) << answer.dump();
        return answer.contains("result") ? answer["result"] : json();
    }
    // The diagnostics of `uri` as published for `version` (any version when none is given).
    json Diagnostics(const std::string& uri, std::optional<int> version = std::nullopt) {
        const json message = WaitFor(
            [&](const json& m) {
                return m.value("method", "") == "textDocument/publishDiagnostics" &&
                       m["params"]["uri"] == uri &&
                       (!version || m["params"].value("version", -1) == *version);
            },
            "the diagnostics of " + uri);
        return message.is_null() ? json::array() : message["params"]["diagnostics"];
    }

    void CloseInput() {
        if (FInput >= 0)
            close(FInput);
        FInput = -1;
    }
    // The server's exit status once it has ended; -1 when it did not end in time (it is
    // killed then) or ended by a signal.
    int ExitStatus() {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (!FStatus && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(FPid, &status, WNOHANG) == FPid)
                FStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            else
                usleep(10000);
        }
        return FStatus.value_or(-1);
    }

private:
    std::optional<json> TakeMessage() {
        const std::size_t headerEnd = FBytes.find("\r\n\r\n");
        if (headerEnd == std::string::npos)
            return std::nullopt;
        const std::string header = FBytes.substr(0, headerEnd);
        const std::string field = "Content-Length: ";
        EXPECT_EQ(header.rfind(field, 0), 0u) << header;
        const std::size_t length = std::stoul(header.substr(field.size()));
        if (FBytes.size() < headerEnd + 4 + length)
            return std::nullopt;
        json message = json::parse(FBytes.substr(headerEnd + 4, length));
        FBytes.erase(0, headerEnd + 4 + length);
        return message;
    }

    pid_t FPid = -1;
    int FInput = -1;
    int FOutput = -1;
    std::string FBytes;
    std::deque<json> FPassedOver;
    std::optional<int> FStatus;
};
