#pragma once
// The exports of the module DURAZUVE, with C linkage: what a host finds with dlsym.
//
// TYRSELCHECK is called each time the user invokes the add-in. The first call binds the add-in
// to the host (the table is kept for the life of the process, the host's main window becomes
// the application's window, the help file is the module folder's TYRSEL.HLP) and creates the
// main dialog; every call shows that dialog modally and answers its modal result. An error
// inside the add-in never reaches the host: it is reported in an error box and the call
// answers mrCancel.
//
// WEP is the library exit of the old platform; it does nothing here and answers 1.

#include "addin/HostServicesTable.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint16_t (*TTyrselCheckEntry)(THostServices* services);
typedef int16_t (*TWepEntry)(int16_t exitType);

uint16_t TYRSELCHECK(THostServices* services);
int16_t WEP(int16_t exitType);

#ifdef __cplusplus
}
#endif
