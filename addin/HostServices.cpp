/*
 * Turns the host's table of C function pointers into ordinary calls with C++ strings. The public
 * callers name a table member; Operation yields null when there is no table or no entry, and Ask,
 * AskWithName and AskName reduce that to false or an empty string. Names cross the boundary as
 * short strings through the two converters at the end. All calls share the global HostServices,
 * which must be set before one can reach the host.
 */
#include "addin/HostServices.h"

#include <algorithm>
#include <cstddef>

// The slot numbers are the host's: each operation sits at its slot's index.
static_assert(sizeof(THostServices) == HostServicesSlots * sizeof(THostEmptySlot));
// Offsets are counted in pointers: slot 2 lies at byte 16 where a pointer takes 8. Moving one of
// these members stops the build instead of calling the wrong operation.
static_assert(offsetof(THostServices, HostCloseProject) == 2 * sizeof(THostEmptySlot));
static_assert(offsetof(THostServices, HostOpenProject) == 3 * sizeof(THostEmptySlot));
static_assert(offsetof(THostServices, HostSaveProject) == 5 * sizeof(THostEmptySlot));
static_assert(offsetof(THostServices, HostReleaseFile) == 7 * sizeof(THostEmptySlot));
static_assert(offsetof(THostServices, HostOpenFile) == 8 * sizeof(THostEmptySlot));
static_assert(offsetof(THostServices, HostParentWindow) == 12 * sizeof(THostEmptySlot));
static_assert(offsetof(THostServices, HostProjectName) == 13 * sizeof(THostEmptySlot));
static_assert(offsetof(THostServices, HostCurrentFile) == 18 * sizeof(THostEmptySlot));
static_assert(sizeof(TShortString) == 1 + ShortStringMax);

THostServices* HostServices = nullptr;

namespace {

using TAction = THostResult (*)(THostServices*);
using TActionOnName = THostResult (*)(THostServices*, const TShortString*);
using TNameQuery = void (*)(THostServices*, TShortString*);

// The operation in `slot`, or null when there is no table or the slot is empty.
template <class TOperation> TOperation Operation(TOperation THostServices::*slot) {
    return HostServices ? HostServices->*slot : nullptr;
}

bool Ask(TAction THostServices::*slot) {
    TAction operation = Operation(slot);
    return operation && operation(HostServices) != 0;
}

bool AskWithName(TActionOnName THostServices::*slot, std::string_view name) {
    TActionOnName operation = Operation(slot);
    std::optional<TShortString> shortName = ToShortString(name);
    // The tests run left to right, so an empty slot or an overlong name ends the expression before
    // the host is called. The short string is a local, so its pointer is good only during the
    // call.
    return operation && shortName && operation(HostServices, &*shortName) != 0;
}

std::string AskName(TNameQuery THostServices::*slot) {
    TNameQuery operation = Operation(slot);
    if (!operation)
        return {};
    // Zeroed first, so a host that writes nothing leaves length 0 and the answer is empty.
    TShortString result{};
    operation(HostServices, &result);
    return FromShortString(result);
}

} // namespace

bool HostCloseProject() {
    return Ask(&THostServices::HostCloseProject);
}

bool HostOpenProject(std::string_view projectFile) {
    return AskWithName(&THostServices::HostOpenProject, projectFile);
}

bool HostSaveProject() {
    return Ask(&THostServices::HostSaveProject);
}

bool HostReleaseFile(std::string_view fileName) {
    return AskWithName(&THostServices::HostReleaseFile, fileName);
}

bool HostOpenFile(std::string_view fileName) {
    return AskWithName(&THostServices::HostOpenFile, fileName);
}

HWND HostParentWindow() {
    auto operation = Operation(&THostServices::HostParentWindow);
    return operation ? operation(HostServices) : 0;
}

std::string HostProjectName() {
    return AskName(&THostServices::HostProjectName);
}

std::string HostCurrentFile() {
    return AskName(&THostServices::HostCurrentFile);
}

std::optional<TShortString> ToShortString(std::string_view text) {
    // The length must fit one byte: 255 is the largest, and 256 would be stored as 0.
    if (text.size() > ShortStringMax)
        return std::nullopt;
    TShortString result{};
    result.Length = static_cast<uint8_t>(text.size());
    std::copy(text.begin(), text.end(), result.Text);
    return result;
}

std::string FromShortString(const TShortString& text) {
    // Length alone marks the end; as one byte it cannot exceed 255, so the read stays within Text.
    return std::string(text.Text, text.Length);
}
