#pragma once
// The add-in module as the host loads it: with dlopen, the first time the user invokes it, and
// never unloaded while the host runs (its main dialog and settings live as long as it does).

#include "addin/Entry.h"
#include "platform/Exceptions.h"

#include <string>

// The module cannot be loaded, or it has no entry TYRSELCHECK.
class EAddinError : public Exception {
public:
    using Exception::Exception;
};

class TAddinModule {
public:
    explicit TAddinModule(std::string fileName) : FFileName(std::move(fileName)) {}

    // The module DURAZUVE.so in the folder of the libraries (LibraryFolder).
    static std::string DefaultFileName();

    const std::string& FileName() const { return FFileName; }
    // Loads the module and finds its entry, once; later calls answer at once. Raises EAddinError
    // saying why when the module cannot be loaded or lacks the entry.
    TTyrselCheckEntry Entry();
    // Calls the entry with the host's table and answers its result.
    uint16_t Invoke(THostServices* services) { return Entry()(services); }

private:
    std::string FFileName;
    TTyrselCheckEntry FEntry = nullptr;
};
