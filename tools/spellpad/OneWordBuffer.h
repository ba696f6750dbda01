#pragma once
// The buffer over an edit control that hands out one word, the one that starts at a given offset,
// and then the end of the text: a check over it asks about that word alone, with the dialog and
// its suggestions as any check, and writes a replacement into the control.

#include "engine/CEBuffer.h"

#include <memory>
#include <string>

class TOneWordBuffer : public TCEBuffer {
public:
    // `offset` is 0-based, as the component's check as you type gives it.
    static std::unique_ptr<TOneWordBuffer> Create(TCustomEdit& edit, int offset);

    std::string GetNextWord() override;

private:
    using TCEBuffer::TCEBuffer;
    bool FGiven = false;
};
