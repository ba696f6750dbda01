/*
 * Reads the command line into TMorvanelOptions by looking up each argument in one table. An entry
 * says whether the option takes a value and which function applies it; those functions check the
 * value and return a message if it is wrong. Parsing goes from left to right and stops at the
 * first error, so the settings made before it stay in `options`. Whether a mode was chosen can
 * only be judged after the last argument, since help and version need none.
 */
#include "tools/morvanel/Options.h"

#include "platform/Conversions.h"
#include "platform/FileNames.h"

#include <array>
#include <string_view>

// The defaults named here, 10 suggestions and near-misses, are set in TMorvanelOptions; a change
// there has to be made here too.
const char* const MorvanelUsage =
    "usage: morvanel -a|-l [-d DICTIONARY] [-p FILE] [--count=N] [--suggest=RANKING]\n"
    "  -a              answer mode: a version line, then for each input line an answer per\n"
    "                  word (* known, & word count offset: suggestions, # word offset) and an\n"
    "                  empty line; ^text checks text, *word adds a word to the user\n"
    "                  dictionary, @word accepts it for the session, # saves the user\n"
    "                  dictionary, ! and % turn the * answers off and on\n"
    "  -l              list mode: each unknown word, one a line\n"
    "  -d DICTIONARY   the main dictionary: a .DCT file, or a language by its code or name\n"
    "                  (en, de, pt-BR, german, deutsch) for its dictionary where the\n"
    "                  add-in's dictionaries are (GERMAN.DCT); English by default\n"
    "  -p FILE         the user dictionary, one word a line (created by the first save);\n"
    "                  without it, CUSTOM.DIC, where the add-in finds it\n"
    "  --count=N       offer at most N suggestions a word (default 10)\n"
    "  --suggest=near-misses  rank suggestions by the slips people make (the default)\n"
    "  --suggest=classic      the sound-alike ranking of the spelling dialogs\n"
    "  -v, -vv, --version  the version line; -h, --help  this text\n"
    "  Taken and ignored, as editors pass them: -m -B -C -S -P -t -n -H -T NAME -W N\n"
    "  -w CHARS -i ENCODING --encoding=ENCODING\n"
    "Input is UTF-8 or code page 1252, line by line; answers are in the encoding of their line.\n";

namespace {

// A value is required where an option takes one; there is no entry kind for an optional value.
enum TArity { arFlag, arValue };

struct TOption {
    std::string_view Name;
    TArity Arity;
    // Applies the option; none when it is right, else what is wrong. Null: ignored.
    std::optional<std::string> (*Apply)(TMorvanelOptions& options, std::string_view value);
};

using TResult = std::optional<std::string>;

// The mode is a template argument so that each instance fits the plain function pointer in the
// table. With both -a and -l, the later one wins.
template <char Mode> TResult SetMode(TMorvanelOptions& options, std::string_view) {
    options.Mode = Mode;
    return std::nullopt;
}

// As with the modes, a later action replaces an earlier one.
template <TMorvanelAction Action> TResult SetAction(TMorvanelOptions& options, std::string_view) {
    options.Action = Action;
    return std::nullopt;
}

TResult SetDictionary(TMorvanelOptions& options, std::string_view value) {
    options.Dictionary = NameAsWritten(value);
    return std::nullopt;
}

TResult SetUserDictionary(TMorvanelOptions& options, std::string_view value) {
    options.UserDictionary = NameAsWritten(value);
    return std::nullopt;
}

TResult SetCount(TMorvanelOptions& options, std::string_view value) {
    const std::optional<int> count = ParseInteger(value);
    // Text that is no number and a negative number get the same message; 0 passes.
    if (!count || *count < 0)
        return "--count needs a number of 0 or more, not " + std::string(value);
    options.Suggestions = *count;
    return std::nullopt;
}

TResult SetRanking(TMorvanelOptions& options, std::string_view value) {
    // The names are compared exactly, so "Classic" is refused.
    if (value == "near-misses")
        options.Ranking = rkNearMisses;
    else if (value == "classic")
        options.Ranking = rkClassic;
    else
        return "unknown option --suggest=" + std::string(value);
    return std::nullopt;
}

// The first entry that matches is taken. A short option with a value matches any longer argument
// that begins with its name, so a new option whose name begins like that, such as one starting
// with "-d", would have to stand before it.
const std::array Options{
    TOption{"-a", arFlag, SetMode<'a'>},
    TOption{"-l", arFlag, SetMode<'l'>},
    TOption{"-d", arValue, SetDictionary},
    TOption{"-p", arValue, SetUserDictionary},
    TOption{"--count", arValue, SetCount},
    TOption{"--suggest", arValue, SetRanking},
    TOption{"-h", arFlag, SetAction<maHelp>},
    TOption{"--help", arFlag, SetAction<maHelp>},
    TOption{"-v", arFlag, SetAction<maVersion>},
    TOption{"-vv", arFlag, SetAction<maVersion>},
    TOption{"--version", arFlag, SetAction<maVersion>},
    // What editors pass to ispell-compatible checkers: formatter modes, encodings, word
    // characters, a dictionary name's flags.
    TOption{"-m", arFlag, nullptr},
    TOption{"-B", arFlag, nullptr},
    TOption{"-C", arFlag, nullptr},
    TOption{"-S", arFlag, nullptr},
    TOption{"-P", arFlag, nullptr},
    TOption{"-t", arFlag, nullptr},
    TOption{"-n", arFlag, nullptr},
    TOption{"-H", arFlag, nullptr},
    TOption{"-T", arValue, nullptr},
    TOption{"-W", arValue, nullptr},
    TOption{"-w", arValue, nullptr},
    TOption{"-i", arValue, nullptr},
    TOption{"--encoding", arValue, nullptr},
};

bool IsLong(std::string_view name) {
    return name.starts_with("--");
}

} // namespace

// Starts at 1 because argv[0] is the program's name.
std::optional<std::string> ParseMorvanelOptions(int argc, char** argv, TMorvanelOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const TOption* match = nullptr;
        std::optional<std::string_view> value;
        for (const TOption& option : Options) {
            // A flag matches only as a whole, which is why "-v" does not catch "-vv" and flags
            // cannot be joined: "-al" is unknown.
            if (argument == option.Name) {
                match = &option;
                break;
            }
            // "--name=value", and "-dvalue" for a short option with a value.
            const std::string_view attachedAfter =
                IsLong(option.Name) ? std::string_view("=") : std::string_view();
            // The size test asks for at least one character of value. "--count=5" has 9
            // characters, more than 7 + 1, and gives "5"; "--count=" has 8 and does not match, so
            // it is reported as unknown. For "-dFILE" nothing stands between name and value, and
            // the value is "FILE".
            if (option.Arity == arValue && argument.starts_with(option.Name) &&
                argument.substr(option.Name.size()).starts_with(attachedAfter) &&
                argument.size() > option.Name.size() + attachedAfter.size()) {
                match = &option;
                value = argument.substr(option.Name.size() + attachedAfter.size());
                break;
            }
        }
        // Words that belong to no option end up here too, as there are no positional arguments.
        if (!match)
            return "unknown option " + std::string(argument);
        // Reached with no value only when the argument was the bare name. A long option must have
        // its value attached, so the next argument is not taken for it.
        if (match->Arity == arValue && !value) {
            if (IsLong(match->Name))
                return std::string(match->Name) + " needs a value: " + std::string(match->Name) +
                       "=VALUE";
            if (i + 1 == argc)
                return std::string(match->Name) + " needs a value";
            // The next argument is taken whatever it looks like: in "-d -a" the dictionary is "-a"
            // and no mode is set. The increment keeps the loop from reading it again as an option.
            value = argv[++i];
        }
        // An ignored option has had its value consumed by now, so "-T NAME" does not leave NAME
        // behind as an unknown argument. Flags get an empty value, which their functions do not
        // read.
        if (match->Apply)
            if (std::optional<std::string> wrong = match->Apply(options, value.value_or("")))
                return wrong;
    }
    // Mode is still 0 when neither -a nor -l was given; "-h" alone passes because it changes the
    // action.
    if (options.Action == maCheck && !options.Mode)
        return "choose -a (answer mode) or -l (list mode)";
    return std::nullopt;
}
