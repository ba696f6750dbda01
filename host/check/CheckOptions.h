#pragma once
// The command line of `tyrsel check`:
//
//   tyrsel check [OPTION]... PROJECT.DPR     the project's files, as the add-in walks them
//   tyrsel check [OPTION]... PATH...         files, and folders with every source in them
//
// Options take their value as the next argument or after "=" (--format=json).

#include "host/check/CheckDictionaries.h"
#include "host/check/FileRules.h"
#include "platform/Files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum TReportFormat { rfText, rfJson, rfSarif };
enum TColorChoice { ccAuto, ccAlways, ccNever };

struct TCheckOptions {
    bool Help = false;
    bool Version = false;
    // Both false when the command line names neither: the configuration says, else strings.
    bool Strings = false;
    bool Comments = false;
    // Unset when the command line does not say: the configuration does.
    std::optional<TRuleSet> Rules;
    std::optional<TFailOn> FailOn;
    // Only findings this baseline does not hold are reported; findings are written to the
    // other. Empty for none.
    std::string Baseline;
    std::string WriteBaseline;
    TReportFormat Format = rfText;
    int Suggestions = 3;
    // File name patterns checked in folders besides the sources (fnmatch, any letter case).
    std::vector<std::string> Globs;
    TDictionaryNames Dictionaries;
    // 0: one worker process for each core.
    int Jobs = 0;
    TColorChoice Color = ccAuto;
    // The largest file read (MaxFileSize).
    std::int64_t MaxFileSize = DefaultMaxFileSize;
    // As written on the command line (NameAsWritten), as are the dictionaries' names.
    std::vector<std::string> Paths;
};

// Fills `options` from the arguments after "check"; none when they are right, else what is
// wrong.
std::optional<std::string> ParseCheckOptions(const std::vector<std::string>& arguments,
                                             TCheckOptions& options);

// What the options say over the configuration files.
TRuleFlags RuleFlagsOf(const TCheckOptions& options);

extern const char* const CheckUsage;
