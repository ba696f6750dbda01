// dctbuild [--language CODE] WORDLIST OUTPUT.DCT: builds a dictionary file from a word list and
// reports what it took in and wrote. The language decides which letters the dictionary holds
// (English by default). It refuses, writing nothing, an output that is the word list itself, a
// file that is mostly not words (a binary file, prose) and a list whose graph needs more nodes
// than the format holds. Exit code 0 when the dictionary was written, 1 when reading or writing
// failed, 2 for a wrong command line or a file it refuses.

#include "dictionary/DCTFile.h"
#include "dictionary/Languages.h"
#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "tools/dctbuild/WordGraphWriter.h"
#include "tools/dctbuild/WordList.h"

#include <iostream>
#include <stdexcept>
#include <vector>

namespace {

constexpr TToolInfo Tool{"dctbuild",
                         "usage: dctbuild [--language CODE] WORDLIST OUTPUT.DCT\n"
                         "  builds a dictionary file from a word list: one word per line, UTF-8 "
                         "or code page 1252\n"
                         "  --language CODE  the list's language, by code or name (de, German); "
                         "English by default\n"
                         "  -h, --help  this text\n"
                         "  --version   the program's version\n"};

void PrintReport(const TWordListCounts& counts, std::size_t written, const TWordGraphSize& size) {
    std::cout << "words in:      " << counts.WordsIn << "\n"
              << "words written: " << written << "\n"
              << "words skipped: " << counts.Skipped() << " (over 50 characters: " << counts.TooLong
              << ", characters the letters lack or blanks: " << counts.BadCharacter
              << ", nothing but 's: " << counts.NothingLeft << ")\n"
              << "merged:        "
              << counts.WordsIn - counts.Skipped() - static_cast<std::int64_t>(written)
              << " (same word after case folding or dropping 's)\n"
              << "nodes:         " << size.Nodes << "\n"
              << "bytes:         " << size.Bytes << "\n";
}

// The command line without its --language option ("--language de" or "--language=de"), whose
// value lands in `language`; false when the option has no value.
bool TakeLanguageOption(int argc, char** argv, std::vector<char*>& rest, std::string& language) {
    constexpr std::string_view option = "--language";
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            rest.insert(rest.end(), argv + i, argv + argc);
            break;
        }
        if (argument == option) {
            if (i + 1 == argc)
                return false;
            language = argv[++i];
        } else if (argument.starts_with("--language=")) {
            language = argument.substr(option.size() + 1);
        } else {
            rest.push_back(argv[i]);
        }
    }
    return true;
}

} // namespace

int BuildDictionary(int argc, char** argv) {
    std::vector<char*> rest;
    std::string languageName = "en";
    if (!TakeLanguageOption(argc, argv, rest, languageName))
        return UsageError(Tool, "--language needs a language");
    const std::optional<std::size_t> language = FindLanguage(languageName);
    if (!language)
        return UsageError(Tool, "unknown language " + languageName +
                                    "; known languages: " + KnownLanguages());
    const TWordLetters letters = LettersOf(Languages[*language]);
    const TFileArguments arguments =
        ReadFileArguments(Tool, static_cast<int>(rest.size()), rest.data(), 2);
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
    TWordListCounts counts;
    try {
        const std::vector<std::string> words =
            NormaliseWordList(ReadFileBytes(list), counts, letters);
        if (counts.MostlyNotWords()) {
            ReportError(Tool, list + ": not a word list (" + std::to_string(counts.Skipped()) +
                                  " of its " + std::to_string(counts.WordsIn) +
                                  " lines are no words); nothing written");
            return ecWrongUsage;
        }
        TWordGraphSize size;
        SaveFileAtomically(output, WriteWordGraph(words, &size, letters));
        PrintReport(counts, words.size(), size);
    } catch (const std::length_error&) {
        ReportError(Tool, list + ": the word graph of its " + std::to_string(counts.WordsIn) +
                              " words needs more than the " + std::to_string(MaxNodeCount) +
                              " nodes a .DCT file holds; nothing written");
        return ecWrongUsage;
    } catch (const Exception& e) {
        ReportError(Tool, e.Message());
        return ecFailed;
    }
    return ecSuccess;
}

int main(int argc, char** argv) {
    return RunProgram(Tool, ecFailed, [&] { return BuildDictionary(argc, argv); });
}
