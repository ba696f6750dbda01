// formpictures [--check] FORMS: puts the pictures that FORMS/pictures/pictures.list names into
// the form resources of the folder FORMS, or with --check only says which forms are not up to
// date with their pictures. Exit code 0 when every form is (or now is) up to date, 1 when a form
// is not (--check) or a file could not be read or written, 2 for a wrong command line.

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "tools/formpictures/FormPictures.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 + (check ? 1 : 0)) {
        std::cerr << "usage: formpictures [--check] FORMS\n"
                     "  puts the pictures of FORMS/pictures into the forms of FORMS\n";
        return 2;
    }
    try {
        const auto updates = PendingFormUpdates(argv[argc - 1]);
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
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "formpictures: " << FailureMessage(error) << "\n";
        return 1;
    }
}
