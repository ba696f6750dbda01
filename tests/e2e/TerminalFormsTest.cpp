// Every window of the system on the terminals a person is likely to have, 80 x 30 and 100 x 30:
// each embedded form as formview shows it (found among the registered resources, so that a new
// form is covered as soon as it is embedded), and the platform's message boxes, input query,
// open dialog and help viewer as a program shows them. None may have a control outside its parent's
// frame or the screen, a caption cut, two controls on one cell or a focusable control that Tab
// never reaches.

#include "tests/support/TempFolder.h"
#include "tests/support/TerminalLayoutFaults.h"

#include "host/ide/HostForms.h"
#include "platform/MessageBoxes.h"
#include "platform/app/ScriptedUser.h"
#include "platform/dialogs/InputQuery.h"
#include "platform/dialogs/OpenDialog.h"
#include "platform/resources/Resources.h"
#include "platform/terminal/HelpViewer.h"
#include "tools/formview/ViewedForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr TPoint TerminalSizes[] = {{80, 30}, {100, 30}};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The screen of a terminal of `cells`, for the forms' placing and painting.
class TTerminalScreen {
public:
    explicit TTerminalScreen(TPoint cells) {
        Screen->SetSize(TPoint{cells.X * CellWidthPixels, cells.Y * CellHeightPixels});
    }
    ~TTerminalScreen() { Screen->SetSize(std::nullopt); }
    TTerminalScreen(const TTerminalScreen&) = delete;
    TTerminalScreen& operator=(const TTerminalScreen&) = delete;
};

// As formview places a form: moved, not cut, onto the screen.
void KeepOnScreen(TForm& form) {
    form.SetBounds(std::max(0, std::min(form.Left(), Screen->Width() - form.Width())),
                   std::max(0, std::min(form.Top(), Screen->Height() - form.Height())),
                   form.Width(), form.Height());
}

// The faults of the modal window that `show` opens, found while it waits for the user; Esc
// then closes it.
std::vector<std::string> FaultsOfModal(TPoint cells, const std::function<void()>& show) {
    std::vector<std::string> faults;
    TScriptedUser user;
    user.Do("look at the window",
            [&] { faults = TerminalLayoutFaults(*Screen->ActiveForm(), cells); })
        .Press(VK_ESCAPE);
    EXPECT_TRUE(user.Run(show)) << user.Failure();
    return faults;
}

} // namespace

TEST(TerminalFormsTest, EveryEmbeddedFormIsWholeAndReachable) {
    RegisterViewableForms();
    RegisterHostForms();
    const std::vector<const TResource*> resources = RegisteredResources();
    ASSERT_GE(resources.size(), 10u) << "the system's forms and the host's window";
    for (const TPoint cells : TerminalSizes) {
        TTerminalScreen screen(cells);
        for (const TResource* resource : resources) {
            SCOPED_TRACE(resource->FileName);
            TViewedForm form{std::string(ResourceClassName(*resource))};
            KeepOnScreen(form);
            TScriptedUser user;
            form.Show();
            EXPECT_EQ(Joined(TerminalLayoutFaults(form, cells)), "");
            form.Hide();
        }
    }
}

TEST(TerminalFormsTest, ThePlatformsBoxesAndDialogsAreWholeAndReachable) {
    TempFolder folder;
    folder.Write("PROJECT.DPR", "program Project;\n");
    folder.Write("UNIT1.PAS", "unit Unit1;\n");
    const std::string longText =
        "C:\\PROJECTS\\ADDRESS BOOK\\FORMS\\MAIN.DFM already exists, and its text form was "
        "changed during the check. Overwrite?";
    const struct {
        const char* What;
        std::function<void()> Show;
    } windows[] = {
        {"information", [] { MessageDlg("Tyrsel Checking Complete.", mtInformation, {mbOK}, 0); }},
        {"confirmation",
         [] {
             MessageDlg("MAIN.DFM already exists. Overwrite?", mtConfirmation, {mbYes, mbNo}, 0);
         }},
        {"error with help",
         [] {
             MessageDlg("Project must by open for spell checking", mtError, {mbOK, mbHelp}, 100);
         }},
        {"every button",
         [] {
             MessageDlg("Go on?", mtWarning,
                        {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbHelp},
                        0);
         }},
        {"a long text",
         [&] {
             MessageDlg(longText, mtConfirmation, {mbYes, mbNo}, 0);
         }},
        {"input query",
         [] {
             std::string value = "teh";
             InputQuery("Add Word", "Word to add to the user dictionary:", value);
         }},
        {"open dialog",
         [&] {
             TOpenDialog dialog(nullptr);
             dialog.Title = "Open UNIT2.PAS";
             dialog.InitialDir = folder.Path();
             dialog.Filter = "Pascal Files (*.pa?)|*.pa?|Project Files (*.dpr)|*.dpr";
             dialog.Execute();
         }},
    };
    THelpTopic topic;
    topic.Number = 100;
    topic.Title = "Tyrsel Checking Expert";
    topic.Lines.assign(40, "Spell Check Strings checks every word between quotes.");
    for (const TPoint cells : TerminalSizes) {
        TTerminalScreen screen(cells);
        for (const auto& window : windows) {
            SCOPED_TRACE(window.What);
            EXPECT_EQ(Joined(FaultsOfModal(cells, window.Show)), "");
        }
        SCOPED_TRACE("help viewer");
        THelpViewer viewer(nullptr, topic);
        TScriptedUser user;
        viewer.Show();
        EXPECT_EQ(Joined(TerminalLayoutFaults(viewer, cells)), "");
        viewer.Hide();
    }
}
