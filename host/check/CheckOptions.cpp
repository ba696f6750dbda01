/*
 * Turns the arguments after "check" into a TCheckOptions, and the part of it that competes with
 * configuration files into TRuleFlags. ParseCheckOptions walks the arguments once: TakesValue
 * decides whether an option needs a value, then ApplyFlag or ApplyValue stores it, and whatever is
 * no option becomes a path. Each step answers none or a message, and the first message ends the
 * parsing, leaving the options partly filled. A new option that takes a value has to be added to
 * both TakesValue and ApplyValue, and to the usage text.
 */
#include "host/check/CheckOptions.h"

#include "platform/Conversions.h"
#include "platform/FileNames.h"

#include <array>
#include <string_view>

// Goes to standard output for --help and to standard error after a wrong command line. The
// defaults it states, such as 3 suggestions, are repeated by hand from TCheckOptions, so the two
// have to change together. The extern declaration in the header is what makes this constant
// visible to other sources.
const char* const CheckUsage =
    "usage: tyrsel check [OPTION]... PROJECT.DPR\n"
    "       tyrsel check [OPTION]... PATH...\n"
    "Reports the misspelt and unknown words of a project's strings and comments, and changes\n"
    "nothing. A project file alone is walked as the add-in walks it: the project file, its\n"
    "units, their include files and their forms. Otherwise each file is checked, and each\n"
    "folder with every .pas, .pp, .dpr, .dpk, .lpr, .inc, .dfm and .lfm file in it and below\n"
    "it. The .tyrsel.json files from each file's folder up to the repository's root add words\n"
    "and patterns, skip paths and set what the options below set; the options win.\n"
    "  --strings              the words of string literals (the default)\n"
    "  --comments             the words of comments; with --strings, both\n"
    "  --rules RULES          code (the default: modern Pascal, identifiers split, the\n"
    "                         project's words, a confidence for each finding) or addin\n"
    "  --as-addin             --rules addin: exactly the words the add-in's check asks about\n"
    "  --fail-on WHAT         misspelling (the default) or unknown: which findings of the\n"
    "                         code-aware rules fail the run\n"
    "  --baseline FILE        report only the findings FILE does not hold\n"
    "  --write-baseline FILE  write the findings to FILE, for a later --baseline\n"
    "  --format FORMAT        text (the default), json or sarif\n"
    "  --suggestions N        at most N suggestions a word (default 3; 0 for none)\n"
    "  --glob PATTERN         in folders, also the files whose names match PATTERN\n"
    "  --dictionary FILE      the main dictionary (default: the add-in's ENGLISH.DCT)\n"
    "  --user-dictionary FILE the user's words, only read (default: CUSTOM.DIC, found as\n"
    "                         the add-in finds it)\n"
    "  --exclusion-list FILE  words that are always reported\n"
    "  --jobs N               worker processes (default: one for each core)\n"
    "  --max-file-size SIZE   the largest file read, in bytes or with K, M or G (default 64M)\n"
    "  --color WHEN           auto (the default: on a terminal), always or never\n"
    "  -h, --help             this text; --version  the version\n"
    "Exit status: 0 nothing that fails the run found, 1 found: by the code-aware rules a\n"
    "likely misspelling (or any finding with --fail-on unknown), a word too long; by the\n"
    "add-in's, any finding (a line longer than 255 characters too); 2 an error (a file that\n"
    "cannot be read, such as a pipe, a device or a file over the size limit, is one; the\n"
    "other files are checked). With --write-baseline, 0 unless an error.\n";

namespace {

using TResult = std::optional<std::string>;

// `target` changes only when the value is right, and `least` itself is allowed: --suggestions
// takes 0, while --jobs 0 answers "--jobs needs a number of 1 or more, not 0".
TResult NumberOf(const std::string& value, std::string_view option, int least, int& target) {
    const std::optional<int> number = ParseInteger(value);
    if (!number || *number < least)
        return std::string(option) + " needs a number of " + std::to_string(least) +
               " or more, not " + value;
    target = *number;
    return std::nullopt;
}

// One of `names` (as many as `values`) for `value`.
template <typename T, std::size_t Count>
TResult OneOf(const std::string& value, std::string_view option,
              const std::array<std::string_view, Count>& names, const std::array<T, Count>& values,
              T& target) {
    // Names and values are paired by position, so the two arrays at each call have to keep the
    // same order. The comparison is exact, letter case included.
    for (std::size_t i = 0; i < Count; ++i)
        if (value == names[i]) {
            target = values[i];
            return std::nullopt;
        }
    // Joins the names as a sentence would: three give "text, json or sarif" and two give "code or
    // addin", since the last name is tested before the comma is chosen.
    std::string choices;
    for (std::size_t i = 0; i < Count; ++i)
        choices += std::string(i == 0           ? ""
                               : i + 1 == Count ? " or "
                                                : ", ") +
                   std::string(names[i]);
    return std::string(option) + " is " + choices + ", not " + value;
}

// Decides whether the next argument belongs to this option. A name handled in ApplyValue but left
// out here would never get there: it would be refused as unknown, or as taking no value when
// written with "=".
bool TakesValue(std::string_view name) {
    for (std::string_view option :
         {"--format", "--suggestions", "--glob", "--dictionary", "--user-dictionary",
          "--exclusion-list", "--jobs", "--color", "--max-file-size", "--rules", "--fail-on",
          "--baseline", "--write-baseline"})
        if (name == option)
            return true;
    return false;
}

// --strings and --comments add up, so giving both checks both. --as-addin sets the same field as
// --rules, so whichever comes last on the command line wins.
TResult ApplyFlag(std::string_view name, TCheckOptions& options) {
    if (name == "--strings")
        options.Strings = true;
    else if (name == "--comments")
        options.Comments = true;
    else if (name == "--as-addin")
        options.Rules = TRuleSet::AsAddin;
    else if (name == "-h" || name == "--help")
        options.Help = true;
    else if (name == "--version")
        options.Version = true;
    else
        return "unknown option " + std::string(name);
    return std::nullopt;
}

// Relies on the caller having passed the name through TakesValue: the last branch tests nothing
// and takes any name left over as --exclusion-list.
TResult ApplyValue(std::string_view name, const std::string& value, TCheckOptions& options) {
    if (name == "--format")
        return OneOf<TReportFormat, 3>(value, name, {"text", "json", "sarif"},
                                       {rfText, rfJson, rfSarif}, options.Format);
    if (name == "--color")
        return OneOf<TColorChoice, 3>(value, name, {"auto", "always", "never"},
                                      {ccAuto, ccAlways, ccNever}, options.Color);
    // A wrong value fails the whole command line, so what it leaves set does not matter.
    if (name == "--rules")
        return OneOf<TRuleSet, 2>(value, name, {"code", "addin"},
                                  {TRuleSet::CodeAware, TRuleSet::AsAddin},
                                  options.Rules.emplace());
    // emplace() makes the optional hold a value and returns a reference to it for OneOf to fill.
    // Being set at all is what lets the option go over the configuration files.
    if (name == "--fail-on")
        return OneOf<TFailOn, 2>(value, name, {"misspelling", "unknown"},
                                 {TFailOn::Misspelling, TFailOn::Unknown},
                                 options.FailOn.emplace());
    if (name == "--suggestions")
        return NumberOf(value, name, 0, options.Suggestions);
    if (name == "--jobs")
        return NumberOf(value, name, 1, options.Jobs);
    if (name == "--max-file-size") {
        const std::optional<std::int64_t> size = ParseFileSize(value);
        if (!size)
            return std::string(name) + " needs a size such as 1000, 512K or 200M, not " + value;
        options.MaxFileSize = *size;
    } else if (name == "--glob") {
        // Patterns pile up when the option is repeated; for the other options here a later value
        // replaces the earlier one.
        options.Globs.push_back(value);
    } else if (name == "--baseline") {
        options.Baseline = NameAsWritten(value);
    } else if (name == "--write-baseline") {
        options.WriteBaseline = NameAsWritten(value);
    } else if (name == "--dictionary") {
        options.Dictionaries.Dictionary = NameAsWritten(value);
    } else if (name == "--user-dictionary") {
        options.Dictionaries.UserDictionary = NameAsWritten(value);
    } else {
        options.Dictionaries.ExclusionList = NameAsWritten(value);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ParseCheckOptions(const std::vector<std::string>& arguments,
                                             TCheckOptions& options) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and an empty argument count as paths, being shorter than two characters.
        // After "--" everything does, which is how a file named -x.pas can be given.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            options.Paths.push_back(NameAsWritten(argument));
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first "=" splits, so --glob=a=b has the value a=b. Without one, find() gives
        // npos and substr() takes the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string_view name = std::string_view(argument).substr(0, equals);
        TResult wrong;
        // With "=", a name outside TakesValue is refused before ApplyFlag sees it, so --help=1 is
        // an error.
        if (!TakesValue(name)) {
            wrong = equals == std::string::npos ? ApplyFlag(name, options)
                                                : std::string(name) + " takes no value";
        } else if (equals != std::string::npos) {
            wrong = ApplyValue(name, argument.substr(equals + 1), options);
        } else if (i + 1 < arguments.size()) {
            // Moving i on keeps the value from being read again as an option or path. It is taken
            // whatever it looks like: in "--glob --jobs" the pattern is --jobs.
            wrong = ApplyValue(name, arguments[++i], options);
        } else {
            wrong = std::string(name) + " needs a value";
        }
        if (wrong)
            return wrong;
    }
    // Tested after the loop, so --help or --version excuses missing paths wherever it stands, but
    // not a wrong option beside it.
    if (options.Paths.empty() && !options.Help && !options.Version)
        return "name a project file, or the files and folders to check";
    return std::nullopt;
}

TRuleFlags RuleFlagsOf(const TCheckOptions& options) {
    TRuleFlags flags;
    flags.Rules = options.Rules;
    // Naming either kind settles both: --comments alone gives {false, true}, which turns strings
    // off. With neither named, Check is left as it was made, so that the configuration can decide.
    if (options.Strings || options.Comments)
        flags.Check = TCheckSettings{options.Strings, options.Comments};
    flags.FailOn = options.FailOn;
    return flags;
}
