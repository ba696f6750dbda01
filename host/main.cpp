// tyrsel: the stand-in IDE, and the programs around it as subcommands (tyrsel NAME ...). Each
// program is a function of its own folder (ide/IdeProgram.h, check/CheckCommand.h,
// lsp/LspCommand.h); this table is all that joins them, with the exit code each documents for
// a failure that ends it (out of memory, say).

#include "host/check/CheckCommand.h"
#include "host/ide/IdeProgram.h"
#include "host/lsp/LspCommand.h"
#include "platform/CommandLine.h"

#include <initializer_list>
#include <string_view>

namespace {

struct TSubcommand {
    std::string_view Name;
    TToolInfo Tool;
    int (*Run)(std::span<char* const> arguments);
    int FailureCode;
};

const std::initializer_list<TSubcommand> Subcommands = {
    {"check", {"tyrsel check", ""}, RunCheckCommand, ecWrongUsage},
    {"lsp", {"tyrsel lsp", ""}, RunLspCommand, ecFailed},
};

} // namespace

int main(int argc, char** argv) {
    std::span<char* const> arguments(argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0));
    if (!arguments.empty())
        for (const TSubcommand& subcommand : Subcommands)
            if (arguments[0] == subcommand.Name)
                return RunProgram(subcommand.Tool, subcommand.FailureCode,
                                  [&] { return subcommand.Run(arguments.subspan(1)); });
    return RunProgram({"tyrsel", ""}, ecFailed, [&] { return RunIde(arguments); });
}
