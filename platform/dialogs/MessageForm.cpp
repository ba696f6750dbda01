#include "platform/dialogs/MessageForm.h"

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/classes/TextWrap.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int ButtonWidth = 75, ButtonHeight = 25, ButtonGap = 8, Margin = 12, LineHeight = 16;

// Breaks at CR, LF or CR LF, counting the last as one break. Empty lines are kept and the rest
// after the last break is always added, so "a\r\nb\n" gives "a", "b" and "", and an empty text
// gives one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
        }
    }
    lines.push_back(line);
    return lines;
}

// The lines of the text, each wrapped to at most `columns` characters.
std::vector<std::string> WrappedLines(const std::string& text, int columns) {
    std::vector<std::string> lines;
    for (const std::string& line : SplitLines(text))
        for (std::string_view piece : WrapLine(line, columns))
            lines.emplace_back(piece);
    return lines;
}

// The widest text a box can show: the screen's width less the margins and a frame of a
// character a side (as wide as a display draws it).
int MaxTextColumns() {
    return (Screen->Width() - 2 * CharWidthPixels - 2 * Margin) / CharWidthPixels;
}

bool Has(const TMsgDlgButtons& buttons, TMsgDlgBtn button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

} // namespace

// The constructor falls back on this when the request has no caption.
std::string TMessageForm::TypeCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirmation";
    case mtCustom:
        return Application->Title;
    }
    return "";
}

// The ampersand marks the letter that works as the button's keyboard shortcut.
std::string TMessageForm::ButtonCaption(TMsgDlgBtn button) {
    switch (button) {
    case mbYes:
        return "&Yes";
    case mbNo:
        return "&No";
    case mbOK:
        return "OK";
    case mbCancel:
        return "Cancel";
    case mbHelp:
        return "&Help";
    case mbAbort:
        return "&Abort";
    case mbRetry:
        return "&Retry";
    case mbIgnore:
        return "&Ignore";
    case mbAll:
        return "&All";
    }
    return "";
}

std::string TMessageForm::ButtonName(TMsgDlgBtn button) {
    switch (button) {
    case mbYes:
        return "btnYes";
    case mbNo:
        return "btnNo";
    case mbOK:
        return "btnOK";
    case mbCancel:
        return "btnCancel";
    case mbHelp:
        return "btnHelp";
    case mbAbort:
        return "btnAbort";
    case mbRetry:
        return "btnRetry";
    case mbIgnore:
        return "btnIgnore";
    case mbAll:
        return "btnAll";
    }
    return "";
}

TMessageForm::TMessageForm(TComponent* owner, const TMessageBoxRequest& request) : TForm(owner) {
    HelpContext = request.HelpContext;
    SetBorderStyle(bsDialog);
    BorderIcons = biSystemMenu;
    Position = poScreenCenter;
    SetCaption(request.Caption.empty() ? TypeCaption(request.Type) : request.Caption);
    TMsgDlgButtons buttons = request.Buttons.empty() ? TMsgDlgButtons{mbOK} : request.Buttons;

    std::vector<std::string> lines = WrappedLines(request.Text, MaxTextColumns());
    int textWidth = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto* label = new TLabel(this);
        label->SetName("Message" + std::to_string(i + 1));
        label->SetParent(this);
        label->ShowAccelChar = false;
        label->SetCaption(lines[i]);
        label->SetBounds(Margin, Margin + static_cast<int>(i) * LineHeight,
                         static_cast<int>(lines[i].size()) * CharWidthPixels, LineHeight);
        textWidth = std::max(textWidth, label->Width());
    }
    // As many buttons a row as the screen has room for, the rows centred under the text.
    const int count = static_cast<int>(buttons.size());
    const int perRow = std::clamp(
        (MaxTextColumns() * CharWidthPixels + ButtonGap) / (ButtonWidth + ButtonGap), 1, count);
    const int rows = (count + perRow - 1) / perRow;
    auto rowWidth = [](int buttonsInRow) {
        return buttonsInRow * ButtonWidth + (buttonsInRow - 1) * ButtonGap;
    };
    const int clientWidth = std::max(textWidth, rowWidth(perRow)) + 2 * Margin;
    const int buttonTop = Margin + static_cast<int>(lines.size()) * LineHeight + Margin;
    SetClientWidth(clientWidth);
    SetClientHeight(buttonTop + rows * (ButtonHeight + ButtonGap) - ButtonGap + Margin);

    TMsgDlgBtn cancel = Has(buttons, mbCancel) ? mbCancel : Has(buttons, mbNo) ? mbNo : mbOK;
    if (Has(buttons, cancel))
        FCloseResult = ModalResultOf(cancel);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, column = i % perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        const TMsgDlgBtn kind = buttons[static_cast<size_t>(i)];
        // The Help button is the toolkit's: it opens the box's topic (the form's help context),
        // or the help file's contents when the box has none, and leaves the box up.
        TButton* button = kind == mbHelp ? new TBitBtn(this) : new TButton(this);
        if (kind == mbHelp)
            static_cast<TBitBtn*>(button)->SetKind(bkHelp);
        button->SetName(ButtonName(kind));
        button->SetParent(this);
        button->SetCaption(ButtonCaption(kind));
        button->SetBounds((clientWidth - rowWidth(inRow)) / 2 + column * (ButtonWidth + ButtonGap),
                          buttonTop + row * (ButtonHeight + ButtonGap), ButtonWidth, ButtonHeight);
        button->SetModalResult(ModalResultOf(kind));
        button->SetDefault(i == 0);
        button->SetCancel(kind == cancel);
    }
}

// WM_CLOSE never reaches TForm. It ends the dialog with the result chosen in the constructor, or
// is ignored when that is mrNone, so the user has to pick a button.
void TMessageForm::WndProc(TMessage& message) {
    if (message.Msg == WM_CLOSE) {
        if (FCloseResult != mrNone)
            SetModalResult(FCloseResult);
        return;
    }
    TForm::WndProc(message);
}

// The form has no owner, so the unique_ptr alone destroys it, after the result has been taken.
int ShowMessageForm(const TMessageBoxRequest& request) {
    auto form = std::make_unique<TMessageForm>(nullptr, request);
    return form->ShowModal();
}
