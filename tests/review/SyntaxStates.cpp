/*
 * Feeds an editor's paragraphs, first to last, through the line lexer into a new list the caller
 * owns; the flags carry open comments and strings across lines.
 */
#include "tests/review/SyntaxStates.h"

#include "platform/editor/OvcEditor.h"
#include "review/PascalLexer.h"

std::unique_ptr<TSyntaxList> SyntaxStatesOf(const TOvcCustomEditor& editor) {
    auto list = std::make_unique<TSyntaxList>();
    bool inBraceComment = false;
    bool inParenComment = false;
    bool inStringLiteral = false;
    for (int paragraph = 1; paragraph <= editor.ParagraphCount(); ++paragraph)
        AddSyntaxLine(inBraceComment, inParenComment, inStringLiteral,
                      editor.Paragraph(paragraph), *list);
    return list;
}
