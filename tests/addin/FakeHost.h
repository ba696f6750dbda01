#pragma once
// A host for tests: it answers from its fields and records every call the add-in makes, with
// the slot number and the name it was given, in order. Install() makes it the add-in's host
// (HostServices) until the fake is destroyed. Every used slot is filled and the empty ones stay
// null, as a real host leaves them.

#include "addin/HostServices.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct THostCall {
    int Slot;
    std::string Argument; // the name passed, or empty
    bool operator==(const THostCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const THostCall& call) {
    out << call.Slot;
    if (!call.Argument.empty())
        out << " " << call.Argument;
    return out;
}

class TFakeHost {
public:
    TFakeHost() {
        FTable.Owner = this;
        THostServices& table = FTable.Services;
        table.HostCloseProject = [](THostServices* self) { return Of(self).Record(2); };
        table.HostOpenProject = [](THostServices* self, const TShortString* name) {
            return Of(self).Record(3, FromShortString(*name));
        };
        table.HostSaveProject = [](THostServices* self) { return Of(self).Record(5); };
        table.HostReleaseFile = [](THostServices* self, const TShortString* name) {
            return Of(self).Record(7, FromShortString(*name));
        };
        table.HostOpenFile = [](THostServices* self, const TShortString* name) {
            return Of(self).Record(8, FromShortString(*name));
        };
        table.HostParentWindow = [](THostServices* self) {
            Of(self).Record(12);
            return Of(self).ParentWindow;
        };
        table.HostProjectName = [](THostServices* self, TShortString* result) {
            Of(self).Record(13);
            *result = ToShortString(Of(self).ProjectName).value();
        };
        table.HostCurrentFile = [](THostServices* self, TShortString* result) {
            Of(self).Record(18);
            *result = ToShortString(Of(self).CurrentFile).value();
        };
    }
    ~TFakeHost() {
        if (HostServices == &FTable.Services)
            HostServices = FPrevious;
    }
    TFakeHost(const TFakeHost&) = delete;
    TFakeHost& operator=(const TFakeHost&) = delete;

    void Install() {
        FPrevious = HostServices;
        HostServices = &FTable.Services;
    }
    THostServices& Table() { return FTable.Services; }

    // The slot numbers called, in order.
    std::vector<int> Slots() const {
        std::vector<int> slots;
        for (const THostCall& call : Calls)
            slots.push_back(call.Slot);
        return slots;
    }

    std::string ProjectName;
    std::string CurrentFile;
    HWND ParentWindow = 0x2A;
    // What the host answers to the operations with a result.
    bool Succeeds = true;
    // Runs after a call is recorded, before the host answers (to change the host's state as a
    // real host would, for instance to forget the project on close).
    std::function<void(const THostCall&)> OnCall;
    std::vector<THostCall> Calls;

private:
    // The table first, so the table's address is the structure's.
    struct TTable {
        THostServices Services{};
        TFakeHost* Owner = nullptr;
    };

    static TFakeHost& Of(THostServices* self) { return *reinterpret_cast<TTable*>(self)->Owner; }

    THostResult Record(int slot, std::string argument = {}) {
        Calls.push_back({slot, std::move(argument)});
        if (OnCall)
            OnCall(Calls.back());
        return Succeeds ? 1 : 0;
    }

    TTable FTable;
    THostServices* FPrevious = nullptr;
};
