// A host of the add-in written in C: it keeps the last project and file it was asked to open
// and answers them back, and records the slots called.
#include "addin/HostServicesTable.h"

#include <string.h>

// Calls past the 32nd are still carried out but no longer recorded, so CallCount stops at 32.
enum { MaxCalls = 32 };

typedef struct CHost {
    THostServices Services; // first, so the table's address is the host's
    TShortString Project;
    TShortString Current;
    int Calls[MaxCalls];
    int CallCount;
} CHost;

static CHost Host;

// The cast holds only while Services is the first member of CHost. Returning the host lets a slot
// record its number and reach a field in one expression.
static CHost* Record(THostServices* self, int slot) {
    CHost* host = (CHost*)self;
    if (host->CallCount < MaxCalls)
        host->Calls[host->CallCount++] = slot;
    return host;
}

// Zeroing the whole short string makes its length 0, so the project then reads as an empty name.
static THostResult CloseProject(THostServices* self) {
    memset(&Record(self, 2)->Project, 0, sizeof(TShortString));
    return 1;
}

static THostResult OpenProject(THostServices* self, const TShortString* projectFile) {
    Record(self, 3)->Project = *projectFile;
    return 1;
}

static THostResult SaveProject(THostServices* self) {
    Record(self, 5);
    return 1;
}

// The name given is ignored: whichever file is current is forgotten.
static THostResult ReleaseFile(THostServices* self, const TShortString* fileName) {
    (void)fileName;
    memset(&Record(self, 7)->Current, 0, sizeof(TShortString));
    return 1;
}

static THostResult OpenFile(THostServices* self, const TShortString* fileName) {
    Record(self, 8)->Current = *fileName;
    return 1;
}

static uint32_t ParentWindow(THostServices* self) {
    Record(self, 12);
    return 0x1234;
}

static void ProjectName(THostServices* self, TShortString* result) {
    *result = Record(self, 13)->Project;
}

static void CurrentFile(THostServices* self, TShortString* result) {
    *result = Record(self, 18)->Current;
}

// Wiping the one static host starts a test with no calls and no names, and leaves null the slots
// not filled below. A table from an earlier call is the same memory, so it is reset too.
THostServices* CHostServices(void) {
    memset(&Host, 0, sizeof Host);
    Host.Services.HostCloseProject = CloseProject;
    Host.Services.HostOpenProject = OpenProject;
    Host.Services.HostSaveProject = SaveProject;
    Host.Services.HostReleaseFile = ReleaseFile;
    Host.Services.HostOpenFile = OpenFile;
    Host.Services.HostParentWindow = ParentWindow;
    Host.Services.HostProjectName = ProjectName;
    Host.Services.HostCurrentFile = CurrentFile;
    return &Host.Services;
}

// Hands out the host's own array, not a copy: the next CHostServices() clears what it points to.
int CHostCalls(const int** calls) {
    *calls = Host.Calls;
    return Host.CallCount;
}
