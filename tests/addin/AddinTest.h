#pragma once
// What the add-in's tests share: a Windows directory of the test's own (so Tyrsel.INI is the
// test's) with the six settings put back afterwards, and a current folder for the test's life
// (the host makes the project's folder the current one, and the walk resolves names from it).

#include "addin/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace addintest {

class TSettingsTest : public ::testing::Test {
protected:
    ~TSettingsTest() override {
        AutoSuggest = FSaved.AutoSuggest;
        ShowGlyphs = FSaved.ShowGlyphs;
        Suggestions = FSaved.Suggestions;
        OverWrite = FSaved.OverWrite;
        Backup = FSaved.Backup;
        SyntaxHi = FSaved.SyntaxHi;
    }
    std::string IniPath() const { return FWindows / "Tyrsel.INI"; }

    TempFolder FWindows;
    ScopedEnv FWindowsDir{"TYRSEL_WINDIR", FWindows.Path()};

private:
    struct {
        bool AutoSuggest = ::AutoSuggest, ShowGlyphs = ::ShowGlyphs;
        std::int16_t Suggestions = ::Suggestions;
        bool OverWrite = ::OverWrite, Backup = ::Backup, SyntaxHi = ::SyntaxHi;
    } FSaved;
};

class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const std::string& folder)
        : FPrevious(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedCurrentFolder() { std::filesystem::current_path(FPrevious); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    std::filesystem::path FPrevious;
};

} // namespace addintest
