#pragma once
// The host's tool services as the add-in receives them: the C table of slots
// (addin/HostServicesTable.h) over the host's window. Each operation does what the add-in
// relies on (save writes the modified files, close gives them up, release drops a file's
// unsaved changes, open shows the project or the file again) and never raises: an error is
// reported in an error box, and the operation answers 0.
//
// A name longer than a short string holds is answered as empty, never cut (a cut name would
// name another file); the program refuses to start the add-in in that case (see
// AddinNamesFit).

#include "addin/HostServicesTable.h"

class THostWindow;

class THostTable {
public:
    // The window is not owned; it must outlive the table.
    explicit THostTable(THostWindow& window);
    THostTable(const THostTable&) = delete;
    THostTable& operator=(const THostTable&) = delete;

    THostServices* Services() { return &FTable.Services; }

private:
    // The table first, so that the table's address is the structure's.
    struct TTable {
        THostServices Services{};
        THostWindow* Window = nullptr;
    };
    static THostWindow& WindowOf(THostServices* self);

    TTable FTable;
};

// Whether the project's and the current file's names fit the table's short strings.
bool AddinNamesFit(const THostWindow& window);
