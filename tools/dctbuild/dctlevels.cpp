// dctlevels LEVELS DICTIONARY.DCT OUTPUT.LVL: writes the word levels file of a dictionary, one
// level for each of its words in stored order, from a levels list (see LevelList.h).

#include "dictionary/DCTFile.h"
#include "dictionary/NearMissGraph.h"
#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "tools/dctbuild/LevelList.h"

#include <iostream>

namespace {

constexpr TToolInfo Tool{"dctlevels", ""};

} // namespace

int WriteLevels(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: dctlevels LEVELS DICTIONARY.DCT OUTPUT.LVL\n"
                     "  LEVELS: one word a line, a tab, and its level (10 = most common)\n";
        return 2;
    }
    for (int i = 1; i < argc; ++i)
        NameAsWritten(argv[i]);
    try {
        const TLevelList list = ReadLevelList(ReadFileBytes(argv[1]));
        TDCTFile dictionary(argv[2]);
        const TNearMissGraph graph(dictionary);
        std::vector<std::uint8_t> levels;
        std::int64_t missing = 0;
        dictionary.ForEachWord([&](std::string_view word) {
            const auto found = list.Levels.find(std::string(word));
            missing += found == list.Levels.end() ? 1 : 0;
            levels.push_back(found == list.Levels.end() ? UnknownLevel : found->second);
        });
        const std::string bytes = TWordLevels::Write(graph.Identity(), levels);
        SaveFileAtomically(argv[3], bytes);
        std::cout << "lines:              " << list.Lines << " (" << list.Skipped
                  << " not storable)\n"
                  << "dictionary words:   " << levels.size() << "\n"
                  << "words with a level: " << static_cast<std::int64_t>(levels.size()) - missing
                  << "\n"
                  << "bytes:              " << bytes.size() << "\n";
    } catch (const EConvertError& e) {
        std::cerr << "dctlevels: " << argv[1] << ": " << e.Message() << "\n";
        return 1;
    } catch (const Exception& e) {
        std::cerr << "dctlevels: " << e.Message() << "\n";
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    return RunProgram(Tool, 1, [&] { return WriteLevels(argc, argv); });
}
