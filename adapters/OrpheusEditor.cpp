/*
 * Feeds a multi-line editor to the word scanner one paragraph at a time. LoadText copies the
 * paragraph into the inherited buffer, GetNextWord scans it and steps to later paragraphs, and
 * SelectWord and ReplaceWord turn the word's bounds back into editor coordinates. The editor is
 * reached through Editor or EditorAtParagraph, so its destruction or a vanished paragraph shows up
 * as null.
 */
#include "adapters/OrpheusEditor.h"

#include "platform/CodePages.h"
#include "platform/editor/OvcEditor.h"

#include <algorithm>
#include <cassert>

TOrpheusEditor::TOrpheusEditor(TOvcCustomEditor* editor)
    : TPCharBuffer(editor), FEditorLife(editor->Life()) {}

std::unique_ptr<TOrpheusEditor> TOrpheusEditor::Create(TOvcCustomEditor* editor) {
    assert(editor && "a TOrpheusEditor needs an editor");
    std::unique_ptr<TOrpheusEditor> buffer(new TOrpheusEditor(editor));
    // Runs on the finished object, when virtual calls reach the overrides here; from a base
    // constructor they would not.
    buffer->Initialize();
    return buffer;
}

TOvcCustomEditor* TOrpheusEditor::Editor() {
    if (!FEditorLife.Alive()) {
        FParent = nullptr;
        return nullptr;
    }
    return static_cast<TOvcCustomEditor*>(FParent);
}

std::int32_t TOrpheusEditor::ParagraphCount() {
    TOvcCustomEditor* editor = Editor();
    return editor ? editor->ParagraphCount() : 0;
}

TOvcCustomEditor* TOrpheusEditor::EditorAtParagraph() {
    TOvcCustomEditor* editor = Editor();
    const bool exists = editor && FParagraph >= 1 && FParagraph <= editor->ParagraphCount();
    return exists ? editor : nullptr;
}

bool TOrpheusEditor::GetModified() {
    TOvcCustomEditor* editor = Editor();
    return !editor || editor->Modified();
}

void TOrpheusEditor::SetModified(bool value) {
    if (TOvcCustomEditor* editor = Editor())
        editor->SetModified(value);
}

int TOrpheusEditor::GetWordY() {
    TOvcCustomEditor* editor = EditorAtParagraph();
    if (!editor)
        return 0;
    const int line = editor->ParaToLine(FParagraph, FWordStart).Line;
    return editor->ClientOrigin().Y + (line - editor->TopLine()) * editor->RowHeight();
}

std::string TOrpheusEditor::GetParagraphWord() {
    // The qualified call stays with the base scanner; a virtual one would land in GetNextWord
    // below and recurse without end.
    return TPCharBuffer::GetNextWord();
}

std::string TOrpheusEditor::GetNextWord() {
    std::string word = GetParagraphWord();
    while (word.empty() && FParagraph < ParagraphCount()) {
        ++FParagraph;
        // Reset before loading, since LoadText applies FPosition to the new text.
        ResetPosition();
        LoadText();
        word = GetParagraphWord();
    }
    return word;
}

void TOrpheusEditor::LoadText() {
    TOvcCustomEditor* editor = EditorAtParagraph();
    const std::string_view text = editor ? editor->Paragraph(FParagraph) : std::string_view();
    // Counts the terminator too, so an empty paragraph has length 1.
    FTextLen = static_cast<std::int32_t>(text.size()) + 1;
    EnsureCapacity(FTextLen);
    std::copy(text.begin(), text.end(), FText.get());
    FText[text.size()] = '\0';
    AnsiToOemBuff(FText.get(), static_cast<std::size_t>(FTextLen));
    SetPosition(FPosition);
}

void TOrpheusEditor::SelectWord() {
    TOvcCustomEditor* editor = EditorAtParagraph();
    if (!editor)
        return;
    const EditorPoint start = editor->ParaToLine(FParagraph, FWordStart);
    // A column past the end of a wrapped display line reaches on into the paragraph, so a word
    // cut by the wrap is selected whole.
    editor->SetSelection(start.Line, start.Column, start.Line,
                         start.Column + (FWordEnd - FWordStart), true);
    editor->ResetScrollBars();
}

void TOrpheusEditor::ReplaceWord(const std::string& newWord) {
    TOvcCustomEditor* editor = EditorAtParagraph();
    if (!editor)
        return;
    // FPosition stands just after the old word: at 9 after a word of 4, a new word of 6 gives 9 -
    // 4 + 6 = 11.
    SetPosition(FPosition - (FWordEnd - FWordStart) + static_cast<std::int32_t>(newWord.size()));
    SelectWord();
    editor->InsertString(newWord);
    LoadText();
}
