#pragma once
// Message boxes. Every box goes through a replaceable responder (the display driver, or a test),
// and every box shown is recorded in a log with its answer, so tests can assert what the user saw.

#include <functional>
#include <string>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbHelp, mbAbort, mbRetry, mbIgnore, mbAll };
using TMsgDlgButtons = std::vector<TMsgDlgBtn>;

// Modal results, also the answers of MessageDlg.
enum : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8
};

// MessageBox flags and answers, as the Windows API numbers them.
enum : unsigned {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_ICONHAND = 0x0010,
    MB_ICONSTOP = 0x0010,
    MB_ICONERROR = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040,
    MB_TYPEMASK = 0x000F,
    MB_ICONMASK = 0x00F0
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// One box as shown: its type, caption (MessageBox only), text, buttons and help topic.
struct TMessageBoxRequest {
    TMsgDlgType Type = mtInformation;
    std::string Caption;
    std::string Text;
    TMsgDlgButtons Buttons;
    int HelpContext = 0;
};

// Answers a box with the modal result of the button pressed (mrOk, mrYes, ...).
using TMessageBoxResponder = std::function<int(const TMessageBoxRequest&)>;

struct TMessageBoxRecord {
    TMessageBoxRequest Request;
    int Answer;
};

// Shows a box and returns the modal result of the button pressed.
int MessageDlg(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
               int helpContext);

// The Windows API box: flags give the buttons (MB_OK, MB_YESNO, ...) and the icon; returns IDOK,
// IDYES, IDNO or IDCANCEL.
int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

// The modal result a box's button answers with (mrNone for Help, which leaves the box up).
int ModalResultOf(TMsgDlgBtn button);

// Installs the responder that answers every box from now on and returns the previous one. With no
// responder installed a box is shown as a modal form through the display driver (see
// dialogs/MessageForm.h), and without a driver either it is answered with its first button.
TMessageBoxResponder SetMessageBoxResponder(TMessageBoxResponder responder);

// Every box shown since the last ClearMessageBoxLog, in order.
const std::vector<TMessageBoxRecord>& MessageBoxLog();
void ClearMessageBoxLog();
