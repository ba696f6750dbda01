#pragma once
// The walker's rules for the files of a project, kept apart from its windows so that a check
// without them finds the same files: which units a project file names, which include files a
// source names, where a file's backup goes, and how a form is turned into its text and back.
//
// The scans keep the old rules exactly, quirks included:
// - a project file's units are the first quoted text of each line (`Unit2 in 'SUB\UNIT2.PAS'`),
//   where the syntax states say the quote opens a string; the scan stops after the line that is
//   exactly "begin";
// - an include file is the text between the first "{$I " of a line (the blank included, the I
//   upper case) and the first "}" after it, with every blank removed.

#include "platform/editor/OvcEditor.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class TSyntaxList;

// The display lines of the editor, line 1 first.
std::vector<std::string> LinesOf(const TOvcCustomEditor& editor);

// The unit files that `lines`, the text of the project file `fileName`, names, in order. A name
// without a folder that is no file relative to the current folder gets the project file's
// folder in front; any other name is kept as written. Without syntax states every first quote
// of a line counts.
std::vector<std::string> ScanUses(std::span<const std::string> lines, const TSyntaxList* syntax,
                                  std::string_view fileName);

// The include files that `lines`, the text of `fileName`, names, in order, each with the folder
// of `fileName` in front.
std::vector<std::string> ScanIncludes(std::span<const std::string> lines,
                                      std::string_view fileName);

// The backup's name: the extension becomes "~" and its first two letters (UNIT1.PAS gives
// UNIT1.~PA, X.I gives X.~I); a name without extension gets "~" appended.
std::string BackupName(std::string_view fileName);

// Copies the file to its backup, replacing an older one, with the file's date and time. Raises
// the platform's file error when the file cannot be read or the backup cannot be written, so
// that a file is never changed without the backup it was meant to have.
void MakeBackup(std::string_view fileName);

// Turns a form into its text form when `Source` ends in "dfm" (any case), else the text form
// back into its form: `Source` and `Target` come back as the names used, the form's (.DFM) and
// the text's (.TXT). A binary form's long strings are broken between words in its text, so that
// the check asks every word whole and a replacement lands whole. A form file holding a text form
// is copied as it is and written back as text; a binary form written back over its original keeps
// the original's bytes wherever the text did not change. Raises the converter's error when the
// source cannot be read or converted or the target cannot be written; the target is then left as it
// was.
void ConvertForm(std::string& Source, std::string& Target);
