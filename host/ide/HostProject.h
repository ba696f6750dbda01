#pragma once
// The project open in the host: its project file and the units its uses clause names, all as
// full names. Opening a project makes its folder the current folder, as the IDE does, so that
// names relative to the project mean the same to every part of the program.

#include <string>
#include <string_view>
#include <vector>

// The full name of `fileName` on this file system: resolved the Windows way (FileNames.h) and
// made absolute against the current folder, without "." or ".." parts.
std::string FullFileName(std::string_view fileName);

class THostProject {
public:
    // Reads the project file and the units it names. Raises EFOpenError or EInOutError naming
    // the file when it cannot be read; the project open before stays open then.
    void Open(std::string_view fileName);
    void Close();

    bool IsOpen() const { return !FFileName.empty(); }
    // Empty while no project is open.
    const std::string& FileName() const { return FFileName; }
    // The project file, then its units in the order of the uses clause.
    const std::vector<std::string>& Files() const { return FFiles; }
    // A file's name as the project window lists it: relative to the project's folder.
    std::string DisplayName(const std::string& fullName) const;

private:
    std::string FFileName;
    std::vector<std::string> FFiles;
};
