// dctlevels LEVELS DICTIONARY.DCT OUTPUT.LVL: writes the word levels file of a dictionary, one
// level for each of its words in stored order, from a levels list (see LevelList.h). Exit code 0
// when it was written, 1 when a file could not be read or written, 2 for a wrong command line or
// a missing input.

#include "dictionary/DCTFile.h"
#include "dictionary/NearMissGraph.h"
#include "dictionary/WordLevels.h"
#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "tools/dctbuild/LevelList.h"

#include <iostream>

namespace {

constexpr TToolInfo Tool{"dctlevels",
                         "usage: dctlevels LEVELS DICTIONARY.DCT OUTPUT.LVL\n"
                         "  writes the word levels file of a dictionary (how common each of its\n"
                         "  words is, for the near-miss suggestions)\n"
                         "  LEVELS: one word a line, a tab, and its level (10 = most common)\n"
                         "  -h, --help  this text\n"
                         "  --version   the program's version\n"};

} // namespace

int WriteLevels(int argc, char** argv) {
    const TFileArguments arguments = ReadFileArguments(Tool, argc, argv, 3);
    if (arguments.ExitNow)
        return *arguments.ExitNow;
    const std::string& levelsFile = arguments.Files[0];
    const std::string& dictionaryFile = arguments.Files[1];
    if (!RequireReadableFile(Tool, levelsFile) || !RequireReadableFile(Tool, dictionaryFile))
        return ecWrongUsage;
    try {
        const TLevelList list = ReadLevelList(ReadFileBytes(levelsFile));
        TDCTFile dictionary(dictionaryFile);
        const TNearMissGraph graph(dictionary);
        std::vector<std::uint8_t> levels;
        std::int64_t missing = 0;
        dictionary.ForEachWord([&](std::string_view word) {
            const auto found = list.Levels.find(std::string(word));
            missing += found == list.Levels.end() ? 1 : 0;
            levels.push_back(found == list.Levels.end() ? UnknownLevel : found->second);
        });
        const std::string bytes = TWordLevels::Write(graph.Identity(), levels);
        SaveFileAtomically(arguments.Files[2], bytes);
        std::cout << "lines:              " << list.Lines << " (" << list.Skipped
                  << " not storable)\n"
                  << "dictionary words:   " << levels.size() << "\n"
                  << "words with a level: " << static_cast<std::int64_t>(levels.size()) - missing
                  << "\n"
                  << "bytes:              " << bytes.size() << "\n";
    } catch (const EConvertError& e) {
        ReportError(Tool, levelsFile + ": " + e.Message());
        return ecFailed;
    } catch (const Exception& e) {
        ReportError(Tool, e.Message());
        return ecFailed;
    }
    return ecSuccess;
}

int main(int argc, char** argv) {
    return RunProgram(Tool, ecFailed, [&] { return WriteLevels(argc, argv); });
}
