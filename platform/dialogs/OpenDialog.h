#pragma once
// TOpenDialog: the open-file dialog, a non-visual component that a form resource may hold.
// Execute shows a modal form with the folder, its subfolders and the files that match the
// chosen filter, and an edit for the name:
//
// - OK (or Enter) with a name that holds '*' or '?' makes it the filter; with a folder's name
//   it opens that folder; with any other name it ends the dialog. A relative name is taken in
//   the folder shown (its parts in any letter case), and a name without extension gets
//   DefaultExt.
// - Clicking a file puts its name into the edit; double-clicking a file picks it, a folder
//   ("[name]", "[..]" for the parent) opens it. Choosing a filter lists its files.
//
// `Filter` is "description|mask|description|mask..."; a mask may list several patterns
// separated by ';'. The folder shown first is InitialDir, else the folder of FileName, else
// the current folder; a FileName with wildcards is the first filter.

#include "platform/classes/Component.h"

#include <string>

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner);
    std::string_view ClassName() const override { return "TOpenDialog"; }

    std::string Title;
    std::string InitialDir;
    std::string FileName;
    std::string DefaultExt;
    std::string Filter;
    int FilterIndex = 1;
    int HelpContext = 0;

    // True when the user picked a file; FileName is then its full name.
    bool Execute();

    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};

// Whether `name` matches the wildcard pattern (`*`, `?`; letters in any case).
bool MatchesMask(std::string_view name, std::string_view mask);
