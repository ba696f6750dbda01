#pragma once
// The Windows directory of the stand-in: where profile files named without a folder, DELPHI.INI
// and the shared user dictionary live. `TYRSEL_WINDIR` when set, else $XDG_CONFIG_HOME/tyrsel
// (default ~/.config/tyrsel). Returned without a trailing separator; not created here.

#include <string>

std::string GetWindowsDirectory();
