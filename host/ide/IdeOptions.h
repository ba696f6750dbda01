#pragma once
// The command line of the host program (`tyrsel [OPTIONS] PROJECT.DPR`).

#include "platform/Exceptions.h"

#include <span>
#include <string>

// A command line the program cannot run; the message says what is wrong.
class EUsageError : public Exception {
public:
    using Exception::Exception;
};

struct TIdeOptions {
    enum TAction { OpenProject, ShowHelp, ShowVersion };
    TAction Action = OpenProject;
    std::string ProjectFile; // empty with Demo
    bool Demo = false;
    bool Headless = false;  // also set by a script
    std::string ScriptFile; // empty for none
    std::string ModuleFile; // empty for DURAZUVE.so beside the program
};

// The arguments after the program's name. Raises EUsageError.
TIdeOptions ParseIdeOptions(std::span<char* const> arguments);

// The usage text, ending with a line end.
const char* IdeUsage();
