/*
 * Fills a C table with functions that find the window behind the table pointer they are given and
 * forward the call to it. Operations run inside Perform, which turns an exception into the result
 * 0; names go out through Answer as short strings.
 */
#include "host/ide/HostTable.h"

#include "addin/HostServices.h"
#include "host/ide/HostWindow.h"
#include "platform/app/Application.h"

#include <cstddef>
#include <exception>
#include <functional>

namespace {

THostResult Perform(const std::function<void()>& operation) {
    try {
        operation();
        return 1;
    } catch (const std::exception& error) {
        // The caller is a separately loaded module behind a C interface, so the exception is dealt
        // with here and does not travel through it.
        Application->HandleException(error);
        return 0;
    }
}

void Answer(const std::string& name, TShortString* result) {
    *result = ToShortString(name).value_or(TShortString{});
}

} // namespace

THostTable::THostTable(THostWindow& window) {
    // WindowOf casts the address of Services back to the whole TTable, which holds only while
    // Services is its first member.
    static_assert(offsetof(TTable, Services) == 0);
    FTable.Window = &window;
    THostServices& table = FTable.Services;
    table.HostCloseProject = [](THostServices* self) {
        return Perform([&] { WindowOf(self).CloseProject(); });
    };
    table.HostOpenProject = [](THostServices* self, const TShortString* projectFile) {
        return Perform([&] { WindowOf(self).OpenProject(FromShortString(*projectFile)); });
    };
    table.HostSaveProject = [](THostServices* self) {
        return Perform([&] { WindowOf(self).SaveProject(); });
    };
    table.HostReleaseFile = [](THostServices* self, const TShortString* fileName) {
        return Perform([&] { WindowOf(self).ReleaseFile(FromShortString(*fileName)); });
    };
    table.HostOpenFile = [](THostServices* self, const TShortString* fileName) {
        return Perform([&] { WindowOf(self).OpenFile(FromShortString(*fileName)); });
    };
    table.HostParentWindow = [](THostServices* self) { return WindowOf(self).Handle(); };
    table.HostProjectName = [](THostServices* self, TShortString* result) {
        Answer(WindowOf(self).ProjectName(), result);
    };
    table.HostCurrentFile = [](THostServices* self, TShortString* result) {
        Answer(WindowOf(self).CurrentFile(), result);
    };
}

// Valid only for a pointer that came from Services() of a living THostTable.
THostWindow& THostTable::WindowOf(THostServices* self) {
    return *reinterpret_cast<TTable*>(self)->Window;
}

// Sizes count bytes, not characters: 200 letters of which 60 take two bytes make 260 and do not
// fit into 255.
bool AddinNamesFit(const THostWindow& window) {
    return window.ProjectName().size() <= ShortStringMax &&
           window.CurrentFile().size() <= ShortStringMax;
}
