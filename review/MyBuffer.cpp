#include "review/MyBuffer.h"

#include "platform/app/Application.h"
#include "platform/dialogs/InputQuery.h"
#include "platform/editor/OvcEditor.h"
#include "review/SyntaxKinds.h"
#include "review/SyntaxList.h"

#include <algorithm>
#include <cassert>

std::unique_ptr<TMyBuffer> TMyBuffer::Create(TOvcCustomEditor* editor) {
    assert(editor && "a TMyBuffer needs an editor");
    std::unique_ptr<TMyBuffer> buffer(new TMyBuffer(editor));
    buffer->Start();
    return buffer;
}

std::unique_ptr<TMyBuffer> TMyBuffer::Create(TOvcCustomEditor* editor, const TTextState& state) {
    assert(editor && "a TMyBuffer needs an editor");
    std::unique_ptr<TMyBuffer> buffer(new TMyBuffer(editor));
    buffer->FTextState = state;
    buffer->FWordChars = &buffer->FTextState->WordChars;
    buffer->Start();
    return buffer;
}

void TMyBuffer::Start() {
    Initialize();
    SetMode(bmStrings);
    InRegion = false;
}

TMyBuffer::~TMyBuffer() {
    if (FAddedAmpersand)
        FWordChars->Exclude('&');
    if (FRemovedApostrophe)
        FWordChars->Include('\'');
}

TSyntaxList* TMyBuffer::Syntax() const {
    return FTextState ? FTextState->Syntax : SyntaxList.get();
}

void TMyBuffer::SetMode(TBufferMode mode) {
    Mode = mode;
    if (mode != bmStrings && mode != bmComments)
        return;
    if (!FWordChars->Contains('&')) {
        FWordChars->Include('&');
        FAddedAmpersand = true;
    }
    if (mode == bmStrings && FWordChars->Contains('\'')) {
        FWordChars->Exclude('\'');
        FRemovedApostrophe = true;
    }
}

void TMyBuffer::RunTooLong(const std::string& run) {
    StoppedByLongRun = true;
    if (!FTextState)
        TOrpheusEditor::RunTooLong(run);
}

char TMyBuffer::KindNearCursor(int offset) {
    TOvcCustomEditor* editor = Editor();
    if (!editor || FParagraph > editor->ParagraphCount())
        return '\0';
    // Read now, after the last message pass: the list may have been freed during it. Without
    // one, every line reads as a line that has no state.
    const TSyntaxList* syntax = Syntax();
    if (!syntax)
        return skPlain;
    const EditorPoint place = editor->ParaToLine(FParagraph, FPosition);
    const std::string kinds = GetLineKinds(place.Line, *syntax);
    if (kinds.empty())
        return '\0';
    const auto column = static_cast<std::size_t>(place.Column + offset);
    return column <= kinds.size() ? kinds[column - 1] : kinds.back();
}

char TMyBuffer::KindAtCursor() {
    return KindNearCursor(0);
}

char TMyBuffer::KindAfterCursor() {
    if (FPosition >= FTextLen)
        return '\0';
    return KindNearCursor(1);
}

char TMyBuffer::NextChar() const {
    return FPosition < FTextLen ? FText[static_cast<std::size_t>(FPosition)] : '\0';
}

std::int32_t TMyBuffer::LastParagraph() {
    const std::int32_t count = ParagraphCount();
    return FLastParagraph > 0 ? std::min(FLastParagraph, count) : count;
}

void TMyBuffer::MoveToNextParagraph() {
    // When none holds a character, the scan ends at its next test.
    while (FParagraph < LastParagraph()) {
        ++FParagraph;
        ResetPosition();
        LoadText();
        if (FTextLen > 1) {
            EnterParagraph();
            return;
        }
    }
}

void TMyBuffer::EnterParagraph() {
    FWordStart = FWordEnd = 1;
    if (!InRegion)
        return;
    if (Mode == bmComments && KindAtCursor() != skComment)
        InRegion = false;
    // A line begins inside a string where its first character is string text and no quote: a
    // quote there may as well open one.
    if (Mode == bmStrings && (FText[0] == '\'' || KindAtCursor() != skString))
        InRegion = false;
}

void TMyBuffer::RestartAt(std::int32_t paragraph, bool inRegion, std::int32_t lastParagraph) {
    FParagraph = paragraph;
    FLastParagraph = lastParagraph;
    ResetPosition();
    LoadText();
    InRegion = inRegion;
    AmpPos = 0;
    RawWord.clear();
    // A scan passes over empty paragraphs without entering them, and starts at paragraph 1
    // without entering it.
    if (paragraph > 1 && FTextLen > 1)
        EnterParagraph();
}

std::string TMyBuffer::GetNextWord() {
    StoppedByLongRun = false;
    // A raw word with a doubled ampersand is skipped and the scan goes on, without recursion,
    // which a long line of && would take too deep.
    for (;;) {
        while (!(InRegion && FWordChars->Contains(*FCurChar)) && FPosition <= FTextLen) {
            const char c = *FCurChar;
            // A text of its own is in no window whose messages could wait.
            if (!FTextState)
                Application->ProcessMessages();
            if (Mode == bmStrings) {
                if (c == '\'' && (!Syntax() || KindAtCursor() == skString))
                    InRegion = !InRegion;
            } else if (Mode == bmComments) {
                const char next = NextChar();
                const bool opener =
                    c == '{' || (c == '(' && next == '*') || (c == '/' && next == '/');
                if (opener && (!Syntax() || KindAfterCursor() == skComment))
                    InRegion = true;
                if (c == '}' && KindAfterCursor() != skComment)
                    InRegion = false;
                if (c == '*' && next == ')')
                    InRegion = false;
            }
            SetPosition(FPosition + 1);
            if (FPosition > FTextLen)
                MoveToNextParagraph();
        }
        std::string word = InRegion ? GetParagraphWord() : std::string();
        RawWord = word;
        if (TakeAccelerator(word))
            return word;
    }
}

bool TMyBuffer::TakeAccelerator(std::string& word) {
    AmpPos = 0;
    if (word.size() <= 1)
        return true;
    const std::size_t ampersand = word.find('&');
    if (ampersand == std::string::npos)
        return true;
    if (ampersand + 1 < word.size() && word[ampersand + 1] == '&')
        return false;
    AmpPos = static_cast<std::int16_t>(ampersand + 1);
    word.erase(ampersand, 1);
    AmpChar = ampersand < word.size() ? word[ampersand] : '\0';
    return true;
}

void TMyBuffer::BackToWordStart() {}

std::string TMyBuffer::WithAccelerator(const std::string& newWord, std::int16_t ampPos) {
    std::string word = newWord;
    const auto ampersand = static_cast<std::size_t>(ampPos);
    if (word.find('&') == std::string::npos && ampPos > 0 && word.size() > ampersand)
        word.insert(ampersand - 1, 1, '&');
    return word;
}

void TMyBuffer::ReplaceWord(const std::string& newWord) {
    std::string word = WithAccelerator(newWord, AmpPos);
    const auto ampersand = static_cast<std::size_t>(AmpPos);
    if (word != newWord) {
        if (word[ampersand] != AmpChar) {
            std::string edited = word;
            if (InputQuery("Replace Word", "Replace With:", edited))
                word = edited;
            else
                RawWord = word;
        }
    }
    // Where the word stands, read after the query's message passes.
    TOvcCustomEditor* editor = Editor();
    if (!editor || FParagraph > editor->ParagraphCount())
        return;
    const EditorPoint place = editor->ParaToLine(FParagraph, FWordStart);
    const std::int32_t oldLength = FWordEnd - FWordStart;
    TOrpheusEditor::ReplaceWord(word);
    // The syntax states are those of the file as loaded; the check's own replacements move the
    // rest of their line, and its states move with it, or the next quote or comment delimiter
    // would be looked up where it no longer stands and every region after it be read inverted.
    if (TSyntaxList* syntax = Syntax())
        ResizeWordKinds(*syntax, place.Line, place.Column, oldLength,
                        static_cast<std::int32_t>(word.size()));
}
