/*
 * Parses lines of word, tab and level into a map from stored word to level byte. The encoding is
 * chosen once for the whole text; each non-empty line is then split at its first tab, its level
 * checked and its word turned into the map key by NormaliseWord. A bad level ends the read with an
 * exception, while an unstorable word is only counted.
 */
#include "tools/dctbuild/LevelList.h"

#include "dictionary/WordLevels.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "tools/dctbuild/WordList.h"

#include <optional>

TLevelList ReadLevelList(std::string_view text) {
    const bool utf8 = IsValidUtf8(text);
    TLevelList list;
    std::string oem;
    while (!text.empty()) {
        const std::size_t stop = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, stop);
        text.remove_prefix(stop == std::string_view::npos ? text.size() : stop + 1);
        if (line.empty())
            continue;
        ++list.Lines;
        const std::size_t tab = line.find('\t');
        // Without the npos test, tab + 1 would wrap to 0 and a line holding just a number would
        // pass as a level.
        const std::optional<int> level =
            tab == std::string_view::npos ? std::nullopt : ParseInteger(line.substr(tab + 1));
        if (!level || *level < 1 || *level > LevelMask)
            throw EConvertError("line " + std::to_string(list.Lines) +
                                ": expected a word, a tab and a level from 1 to 127");
        const std::optional<std::string> ansi =
            utf8 ? Utf8ToAnsi(line.substr(0, tab)) : std::string(line.substr(0, tab));
        if (!ansi || NormaliseWord(*ansi, oem) != wvKept) {
            ++list.Skipped;
            continue;
        }
        // Capitals anywhere (Hal, NASA) mark a name or an abbreviation.
        const bool capitalised = LowerCase(*ansi) != *ansi;
        const auto byte = static_cast<std::uint8_t>(*level | (capitalised ? NameOnlyFlag : 0));
        const auto [entry, added] = list.Levels.try_emplace(oem, byte);
        if (added)
            continue;
        // Mark at 20 and then mark at 10 share one key: the level becomes 10 and the name flag is
        // cleared.
        const int lowest = std::min(entry->second & LevelMask, *level);
        const bool nameOnly = (entry->second & NameOnlyFlag) != 0 && capitalised;
        entry->second = static_cast<std::uint8_t>(lowest | (nameOnly ? NameOnlyFlag : 0));
    }
    return list;
}
