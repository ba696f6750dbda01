// tyrsel: the host program. Its first argument names the subcommand.

#include "host/check/CheckCommand.h"
#include "host/lsp/LspCommand.h"

#include <iostream>
#include <span>
#include <string_view>

int main(int argc, char** argv) {
    const std::span<char* const> arguments(argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0));
    if (!arguments.empty() && std::string_view(arguments[0]) == "check")
        return RunCheckCommand(arguments.subspan(1));
    if (!arguments.empty() && std::string_view(arguments[0]) == "lsp")
        return RunLspCommand(arguments.subspan(1));
    std::cerr << "usage: tyrsel check [OPTION]... PROJECT.DPR | PATH...\n"
                 "       tyrsel lsp [OPTION]...\n";
    return 2;
}
