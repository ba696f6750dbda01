// formpictures [--check] FORMS: puts the pictures that FORMS/pictures/pictures.list names into
// the form resources of the folder FORMS, or with --check only says which forms are not up to
// date with their pictures. Exit code 0 when every form is (or now is) up to date, 1 when a form
// is not (--check) or a file could not be read or written, 2 for a wrong command line.

#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "tools/formpictures/FormPictures.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

constexpr TToolInfo Tool{"formpictures",
                         "usage: formpictures [--check] FORMS\n"
                         "  puts the pictures of FORMS/pictures into the forms of FORMS\n"
                         "  --check     only say which forms do not hold their pictures\n"
                         "  -h, --help  this text\n"
                         "  --version   the program's version\n"};

} // namespace

int main(int argc, char** argv) {
    const TFileArguments arguments = ReadFileArguments(Tool, argc, argv, 1, {"--check"});
    if (arguments.ExitNow)
        return *arguments.ExitNow;
    const bool check = arguments.Has("--check");
    const std::string& forms = arguments.Files[0];
    if (std::error_code error; !std::filesystem::is_directory(forms, error)) {
        ReportError(Tool, forms + ": no such folder");
        return ecWrongUsage;
    }
    try {
        const auto updates = PendingFormUpdates(forms);
        for (const TFormUpdate& update : updates) {
            if (check) {
                std::cout << update.FileName << " does not hold its pictures as they are drawn\n";
                continue;
            }
            SaveFileAtomically(update.FileName, update.Text);
            std::cout << update.FileName << ": pictures written\n";
        }
        if (check && !updates.empty()) {
            std::cout << "formpictures FORMS (the build target form_pictures) writes them\n";
            return ecFailed;
        }
        return ecSuccess;
    } catch (const std::exception& error) {
        ReportError(Tool, FailureMessage(error));
        return ecFailed;
    }
}
