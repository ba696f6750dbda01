// tyrsel [OPTIONS] PROJECT.DPR: the stand-in IDE. It opens the project in its window and, on
// "Spell check...", loads the add-in module and calls its entry with the host's tool services.
// In the terminal a person uses it; headless, a script takes the person's place and the run
// prints what was shown.

#include "host/ide/IdeProgram.h"
#include "host/ide/AddinModule.h"
#include "host/ide/Demo.h"
#include "host/ide/HostForms.h"
#include "host/ide/HostTable.h"
#include "host/ide/HostWindow.h"
#include "host/ide/IdeOptions.h"
#include "host/ide/ScriptRunner.h"
#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/terminal/NcursesTerminal.h"
#include "platform/terminal/TerminalDriver.h"

#include <iostream>
#include <memory>

namespace {

// The host's window with the project open, its tool services and the add-in.
class THostProgram {
public:
    // The display driver must be installed: the window fills its screen.
    THostProgram(const std::string& projectFile, const std::string& moduleFile)
        : FModule(moduleFile) {
        RegisterHostForms();
        FWindow = std::make_unique<THostWindow>(nullptr);
        FTable = std::make_unique<THostTable>(*FWindow);
        FWindow->OnSpellCheck = [this] { SpellCheck(); };
        FWindow->OpenProject(projectFile);
    }

    // Until the user closes the window.
    void Run() { FWindow->ShowModal(); }

private:
    void SpellCheck() {
        if (!AddinNamesFit(*FWindow))
            throw EAddinError("The add-in takes file names of at most 255 characters; " +
                              FWindow->ProjectName() + " or " + FWindow->CurrentFile() +
                              " is longer.");
        FModule.Invoke(FTable->Services());
    }

    TAddinModule FModule;
    std::unique_ptr<THostWindow> FWindow;
    std::unique_ptr<THostTable> FTable;
};

int RunInTerminal(const std::string& projectFile, const std::string& moduleFile) {
    TTerminalDriver driver(OpenNcursesTerminal());
    THostProgram host(projectFile, moduleFile);
    host.Run();
    return 0;
}

int RunHeadless(TScript script, const std::string& projectFile, const std::string& moduleFile) {
    TScriptRunner runner(std::move(script));
    TScriptOutcome outcome;
    {
        THostProgram host(projectFile, moduleFile);
        outcome = runner.Run([&] { host.Run(); });
    }
    std::cout << runner.Log() << std::flush;
    if (!outcome.Succeeded) {
        std::cerr << "tyrsel: the script stopped: " << outcome.Failure << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int RunIde(std::span<char* const> arguments) {
    TIdeOptions options;
    try {
        options = ParseIdeOptions(arguments);
    } catch (const EUsageError& error) {
        std::cerr << "tyrsel: " << error.what() << "\n" << IdeUsage();
        return 2;
    }
    if (options.Action == TIdeOptions::ShowHelp) {
        std::cout << IdeUsage();
        return 0;
    }
    if (options.Action == TIdeOptions::ShowVersion) {
        PrintVersion("tyrsel");
        return 0;
    }
    try {
        // Names are taken from the folder the program started in, before the project's
        // folder becomes the current one.
        const std::string moduleFile = options.ModuleFile.empty()
                                           ? TAddinModule::DefaultFileName()
                                           : FullFileName(options.ModuleFile);
        // A script that is missing or wrong, like a missing project, is a file the program
        // refuses: exit code 2, as for a wrong command line.
        TScript script;
        if (!options.ScriptFile.empty()) {
            try {
                script = ReadScript(options.ScriptFile);
            } catch (const Exception& error) {
                std::cerr << "tyrsel: " << error.what() << "\n";
                return 2;
            }
        }
        std::string projectFile;
        if (options.Demo) {
            projectFile = CopyDemo(DemoFolder());
            std::cout << "The demo project is copied to " << ExtractFilePath(projectFile)
                      << " (the copy is yours to change).\n"
                      << std::flush;
        } else {
            projectFile = FullFileName(options.ProjectFile);
            if (!FileExists(projectFile)) {
                std::cerr << "tyrsel: there is no project file " << options.ProjectFile << "\n";
                return 2;
            }
        }
        int result = options.Headless ? RunHeadless(std::move(script), projectFile, moduleFile)
                                      : RunInTerminal(projectFile, moduleFile);
        if (options.Demo && !options.Headless)
            std::cout << "The demo project you worked on is in " << ExtractFilePath(projectFile)
                      << ".\n";
        return result;
    } catch (const std::exception& error) {
        std::cerr << "tyrsel: " << FailureMessage(error) << "\n";
        return 1;
    }
}
