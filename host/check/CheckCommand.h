#pragma once
// `tyrsel check`: reports the words the add-in's check would ask about in a project, or in files
// and folders, and changes nothing: no backup, no text form of a form, no user dictionary, no
// settings are written. See CheckOptions.h for the command line and CheckReports.h for the
// reports.
//
// Exit status: 0 when nothing was found, 1 when words (or lines the lexer cuts) were found, 2 on
// an error: a wrong command line, a dictionary that cannot be opened, a missing project file (at
// once), or a file that could not be checked (a named pipe, a device, a folder, a file over the
// size limit; reported, after the other files were checked).

#include <span>

// `arguments` are those after "check".
int RunCheckCommand(std::span<char* const> arguments);
