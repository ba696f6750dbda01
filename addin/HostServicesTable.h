#pragma once
// The host's tool services as they cross the module boundary: a plain C structure of function
// pointers, one per slot of the host's table, slot n at index n, so a host written in C (or in
// any language that can lay out a C structure) provides it, and nothing depends on how a C++
// compiler lays out a virtual table. The add-in uses slots 2, 3, 5, 7, 8, 12, 13 and 18; the
// others are present and left empty (null) by hosts; the add-in never calls them.
//
// Every operation takes the table itself first, as a method takes its object: a host keeps its
// own state around the table (the table as the first member of a larger structure) and finds
// it again from that pointer. Strings are short strings: a length byte and at most 255
// characters, not terminated. A returned name is written into a short string the caller
// provides. The results of the other operations say whether the host did it; the add-in does
// not rely on them.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { ShortStringMax = 255, HostServicesSlots = 19 };

typedef struct TShortString {
    uint8_t Length;
    char Text[ShortStringMax];
} TShortString;

typedef struct THostServices THostServices;

// The type of the slots the add-in does not use.
typedef void (*THostEmptySlot)(void);
// Non-zero when the host did what was asked.
typedef uint8_t THostResult;

struct THostServices {
    THostEmptySlot Slot0;
    THostEmptySlot Slot1;
    // Gives up the project's files, which the add-in then reads and rewrites.
    THostResult (*HostCloseProject)(THostServices* self);                                 // 2
    THostResult (*HostOpenProject)(THostServices* self, const TShortString* projectFile); // 3
    THostEmptySlot Slot4;
    // Writes the project's files to disk.
    THostResult (*HostSaveProject)(THostServices* self); // 5
    THostEmptySlot Slot6;
    // Drops what the host keeps of the file, unsaved changes included.
    THostResult (*HostReleaseFile)(THostServices* self, const TShortString* fileName); // 7
    // Shows the file in the host's editor.
    THostResult (*HostOpenFile)(THostServices* self, const TShortString* fileName); // 8
    THostEmptySlot Slot9;
    THostEmptySlot Slot10;
    THostEmptySlot Slot11;
    // The host's main window, which the add-in's windows then belong to.
    uint32_t (*HostParentWindow)(THostServices* self); // 12
    // The full name of the open project file; empty when no project is open.
    void (*HostProjectName)(THostServices* self, TShortString* result); // 13
    THostEmptySlot Slot14;
    THostEmptySlot Slot15;
    THostEmptySlot Slot16;
    THostEmptySlot Slot17;
    // The full name of the file active in the host's editor; may be empty.
    void (*HostCurrentFile)(THostServices* self, TShortString* result); // 18
};

#ifdef __cplusplus
}
#endif
