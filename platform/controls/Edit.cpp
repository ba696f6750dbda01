#include "platform/controls/Edit.h"

#include "platform/CharCase.h"
#include "platform/classes/Canvas.h"
#include "platform/classes/Properties.h"

#include <algorithm>
#include <cstring>

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 121, 25);
    SetTabStop(true);
    SetColor(clWindow);
}

int TCustomEdit::Clamp(int offset) const {
    return std::clamp(offset, 0, static_cast<int>(GetText().size()));
}

void TCustomEdit::SetSelection(int anchor, int caret) {
    FAnchor = Clamp(anchor);
    FCaret = Clamp(caret);
}

void TCustomEdit::SetSelStart(int start) {
    SetSelection(start, start);
}

void TCustomEdit::SetSelLength(int length) {
    int start = SelStart();
    SetSelection(start, start + std::max(0, length));
}

void TCustomEdit::SelectAll() {
    SetSelection(0, static_cast<int>(GetText().size()));
}

std::string TCustomEdit::SelText() const {
    return GetText().substr(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength()));
}

void TCustomEdit::SetSelText(const std::string& text) {
    EditText(SelStart(), SelStart() + SelLength(), text, false);
}

void TCustomEdit::EditText(int from, int to, const std::string& text, bool byUser) {
    std::string current = GetText();
    std::string insert = text;
    if (byUser && MaxLength > 0) {
        int room = MaxLength - (static_cast<int>(current.size()) - (to - from));
        if (room <= 0 && !insert.empty())
            return;
        if (static_cast<int>(insert.size()) > room)
            insert.resize(static_cast<size_t>(std::max(0, room)));
    }
    current.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), insert);
    FInternalChange = true;
    StoreText(std::move(current));
    FInternalChange = false;
    int caret = from + static_cast<int>(insert.size());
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

int TCustomEdit::LineCount() const {
    if (!FMultiLine)
        return 1;
    const std::string text = GetText();
    int count = 1;
    for (char c : text)
        if (c == '\n')
            ++count;
    return count;
}

int TCustomEdit::LineFromChar(int index) const {
    if (!FMultiLine)
        return 0;
    const std::string text = GetText();
    if (index < 0)
        index = SelStart();
    index = std::clamp(index, 0, static_cast<int>(text.size()));
    return static_cast<int>(std::count(text.begin(), text.begin() + index, '\n'));
}

int TCustomEdit::LineIndex(int line) const {
    if (line < 0)
        line = LineFromChar(-1);
    if (line == 0)
        return 0;
    if (!FMultiLine)
        return -1;
    const std::string text = GetText();
    int current = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && ++current == line)
            return static_cast<int>(i + 1);
    return -1;
}

int TCustomEdit::LineLength(int line) const {
    int start = LineIndex(line);
    if (start < 0)
        return 0;
    const std::string text = GetText();
    size_t end = text.find_first_of("\r\n", static_cast<size_t>(start));
    return static_cast<int>((end == std::string::npos ? text.size() : end) -
                            static_cast<size_t>(start));
}

std::string TCustomEdit::LineText(int line) const {
    int start = LineIndex(line);
    if (start < 0)
        return "";
    return GetText().substr(static_cast<size_t>(start), static_cast<size_t>(LineLength(line)));
}

int TCustomEdit::VisibleLineCount() const {
    if (!FMultiLine)
        return 1;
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
    auto moveTo = [&](int caret) {
        caret = Clamp(caret);
        SetSelection(extend ? FAnchor : caret, caret);
        ScrollCaret();
    };
    switch (key) {
    case VK_LEFT:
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
    case VK_END: {
        int line = LineFromChar(FCaret);
        moveTo(FMultiLine ? LineIndex(line) + LineLength(line) : length);
        break;
    }
    case VK_UP:
    case VK_DOWN: {
        int line = LineFromChar(FCaret);
        int column = FCaret - LineIndex(line);
        int target = line + (key == VK_UP ? -1 : 1);
        if (target < 0 || target >= LineCount())
            break;
        moveTo(LineIndex(target) + std::min(column, LineLength(target)));
        break;
    }
    case VK_DELETE:
        if (ReadOnly)
            break;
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

void TCustomEdit::MouseClick(TPoint point) {
    int line = FMultiLine ? FTopLine + point.Y / std::max(1, FontLineHeight(Font())) : 0;
    line = std::clamp(line, 0, LineCount() - 1);
    int column = std::max(0, (point.X - 2) / CharWidthPixels);
    int caret = LineIndex(line) + std::min(column, LineLength(line));
    SetSelection(caret, caret);
    TWinControl::MouseClick(point);
}

void TCustomEdit::DoEnter() {
    if (AutoSelect && !FMultiLine)
        SelectAll();
    TWinControl::DoEnter();
}

void TCustomEdit::WndProc(TMessage& message) {
    switch (message.Msg) {
    case EM_GETSEL: {
        auto start = static_cast<LRESULT>(SelStart());
        auto end = static_cast<LRESULT>(SelStart() + SelLength());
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
