#pragma once
// What each file of a check is checked by: the rule set, the kinds of words, what fails the run,
// the languages and the code-aware rules' words and patterns. The configuration files in force in
// its folder (ProjectConfig.h) say it, and the command line's flags say it over them. Files whose
// configurations agree share one entry, so that a run makes one scan for each.

#include "host/check/ProjectConfig.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the command line says; each that is not set leaves the configuration's.
struct TRuleFlags {
    std::optional<TRuleSet> Rules;
    std::optional<TCheckSettings> Check;
    std::optional<TFailOn> FailOn;
    std::optional<TLanguageChoice> Languages;

    bool operator==(const TRuleFlags&) const = default;
};

struct TFileRules {
    TRuleSet Rules = TRuleSet::CodeAware;
    TCheckSettings Check;
    TFailOn FailOn = TFailOn::Misspelling;
    // Empty for English alone.
    TLanguageChoice Languages;
    TCodeRules Code;
    // The configuration files it comes from, the farthest first.
    std::vector<std::string> ConfigFiles;

    // Whether the finding fails the run: every finding of the add-in's rules, as every word the
    // add-in would ask about; of the code-aware ones a likely misspelling, a word too long and a
    // line cut, and an unknown word when the configuration or the command line says so.
    bool Fails(const TFinding& finding) const;

    bool operator==(const TFileRules&) const = default;
};

// What a file under `config` is checked by, `flags` saying it over the configuration.
TFileRules RulesOf(const TProjectConfig& config, const TRuleFlags& flags);

class TRulesOfFiles {
public:
    TRulesOfFiles(TRuleFlags flags, TProjectConfigs::TWarn warn)
        : FFlags(std::move(flags)), FConfigs(std::move(warn)) {}

    // The index in All() of what `file` is checked by; none when its configuration skips it.
    // Raises EConfigError.
    std::optional<std::size_t> Of(const std::string& file);
    // Whether the configuration in force in its parent skips the folder, and all below it.
    bool SkipsFolder(const std::string& folder);
    const std::vector<TFileRules>& All() const { return FRules; }

private:
    TRuleFlags FFlags;
    TProjectConfigs FConfigs;
    std::map<const TProjectConfig*, std::size_t> FIndexOf;
    std::vector<TFileRules> FRules;
};
