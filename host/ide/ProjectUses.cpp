/*
 * Splits the project text into lines, builds the syntax state of each and hands both to the scan
 * for names.
 */
#include "host/ide/ProjectUses.h"

#include "platform/editor/EditorText.h"
#include "review/PascalLexer.h"
#include "review/ProjectFiles.h"

std::vector<std::string> ReadUnitNames(std::string_view projectText, std::string_view fileName) {
    const EditorText text = EditorText::FromBytes(projectText);
    std::vector<std::string> lines;
    TSyntaxList syntax;
    // Declared outside the loop, so that they carry over from line to line.
    bool inBrace = false, inParen = false, inString = false;
    for (int i = 0; i < text.Count(); ++i) {
        lines.push_back(text.Text(i));
        AddSyntaxLine(inBrace, inParen, inString, lines.back(), syntax);
    }
    return ScanUses(lines, &syntax, fileName);
}
