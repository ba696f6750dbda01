#pragma once
// A form with the inspector-style dialog's size limits, as it answers WM_GETMINMAXINFO: its
// width is fixed at 197 pixels, its height at least 380 and at most the screen's.

#include "platform/app/Screen.h"
#include "platform/classes/Form.h"
#include "platform/classes/Messages.h"

class TInspectorSizedForm : public TForm {
public:
    using TForm::TForm;
    void WndProc(TMessage& message) override {
        if (message.Msg == WM_GETMINMAXINFO) {
            auto* info = reinterpret_cast<TMinMaxInfo*>(message.LParam);
            info->ptMinTrackSize = {197, 380};
            info->ptMaxTrackSize = {197, Screen->Height()};
            return;
        }
        TForm::WndProc(message);
    }
};
