/*
 * Models an edit control as one string plus an anchor, a caret and a top line. Typing, deleting
 * and replacing the selection go through EditText, which stores the new text, places the caret and
 * reports the change. Lines are not stored: ShownLines computes them from the text on each call,
 * and the line queries, caret movement, mouse hits and edit messages build on it. FInternalChange
 * lets TextChanged tell an edit made here from text set by the program.
 */
#include "platform/controls/Edit.h"

#include "platform/CharCase.h"
#include "platform/classes/Canvas.h"
#include "platform/classes/Properties.h"
#include "platform/classes/TextWrap.h"
#include "platform/controls/Panels.h"

#include <algorithm>
#include <cstring>

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 121, 25);
    SetTabStop(true);
    SetColor(clWindow);
}

int TCustomEdit::Clamp(int offset) const {
    // The text size itself is a valid offset: the caret then stands after the last character.
    return std::clamp(offset, 0, static_cast<int>(GetText().size()));
}

void TCustomEdit::SetSelection(int anchor, int caret) {
    FAnchor = Clamp(anchor);
    FCaret = Clamp(caret);
}

void TCustomEdit::SetSelStart(int start) {
    // Collapses the selection, so a caller that wants a range sets the start first and the length
    // afterwards.
    SetSelection(start, start);
}

void TCustomEdit::SetSelLength(int length) {
    int start = SelStart();
    // A negative length counts as 0, and one that runs past the text is cut by the clamp. The
    // caret ends at the far end of the selection.
    SetSelection(start, start + std::max(0, length));
}

void TCustomEdit::SelectAll() {
    SetSelection(0, static_cast<int>(GetText().size()));
}

std::string TCustomEdit::SelText() const {
    return GetText().substr(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength()));
}

void TCustomEdit::SetSelText(const std::string& text) {
    // Passes byUser as false, so neither MaxLength nor ReadOnly holds back the program.
    EditText(SelStart(), SelStart() + SelLength(), text, false);
}

void TCustomEdit::EditText(int from, int to, const std::string& text, bool byUser) {
    std::string current = GetText();
    std::string insert = text;
    if (byUser && MaxLength > 0) {
        // Room is what MaxLength leaves once the replaced range is gone. With MaxLength 10, 9
        // characters and 2 of them selected, room is 10 - (9 - 2) = 3, so a longer insert is cut
        // to 3 characters.
        int room = MaxLength - (static_cast<int>(current.size()) - (to - from));
        // With no room the edit is dropped whole and the selection stays. An empty insert goes on,
        // so deleting still works in a text the program made longer than MaxLength.
        if (room <= 0 && !insert.empty())
            return;
        if (static_cast<int>(insert.size()) > room)
            insert.resize(static_cast<size_t>(std::max(0, room)));
    }
    current.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), insert);
    // While this is set, TextChanged leaves the caret, Modified and the top line alone.
    FInternalChange = true;
    StoreText(std::move(current));
    FInternalChange = false;
    int caret = from + static_cast<int>(insert.size());
    // Must follow StoreText, because SetSelection clamps against the current text.
    SetSelection(caret, caret);
    Modified = true;
    Change();
}

void TCustomEdit::TextChanged() {
    // Text set by the program: the caret goes to the start and the text counts as unchanged.
    if (!FInternalChange) {
        FAnchor = FCaret = 0;
        Modified = false;
        FTopLine = 0;
    }
    if (!(ComponentState() & csLoading))
        Change();
}

void TCustomEdit::Change() {
    if (OnChange)
        OnChange(this);
}

std::vector<TCustomEdit::TShownLine> TCustomEdit::ShownLines() const {
    const std::string text = GetText();
    // A single-line edit is one line whatever line breaks its text holds.
    if (!FMultiLine)
        return {{0, static_cast<int>(text.size())}};
    const int columns = WrapColumns();
    std::vector<TShownLine> lines;
    size_t start = 0;
    // Each pass takes one paragraph up to its line feed. "ab\r\ncd" gives {0, 2} and {4, 2}; a
    // text ending in a line break gets a last empty line, and an empty text gives {0, 0}, so the
    // result is never empty.
    while (true) {
        const size_t end = text.find('\n', start);
        const size_t stop = end == std::string::npos ? text.size() : end;
        // A carriage return before the line feed is left out of the length; a lone line feed also
        // ends a line.
        const size_t cut = stop > start && text[stop - 1] == '\r' ? stop - 1 : stop;
        const std::string_view line(text.data() + start, cut - start);
        const int first = static_cast<int>(start);
        if (columns > 0) {
            std::vector<int> starts = WrapStarts(line, columns);
            for (size_t i = 0; i < starts.size(); ++i) {
                // A wrapped line runs up to the start of the next one, so no character of the
                // paragraph falls between two lines; the last runs to the paragraph's end.
                // WrapStarts counts from the paragraph, hence the added offset.
                int next = i + 1 < starts.size() ? starts[i + 1] : static_cast<int>(line.size());
                lines.push_back({first + starts[i], next - starts[i]});
            }
        } else {
            lines.push_back({first, static_cast<int>(line.size())});
        }
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

int TCustomEdit::LineCount() const {
    return static_cast<int>(ShownLines().size());
}

int TCustomEdit::LineFromChar(int index) const {
    if (!FMultiLine)
        return 0;
    // A negative index stands for the start of the selection.
    if (index < 0)
        index = SelStart();
    const std::vector<TShownLine> lines = ShownLines();
    auto after = std::upper_bound(lines.begin(), lines.end(), index,
                                  [](int offset, const TShownLine& l) { return offset < l.Start; });
    return static_cast<int>(after - lines.begin()) - 1;
}

int TCustomEdit::LineIndex(int line) const {
    // A negative line means the one where the selection starts; a line past the last answers -1.
    if (line < 0)
        line = LineFromChar(-1);
    const std::vector<TShownLine> lines = ShownLines();
    if (line >= static_cast<int>(lines.size()))
        return -1;
    return lines[static_cast<size_t>(line)].Start;
}

int TCustomEdit::LineLength(int line) const {
    const std::vector<TShownLine> lines = ShownLines();
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return 0;
    return lines[static_cast<size_t>(line)].Length;
}

int TCustomEdit::LineEnd(int line) const {
    // If the next line starts right at this end, the break is a wrap and that offset belongs to
    // the next line, so the last place here is one less: starts 0 and 6 give 5. After a real line
    // break the starts differ and the end stands. The line must exist.
    const int end = LineIndex(line) + LineLength(line);
    return line + 1 < LineCount() && LineIndex(line + 1) == end ? end - 1 : end;
}

std::string TCustomEdit::LineText(int line) const {
    int start = LineIndex(line);
    // A line past the last yields "". So does a negative one, since LineLength gives 0 for it.
    if (start < 0)
        return "";
    return GetText().substr(static_cast<size_t>(start), static_cast<size_t>(LineLength(line)));
}

int TCustomEdit::VisibleLineCount() const {
    if (!FMultiLine)
        return 1;
    // Counts whole rows only, but at least one, so ScrollCaret always has a row to place the caret
    // in.
    return std::max(1, ClientHeight() / std::max(1, FontLineHeight(Font())));
}

void TCustomEdit::SetFirstVisibleLine(int line) {
    FTopLine = std::clamp(line, 0, std::max(0, LineCount() - 1));
}

void TCustomEdit::ScrollCaret() {
    int line = LineFromChar(FCaret);
    if (line < FTopLine)
        FTopLine = line;
    else if (line >= FTopLine + VisibleLineCount())
        FTopLine = line - VisibleLineCount() + 1;
}

bool TCustomEdit::WantsKey(WORD key, TShiftState) const {
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return true;
    case VK_RETURN:
        // Enter and Tab are claimed only by a multi-line edit that is set to take them.
        return FMultiLine && FWantReturns;
    case VK_TAB:
        return FMultiLine && FWantTabs;
    default:
        return false;
    }
}

void TCustomEdit::DefaultKeyDown(WORD key, TShiftState shift) {
    // A single-line edit keeps all four arrows: Up moves like Left, Down like Right.
    if (!FMultiLine && (key == VK_UP || key == VK_DOWN))
        key = key == VK_UP ? VK_LEFT : VK_RIGHT;
    const int length = static_cast<int>(GetText().size());
    bool extend = (shift & ssShift) != 0;
    // Shift keeps the anchor and so stretches the selection; otherwise anchor and caret move
    // together. Clamping here lets the callers pass an offset just outside the text.
    auto moveTo = [&](int caret) {
        caret = Clamp(caret);
        SetSelection(extend ? FAnchor : caret, caret);
        ScrollCaret();
    };
    switch (key) {
    case VK_LEFT:
        // Without Shift, an arrow first collapses a selection to its own side. Otherwise it steps
        // over CR LF as one character: in "ab\r\ncd" Left from 4 goes to 2.
        if (!extend && SelLength() > 0)
            moveTo(SelStart());
        else
            moveTo(FCaret > 1 && GetText().compare(static_cast<size_t>(FCaret - 2), 2, "\r\n") == 0
                       ? FCaret - 2
                       : FCaret - 1);
        break;
    case VK_RIGHT:
        if (!extend && SelLength() > 0)
            moveTo(SelStart() + SelLength());
        else
            moveTo(GetText().compare(static_cast<size_t>(FCaret), 2, "\r\n") == 0 ? FCaret + 2
                                                                                  : FCaret + 1);
        break;
    case VK_HOME:
        moveTo(FMultiLine ? LineIndex(LineFromChar(FCaret)) : 0);
        break;
    case VK_END:
        moveTo(FMultiLine ? LineEnd(LineFromChar(FCaret)) : length);
        break;
    case VK_UP:
    case VK_DOWN: {
        int line = LineFromChar(FCaret);
        // The column is taken afresh from the caret each time, so passing through a shorter line
        // loses the original column. On the first or last line the caret stays put.
        int column = FCaret - LineIndex(line);
        int target = line + (key == VK_UP ? -1 : 1);
        if (target < 0 || target >= LineCount())
            break;
        moveTo(std::min(LineIndex(target) + column, LineEnd(target)));
        break;
    }
    case VK_DELETE:
        if (ReadOnly)
            break;
        // Delete removes the selection, or else the character after the caret, taking CR LF as a
        // pair so that no half of a line break is left.
        if (SelLength() > 0)
            EditText(SelStart(), SelStart() + SelLength(), "", true);
        else if (FCaret < length)
            EditText(FCaret,
                     GetText().compare(static_cast<size_t>(FCaret), 2, "\r\n") == 0 ? FCaret + 2
                                                                                    : FCaret + 1,
                     "", true);
        break;
    default:
        break;
    }
}

void TCustomEdit::DefaultChar(char key) {
    if (ReadOnly)
        return;
    // Backspace mirrors Delete towards the start, with CR LF again removed as a pair.
    if (key == '\b') {
        if (SelLength() > 0)
            EditText(SelStart(), SelStart() + SelLength(), "", true);
        else if (FCaret > 0)
            EditText(FCaret > 1 &&
                             GetText().compare(static_cast<size_t>(FCaret - 2), 2, "\r\n") == 0
                         ? FCaret - 2
                         : FCaret - 1,
                     FCaret, "", true);
        return;
    }
    std::string insert;
    // Enter is stored as CR LF. The unsigned cast further down keeps characters above 127 from
    // counting as control characters where char is signed.
    if (key == '\r' && FMultiLine && FWantReturns)
        insert = "\r\n";
    else if (key == '\t' && FMultiLine && FWantTabs)
        insert = "\t";
    else if (static_cast<unsigned char>(key) >= ' ')
        insert = std::string(1, key);
    else
        return;
    EditText(SelStart(), SelStart() + SelLength(), insert, true);
    ScrollCaret();
}

int TCustomEdit::CharFromPoint(TPoint point) const {
    const int lineHeight = std::max(1, FontLineHeight(Font()));
    // Rows above the control count as negative lines (a drag upwards).
    int line =
        FMultiLine ? FTopLine + (point.Y - (point.Y < 0 ? lineHeight - 1 : 0)) / lineHeight : 0;
    line = std::clamp(line, 0, LineCount() - 1);
    int column = std::max(0, (point.X - TextMargin) / CharWidthPixels);
    // A point right of the text lands on the line's last caret place.
    return std::min(LineIndex(line) + column, LineEnd(line));
}

void TCustomEdit::MouseClick(TPoint point) {
    int caret = CharFromPoint(point);
    SetSelection(caret, caret);
    TWinControl::MouseClick(point);
}

void TCustomEdit::MouseDown(TPoint point, TShiftState shift) {
    int caret = CharFromPoint(point);
    // Shift keeps the old anchor, so the press extends the selection; MouseMove then drags the
    // caret from that anchor.
    SetSelection((shift & ssShift) ? FAnchor : caret, caret);
}

void TCustomEdit::MouseMove(TPoint point, TShiftState) {
    SetSelection(FAnchor, CharFromPoint(point));
    ScrollCaret();
    Repaint();
}

void TCustomEdit::DoEnter() {
    // Selects before the base class reacts, so whatever runs there sees the selection in place.
    if (AutoSelect && !FMultiLine)
        SelectAll();
    TWinControl::DoEnter();
}

void TCustomEdit::WndProc(TMessage& message) {
    switch (message.Msg) {
    case EM_GETSEL: {
        auto start = static_cast<LRESULT>(SelStart());
        auto end = static_cast<LRESULT>(SelStart() + SelLength());
        // Either pointer may be null. The result packs the end in the high word and the start in
        // the low one: 2 and 5 give 0x50002.
        if (message.WParam)
            *reinterpret_cast<int*>(message.WParam) = static_cast<int>(start);
        if (message.LParam)
            *reinterpret_cast<int*>(message.LParam) = static_cast<int>(end);
        message.Result = (end << 16) | (start & 0xFFFF);
        return;
    }
    case EM_SETSEL: {
        int start = static_cast<int>(static_cast<std::intptr_t>(message.WParam));
        int end = static_cast<int>(message.LParam);
        // A negative end means the end of the text, so 0 and -1 select everything. A negative
        // start overrides this and collapses the selection at the caret.
        if (end < 0)
            end = static_cast<int>(GetText().size());
        if (start < 0)
            start = end = FCaret;
        SetSelection(start, end);
        return;
    }
    case EM_REPLACESEL:
        SetSelText(message.LParam ? reinterpret_cast<const char*>(message.LParam) : "");
        return;
    case EM_GETMODIFY:
        message.Result = Modified ? 1 : 0;
        return;
    case EM_SETMODIFY:
        Modified = message.WParam != 0;
        return;
    case EM_GETLINECOUNT:
        message.Result = LineCount();
        return;
    case EM_LINEINDEX:
        message.Result = LineIndex(static_cast<int>(static_cast<std::intptr_t>(message.WParam)));
        return;
    case EM_LINELENGTH: {
        int index = static_cast<int>(static_cast<std::intptr_t>(message.WParam));
        // The message passes a character offset, not a line number, so the line is looked up
        // first.
        message.Result = LineLength(LineFromChar(index));
        return;
    }
    case EM_LINEFROMCHAR:
        message.Result = LineFromChar(static_cast<int>(static_cast<std::intptr_t>(message.WParam)));
        return;
    case EM_GETFIRSTVISIBLELINE:
        message.Result = FTopLine;
        return;
    case EM_SCROLLCARET:
        ScrollCaret();
        return;
    case EM_SETREADONLY:
        ReadOnly = message.WParam != 0;
        message.Result = 1;
        return;
    default:
        TWinControl::WndProc(message);
    }
}

bool TCustomEdit::SetProperty(TPropertyReader& reader, std::string_view name,
                              const FormValue& value) {
    if (SameText(name, "Text"))
        SetText(value.AsString());
    else if (SameText(name, "ReadOnly"))
        ReadOnly = value.AsBool();
    else if (SameText(name, "HideSelection"))
        HideSelection = value.AsBool();
    else if (SameText(name, "AutoSelect"))
        AutoSelect = value.AsBool();
    else if (SameText(name, "MaxLength"))
        MaxLength = static_cast<int>(value.AsInteger());
    else if (SameText(name, "BorderStyle"))
        IdentValue(value, ControlBorderStyleNames, name);
    else if (SameText(name, "AutoSize") || SameText(name, "OEMConvert"))
        value.AsBool();
    else if (SameText(name, "CharCase"))
        IdentValue(value, EditCharCaseNames, name);
    else if (SameText(name, "PasswordChar"))
        value.AsString();
    else if (SameText(name, "OnChange"))
        OnChange = EventHandler<TNotifyEvent>(reader, value);
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {}
