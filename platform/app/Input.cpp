/*
 * Turns input events into calls on forms and controls. Each event enters through the dispatcher,
 * which runs it under the application's exception reporting; mouse events are then routed by
 * position or by the captured control, keys by the active form and its focus. Handlers may free
 * the control or form they were called for, so Life tokens are taken before the calls and tested
 * before the pointers are used again. The pointer position and the mouse capture are shared by all
 * events and outlast each of them.
 */
#include "platform/app/Input.h"

#include "platform/LatinLetters.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/controls/Buttons.h"

namespace {

// The middle of a 640 x 480 screen, until a mouse event or SetCursorPos moves it.
TPoint cursorPosition{320, 240};

// The control that the left button went down on, until it comes up.
struct TCapture {
    TControl* Control = nullptr;
    TComponent::TLife Life;
    // The raw pointer says nothing about whether the control still exists, so the capture is read
    // through this test; a control freed while the button is down yields null.
    TControl* Alive() const { return Control && Life.Alive() ? Control : nullptr; }
};
TCapture capture;

bool IsDialogKey(WORD key) {
    switch (key) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

// The form previews the character, then the target gets it, and a 0 after either handler ends the
// matter. What is left goes into a target that takes characters, or else is tried as an
// accelerator of the form.
void TypeCharacter(TCustomForm* form, TWinControl* target, char character) {
    auto targetLife = target->Life();
    auto formLife = form->Life();
    // Without a focused control the target is the form itself; the second test keeps it from
    // getting the same event twice.
    if (form->KeyPreview && target != form) {
        form->KeyPress(character);
        if (character == 0 || !targetLife.Alive())
            return;
    }
    target->KeyPress(character);
    if (character == 0 || !targetLife.Alive())
        return;
    if (target->WantsChars()) {
        target->DefaultChar(character);
        return;
    }
    // The unsigned cast lets letters from 0x80 up pass where char is signed: 0xE9 would be -23
    // there and count as below the blank.
    if (static_cast<unsigned char>(character) > ' ' && formLife.Alive())
        form->Accelerate(character);
}

void KeyUp(TCustomForm* form, TWinControl* target, WORD key, TShiftState shift) {
    auto targetLife = target->Life();
    if (form->KeyPreview && target != form) {
        form->KeyUp(key, shift);
        if (key == 0 || !targetLife.Alive())
            return;
    }
    target->KeyUp(key, shift);
    if (key != 0 && targetLife.Alive())
        target->DefaultKeyUp(key, shift);
}

// A visible, enabled Help-kind button of `container`, or null.
TBitBtn* HelpButtonOf(const TWinControl& container) {
    // Depth first, in control order. An invisible container is skipped with everything in it,
    // while a disabled Help button does not end the search.
    for (int i = 0; i < container.ControlCount(); ++i) {
        TControl* control = container.Controls(i);
        if (!control->Visible())
            continue;
        if (auto* button = dynamic_cast<TBitBtn*>(control);
            button && button->Kind() == bkHelp && button->IsEnabled())
            return button;
        if (auto* inner = dynamic_cast<TWinControl*>(control))
            if (TBitBtn* button = HelpButtonOf(*inner))
                return button;
    }
    return nullptr;
}

// F1: the topic of the first help context from the focused control up to its form; without
// one, what the form's Help button does.
void ShowHelpOf(TCustomForm& form, TWinControl& focused) {
    for (TControl* control = &focused; control; control = control->Parent())
        if (control->HelpContext != 0) {
            Application->HelpContext(control->HelpContext);
            return;
        }
    if (TBitBtn* button = HelpButtonOf(form))
        button->Click();
}

// Key down; answers whether the character of the key may follow.
bool KeyDown(TCustomForm* form, TWinControl* target, WORD key, TShiftState shift, char character) {
    auto targetLife = target->Life();
    auto formLife = form->Life();
    if (form->KeyPreview && target != form) {
        form->KeyDown(key, shift);
        if (key == 0 || !targetLife.Alive())
            return false;
    }
    target->KeyDown(key, shift);
    if (key == 0 || !targetLife.Alive() || !formLife.Alive())
        return false;
    // F1 together with Shift, Alt or Ctrl is no request for help and goes on as an ordinary key.
    if (key == VK_F1 && !(shift & (ssShift | ssAlt | ssCtrl))) {
        ShowHelpOf(*form, *target);
        return false;
    }
    // The target is asked first, so a control that wants the arrows or Enter keeps them. A dialog
    // key the form has no use for goes on to the target's default handling.
    if (IsDialogKey(key) && !target->WantsKey(key, shift) && form->DialogKey(key, shift))
        return false;
    // Ctrl+Alt is left out because Windows reports AltGr that way, and AltGr types characters. Alt
    // alone never lets a character follow, whether or not an accelerator matched.
    if ((shift & ssAlt) && !(shift & ssCtrl)) {
        // A bare key down carries no character, so the letter is derived from the key: Alt with
        // key 'F' looks for 'f'.
        char accel = character ? character : CharOfKey(key, 0);
        if (accel)
            form->Accelerate(accel);
        return false;
    }
    // DialogKey may have run handlers that freed the target, even when it answered false.
    if (!targetLife.Alive())
        return false;
    target->DefaultKeyDown(key, shift);
    return targetLife.Alive();
}

// The deepest control under `point` (client coordinates of `container`), windowed controls
// above the others, as the old platform stacked them.
TControl* ControlUnder(TWinControl* container, TPoint point) {
    // The first pass looks at windowed controls only, the second at the rest. Each runs from the
    // last control to the first, so a later one lies above an earlier one of its sort.
    for (bool windowed : {true, false}) {
        for (int i = container->ControlCount() - 1; i >= 0; --i) {
            TControl* control = container->Controls(i);
            if ((dynamic_cast<TWinControl*>(control) != nullptr) != windowed)
                continue;
            if (!control->Visible() || !control->AcceptsClicks() ||
                !control->BoundsRect().Contains(point))
                continue;
            if (auto* inner = dynamic_cast<TWinControl*>(control)) {
                // The point is moved to the control's corner, then to its client area: with the
                // control at (100, 50) and a client area starting at (2, 2), the point (130, 70)
                // becomes (28, 18). If no inner control is hit, the container itself is the
                // answer.
                TPoint local{point.X - control->Left(), point.Y - control->Top()};
                TRect client = inner->ClientRect();
                TPoint clientPoint{local.X - client.Left, local.Y - client.Top};
                if (TControl* deeper = ControlUnder(inner, clientPoint))
                    return deeper;
            }
            return control;
        }
    }
    return nullptr;
}

// The first half of a click: the form under the point comes forward and the control there takes
// the focus if it takes it on a click. Answers the control, or null when none can be reached.
TControl* Reach(TPoint position) {
    THitTest hit = HitTest(position);
    if (!hit.Form || !hit.Form->Enabled())
        return nullptr;
    // The form comes forward even when the point hits no control, or a disabled one.
    Screen->SetActiveForm(hit.Form);
    TControl* control = hit.Control;
    if (!control || !control->IsEnabled())
        return nullptr;
    // Taken before SetFocus, since focus handlers may free the control.
    auto life = control->Life();
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        if (windowed->TakesFocusOnClick() && windowed->CanFocus() && !windowed->Focused())
            windowed->SetFocus();
    return life.Alive() ? control : nullptr;
}

// A double click includes its own plain click, so a display that sends both Click and DblClick for
// the second press causes two MouseClick calls.
void Click(TPoint position, bool doubleClick) {
    TControl* control = Reach(position);
    if (!control)
        return;
    auto life = control->Life();
    TPoint local = control->ScreenToClient(position);
    control->MouseClick(local);
    if (doubleClick && life.Alive())
        control->MouseDblClick(local);
}

void MouseDown(TPoint position, TShiftState shift) {
    // Cleared first, so that a press which reaches nothing leaves no older capture behind.
    capture = {};
    TControl* control = Reach(position);
    if (!control)
        return;
    // Set before the handler runs, so input dispatched from inside it already finds the capture.
    capture = {control, control->Life()};
    control->MouseDown(control->ScreenToClient(position), shift | ssLeft);
}

// Motion or release of the button, to the control that captured the mouse.
void MouseToCapture(const TInputEvent& event) {
    TControl* control = capture.Alive();
    // The capture ends before the release is delivered, and also when the control is gone or
    // disabled and gets no release. Without a capture, motion only updates the pointer position.
    if (event.Kind == TInputEvent::MouseUp)
        capture = {};
    if (!control || !control->IsEnabled())
        return;
    const TPoint local = control->ScreenToClient(event.Position);
    if (event.Kind == TInputEvent::MouseMove)
        control->MouseMove(local, event.Shift | ssLeft);
    else
        control->MouseUp(local, event.Shift);
}

void Deliver(const TInputEvent& event) {
    switch (event.Kind) {
    case TInputEvent::MouseDown:
        cursorPosition = event.Position;
        MouseDown(event.Position, event.Shift);
        return;
    case TInputEvent::MouseMove:
    case TInputEvent::MouseUp:
        cursorPosition = event.Position;
        MouseToCapture(event);
        return;
    default:
        break;
    }
    // Clicks find their form by position and a close request names its own; only the key events
    // below depend on the active form.
    if (event.Kind == TInputEvent::Click || event.Kind == TInputEvent::DblClick) {
        cursorPosition = event.Position;
        Click(event.Position, event.Kind == TInputEvent::DblClick);
        return;
    }
    if (event.Kind == TInputEvent::Close) {
        if (event.Form && event.Form->Enabled())
            event.Form->Perform(WM_CLOSE, 0, 0);
        return;
    }
    TCustomForm* form = Screen->ActiveForm();
    if (!form || !form->Enabled())
        return;
    TWinControl* target = form->FocusedControl() ? form->FocusedControl() : form;
    switch (event.Kind) {
    case TInputEvent::KeyStroke: {
        // Taken here as well, because the tokens inside KeyDown are gone when it returns and its
        // handlers may have freed either object.
        auto targetLife = target->Life();
        auto formLife = form->Life();
        if (KeyDown(form, target, event.Key, event.Shift, event.Character) &&
            event.Character != 0 && targetLife.Alive() && formLife.Alive())
            TypeCharacter(form, target, event.Character);
        // The key comes up where the focus is now.
        if (!formLife.Alive() || Screen->ActiveForm() != form)
            return;
        // After a Tab that moved the focus, the old control saw the key go down and the new one
        // sees it come up. If the stroke closed the form or activated another, nobody gets the key
        // up.
        KeyUp(form, form->FocusedControl() ? form->FocusedControl() : form, event.Key, event.Shift);
        break;
    }
    case TInputEvent::KeyDown:
        // The answer is not kept: a handler that consumes this key does not hold back a Char event
        // sent separately.
        KeyDown(form, target, event.Key, event.Shift, 0);
        break;
    case TInputEvent::Char:
        TypeCharacter(form, target, event.Character);
        break;
    case TInputEvent::KeyUp:
        KeyUp(form, target, event.Key, event.Shift);
        break;
    default:
        break;
    }
}

} // namespace

TInputEvent TInputEvent::Stroke(WORD key, TShiftState shift, char character) {
    TInputEvent event;
    event.Kind = KeyStroke;
    event.Key = key;
    event.Shift = shift;
    event.Character = character;
    return event;
}

TInputEvent TInputEvent::Typed(char character) {
    TInputEvent event;
    event.Kind = Char;
    event.Character = character;
    return event;
}

TInputEvent TInputEvent::Down(WORD key, TShiftState shift) {
    TInputEvent event = Stroke(key, shift, 0);
    event.Kind = KeyDown;
    return event;
}

TInputEvent TInputEvent::Up(WORD key, TShiftState shift) {
    TInputEvent event = Stroke(key, shift, 0);
    event.Kind = KeyUp;
    return event;
}

TInputEvent TInputEvent::ClickAt(TPoint position, bool doubleClick) {
    TInputEvent event;
    event.Kind = doubleClick ? DblClick : Click;
    event.Position = position;
    return event;
}

TInputEvent TInputEvent::Mouse(TKind kind, TPoint position, TShiftState shift) {
    TInputEvent event;
    event.Kind = kind;
    event.Position = position;
    event.Shift = shift;
    return event;
}

TInputEvent TInputEvent::CloseOf(TCustomForm* form) {
    TInputEvent event;
    event.Kind = Close;
    event.Form = form;
    return event;
}

void DispatchInput(const TInputEvent& event) {
    Application->Run([&] { Deliver(event); });
}

// Forms are tried in the order Screen lists them, and the first whose client area holds the point
// wins; a point on a form's frame falls through to the forms behind. Disabled forms are reported
// too, so callers check for that themselves.
THitTest HitTest(TPoint position) {
    for (TCustomForm* form : Screen->VisibleForms()) {
        TPoint local = form->ScreenToClient(position);
        if (!form->ClientRect().Contains(local))
            continue;
        return {form, ControlUnder(form, local)};
    }
    return {};
}

namespace {

// A letter of code page 1252 that a plain keyboard has no key for.
bool IsNationalLetter(char character) {
    return static_cast<unsigned char>(character) >= 0x80 && IsLatinLetter(character);
}

} // namespace

// Letters share one key for both cases and differ by Shift: 'a' gives key 'A' without it, 'A' the
// same key with it. A national letter has its case in the key itself: byte 0xE9 gives 0x1E9, above
// the one-byte key codes.
TKeyOfChar KeyOfChar(char character) {
    if (IsNationalLetter(character))
        return {static_cast<WORD>(NationalKeys | static_cast<unsigned char>(character)), 0};
    if (character >= 'a' && character <= 'z')
        return {static_cast<WORD>(character - 'a' + 'A'), 0};
    if (character >= 'A' && character <= 'Z')
        return {static_cast<WORD>(character), ssShift};
    if (character >= '0' && character <= '9')
        return {static_cast<WORD>(character), 0};
    switch (character) {
    case ' ':
        return {VK_SPACE, 0};
    case '\r':
        return {VK_RETURN, 0};
    case '\t':
        return {VK_TAB, 0};
    case '\x1b':
        return {VK_ESCAPE, 0};
    case '\b':
        return {VK_BACK, 0};
    default:
        return {0, 0};
    }
}

// Reverses KeyOfChar: any key and shift state it returns, other than key 0, give the same
// character back. Ctrl turns a plain letter into its control code, so Ctrl+C gives 3, and leaves
// other keys without a character. Shift with a digit gives 0, as the sign typed depends on the
// keyboard.
char CharOfKey(WORD key, TShiftState shift) {
    if (const auto letter = static_cast<char>(key & 0xFF);
        key > NationalKeys && key <= (NationalKeys | 0xFF) && IsNationalLetter(letter))
        return (shift & ssCtrl) ? '\0' : letter;
    if (key >= 'A' && key <= 'Z') {
        if (shift & ssCtrl)
            return static_cast<char>(key - 'A' + 1);
        return static_cast<char>((shift & ssShift) ? key : key - 'A' + 'a');
    }
    if (shift & ssCtrl)
        return 0;
    if (key >= '0' && key <= '9' && !(shift & ssShift))
        return static_cast<char>(key);
    switch (key) {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return '\r';
    case VK_TAB:
        return '\t';
    case VK_ESCAPE:
        return '\x1b';
    case VK_BACK:
        return '\b';
    default:
        return 0;
    }
}

void GetCursorPos(TPoint& position) {
    position = cursorPosition;
}

// Only stores the position: no mouse event follows, and the value is not limited to the screen.
void SetCursorPos(int x, int y) {
    cursorPosition = {x, y};
}
