#pragma once
// The command line of `tyrsel check`:
//
//   tyrsel check [OPTION]... PROJECT.DPR     the project's files, as the add-in walks them
//   tyrsel check [OPTION]... PATH...         files, and folders with every source in them
//
// Options take their value as the next argument or after "=" (--format=json).

#include "host/check/CheckDictionaries.h"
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
    // Both false on the command line means strings only.
    bool Strings = false;
    bool Comments = false;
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

extern const char* const CheckUsage;
