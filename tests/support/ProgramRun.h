#pragma once
// Runs a program through the shell, as a person would from a terminal, and catches its exit
// code, standard output and standard error apart.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

struct TProgramRun {
    int ExitCode = -1; // -1 when the program did not exit by itself (a signal)
    std::string Out;
    std::string Err;
};

// `text` quoted for the shell.
inline std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline TProgramRun RunShell(const std::string& command) {
    std::string errors =
        (std::filesystem::temp_directory_path() / "morvanel-stderr-XXXXXX").string();
    const int fd = mkstemp(errors.data());
    if (fd >= 0)
        close(fd);
    const std::string line = "{ " + command + "\n} 2> " + ShellQuote(errors);
    TProgramRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return run;
    char chunk[4096];
    for (std::size_t got; (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        run.Out.append(chunk, got);
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors, std::ios::binary);
    run.Err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(errors.c_str());
    return run;
}

// What a program wrote, a line at a time, without the line ends.
inline std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
