/*
 * Moves the eight settings between global variables and two sections of one INI file, one section
 * for each group. Loading overwrites all eight variables, so a value changed in memory but not
 * saved is lost at the next load. Saving writes the variables back and adds the host's project and
 * current file under a section of their own, which loading does not read.
 */
#include "addin/Settings.h"

#include "addin/HostServices.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

bool AutoSuggest = false;
bool ShowGlyphs = false;
std::int16_t Suggestions = 0;
bool NearMisses = false;
std::string LanguageCode;
bool OverWrite = false;
bool Backup = false;
bool SyntaxHi = false;

namespace {
// Named without a folder, so the profile functions take it from the Windows directory.
constexpr std::string_view SettingsFile = "Tyrsel.INI";
} // namespace

void LoadSettings() {
    const TIniFile ini(SettingsFile);
    AutoSuggest = ini.ReadBool("Morvanel", "AutoSuggest", true);
    ShowGlyphs = ini.ReadBool("Morvanel", "ShowGlyphs", true);
    Suggestions = static_cast<std::int16_t>(ini.ReadInteger("Morvanel", "Suggestions", 10));
    NearMisses = ini.ReadBool("Morvanel", "NearMisses", true);
    LanguageCode = ini.ReadString("Morvanel", "Language", std::string(Languages[lgEnglish].Code));
    OverWrite = ini.ReadBool("Tyrsel", "OverWrite", false);
    Backup = ini.ReadBool("Tyrsel", "Backup", true);
    SyntaxHi = ini.ReadBool("Tyrsel", "SyntaxHi", true);
    // The limit goes straight to the file layer and has no variable here, so a save does not write
    // it. Text that does not parse as a size gives the default.
    SetMaxFileSize(
        ParseFileSize(ini.ReadString("Tyrsel", "MaxFileSize", "")).value_or(DefaultMaxFileSize));
}

void SaveSettings(std::string& ProjectFile, std::string& CurrentFile) {
    TIniFile ini(SettingsFile);
    ini.WriteBool("Morvanel", "AutoSuggest", AutoSuggest);
    ini.WriteBool("Morvanel", "ShowGlyphs", ShowGlyphs);
    ini.WriteInteger("Morvanel", "Suggestions", Suggestions);
    ini.WriteBool("Morvanel", "NearMisses", NearMisses);
    ini.WriteString("Morvanel", "Language", LanguageCode);
    ini.WriteBool("Tyrsel", "OverWrite", OverWrite);
    ini.WriteBool("Tyrsel", "Backup", Backup);
    ini.WriteBool("Tyrsel", "SyntaxHi", SyntaxHi);
    if (HostServices) {
        CurrentFile = HostCurrentFile();
        ProjectFile = HostProjectName();
    }
    ini.WriteString("Project", "ProjectFile", ProjectFile);
    ini.WriteString("Project", "CurrentFile", CurrentFile);
}

// Resolves the code anew at each call and leaves LanguageCode untouched, so an unknown code
// survives a save.
TLanguages CheckLanguage() {
    return static_cast<TLanguages>(FindLanguage(LanguageCode).value_or(lgEnglish));
}
