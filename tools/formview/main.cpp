// formview FILE|CLASS: opens a form file (text or binary form), or the form embedded for a
// class, modally in the terminal, so that a window can be looked at and tried before the system
// uses it. When the form closes, it prints the modal result and what the form's fields hold. Exit
// code 0 when the form was shown, 1 when it could not be read or the terminal could not be used,
// 2 for a wrong command line.

#include "ViewedForm.h"

#include "platform/app/Application.h"
#include "platform/terminal/NcursesTerminal.h"
#include "platform/terminal/TerminalDriver.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: formview FILE|CLASS\n  shows the form of a form file, or the form of "
                     "that class (TMSSpellDlg), in the terminal\n";
        return 2;
    }
    try {
        TViewedForm form(argv[1]);
        TModalResult result = mrNone;
        {
            TTerminalDriver driver(OpenNcursesTerminal());
            result = form.ShowModal();
        }
        std::cout << form.Name() << " closed with modal result " << result << "\n" << form.Report();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "formview: " << error.what() << "\n";
        return 1;
    }
}
