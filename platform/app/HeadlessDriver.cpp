/*
 * Plays a queue of scripted steps against the program and turns a stall into a failure that says
 * what was showing. MessagePass and Idle both take steps from the head of the queue through
 * RunHead, at most one per call, and both throw the stored failure again once there is one. Fail
 * builds that text with DescribeScreen, which walks the visible forms and their controls.
 */
#include "platform/app/HeadlessDriver.h"

#include "platform/app/Screen.h"
#include "platform/classes/Control.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"

namespace {

// Hidden controls are skipped along with everything inside them. Texts gather as "Name" "Size" and
// buttons as " [OK] [Cancel, disabled]"; the leading blank lets the caller append the buttons
// straight after its own word.
void DescribeControls(const TWinControl& container, std::string& texts, std::string& buttons) {
    for (int i = 0; i < container.ControlCount(); ++i) {
        TControl* control = container.Controls(i);
        if (!control->Visible())
            continue;
        if (dynamic_cast<TLabel*>(control) && !control->Caption().empty())
            texts += (texts.empty() ? "\"" : " \"") + control->Caption() + "\"";
        else if (dynamic_cast<TButton*>(control) || dynamic_cast<TSpeedButton*>(control))
            buttons += " [" + StripHotkey(control->Caption()) +
                       (control->IsEnabled() ? "" : ", disabled") + "]";
        if (auto* inner = dynamic_cast<TWinControl*>(control))
            DescribeControls(*inner, texts, buttons);
    }
}

} // namespace

std::string DescribeScreen() {
    std::vector<TCustomForm*> forms = Screen->VisibleForms();
    if (forms.empty())
        return "no form is showing";
    std::string description;
    for (TCustomForm* form : forms) {
        description += "\n  " + std::string(form->ClassName());
        if (!form->Name().empty())
            description += " " + form->Name();
        description += " '" + form->Caption() + "'";
        if (form == Screen->ActiveForm())
            description += " (active)";
        if (!form->Enabled())
            description += " (disabled)";
        if (TWinControl* focused = form->FocusedControl())
            description +=
                ", focus on " +
                (focused->Name().empty() ? std::string(focused->ClassName()) : focused->Name());
        std::string texts, buttons;
        DescribeControls(*form, texts, buttons);
        if (!texts.empty())
            description += ", text " + texts;
        if (!buttons.empty())
            description += ", buttons" + buttons;
    }
    return "showing:" + description;
}

// The help log, the screen size and BusyLimit survive a reset.
void THeadlessDriver::Reset() {
    FSteps.clear();
    FFailure.clear();
    FBusyPasses = 0;
}

void THeadlessDriver::Fail(const std::string& message) {
    // Only the first failure is kept, so later calls throw the original cause.
    if (FFailure.empty())
        FFailure = message + "; " + DescribeScreen();
    throw TScriptFailure{FFailure};
}

void THeadlessDriver::RunHead() {
    // The step leaves the queue before its action runs: an action that waits for the user reaches
    // Idle again from inside, and must find the next step there, not itself.
    TStep step = std::move(FSteps.front());
    FSteps.pop_front();
    FBusyPasses = 0;
    step.Action();
}

void THeadlessDriver::MessagePass() {
    if (Failed())
        throw TScriptFailure{FFailure};
    // With a BusyLimit of 3, three passes go by and the fourth fails.
    if (++FBusyPasses > BusyLimit)
        Fail("the program passed " + std::to_string(BusyLimit) +
             " message passes without waiting for the user");
    // A plain step has no condition and is left for Idle.
    if (!FSteps.empty() && FSteps.front().Condition && FSteps.front().Condition())
        RunHead();
}

void THeadlessDriver::Idle() {
    if (Failed())
        throw TScriptFailure{FFailure};
    FBusyPasses = 0;
    if (FSteps.empty())
        Fail("the program waits for the user, but the script has no step left");
    const TStep& head = FSteps.front();
    if (head.Condition && !head.Condition())
        Fail("the program waits for the user, but the next step waits for: " + head.Description);
    RunHead();
}

void THeadlessDriver::ShowHelp(const THelpTopic& topic) {
    FHelpLog.push_back(topic);
}
