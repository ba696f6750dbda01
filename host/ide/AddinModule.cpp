#include "host/ide/AddinModule.h"

#include "platform/Files.h"

#include <dlfcn.h>

std::string TAddinModule::DefaultFileName() {
    return LibraryFolder() + "DURAZUVE.so";
}

TTyrselCheckEntry TAddinModule::Entry() {
    if (FEntry)
        return FEntry;
    // A name without a folder would be looked up on the library path; the module is a file.
    const std::string path =
        FFileName.find('/') == std::string::npos ? "./" + FFileName : FFileName;
    if (!FileExists(path))
        throw EAddinError("The add-in module is missing:\n" + FFileName);
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // The loader's message starts with the file's name, which the box shows already.
        std::string reason = dlerror();
        if (reason.starts_with(path + ": "))
            reason.erase(0, path.size() + 2);
        throw EAddinError("Cannot load the add-in module\n" + FFileName + ":\n" + reason);
    }
    void* entry = dlsym(module, "TYRSELCHECK");
    if (!entry)
        throw EAddinError("The module is no add-in, it has no entry TYRSELCHECK:\n" + FFileName);
    FEntry = reinterpret_cast<TTyrselCheckEntry>(entry);
    return FEntry;
}
