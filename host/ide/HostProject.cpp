/*
 * Turns a project file into a list of full names and makes its folder the current one. Open
 * gathers everything in locals and moves it into the members last, so an exception on the way
 * leaves them as they were.
 */
#include "host/ide/HostProject.h"

#include "host/ide/ProjectUses.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string FullFileName(std::string_view fileName) {
    if (fileName.empty())
        return {};
    // The parts "." and ".." are removed from the text alone, without asking the disk: in /work,
    // "src/../a.pas" becomes /work/a.pas.
    return fs::absolute(ResolveFileName(fileName)).lexically_normal().string();
}

void THostProject::Open(std::string_view fileName) {
    std::string projectFile = FullFileName(fileName);
    std::string text = ReadFileBytes(projectFile);
    const fs::path folder = fs::path(projectFile).parent_path();

    std::vector<std::string> files{projectFile};
    for (const std::string& unit : ReadUnitNames(text, projectFile)) {
        // A name from the root or with a drive stands as it is; any other is relative to the
        // project file.
        const bool rooted =
            unit.starts_with('\\') || unit.starts_with('/') || (unit.size() > 1 && unit[1] == ':');
        files.push_back(FullFileName(rooted ? unit : folder.string() + "/" + unit));
    }
    std::error_code error;
    fs::current_path(folder, error);
    if (error)
        throw EInOutError("Cannot make " + folder.string() +
                          " the current folder: " + error.message());
    FFileName = std::move(projectFile);
    FFiles = std::move(files);
}

void THostProject::Close() {
    FFileName.clear();
    FFiles.clear();
}

std::string THostProject::DisplayName(const std::string& fullName) const {
    fs::path relative = fs::path(fullName).lexically_relative(fs::path(FFileName).parent_path());
    // With the project /p/a.dpr, /p/src/u.pas is listed as src/u.pas, while /q/u.pas would start
    // with ".." and keeps its full name.
    if (relative.empty() || *relative.begin() == "..")
        return fullName;
    return relative.string();
}
