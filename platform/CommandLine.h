#pragma once
// The conventions every program (those in tools/ and tyrsel's subcommands) keeps on its command
// line: --help and -h print the usage on standard output and exit 0; --version prints the
// version and exits 0; a wrong option or a wrong number of arguments prints the reason and the
// usage on standard error and exits 2; a file argument that does not exist is named as missing
// (exit 2). "--" ends the options, so a file may be called "-x". File names on the command line
// are taken as written (NameAsWritten). No program ends with an exception: RunProgram tells it.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The release of the programs and of the library they are built on: the project's version.
extern const std::string_view MorvanelVersion;

// Exit codes of the programs.
enum TExitCode : int { ecSuccess = 0, ecFailed = 1, ecWrongUsage = 2 };

struct TToolInfo {
    std::string_view Name;
    // Starts with "usage: NAME ..." and ends with a line end.
    std::string_view Usage;
};

// Prints the line every program answers --version with, "NAME (Morvanel) VERSION", on standard
// output.
void PrintVersion(std::string_view programName);

// Prints "NAME: reason", then the usage, on standard error; answers ecWrongUsage.
int UsageError(const TToolInfo& tool, std::string_view reason);

// Prints "NAME: message" on standard error.
void ReportError(const TToolInfo& tool, std::string_view message);

// When `fileName` is no file a reader takes, prints why on standard error ("NAME: FILE: no such
// file", "NAME: FILE: it is a named pipe (FIFO), not a file", ...; see ReadRefusal) and answers
// false.
bool RequireReadableFile(const TToolInfo& tool, std::string_view fileName);

// Whether the two names lead to the same file (through other spellings or links); false when
// either does not exist.
bool IsSameFile(std::string_view a, std::string_view b);

// The command line of a program whose only options are --help, -h, --version and the flags it
// names in `flags` (options without a value): either the file arguments (exactly `fileCount` of
// them) and the flags given, or the exit code to stop with at once after the help, the version
// or the usage error has been printed.
struct TFileArguments {
    std::vector<std::string> Files;
    std::vector<std::string> Flags;
    std::optional<int> ExitNow;

    bool Has(std::string_view flag) const;
};
TFileArguments ReadFileArguments(const TToolInfo& tool, int argc, char** argv,
                                 std::size_t fileCount,
                                 std::initializer_list<std::string_view> flags = {});

// Runs the work of a program's main and answers its exit code. An exception that leaves the work
// (out of memory, say) is told as "NAME: message" on standard error and answers `failureCode`,
// the code the program documents for a failure, once everything the work held is released.
int RunProgram(const TToolInfo& tool, int failureCode, const std::function<int()>& work);
