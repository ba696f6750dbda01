/*
 * Starts the inherited scan at the 0-based offset plus one, passes on its first word, then answers
 * only empty strings.
 */
#include "tools/spellpad/OneWordBuffer.h"

std::unique_ptr<TOneWordBuffer> TOneWordBuffer::Create(TCustomEdit& edit, int offset) {
    std::unique_ptr<TOneWordBuffer> buffer(new TOneWordBuffer(&edit));
    buffer->Initialize();
    buffer->SetPosition(offset + 1);
    return buffer;
}

std::string TOneWordBuffer::GetNextWord() {
    if (FGiven)
        return "";
    FGiven = true;
    return TCEBuffer::GetNextWord();
}
