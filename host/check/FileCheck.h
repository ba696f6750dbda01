#pragma once
// The check of one file, as the add-in's walker checks it but without a window: a form is
// turned into its text form in memory (a binary one) or taken as it is (a text one), its lines
// are put into an editor a stretch at a time (TextStretches.h) with their syntax states, and the
// words of its strings, its comments or both are found through the same buffer and accept rule
// as the interactive check. Words of both kinds come in the order of their places in the file,
// with each line that the lexer cuts (a CutLine finding) before them, each with its fingerprint
// (Fingerprints.h). Nothing is written. The findings have no suggestions yet: a check over many
// files looks for them once for each word (CheckRun.h).
//
// Besides the file's bytes (a file read in UTF-8 is held twice while it is decoded, a binary form
// with its text form), a check holds one stretch and what the caller keeps of the findings. By
// the code-aware rules (CodeScan.h), whose lexer cuts no line, the text is scanned at once.

#include "host/check/CheckResults.h"

#include <cstddef>
#include <functional>
#include <string>

class TCodeScan;
class TDictionary;

struct TCheckTarget {
    // The name to read, which is also the name the report gives.
    std::string File;
    // Checked as a form (strings only, as the walker checks forms).
    bool Form = false;
    // Why the file cannot be checked, found before it was read (a folder that cannot be
    // listed, a unit the project names that does not exist); empty when it can.
    std::string Problem;
    // Which of the run's rules it is checked by (FileRules.h).
    std::size_t Rules = 0;
};

struct TCheckSettings {
    bool Strings = true;
    bool Comments = false;

    bool operator==(const TCheckSettings&) const = default;
};

class TFileChecker {
public:
    using TFound = std::function<void(const TFinding&)>;

    // `dictionary` is open with its user dictionary and exclusion list, and outlives this. With
    // `codeScan` (which outlives this too) the code-aware rules find the words; without, the
    // add-in's rules.
    TFileChecker(TDictionary& dictionary, TCheckSettings settings, TCodeScan* codeScan = nullptr)
        : FDictionary(dictionary), FSettings(settings), FCodeScan(codeScan) {}

    // Hands each finding to `found` as it is found, in order, and answers the rest of the
    // file's result (no findings). Never raises: a file that cannot be read or converted, and
    // any other failure (out of memory), is one of the result's errors.
    TFileResult Check(const TCheckTarget& target, const TFound& found);
    // The result with its findings.
    TFileResult Check(const TCheckTarget& target);

private:
    TDictionary& FDictionary;
    TCheckSettings FSettings;
    TCodeScan* FCodeScan;
};
