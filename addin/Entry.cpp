// The module DURAZUVE: its start-up, when the host loads it, and its exports (Entry.h).

#include "addin/Entry.h"

#include "addin/AddinForms.h"
#include "addin/HostServices.h"
#include "addin/MainForm.h"
#include "platform/Files.h"
#include "platform/app/Application.h"
#include "review/window/Highlight.h"

#include <exception>

namespace {

// Created by the first call and kept while the module is loaded.
TMainForm* MainForm = nullptr;

// Before any call of the entry: the add-in's forms and the controls they name are made known,
// then the highlighting starts (default attributes, the IDE's editor colours and font). A
// failure is reported; it must not take the host down while it loads the module.
__attribute__((constructor)) void StartModule() {
    try {
        RegisterAddinForms();
        InitHighlight();
    } catch (const std::exception& error) {
        Application->HandleException(error);
    }
}

} // namespace

// The module is built with hidden symbols; these two are its exports.
extern "C" __attribute__((visibility("default"))) uint16_t TYRSELCHECK(THostServices* services) {
    try {
        if (!MainForm) {
            HostServices = services;
            Application->SetHandle(HostParentWindow());
            Application->HelpFile =
                ModuleFolder(reinterpret_cast<const void*>(&TYRSELCHECK)) + "TYRSEL.HLP";
            MainForm = new TMainForm(nullptr);
        }
        return static_cast<uint16_t>(MainForm->ShowModal());
    } catch (const std::exception& error) {
        Application->HandleException(error);
        return mrCancel;
    }
}

extern "C" __attribute__((visibility("default"))) int16_t WEP(int16_t) {
    return 1;
}
