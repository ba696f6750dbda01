/*
 * Finds the demo project's folder and makes a private copy of its top-level files. DemoFolder's
 * result is meant to be passed to CopyDemo, whose copy loop notes the project file as it goes by,
 * so the path answered names the copy and not the original.
 */
#include "host/ide/Demo.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <filesystem>

#include <stdlib.h>

namespace fs = std::filesystem;

std::string DemoFolder() {
    std::string besideLibraries = LibraryFolder() + "demo/";
    std::error_code error;
    if (fs::is_directory(besideLibraries, error))
        return besideLibraries;
    return fs::path(LibraryFolder() + MORVANEL_INSTALLED_DEMO).lexically_normal().string();
}

std::string CopyDemo(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw EInOutError("There is no demo project in " + folder + ".");
    // mkdtemp overwrites the six X in place, so the name must be a writable string that ends with
    // them; afterwards it holds the folder made.
    std::string copy = (fs::temp_directory_path(error) / "tyrsel-demo-XXXXXX").string();
    if (error || !mkdtemp(copy.data()))
        throw EInOutError("Cannot make a folder for the copy of the demo project.");
    std::string projectFile;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Subfolders are skipped, so the copy is flat.
        if (name.starts_with('.') || !entry.is_regular_file())
            continue;
        CopyFileKeepDate(entry.path().string(), copy + "/" + name);
        if (SameText(entry.path().extension().string(), ".DPR"))
            projectFile = copy + "/" + name;
    }
    if (projectFile.empty())
        throw EInOutError("The demo in " + folder + " has no project file.");
    return projectFile;
}
