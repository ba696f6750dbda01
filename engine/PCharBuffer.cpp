/*
 * Scans a null-terminated working copy of a text for words, using 1-based positions and a length
 * that counts the null. LoadText fills the copy, and GetNextWord then moves forward through it,
 * leaving the bounds of the last word in FWordStart and FWordEnd. Each step goes through
 * SetPosition, which keeps FCurChar in line with FPosition.
 */
#include "engine/PCharBuffer.h"

#include "platform/CodePages.h"
#include "platform/MessageBoxes.h"

#include <cstring>

std::unique_ptr<TPCharBuffer> TPCharBuffer::CreateFromText(const char* text) {
    // The constructor is protected, so std::make_unique could not call it.
    std::unique_ptr<TPCharBuffer> buffer(new TPCharBuffer(nullptr));
    buffer->FSource = text;
    buffer->Initialize();
    return buffer;
}

bool TPCharBuffer::GetModified() {
    return FModified;
}

void TPCharBuffer::SetModified(bool value) {
    FModified = value;
}

std::string TPCharBuffer::GetNextWord() {
    FWordStart = FPosition;
    FWordEnd = FPosition;
    std::string word;
    FAllDigits = true;
    bool inTag = false;

    // An open tag keeps the skip going, but never past the terminating null.
    while (FPosition < FTextLen && (inTag || !FWordChars->Contains(*FCurChar))) {
        if (FSupportHTML) {
            // Another "<" inside a tag changes nothing, so in "<a <b> c" the first ">" ends the
            // tag.
            if (inTag && *FCurChar == '>') {
                inTag = false;
            } else if (*FCurChar == '<') {
                inTag = true;
            }
        }
        SetPosition(FPosition + 1);
    }
    if (FPosition >= FTextLen) {
        return {};
    }

    FWordStart = FPosition;
    while (FPosition < FTextLen && FWordChars->Contains(*FCurChar)) {
        const char c = *FCurChar;
        word += c;
        SetPosition(FPosition + 1);
        if (FAllDigits && !DigitChars.Contains(c)) {
            FAllDigits = false;
        }
        FWordEnd = FPosition;
        // The longest word returned has 49 characters; CountWords takes the empty result for the
        // end of the text.
        if (FWordEnd - FWordStart == MaxWordLength) {
            RunTooLong(word);
            return {};
        }
    }
    return word;
}

void TPCharBuffer::RunTooLong(const std::string& run) {
    // The box is shown to the user, who reads ANSI.
    MessageDlg("Aborting spell check (Invalid word): \r" + OemToAnsi(run), mtError, {mbOK}, 0);
}

void TPCharBuffer::BackToWordStart() {
    // Stops on the character before the word, or at position 1: in "ab cd", position 5 goes back
    // to 3, and GetNextWord then skips the space.
    while (FPosition > 1 && FWordChars->Contains(*FCurChar)) {
        SetPosition(FPosition - 1);
    }
}

void TPCharBuffer::LoadText() {
    const char* source = FSource ? FSource : "";
    // An empty text gives length 1, so the scan loops end at once.
    const std::size_t length = std::strlen(source) + 1;
    FTextLen = static_cast<std::int32_t>(length);
    EnsureCapacity(FTextLen);
    std::memcpy(FText.get(), source, length);
    // Same position, but FCurChar has to point into the newly loaded copy.
    SetPosition(FPosition);
}

void TPCharBuffer::ReplaceWord(const std::string&) {
    LoadText();
}
