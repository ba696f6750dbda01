/*
 * Reads the command lines of programs and prints what they have to say: the version on standard
 * output, errors on standard error under the program's name. ReadFileArguments goes through the
 * arguments once, from left to right, and either collects files and flags or sets ExitNow, which
 * the caller must look at before it uses the rest. RunProgram stands around the whole work and
 * turns an exception into an exit code.
 */
#include "platform/CommandLine.h"

#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

const std::string_view MorvanelVersion = MORVANEL_VERSION;

void PrintVersion(std::string_view programName) {
    std::cout << programName << " (Morvanel) " << MorvanelVersion << "\n";
}

bool TFileArguments::Has(std::string_view flag) const {
    return std::find(Flags.begin(), Flags.end(), flag) != Flags.end();
}

int UsageError(const TToolInfo& tool, std::string_view reason) {
    std::cerr << tool.Name << ": " << reason << "\n" << tool.Usage;
    return ecWrongUsage;
}

void ReportError(const TToolInfo& tool, std::string_view message) {
    std::cerr << tool.Name << ": " << message << "\n";
}

bool RequireReadableFile(const TToolInfo& tool, std::string_view fileName) {
    const std::optional<std::string> refusal = ReadRefusal(fileName);
    if (!refusal)
        return true;
    ReportError(tool, std::string(fileName) + ": " + *refusal);
    return false;
}

// The overload with an error code answers false instead of throwing when a name cannot be looked
// up.
bool IsSameFile(std::string_view a, std::string_view b) {
    std::error_code error;
    return std::filesystem::equivalent(ResolveFileName(a), ResolveFileName(b), error);
}

TFileArguments ReadFileArguments(const TToolInfo& tool, int argc, char** argv,
                                 std::size_t fileCount,
                                 std::initializer_list<std::string_view> flags) {
    TFileArguments arguments;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" and an empty argument are too short for an option and count as files.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            arguments.Files.push_back(NameAsWritten(argument));
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Whichever comes first decides: after --help the rest goes unread, even a wrong
            // option, while a wrong option before it ends in a usage error.
            std::cout << tool.Usage;
            arguments.ExitNow = ecSuccess;
            return arguments;
        } else if (argument == "--version") {
            PrintVersion(tool.Name);
            arguments.ExitNow = ecSuccess;
            return arguments;
        } else if (std::find(flags.begin(), flags.end(), argument) != flags.end()) {
            arguments.Flags.emplace_back(argument);
        } else {
            arguments.ExitNow = UsageError(tool, "unknown option " + std::string(argument));
            return arguments;
        }
    }
    if (arguments.Files.size() != fileCount)
        arguments.ExitNow = UsageError(
            tool, arguments.Files.size() < fileCount ? "too few arguments" : "too many arguments");
    return arguments;
}

int RunProgram(const TToolInfo& tool, int failureCode, const std::function<int()>& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        ReportError(tool, FailureMessage(e));
    } catch (...) {
        ReportError(tool, "an unexpected failure ended the program");
    }
    return failureCode;
}
