#pragma once
// Profile (INI) files. Sections and keys are matched case-insensitively; a file named without a
// folder lives in the Windows directory; a missing file, section or key gives the default.
// Writing creates the file (and its folder) on first use and keeps every other line, comment and
// blank line as it was; the file is saved atomically.

#include <string>
#include <string_view>

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName);

// The value read as a decimal integer (or `$` hexadecimal); the default when it is missing or
// does not start with a number.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName);

// Returns false when the file cannot be written.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view fileName);

// The file name a profile function uses for `fileName` on this file system.
std::string ProfileFilePath(std::string_view fileName);
