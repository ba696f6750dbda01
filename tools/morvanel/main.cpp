// morvanel: checks the words of standard input with the Morvanel dictionary, in the pipe protocol
// of editors' spell checkers (-a) or as a list of the unknown words (-l). See PipeChecker.h.

#include "dictionary/Dictionary.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "tools/morvanel/PipeChecker.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr const char* Usage =
    "usage: morvanel -a|-l [-d FILE] [-p FILE] [-n N] [--suggest=near-misses|classic]\n"
    "  -a       answer mode: a banner, then answers per input line for each word\n"
    "           (* known, & word count offset: suggestions, # word offset), then an empty\n"
    "           line; ^text checks text, *word adds a word to the user dictionary, @word\n"
    "           accepts it for the session, # saves the user dictionary\n"
    "  -l       list mode: each unknown word, one a line\n"
    "  -d FILE  the main dictionary (default ENGLISH.DCT beside this program)\n"
    "  -p FILE  a user dictionary, one word a line (created by the first save)\n"
    "  -n N     the number of suggestions (default 10)\n"
    "  --suggest=near-misses  rank suggestions by the slips people make (the default)\n"
    "  --suggest=classic      the sound-alike ranking of the spelling dialogs\n"
    "  --help   this text\n"
    "Input is UTF-8 or code page 1252; answers are in the encoding of the line they answer.\n";

struct TOptions {
    char Mode = 0;
    std::string Dictionary;
    std::string UserDictionary;
    int Suggestions = 10;
    bool Classic = false;
};

// None when the arguments are wrong (the reason is on standard error).
std::optional<TOptions> ParseOptions(int argc, char** argv) {
    TOptions options;
    options.Dictionary = ModuleFolder(reinterpret_cast<const void*>(&ParseOptions)) + "ENGLISH.DCT";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-a" || argument == "-l") {
            options.Mode = argument[1];
            continue;
        }
        if (argument == "--suggest=classic" || argument == "--suggest=near-misses") {
            options.Classic = argument == "--suggest=classic";
            continue;
        }
        if (argument != "-d" && argument != "-p" && argument != "-n") {
            std::cerr << "morvanel: unknown option " << argument << "\n";
            return std::nullopt;
        }
        if (i + 1 == argc) {
            std::cerr << "morvanel: " << argument << " needs a value\n";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (argument == "-d") {
            options.Dictionary = value;
        } else if (argument == "-p") {
            // Relative to the current folder, not to the dictionary's as a bare library name is.
            options.UserDictionary = std::filesystem::absolute(value).string();
        } else {
            const std::optional<int> count = ParseInteger(value);
            if (!count || *count < 0) {
                std::cerr << "morvanel: -n needs a number of 0 or more, not " << value << "\n";
                return std::nullopt;
            }
            options.Suggestions = *count;
        }
    }
    if (!options.Mode) {
        std::cerr << "morvanel: choose -a or -l\n";
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::cout << Usage;
            return 0;
        }
    }
    const std::optional<TOptions> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << Usage;
        return 2;
    }
    std::ios::sync_with_stdio(false);
    TDictionary dictionary;
    int result = 0;
    try {
        if (!dictionary.OpenDictionary(options->Dictionary)) {
            std::cerr << "morvanel: dictionary not found: " << options->Dictionary << "\n";
            return 1;
        }
        if (!options->UserDictionary.empty())
            dictionary.OpenUserDictionary(options->UserDictionary);
        TNearMisses nearMisses(dictionary);
        TPipeChecker checker(dictionary, options->Suggestions,
                             options->Classic ? nullptr : &nearMisses);
        if (options->Mode == 'a')
            checker.RunAnswerMode(std::cin, std::cout);
        else
            checker.RunListMode(std::cin, std::cout);
        if (checker.SaveFailed())
            result = 1;
    } catch (const Exception& e) {
        std::cout << std::flush;
        std::cerr << "morvanel: " << e.Message() << "\n";
        result = 1;
    }
    // Answers that could not be written (a full disk, say) are lost: that is no success.
    if (!std::cout.flush()) {
        std::cerr << "morvanel: the answers could not be written\n";
        result = 1;
    }
    // Only "#" saves: words added and not saved are dropped, as the protocol has it.
    dictionary.Modified = false;
    return result;
}
