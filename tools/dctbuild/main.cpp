// dctbuild WORDLIST OUTPUT.DCT: builds a dictionary file from a word list and reports what it
// took in and wrote. It refuses, writing nothing, an output that is the word list itself and a
// file that is mostly not words (a binary file, prose). Exit code 0 when the dictionary was
// written, 1 when reading or writing failed, 2 for a wrong command line or a file it refuses.

#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "tools/dctbuild/WordGraphWriter.h"
#include "tools/dctbuild/WordList.h"

#include <iostream>

namespace {

constexpr TToolInfo Tool{"dctbuild",
                         "usage: dctbuild WORDLIST OUTPUT.DCT\n"
                         "  builds a dictionary file from a word list: one word per line, UTF-8 "
                         "or code page 1252\n"
                         "  -h, --help  this text\n"
                         "  --version   the program's version\n"};

void PrintReport(const TWordListCounts& counts, std::size_t written, const TWordGraphSize& size) {
    std::cout << "words in:      " << counts.WordsIn << "\n"
              << "words written: " << written << "\n"
              << "words skipped: " << counts.Skipped() << " (over 50 characters: " << counts.TooLong
              << ", characters code page 437 lacks or blanks: " << counts.BadCharacter
              << ", nothing but 's: " << counts.NothingLeft << ")\n"
              << "merged:        "
              << counts.WordsIn - counts.Skipped() - static_cast<std::int64_t>(written)
              << " (same word after case folding or dropping 's)\n"
              << "nodes:         " << size.Nodes << "\n"
              << "bytes:         " << size.Bytes << "\n";
}

} // namespace

int BuildDictionary(int argc, char** argv) {
    const TFileArguments arguments = ReadFileArguments(Tool, argc, argv, 2);
    if (arguments.ExitNow)
        return *arguments.ExitNow;
    const std::string& list = arguments.Files[0];
    const std::string& output = arguments.Files[1];
    if (!RequireReadableFile(Tool, list))
        return ecWrongUsage;
    if (IsSameFile(list, output)) {
        ReportError(Tool, output + " is the word list itself; name another output file");
        return ecWrongUsage;
    }
    try {
        TWordListCounts counts;
        const std::vector<std::string> words = NormaliseWordList(ReadFileBytes(list), counts);
        if (counts.MostlyNotWords()) {
            ReportError(Tool, list + ": not a word list (" + std::to_string(counts.Skipped()) +
                                  " of its " + std::to_string(counts.WordsIn) +
                                  " lines are no words); nothing written");
            return ecWrongUsage;
        }
        TWordGraphSize size;
        SaveFileAtomically(output, WriteWordGraph(words, &size));
        PrintReport(counts, words.size(), size);
    } catch (const Exception& e) {
        ReportError(Tool, e.Message());
        return ecFailed;
    }
    return ecSuccess;
}

int main(int argc, char** argv) {
    return RunProgram(Tool, ecFailed, [&] { return BuildDictionary(argc, argv); });
}
