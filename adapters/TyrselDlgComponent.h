#pragma once
// TyrselDlg: the add-in's spell-check component. It checks as TOvcSpellDlg does, always with the
// inspector-style look (TTyrselDlg): at run time every setting of DialogStyle, the one of its
// construction included, makes a fresh inspector dialog and leaves the stored style as it was.
// At design time the style is stored as the base stores it.
//
// The new dialog takes the component's glyph setting, suggestion count and ranking, but not its
// font or accent groups: the look keeps its own small font and has no accent buttons.
//
// Make the component with CreateComponent (or from a form resource), so that it holds its dialog
// from its creation on.

#include "adapters/OvcSpellDlg.h"

class TyrselDlg : public TOvcSpellDlg {
public:
    using TOvcSpellDlg::TOvcSpellDlg;
    std::string_view ClassName() const override { return "TyrselDlg"; }

    void SetDialogType(TDialogTypes value) override;
};
