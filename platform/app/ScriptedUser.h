#pragma once
// The scripted user of the tests: it installs a headless driver for its lifetime and adds the
// steps a person would take, each delivered as the same input events the terminal produces
// (app/Input.h). Forms are named by their Name, class name or caption; controls by name, or by
// caption on the active form. A step that cannot be taken as a person could not (no such form
// or control, hidden, disabled, behind a modal window, covered by another control) fails the
// script with what was showing.
//
//   TScriptedUser user;
//   user.Type("teh").Press(VK_RETURN);
//   user.When("the box shows", [] { return !MessageBoxLog().empty(); }).Answer("Yes");
//   ASSERT_TRUE(user.Run([&] { result = form.ShowModal(); })) << user.Failure();
//
// Message boxes are answered like any window: `Answer` clicks the button of that caption on
// the active form.

#include "platform/MessageBoxes.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/classes/Form.h"

#include <functional>
#include <string>

class TScriptedUser {
public:
    TScriptedUser();
    ~TScriptedUser();
    TScriptedUser(const TScriptedUser&) = delete;
    TScriptedUser& operator=(const TScriptedUser&) = delete;

    // Makes the next step wait for `condition` (see HeadlessDriver.h).
    TScriptedUser& When(const std::string& description, std::function<bool()> condition);

    TScriptedUser& Click(const std::string& form, const std::string& control);
    // The control with that caption (without its '&'), on the active form first.
    TScriptedUser& ClickCaption(const std::string& caption);
    TScriptedUser& DoubleClick(const std::string& form, const std::string& control);
    // Presses the left button at `from` on the control (its client coordinates), moves the
    // mouse to `to` with the button held and lets it go there.
    TScriptedUser& Drag(const std::string& form, const std::string& control, TPoint from,
                        TPoint to);
    // Types into the focused control of the active form, key by key.
    TScriptedUser& Type(const std::string& text);
    TScriptedUser& Press(WORD key, TShiftState shift = 0);
    // Clicks item `index` of a list box, tab set or tabbed notebook (scrolled into view first).
    TScriptedUser& Select(const std::string& form, const std::string& control, int index);
    TScriptedUser& Select(const std::string& form, const std::string& control,
                          const std::string& item);
    TScriptedUser& DoubleClickItem(const std::string& form, const std::string& control, int index);
    // The system close request (WM_CLOSE), as the window's close box sends it; a form without
    // a close box fails the script.
    TScriptedUser& Close(const std::string& form);
    // Clicks the button `caption` of the active form, which must be a message box.
    TScriptedUser& Answer(const std::string& caption);
    // Any other step.
    TScriptedUser& Do(const std::string& description, std::function<void()> action);

    // Runs `action`, the program under test; false when the script failed (see Failure).
    bool Run(const std::function<void()>& action);
    const std::string& Failure() const { return FDriver.Failure(); }
    size_t StepsLeft() const { return FDriver.StepsLeft(); }
    THeadlessDriver& Driver() { return FDriver; }
    const std::vector<THelpTopic>& HelpLog() const { return FDriver.HelpLog(); }
    // Every message box shown (MessageBoxes.h keeps the log).
    const std::vector<TMessageBoxRecord>& BoxLog() const { return MessageBoxLog(); }

private:
    TScriptedUser& Add(const std::string& description, std::function<void()> action);
    TCustomForm& FindForm(const std::string& name);
    TControl& FindControl(TCustomForm& form, const std::string& name);
    // Checks that a person could reach `control` at `point` (screen coordinates).
    void CheckReachable(TControl& control, TPoint point);
    void ClickAt(TControl& control, TPoint point, bool doubleClick);
    TPoint ItemPoint(TControl& control, int index);

    THeadlessDriver FDriver;
    TDisplayDriver* FPrevious;
    std::function<bool()> FCondition;
    std::string FConditionDescription;
};
