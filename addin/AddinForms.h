#pragma once
// The add-in's windows (main dialog, options, review window) and its spelling dialogs are read
// from form resources: this makes the embedded resources known, and every class they name, from
// each layer of the component library. The module's start-up calls it before the host can call
// the entry; calling it again does nothing.
void RegisterAddinForms();
