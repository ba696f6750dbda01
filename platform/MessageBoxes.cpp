/*
 * Turns both kinds of box call into one request, gets it answered and logs the pair. MessageDlg
 * passes its arguments on as given, while MessageBox first decodes its flags; both end in Show,
 * which picks who answers. The responder and the log are shared by the whole process.
 */
#include "platform/MessageBoxes.h"

#include "platform/app/DisplayDriver.h"
#include "platform/dialogs/MessageForm.h"

namespace {

TMessageBoxResponder& Responder() {
    static TMessageBoxResponder responder;
    return responder;
}

std::vector<TMessageBoxRecord>& Log() {
    static std::vector<TMessageBoxRecord> log;
    return log;
}

int Show(const TMessageBoxRequest& request) {
    int answer;
    if (Responder())
        answer = Responder()(request);
    else if (DisplayDriver())
        answer = ShowMessageForm(request); // a modal form the user (or the script) answers
    else
        answer = request.Buttons.empty() ? mrOk : ModalResultOf(request.Buttons.front());
    // Logged only once answered, so a box shown while another is being answered comes before it in
    // the log.
    Log().push_back({request, answer});
    return answer;
}

TMsgDlgType TypeOfFlags(unsigned flags) {
    // The icon is a number, not separate bits: 0x30 contains both 0x10 and 0x20, so the whole
    // masked field is compared. Flags 0x24 give 0x20 here (a confirmation) and 4 in ButtonsOfFlags
    // (Yes and No).
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
        return mtError;
    case MB_ICONQUESTION:
        return mtConfirmation;
    case MB_ICONEXCLAMATION:
        return mtWarning;
    case MB_ICONINFORMATION:
        return mtInformation;
    default:
        return mtCustom;
    }
}

TMsgDlgButtons ButtonsOfFlags(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {mbOK, mbCancel};
    case MB_YESNOCANCEL:
        return {mbYes, mbNo, mbCancel};
    case MB_YESNO:
        return {mbYes, mbNo};
    default:
        return {mbOK};
    }
}

} // namespace

int ModalResultOf(TMsgDlgBtn button) {
    switch (button) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbAbort:
        return mrAbort;
    case mbRetry:
        return mrRetry;
    case mbIgnore:
        return mrIgnore;
    case mbAll:
        return mrAll;
    case mbHelp:
        return mrNone; // Help opens the topic and leaves the box up
    }
    return mrNone;
}

int MessageDlg(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
               int helpContext) {
    return Show({type, "", text, buttons, helpContext});
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    // The Windows answers IDOK, IDCANCEL, IDYES and IDNO share their numbers with the modal
    // results, so the answer passes through unchanged.
    return Show({TypeOfFlags(flags), caption, text, ButtonsOfFlags(flags), 0});
}

TMessageBoxResponder SetMessageBoxResponder(TMessageBoxResponder responder) {
    // Moved out before the slot is overwritten, so the caller can reinstall it later; installing
    // an empty responder restores the fallbacks in Show.
    TMessageBoxResponder previous = std::move(Responder());
    Responder() = std::move(responder);
    return previous;
}

const std::vector<TMessageBoxRecord>& MessageBoxLog() {
    // This is the live log, not a copy: later boxes and a clear show through the reference.
    return Log();
}

void ClearMessageBoxLog() {
    Log().clear();
}
