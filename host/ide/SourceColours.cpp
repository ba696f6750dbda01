#include "host/ide/SourceColours.h"

#include "platform/editor/OvcEditor.h"
#include "review/FileKinds.h"
#include "review/SyntaxList.h"
#include "review/UnknownWords.h"
#include "review/window/Highlight.h"

#include <utility>

TSourceColours::TSourceColours(TOvcCustomEditor& editor) : FEditor(editor) {
    FEditor.OnDrawLine = [this](auto&&... arguments) {
        DrawSyntaxLine(FStates.get(), std::forward<decltype(arguments)>(arguments)...);
    };
}

TSourceColours::~TSourceColours() {
    FEditor.OnDrawLine = nullptr;
}

void TSourceColours::Show(const std::string& fileName) {
    const bool pascalSource = IsPascalSource(fileName);
    if (pascalSource == FPascalSource)
        return;
    FPascalSource = pascalSource;
    Rebuild();
}

void TSourceColours::Rebuild() {
    // The whole text is lexed again after every change: the lexer does some five million lines
    // a second, so even a long unit takes well under a keystroke's time, and a whole rebuild
    // cannot get out of step with the text as mending the states line by line could. By
    // paragraph, which the painter reads as display lines: the host's editor does not wrap.
    FStates = FPascalSource ? SyntaxStatesOf(FEditor) : nullptr;
}
