#pragma once
// The add-in's side of the host's tool services (HostServicesTable.h): the table the entry
// stored on its first call, and one checked caller per operation the add-in uses. A caller
// does nothing when no table is set or its slot is empty, so the add-in also runs without a
// host; and a name longer than a short string holds is never passed, since a cut name would
// name another file.

#include "addin/HostServicesTable.h"
#include "platform/classes/Messages.h"

#include <optional>
#include <string>
#include <string_view>

// Set by the entry's first call and kept for the life of the process; never freed here.
extern THostServices* HostServices;

// True when the host was asked and says it did it.
bool HostCloseProject();
bool HostOpenProject(std::string_view projectFile);
bool HostSaveProject();
bool HostReleaseFile(std::string_view fileName);
bool HostOpenFile(std::string_view fileName);
// 0 when there is no host to ask.
HWND HostParentWindow();
// Empty when there is no host to ask.
std::string HostProjectName();
std::string HostCurrentFile();

// None for a text longer than 255 characters.
std::optional<TShortString> ToShortString(std::string_view text);
std::string FromShortString(const TShortString& text);
