// spellpad [FILE]: a small text editor in the terminal that shows what the spell-check
// component does for an application: checking the memo or every field of the form, counting
// words, checking words as they are typed. FILE is loaded into the memo and saved back on
// request (Save); a FILE that does not exist yet is created by the first save. Exit code 0, 2
// for a wrong command line or a FILE that cannot be read or edited here, 1 when the terminal
// cannot be used.

#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/app/Application.h"
#include "platform/terminal/NcursesTerminal.h"
#include "platform/terminal/TerminalDriver.h"
#include "tools/spellpad/SpellPadForm.h"

#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr TToolInfo Tool{"spellpad", ""};

void Usage(std::ostream& out) {
    out << "usage: spellpad [FILE]\n"
           "  edits FILE (UTF-8 or code page 1252) in the terminal with the spell checker:\n"
           "  Check memo, Check all fields, Count words, Save; words are checked as they are\n"
           "  typed and common slips put right (SPELLPAD.ACL beside the dictionary); another\n"
           "  unknown word is marked in the status line, and F7 shows its suggestions\n"
           "  -h, --help  show this help\n"
           "  --version   show the version\n";
}

} // namespace

int EditFile(int argc, char** argv) {
    std::optional<std::string> file;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            Usage(std::cout);
            return 0;
        }
        if (argument == "--version") {
            PrintVersion("spellpad");
            return 0;
        }
        if ((argument.size() > 1 && argument[0] == '-') || file) {
            std::cerr << (file ? "spellpad: only one FILE can be edited\n"
                               : "spellpad: unknown option " + argument + "\n");
            Usage(std::cerr);
            return 2;
        }
        file = NameAsWritten(argument);
    }
    try {
        RegisterSpellPadForms();
        Application->Title = "Spell Pad";
        TSpellPadForm form(nullptr);
        if (file) {
            try {
                form.OpenFile(*file);
            } catch (const Exception& error) {
                std::cerr << "spellpad: " << error.Message() << "\n";
                return 2;
            }
        }
        TTerminalDriver driver(OpenNcursesTerminal());
        form.ShowModal();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "spellpad: " << FailureMessage(error) << "\n";
        return 1;
    }
}

int main(int argc, char** argv) {
    return RunProgram(Tool, ecFailed, [&] { return EditFile(argc, argv); });
}
