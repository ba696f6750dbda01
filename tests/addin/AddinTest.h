#pragma once
// What the add-in's tests share: a Windows directory of the test's own (so Tyrsel.INI is the
// test's) with the six settings put back afterwards, a current folder for the test's life (the
// host makes the project's folder the current one, and the walk resolves names from it), and a
// check of where a window's resource puts its controls.

#include "addin/AddinForms.h"
#include "addin/Settings.h"
#include "platform/classes/WinControl.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace addintest {

// The resources of the add-in's windows and the classes they name, as the entry registers them.
inline bool RegisterWindows() {
    RegisterAddinForms();
    return true;
}

class TSettingsTest : public ::testing::Test {
protected:
    ~TSettingsTest() override {
        AutoSuggest = FSaved.AutoSuggest;
        ShowGlyphs = FSaved.ShowGlyphs;
        Suggestions = FSaved.Suggestions;
        NearMisses = FSaved.NearMisses;
        OverWrite = FSaved.OverWrite;
        Backup = FSaved.Backup;
        SyntaxHi = FSaved.SyntaxHi;
        LanguageCode = FSaved.LanguageCode;
    }
    std::string IniPath() const { return FWindows / "Tyrsel.INI"; }

    TempFolder FWindows;
    ScopedEnv FWindowsDir{"TYRSEL_WINDIR", FWindows.Path()};

private:
    struct {
        bool AutoSuggest = ::AutoSuggest, ShowGlyphs = ::ShowGlyphs;
        std::int16_t Suggestions = ::Suggestions;
        bool NearMisses = ::NearMisses;
        bool OverWrite = ::OverWrite, Backup = ::Backup, SyntaxHi = ::SyntaxHi;
        std::string LanguageCode = ::LanguageCode;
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

// Where a window's resource puts a control: its parent, bounds and caption (none to skip it).
struct TPlace {
    TControl* Control;
    TWinControl* Parent;
    TRect Bounds;
    const char* Caption;
};

inline void ExpectPlaces(std::initializer_list<TPlace> places) {
    for (const TPlace& place : places) {
        SCOPED_TRACE(place.Control->Name());
        EXPECT_EQ(place.Control->Parent(), place.Parent);
        EXPECT_EQ(place.Control->BoundsRect(), place.Bounds);
        if (place.Caption) {
            EXPECT_EQ(place.Control->Caption(), place.Caption);
        }
    }
}

} // namespace addintest
