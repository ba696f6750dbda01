/*
 * Cuts the project text into lines, lexes them all with comment state carried from line to line,
 * then picks quoted names by asking the lexer's kinds whether a quote opens a string.
 */
#include "host/ProjectUses.h"

#include "review/PascalLexer.h"
#include "review/SyntaxKinds.h"

namespace {

// Lines end with CR LF, LF or a lone CR.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text that ends in a line break adds no empty last line.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

} // namespace

std::vector<std::string> ReadUnitNames(std::string_view projectText) {
    std::vector<std::string_view> lines = SplitLines(projectText);
    TSyntaxList syntax;
    bool inBrace = false, inParen = false, inString = false;
    for (std::string_view line : lines)
        AddSyntaxLine(inBrace, inParen, inString, line, syntax);

    std::vector<std::string> names;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Kinds cover only the first 255 characters, so the cut keeps the index below in range; a
        // name whose closing quote lies beyond it is skipped.
        std::string_view line = lines[i].substr(0, 255);
        size_t open = line.find('\'');
        if (open != std::string_view::npos &&
            GetLineKinds(static_cast<std::int32_t>(i + 1), syntax)[open] == skString) {
            // In `Unit2 in 'A.PAS'` the quotes are at 9 and 15, giving the 5 characters from 10.
            size_t close = line.find('\'', open + 1);
            if (close != std::string_view::npos)
                names.emplace_back(line.substr(open + 1, close - open - 1));
        }
        if (lines[i] == "begin")
            break;
    }
    return names;
}
