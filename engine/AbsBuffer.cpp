/*
 * Manages the working copy and scanning position that buffer classes share. Initialize allocates
 * from GetTextLength, rewinds, then lets LoadText fill the copy; loaders grow it through
 * EnsureCapacity. SetPosition keeps FCurChar in step with the position.
 */
#include "engine/AbsBuffer.h"

#include <algorithm>
#include <cstring>

int TAbsBuffer::GetWordY() {
    return 0;
}

std::int32_t TAbsBuffer::GetTextLength() {
    return DefaultTextLength;
}

void TAbsBuffer::SelectWord() {}

void TAbsBuffer::SetPosition(std::int32_t position) {
    FPosition = position;
    const bool inText = position >= 1 && position <= FTextLen;
    FCurChar = inText ? FText.get() + (position - 1) : &NullChar;
}

void TAbsBuffer::Initialize() {
    // Computed wide, so a long source cannot wrap the size to a small one.
    const std::int32_t length = std::max<std::int32_t>(GetTextLength(), 1);
    FCapacity = static_cast<std::uint32_t>(length) + Headroom;
    FText = std::make_unique<char[]>(FCapacity);
    ResetPosition();
    LoadText();
}

void TAbsBuffer::ResetPosition() {
    FTextLen = 0;
    SetPosition(1);
}

void TAbsBuffer::EnsureCapacity(std::int32_t needed) {
    if (needed <= 0 || static_cast<std::uint32_t>(needed) <= FCapacity) {
        return;
    }
    const std::uint32_t capacity = static_cast<std::uint32_t>(needed) + Headroom;
    auto text = std::make_unique<char[]>(capacity);
    if (FText) {
        std::memcpy(text.get(), FText.get(), FCapacity);
    }
    FText = std::move(text);
    FCapacity = capacity;
    // FCurChar may still point into the block just released, so it is worked out again from the
    // new one.
    SetPosition(FPosition);
}
