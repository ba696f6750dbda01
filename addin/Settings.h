#pragma once
// The add-in's eight settings, kept in Tyrsel.INI in the Windows directory: five handed to the
// review window's spell-check component, three that steer the walk over the project. They are
// zero until LoadSettings first runs (the options dialog loads them when it is created, before
// any check can start).

#include "dialogs/SpellDialogTypes.h"

#include <cstdint>
#include <string>

extern bool AutoSuggest;
extern bool ShowGlyphs;
extern std::int16_t Suggestions;
// Suggestions in the near-miss ranking, the likeliest intended word first; else the
// dictionary's fixed ranking, the component's own default.
extern bool NearMisses;
// The language of the check's dictionary, by its code in the table of languages ("de"). A code
// the table does not know is kept as it was read, so that a save writes it back; the check takes
// English for it.
extern std::string LanguageCode;
extern bool OverWrite; // write corrected forms back without asking
extern bool Backup;    // back each file up before it is checked
extern bool SyntaxHi;  // the review window paints syntax colours

// Reads the eight settings; a missing file, key or a value that is no number gives the default
// (NearMisses: true, LanguageCode: "en"). Booleans: any integer but 0 is true. Also sets the
// largest file the walk reads (MaxFileSize) from the key MaxFileSize of the section "Tyrsel" (a
// size such as 64M, the default), which the options dialog does not show: only a generated source
// is that large.
void LoadSettings();

// Writes the eight settings, then the host's project and current file as they are at this
// moment: `ProjectFile` and `CurrentFile` are the main dialog's, refreshed from the host first
// when one is set (current file, then project), and written as they then stand. Other lines of
// the file are kept. Raises EFCreateError when the file cannot be written.
void SaveSettings(std::string& ProjectFile, std::string& CurrentFile);

// The language LanguageCode names (by code or name, in any case); English for one the table of
// languages does not know.
TLanguages CheckLanguage();
