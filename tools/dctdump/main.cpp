// dctdump FILE.DCT: lists every word of a dictionary file in stored order, one a line, in UTF-8.
// It walks the graph the way the suggestions do, so a file it lists cleanly is one they can walk.
// Exit code 0 when every word was listed, 1 when the file is damaged or the list could not be
// written (a full disk), 2 for a wrong command line or a missing file.

#include "dictionary/DCTFile.h"
#include "platform/CodePages.h"
#include "platform/CommandLine.h"
#include "platform/Exceptions.h"

#include <iostream>

namespace {

constexpr TToolInfo Tool{"dctdump", "usage: dctdump FILE.DCT\n"
                                    "  lists the words of a dictionary file, one a line, in UTF-8\n"
                                    "  -h, --help  this text\n"
                                    "  --version   the program's version\n"};

constexpr std::size_t OutputChunk = 1 << 16;

} // namespace

int ListWords(int argc, char** argv) {
    const TFileArguments arguments = ReadFileArguments(Tool, argc, argv, 1);
    if (arguments.ExitNow)
        return *arguments.ExitNow;
    const std::string& fileName = arguments.Files[0];
    if (!RequireReadableFile(Tool, fileName))
        return ecWrongUsage;
    try {
        TDCTFile file(fileName);
        std::string out;
        file.ForEachWord([&](std::string_view word) {
            out += AnsiToUtf8(OemToAnsi(word));
            out += '\n';
            if (out.size() > OutputChunk) {
                std::cout << out;
                out.clear();
            }
        });
        std::cout << out << std::flush;
    } catch (const Exception& e) {
        std::cout << std::flush;
        ReportError(Tool, fileName + ": " + e.Message());
        return ecFailed;
    }
    if (!std::cout) {
        ReportError(Tool, "the list could not be written");
        return ecFailed;
    }
    return ecSuccess;
}

int main(int argc, char** argv) {
    return RunProgram(Tool, ecFailed, [&] { return ListWords(argc, argv); });
}
