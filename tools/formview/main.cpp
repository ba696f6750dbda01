// formview [--check] FILE|CLASS: opens a form file (text or binary form, of this system or of
// another program), or the form embedded for a class, modally in the terminal, so that a window
// can be looked at and tried before the system uses it. The bottom row says how to get out again,
// and names the properties passed over. When the form closes, it prints the modal result and what
// the form's fields hold. --check reads the form and lays it out on a screen of 80 x 30 cells
// without a terminal, and says what it passed over. Exit code 0 when the form was shown (or laid
// out), 1 when it could not be read or the terminal could not be used, 2 for a wrong command line
// or a name that is neither a file nor an embedded form's class.

#include "ViewedForm.h"

#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/controls/Label.h"
#include "platform/resources/Resources.h"
#include "platform/terminal/CellGrid.h"
#include "platform/terminal/NcursesTerminal.h"
#include "platform/terminal/ScreenPainter.h"
#include "platform/terminal/TerminalDriver.h"

#include <algorithm>
#include <iostream>
#include <memory>

namespace {

constexpr TToolInfo Tool{"formview", "usage: formview [--check] FILE|CLASS\n"
                                     "  shows the form of a form file (text or binary form), or "
                                     "the form embedded for a class (TMSSpellDlg), in the "
                                     "terminal; Esc closes it\n"
                                     "  --check     only read the form and lay it out, without a "
                                     "terminal\n"
                                     "  -h, --help  this text\n"
                                     "  --version   the program's version\n"};

constexpr std::string_view StatusText =
    " Esc closes the form   Alt+Space moves or sizes the window";
// The same, shorter, before the properties passed over.
constexpr std::string_view ShortStatusText = " Esc closes  Alt+Space moves or sizes  ";

constexpr int RowHeight = 16;

// What the viewer passed over in the form, for the bottom row and --check; empty for nothing.
std::string PassedOverText(const TViewedForm& form) {
    std::string text;
    for (const std::string& name : form.PassedOver())
        text += (text.empty() ? "passed over: " : ", ") + name;
    return text;
}

// A borderless form over the screen's bottom row, shown behind the viewed form.
std::unique_ptr<TForm> ShowStatusLine(const TViewedForm& form) {
    auto status = std::make_unique<TForm>(nullptr);
    status->SetBorderStyle(bsNone);
    status->BorderIcons = 0;
    status->SetBounds(0, Screen->Height() - RowHeight, Screen->Width(), RowHeight);
    auto* text = new TLabel(status.get());
    text->SetParent(status.get());
    text->ShowAccelChar = false;
    const std::string passedOver = PassedOverText(form);
    text->SetCaption(passedOver.empty() ? std::string(StatusText)
                                        : std::string(ShortStatusText) + passedOver);
    text->SetBounds(0, 0, Screen->Width(), RowHeight);
    status->Show();
    return status;
}

// A form placed for a larger screen than the terminal's is moved, not cut off, so all of it
// shows above the status line (a form taller than that keeps its top row in view).
void KeepOnScreen(TForm& form) {
    form.SetBounds(std::max(0, std::min(form.Left(), Screen->Width() - form.Width())),
                   std::max(0, std::min(form.Top(), Screen->Height() - RowHeight - form.Height())),
                   form.Width(), form.Height());
}

// Lays the form out on a screen of the terminal's usual size, as the terminal would draw it.
void LayOut(TViewedForm& form) {
    Screen->SetSize(TPoint{80 * CellWidthPixels, 30 * CellHeightPixels});
    KeepOnScreen(form);
    form.Show();
    TCellGrid grid(80, 30);
    THitMap hits;
    PaintScreen(grid, hits, {0, 0});
    form.Hide();
}

} // namespace

int ViewForm(int argc, char** argv) {
    const TFileArguments arguments = ReadFileArguments(Tool, argc, argv, 1, {"--check"});
    if (arguments.ExitNow)
        return *arguments.ExitNow;
    const std::string& fileName = arguments.Files[0];
    // A name that is no file may be the class of an embedded form.
    RegisterViewableForms();
    if (!FindResourceOfClass(fileName)) {
        if (FileTypeOf(fileName) == ftMissing) {
            ReportError(Tool, fileName + ": neither a file nor a class formview knows");
            return ecWrongUsage;
        }
        if (!RequireReadableFile(Tool, fileName))
            return ecWrongUsage;
    }
    try {
        TViewedForm form(fileName);
        if (arguments.Has("--check")) {
            LayOut(form);
            const std::string passedOver = PassedOverText(form);
            std::cout << fileName << ": " << form.Name() << " (" << form.ClassName() << ") laid out"
                      << (passedOver.empty() ? "" : "; " + passedOver) << "\n";
            return ecSuccess;
        }
        TModalResult result = mrNone;
        {
            TTerminalDriver driver(OpenNcursesTerminal());
            const std::unique_ptr<TForm> status = ShowStatusLine(form);
            KeepOnScreen(form);
            result = form.ShowModal();
        }
        std::cout << form.Name() << " closed with modal result " << result << "\n" << form.Report();
        return ecSuccess;
    } catch (const std::exception& error) {
        ReportError(Tool, FailureMessage(error));
        return ecFailed;
    }
}

int main(int argc, char** argv) {
    return RunProgram(Tool, ecFailed, [&] { return ViewForm(argc, argv); });
}
