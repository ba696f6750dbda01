/*
 * Scans source lines for the names of other files and derives the names for backups and form
 * conversions. The scans hold no state between calls and take plain strings, such as those LinesOf
 * copies out of an editor. ScanUses also reads syntax states by line number, so its lines and the
 * states must describe the same text. ConvertForm sets both of its arguments before it converts,
 * so they hold the names used even when the conversion raises.
 */
#include "review/ProjectFiles.h"

#include "platform/CharCase.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/dfm/FormConversion.h"
#include "review/SyntaxKinds.h"
#include "review/SyntaxList.h"

#include <algorithm>

namespace {

// A source line as the old scans held it.
constexpr std::size_t LineMax = 255;

// Whether the character after the quote at `quote` (from 0) lies in a string.
bool OpensString(const TSyntaxList* syntax, int lineNumber, std::size_t quote) {
    if (!syntax)
        return true;
    // A line beyond the states comes back as plain kinds, so its quotes open nothing.
    const std::string kinds = GetLineKinds(lineNumber, *syntax);
    // In a comment the character after the quote has the comment kind and is refused. A quote that
    // ends the line has nothing after it, and the size test stops the read there.
    return quote + 1 < kinds.size() && kinds[quote + 1] == skString;
}

} // namespace

std::vector<std::string> LinesOf(const TOvcCustomEditor& editor) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(editor.LineCount()));
    for (int line = 1; line <= editor.LineCount(); ++line)
        lines.emplace_back(editor.LineText(line));
    return lines;
}

std::vector<std::string> ScanUses(std::span<const std::string> lines, const TSyntaxList* syntax,
                                  std::string_view fileName) {
    const std::string directory = ExtractFilePath(fileName);
    std::vector<std::string> units;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The cut matches the length the lexer reads, so a quote found here has a kind of its own;
        // a name whose closing quote lies past column 255 is not found.
        const std::string_view line = std::string_view(lines[i]).substr(0, LineMax);
        const std::size_t quote = line.find('\'');
        if (quote != std::string_view::npos &&
            OpensString(syntax, static_cast<int>(i + 1), quote)) {
            const std::size_t close = line.find('\'', quote + 1);
            if (close != std::string_view::npos) {
                // In `Unit2 in 'SUB\UNIT2.PAS'` the quotes are at 9 and 23, which leaves 23 - 9 -
                // 1 = 13 characters.
                std::string name(line.substr(quote + 1, close - quote - 1));
                if (!FileExists(name) && ExtractFilePath(name).empty())
                    name = directory + name;
                units.push_back(std::move(name));
            }
        }
        // Tested after the quote search and compared exactly: `Begin` or an indented begin does
        // not end the scan.
        if (line == "begin")
            break;
    }
    return units;
}

std::vector<std::string> ScanIncludes(std::span<const std::string> lines,
                                      std::string_view fileName) {
    static constexpr std::string_view Directive = "{$I ";
    const std::string directory = ExtractFilePath(fileName);
    std::vector<std::string> includes;
    for (const std::string& line : lines) {
        // The blank in the directive keeps switches such as `{$I+}` from matching.
        const std::size_t start = line.find(Directive);
        if (start == std::string::npos)
            continue;
        // In `{$I DEFS.INC}` the name starts at 4 and the brace is at 12, so 8 characters are
        // taken.
        const std::size_t nameStart = start + Directive.size();
        const std::size_t close = line.find('}', nameStart);
        if (close == std::string::npos)
            continue;
        std::string name = line.substr(nameStart, close - nameStart);
        std::erase(name, ' ');
        // A name of blanks alone is empty by now and would otherwise add the bare folder.
        if (!name.empty())
            includes.push_back(directory + name);
    }
    return includes;
}

std::string BackupName(std::string_view fileName) {
    const std::string extension = ExtractFileExt(fileName);
    if (extension.empty())
        return std::string(fileName) + "~";
    // The extension still has its dot, which position 1 skips; an extension of only a dot gives
    // ".~".
    return ChangeFileExt(fileName, ".~" + extension.substr(1, 2));
}

void MakeBackup(std::string_view fileName) {
    CopyFileKeepDate(fileName, BackupName(fileName));
}

void ConvertForm(std::string& Source, std::string& Target) {
    // The size is tested first because the unsigned subtraction would wrap for a shorter name.
    const bool toText = Source.size() >= 3 && LowerCase(Source.substr(Source.size() - 3)) == "dfm";
    if (toText) {
        Source = ChangeFileExt(Source, ".DFM");
        Target = ChangeFileExt(Source, ".TXT");
        ObjectFormToText(Source, Target);
    } else {
        // Every other ending comes here, so UNIT1.PAS converts UNIT1.TXT into UNIT1.DFM.
        Source = ChangeFileExt(Source, ".TXT");
        Target = ChangeFileExt(Source, ".DFM");
        ObjectTextOverForm(Source, Target);
    }
}
