// morvanel: checks the words of standard input with the Morvanel dictionary, in the pipe protocol
// of ispell-compatible spell checkers (-a) or as a list of the unknown words (-l). See
// PipeChecker.h for the protocol and Options.h for the command line.
//
// Before it answers anything it checks the dictionary's whole word graph, unless the dictionary's
// near-miss index was made for it (which dctindex writes only for a graph that passed the check).
// The near-miss index is mapped when the first word needs suggestions; one it cannot use is
// reported then, once, and the search builds the index in memory. A user dictionary that
// no save may replace (see dictionary/UserDictionaryGuard.h) is reported then, and the check goes
// on without saving. Exit code 0 when all went well, 1 when a save or the answers could not be
// written, 2 for a wrong command line or a file it cannot use.

#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryErrors.h"
#include "dictionary/Languages.h"
#include "dictionary/NearMissIndex.h"
#include "dictionary/WordGraphCheck.h"
#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "tools/morvanel/Options.h"
#include "tools/morvanel/PipeChecker.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr TToolInfo Tool{"morvanel", ""};

// The dictionary file -d names: the file itself when it exists or is named with its folder; else a
// language (by code, locale, name or the names editors use: "de", "de_DE.UTF-8", "german",
// "deutsch") names its dictionary where the add-in's dictionaries are (LibraryFolder), and
// another name with an extension is looked for there ("-d CODE.DCT"). None for a bare name that
// is no language.
std::optional<std::string> MainDictionaryFile(const std::string& given) {
    const std::string folder = LibraryFolder();
    if (given.empty())
        return folder + DictionaryFileName(Languages[0]);
    if (FileExists(given) || !ExtractFilePath(given).empty())
        return given;
    if (const std::optional<std::size_t> language = FindLanguage(given))
        return folder + DictionaryFileName(Languages[*language]);
    if (!ExtractFileExt(given).empty())
        return folder + given;
    return std::nullopt;
}

// Opens the dictionary and checks its whole graph if need be; none when that went well, else what
// is wrong.
std::optional<std::string> OpenDictionary(TDictionary& dictionary, const std::string& fileName) {
    const std::string corrupt = fileName + ": " + TEDictionaryCorrupt().Message();
    if (FileSizeOf(fileName).value_or(0) < DCTHeaderSize)
        return corrupt +
               (FileSizeOf(fileName) == 0 ? " (the file is empty)" : " (it is too short)");
    try {
        dictionary.OpenDictionary(fileName);
        TDCTFile& file = *static_cast<TDCTFile*>(dictionary.Files.Head);
        if (!HasIndexMadeForIt(file))
            CheckWordGraph(file);
    } catch (const TEDictionaryCorrupt&) {
        return corrupt;
    } catch (const Exception& e) {
        return fileName + ": " + e.Message();
    }
    return std::nullopt;
}

// Opens the user dictionary (-p FILE, else CUSTOM.DIC where the library finds it); none when
// that went well, else why it cannot be read. One that no save may replace is reported here.
std::optional<std::string> OpenUserDictionary(TDictionary& dictionary,
                                              const TMorvanelOptions& options) {
    // Relative to the current folder, not to the dictionary's as a bare library name is.
    const std::string name = options.UserDictionary.empty()
                                 ? std::string("CUSTOM.DIC")
                                 : std::filesystem::absolute(options.UserDictionary).string();
    try {
        dictionary.OpenUserDictionary(name);
    } catch (const Exception& e) {
        return e.Message();
    }
    if (dictionary.UserFileRefusal)
        ReportError(Tool, *dictionary.UserFileRefusal);
    return std::nullopt;
}

} // namespace

int CheckWords(int argc, char** argv) {
    TMorvanelOptions options;
    if (const std::optional<std::string> wrong = ParseMorvanelOptions(argc, argv, options)) {
        std::cerr << "morvanel: " << *wrong << "\n" << MorvanelUsage;
        return ecWrongUsage;
    }
    if (options.Action == maHelp) {
        std::cout << MorvanelUsage;
        return ecSuccess;
    }
    if (options.Action == maVersion) {
        std::cout << VersionLine << "\n";
        return ecSuccess;
    }
    const std::optional<std::string> mainDictionary = MainDictionaryFile(options.Dictionary);
    if (!mainDictionary) {
        ReportError(Tool, "-d " + options.Dictionary + ": no such language or dictionary file; " +
                              "known languages: " + KnownLanguages());
        return ecWrongUsage;
    }
    const std::string& dictionaryFile = *mainDictionary;
    if (!FileExists(dictionaryFile)) {
        std::string message = dictionaryFile + ": no such file";
        if (!options.Dictionary.empty() && dictionaryFile != options.Dictionary)
            message = options.Dictionary + ": no such file, nor " + dictionaryFile;
        ReportError(Tool, message);
        return ecWrongUsage;
    }
    std::ios::sync_with_stdio(false);
    TDictionary dictionary;
    std::optional<std::string> unusable = OpenDictionary(dictionary, dictionaryFile);
    if (!unusable)
        unusable = OpenUserDictionary(dictionary, options);
    if (unusable) {
        ReportError(Tool, *unusable);
        dictionary.Modified = false;
        return ecWrongUsage;
    }
    int result = ecSuccess;
    try {
        TNearMisses nearMisses(dictionary);
        nearMisses.OnIndexProblem = [](const std::string& problem) { ReportError(Tool, problem); };
        TPipeChecker checker(dictionary, options.Suggestions,
                             options.Ranking == rkClassic ? nullptr : &nearMisses);
        if (options.Mode == 'a')
            checker.RunAnswerMode(std::cin, std::cout);
        else
            checker.RunListMode(std::cin, std::cout);
        if (checker.SaveFailed())
            result = ecFailed;
    } catch (const Exception& e) {
        std::cout << std::flush;
        ReportError(Tool, e.Message());
        result = ecFailed;
    }
    // Answers that could not be written (a full disk, say) are lost: that is no success.
    if (!std::cout.flush()) {
        ReportError(Tool, "the answers could not be written");
        result = ecFailed;
    }
    // Only "#" saves: words added and not saved are dropped, as the protocol has it.
    dictionary.Modified = false;
    return result;
}

int main(int argc, char** argv) {
    return RunProgram(Tool, ecFailed, [&] { return CheckWords(argc, argv); });
}
