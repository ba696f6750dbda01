/*
 * Reads the arguments in one pass from left to right and checks afterwards that they go together.
 * Options with a value go through TakeValue, which accepts both spellings and moves the loop's
 * index when the value is an argument of its own. Whatever cannot be run raises EUsageError, while
 * help and version return at once and skip the final checks.
 */
#include "host/ide/IdeOptions.h"

#include <string_view>

namespace {

// `--name VALUE` or `--name=VALUE`; true when `argument` is that option.
bool TakeValue(std::string_view name, std::string_view argument, std::span<char* const> arguments,
               size_t& index, std::string& value) {
    if (argument == name) {
        if (index + 1 >= arguments.size())
            throw EUsageError(std::string(name) + " needs a file name");
        // Moves the caller's index onto the value, and the loop's own step then passes it: in
        // "--module x.so p.dpr" the index goes from 0 to 1 here, and p.dpr is read next.
        value = arguments[++index];
    } else if (argument.starts_with(name) && argument.size() > name.size() &&
               argument[name.size()] == '=') {
        // For "--module=x.so" the name has 8 characters, so the value starts at 9. Without the
        // test for '=' above, "--modules" would be taken for this option.
        value = argument.substr(name.size() + 1);
    } else {
        return false;
    }
    // Catches "--module=" as well as an empty argument after "--module".
    if (value.empty())
        throw EUsageError(std::string(name) + " needs a file name");
    return true;
}

} // namespace

TIdeOptions ParseIdeOptions(std::span<char* const> arguments) {
    TIdeOptions options;
    // Kept apart from ProjectFile, since an empty argument counts as a project given but leaves
    // that string empty.
    bool projectGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // What follows is not looked at: "--help --bogus" shows the help, whereas "--bogus --help"
        // raises at the first argument.
        if (argument == "--help" || argument == "-h") {
            options.Action = TIdeOptions::ShowHelp;
            return options;
        }
        if (argument == "--version") {
            options.Action = TIdeOptions::ShowVersion;
            return options;
        }
        // Options with a value must be tried before the test for a leading dash, which would call
        // them unknown. When one is repeated, the last value stands.
        if (TakeValue("--module", argument, arguments, i, options.ModuleFile))
            continue;
        // TakeValue is reached only when the argument is not "--headless", and either way Headless
        // is set. A lone "-" is no option here and is taken as the project's name.
        if (argument == "--demo")
            options.Demo = true;
        else if (argument == "--headless" ||
                 TakeValue("--script", argument, arguments, i, options.ScriptFile))
            options.Headless = true; // a script runs without a terminal
        else if (argument.starts_with('-') && argument != "-")
            throw EUsageError("unknown option " + std::string(argument));
        else if (projectGiven)
            throw EUsageError("one project file only (" + options.ProjectFile + " and " +
                              std::string(argument) + ")");
        else {
            options.ProjectFile = argument;
            projectGiven = true;
        }
    }
    // Together these two checks leave exactly one source for the project. They wait for the end of
    // the loop because "--demo" may stand before or after a file name.
    if (options.Demo && projectGiven)
        throw EUsageError("--demo opens the demo project; give no project file with it");
    if (!options.Demo && !projectGiven)
        throw EUsageError("no project file given");
    return options;
}

// A string literal, valid for the whole run; the caller must not free it.
const char* IdeUsage() {
    return "usage: tyrsel [--module FILE] PROJECT.DPR\n"
           "       tyrsel [--module FILE] --demo\n"
           "       tyrsel --headless [--script FILE] [--module FILE] PROJECT.DPR|--demo\n"
           "       tyrsel --help | --version\n"
           "       tyrsel check [OPTION]... PROJECT.DPR | PATH...   (tyrsel check --help)\n"
           "       tyrsel lsp [OPTION]...                           (tyrsel lsp --help)\n"
           "Opens the project in the terminal: its files in a list, the current file in an\n"
           "editor, and \"Spell check...\" starts the add-in, the module DURAZUVE.so (beside the\n"
           "program in the build tree, in ../lib/tyrsel once installed).\n"
           "  --demo         opens a copy of the demo project, made in a new temporary folder\n"
           "  --headless     runs without a display, the script in the user's place; ends with\n"
           "                 exit code 0 when the script is done, 1 when a step cannot be taken\n"
           "  --script FILE  the user's steps, one a line (docs/host.md); implies --headless\n"
           "  --module FILE  the add-in module to load in place of DURAZUVE.so\n"
           "tyrsel check reports the words a check would ask about, without a window; tyrsel lsp\n"
           "is a language server that shows them in an editor as you type.\n";
}
