#pragma once
// Running a program in a real terminal for the end-to-end tests: a tmux server of the test's own
// with one 80 x 30 window, its keys, clicks and screen, and the CPU time a process has used.

#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

inline std::string Output(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    pclose(pipe);
    return output;
}

inline bool HaveTmux() {
    return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

// One tmux server of our own (its own socket, removed afterwards), with one 80 x 30 window running
// `command` (the program itself, through env, so that the window's process is the program); the
// window stays after the command ends, so its last output can be read.
class TTmux {
public:
    explicit TTmux(const std::string& command) {
        const std::string name = ::testing::TempDir() + "morvanel-e2e-" + std::to_string(getpid());
        FSocket = name + ".socket";
        FConfig = name + ".conf";
        std::ofstream(FConfig) << "set -g remain-on-exit on\n";
        Run("new-session -d -s e2e -x 80 -y 30 " +
            ShellQuote("env LANG=C.UTF-8 LC_ALL=C.UTF-8 " + command));
    }
    ~TTmux() {
        Run("kill-server");
        std::remove(FConfig.c_str());
        std::remove(FSocket.c_str());
    }

    std::string Screen() const { return Output(Tmux("capture-pane -p -t e2e")); }
    // The screen with the lines scrolled off it.
    std::string Everything() const { return Output(Tmux("capture-pane -p -S - -t e2e")); }
    std::string Show(const std::string& format) const {
        std::string text = Output(Tmux("display-message -p -t e2e " + ShellQuote(format)));
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }
    void Keys(const std::string& keys) const { Run("send-keys -t e2e " + keys); }
    void Type(const std::string& text) const { Run("send-keys -t e2e -l " + ShellQuote(text)); }
    // A left click at (x, y) as the terminal reports it: press, then release.
    void Click(int x, int y) const { Type(MouseEvent(0, x, y) + MouseEvent(3, x, y)); }
    // The left button pressed at `from`, moved to `to` while held, released there; a person's
    // pace, so that each report comes on its own.
    void Drag(std::pair<int, int> from, std::pair<int, int> to) const {
        Type(MouseEvent(0, from.first, from.second));
        std::this_thread::sleep_for(100ms);
        Type(MouseEvent(32, to.first, to.second));
        std::this_thread::sleep_for(100ms);
        Type(MouseEvent(3, to.first, to.second));
    }

    // Waits until the window shows `text`; answers whether it did within the time.
    bool WaitFor(const std::string& text, std::chrono::milliseconds limit = 10s) const {
        auto end = std::chrono::steady_clock::now() + limit;
        do {
            if (Everything().find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(50ms);
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    // The place (column, row) of `text` on the screen, or (-1, -1).
    std::pair<int, int> Find(const std::string& text) const {
        std::istringstream lines(Screen());
        std::string line;
        for (int row = 0; std::getline(lines, line); ++row) {
            size_t at = line.find(text);
            if (at == std::string::npos)
                continue;
            // Columns count characters, not the bytes of their UTF-8.
            int column = 0;
            for (size_t i = 0; i < at; ++i)
                if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
                    ++column;
            return {column, row};
        }
        return {-1, -1};
    }

    // Waits until `text` stands at `place`; answers whether it did within the time.
    bool WaitAt(const std::string& text, std::pair<int, int> place) const {
        auto end = std::chrono::steady_clock::now() + 5s;
        while (Find(text) != place && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(50ms);
        return Find(text) == place;
    }

private:
    // A mouse report in the terminal's oldest encoding: button code, then column and row.
    static std::string MouseEvent(int button, int x, int y) {
        return std::string("\x1b[M") + static_cast<char>(32 + button) + static_cast<char>(33 + x) +
               static_cast<char>(33 + y);
    }

    std::string Tmux(const std::string& arguments) const {
        return "tmux -S " + ShellQuote(FSocket) + " -f " + ShellQuote(FConfig) + " " + arguments +
               " 2>/dev/null";
    }
    void Run(const std::string& arguments) const { (void)std::system(Tmux(arguments).c_str()); }

    std::string FSocket;
    std::string FConfig;
};

// The CPU time (user and system) a process has used so far, in seconds.
inline double CpuSeconds(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which stands in parentheses.
    std::istringstream fields(content.substr(content.rfind(')') + 2));
    std::vector<std::string> values;
    std::string value;
    while (fields >> value)
        values.push_back(value);
    if (values.size() < 13)
        return -1;
    return (std::stod(values[11]) + std::stod(values[12])) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The CPU seconds a process uses while the test waits `wait`; negative when there is no such
// process, before or after.
inline double CpuSecondsOver(const std::string& pid, std::chrono::milliseconds wait) {
    const double before = CpuSeconds(pid);
    if (before < 0)
        return -1;
    std::this_thread::sleep_for(wait);
    return CpuSeconds(pid) - before;
}

} // namespace e2e
