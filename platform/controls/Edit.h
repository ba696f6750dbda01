#pragma once
// TCustomEdit: an editable text with a selection, the model of the old platform's edit control.
// Positions are 0-based character offsets into `Text`; the selection runs from an anchor to the
// caret, and `SelStart` / `SelLength` give its start and length whichever way it was made.
//
// Setting `Text` clears `Modified` and puts the caret at the start; typing and replacing the
// selection (SelText, ReplaceSel) set it. Every change of the text fires OnChange. A read-only
// edit takes no typing but the program can still change it. An edit without multiple lines
// selects all its text when it is entered, while AutoSelect is set.
//
// The arrows move the caret and never the focus; in a single-line edit Up and Down move it as
// Left and Right do.
//
// Lines: the text is split at CR LF; a memo (TMemo) is the multi-line kind. The edit messages
// (EM_GETSEL, EM_REPLACESEL, EM_LINEFROMCHAR, ...) work on the same model.

#include "platform/classes/WinControl.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
inline constexpr TIdentName<TEditCharCase> EditCharCaseNames[] = {
    {"ecNormal", ecNormal}, {"ecUpperCase", ecUpperCase}, {"ecLowerCase", ecLowerCase}};

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* owner);
    std::string_view ClassName() const override { return "TCustomEdit"; }

    int SelStart() const { return std::min(FAnchor, FCaret); }
    void SetSelStart(int start);
    int SelLength() const { return std::abs(FCaret - FAnchor); }
    void SetSelLength(int length);
    std::string SelText() const;
    // Replaces the selection (inserts at the caret when nothing is selected); the caret ends
    // after the new text.
    void SetSelText(const std::string& text);
    void ReplaceSel(const std::string& text) { SetSelText(text); }
    void SelectAll();
    void ClearSelection() { SetSelText(""); }
    // Sets anchor and caret (offsets are clamped to the text).
    void SetSelection(int anchor, int caret);
    int CaretPos() const { return FCaret; }

    bool Modified = false;
    bool ReadOnly = false;
    bool HideSelection = true;
    bool AutoSelect = true;
    int MaxLength = 0; // 0: no limit

    TNotifyEvent OnChange;
    virtual void Change();

    // Lines of the text as the control shows them (one for a single-line edit; a memo with word
    // wrap counts its wrapped lines) and the mapping between offsets and lines. An offset where
    // a wrapped line breaks belongs to the next line.
    int LineCount() const;
    int LineFromChar(int index) const;
    int LineIndex(int line) const;
    int LineLength(int line) const;
    std::string LineText(int line) const;
    int FirstVisibleLine() const { return FTopLine; }
    void SetFirstVisibleLine(int line);
    // Scrolls so that the caret's line is visible.
    void ScrollCaret();
    // Lines that fit into the client height.
    int VisibleLineCount() const;

    bool WantsKey(WORD key, TShiftState shift) const override;
    bool WantsChars() const override { return true; }
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    void DefaultChar(char key) override;
    bool TakesFocusOnClick() const override { return true; }
    // A click puts the caret at the character under the point; dragging with the button down
    // selects from where it went down.
    void MouseClick(TPoint point) override;
    void MouseDown(TPoint point, TShiftState shift) override;
    void MouseMove(TPoint point, TShiftState shift) override;
    void DoEnter() override;
    void WndProc(TMessage& message) override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

    // Text starts this many pixels inside the control's client area.
    static constexpr int TextMargin = 2;

protected:
    void TextChanged() override;
    // The columns a line may fill before it wraps; 0 when lines do not wrap.
    virtual int WrapColumns() const { return 0; }
    bool FMultiLine = false;
    bool FWantReturns = true;
    bool FWantTabs = false;

private:
    struct TShownLine {
        int Start = 0;
        int Length = 0; // without the line break
    };
    std::vector<TShownLine> ShownLines() const;
    // The last caret place on `line` that stands on it (before the character at which the next
    // line of a wrapped paragraph starts).
    int LineEnd(int line) const;
    // The caret place nearest to `point` (client coordinates).
    int CharFromPoint(TPoint point) const;
    // Replaces [from, to) by `text` as typing does (honouring MaxLength).
    void EditText(int from, int to, const std::string& text, bool byUser);
    int Clamp(int offset) const;

    int FAnchor = 0;
    int FCaret = 0;
    int FTopLine = 0;
    bool FInternalChange = false;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* owner);
    std::string_view ClassName() const override { return "TEdit"; }
};
