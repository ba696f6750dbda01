#pragma once
// The terminal's help viewer: a window that shows one help topic, scrolled with the arrows, the
// page keys, Home and End, and closed (and freed) by Esc or its close box. It is an ordinary
// form of the platform that stays on top, so it stands in front of the window that asked for
// help, also a modal one or a spelling dialog that keeps itself in front, and that window takes
// the keys again once the viewer is gone.

#include "platform/app/DisplayDriver.h"
#include "platform/classes/Form.h"

#include <string>
#include <vector>

// Lines of text from `TopLine` on, one a row, as many as the control's height holds.
class THelpText : public TWinControl {
public:
    explicit THelpText(TComponent* owner);
    std::string_view ClassName() const override { return "THelpText"; }

    const std::vector<std::string>& Lines() const { return FLines; }
    void SetLines(std::vector<std::string> lines);
    int TopLine() const { return FTopLine; }
    // Clamped so that the last page stays full.
    void SetTopLine(int line);
    int Rows() const;

    bool WantsKey(WORD key, TShiftState shift) const override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;

private:
    std::vector<std::string> FLines;
    int FTopLine = 0;
};

class THelpViewer : public TForm {
public:
    // A viewer of `topic` over most of the screen (not shown yet).
    THelpViewer(TComponent* owner, const THelpTopic& topic);
    std::string_view ClassName() const override { return "THelpViewer"; }

    THelpText& Text() { return *FText; }

private:
    THelpText* FText;
};
