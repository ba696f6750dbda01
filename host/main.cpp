// tyrsel: the host program. Its first argument names the subcommand.

#include "host/check/CheckCommand.h"
#include "host/lsp/LspCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 1 ? 2 : 1), argv + argc);
    if (argc > 1 && std::string(argv[1]) == "check")
        return RunCheckCommand(arguments);
    if (argc > 1 && std::string(argv[1]) == "lsp")
        return RunLspCommand(arguments);
    std::cerr << "usage: tyrsel check [OPTION]... PROJECT.DPR | PATH...\n"
                 "       tyrsel lsp [OPTION]...\n";
    return 2;
}
