#pragma once
// `tyrsel check`: reports the misspelt and unknown words of a project's strings and comments, or
// with --as-addin exactly the words the add-in's check would ask about, in a project or in files
// and folders, and changes nothing: no backup, no text form of a form, no user dictionary, no
// settings are written (only the baseline that --write-baseline names). See CheckOptions.h for
// the command line, ProjectConfig.h for the configuration files and CheckReports.h for the
// reports.
//
// Exit status: 0 when nothing that fails the run was found (FileRules.h), 1 when something was,
// 2 on an error: a wrong command line, a dictionary, configuration file or baseline that cannot
// be used, a missing project file (at once), or a file that could not be checked (a named pipe,
// a device, a folder, a file over the size limit; reported, after the other files were
// checked). A run that writes a baseline ends with 0 unless there was an error.

#include <span>

// `arguments` are those after "check".
int RunCheckCommand(std::span<char* const> arguments);
