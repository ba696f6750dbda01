// dctindex DICTIONARY.DCT OUTPUT.NMI: writes the near-miss index of a dictionary (the word graphs
// its near-miss search walks, see dictionary/NearMissIndex.h), so that no program builds them
// when it starts to suggest. It indexes only a dictionary whose whole word graph passes
// CheckWordGraph, which lets morvanel open an indexed dictionary without checking it again. Exit
// code 0 when it was written, 1 when the dictionary is damaged or a file could not be read or
// written, 2 for a wrong command line or a missing input.

#include "dictionary/DCTFile.h"
#include "dictionary/DictionaryErrors.h"
#include "dictionary/NearMissIndex.h"
#include "dictionary/WordGraphCheck.h"
#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <iostream>

namespace {

constexpr TToolInfo Tool{"dctindex",
                         "usage: dctindex DICTIONARY.DCT OUTPUT.NMI\n"
                         "  writes the near-miss index of a dictionary, which the programs map\n"
                         "  beside it (the same name with .NMI) rather than build at start\n"
                         "  -h, --help  this text\n"
                         "  --version   the program's version\n"};

} // namespace

int WriteIndex(int argc, char** argv) {
    const TFileArguments arguments = ReadFileArguments(Tool, argc, argv, 2);
    if (arguments.ExitNow)
        return *arguments.ExitNow;
    const std::string& dictionaryFile = arguments.Files[0];
    const std::string& output = arguments.Files[1];
    if (!RequireReadableFile(Tool, dictionaryFile))
        return ecWrongUsage;
    if (IsSameFile(dictionaryFile, output)) {
        ReportError(Tool, output + " is the dictionary itself; name another output file");
        return ecWrongUsage;
    }
    try {
        TDCTFile dictionary(dictionaryFile);
        CheckWordGraph(dictionary);
        TNearMissGraph forward(dictionary);
        std::optional<TNearMissGraph> backward = forward.Reversed();
        const TNearMissGraphs graphs{std::move(forward), std::move(backward)};
        const std::string bytes = WriteNearMissIndex(graphs);
        SaveFileAtomically(output, bytes);
        std::cout << "dictionary words: " << graphs.Forward.Identity().Words << "\n"
                  << "nodes:            " << graphs.Forward.NodeCount() << "\n"
                  << "backward nodes:   "
                  << (graphs.Backward ? std::to_string(graphs.Backward->NodeCount())
                                      : std::string("none (too many words)"))
                  << "\n"
                  << "bytes:            " << bytes.size() << "\n";
    } catch (const TEDictionaryCorrupt& e) {
        ReportError(Tool, dictionaryFile + ": " + e.Message());
        return ecFailed;
    } catch (const Exception& e) {
        ReportError(Tool, e.Message());
        return ecFailed;
    }
    return ecSuccess;
}

int main(int argc, char** argv) {
    return RunProgram(Tool, ecFailed, [&] { return WriteIndex(argc, argv); });
}
