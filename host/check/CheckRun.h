#pragma once
// A check over many files. When any of them is checked by the code-aware rules, the identifiers
// of all of them (forms left out) are read first, by worker processes that each read a batch of
// files and answer the batch's vocabulary, and merged into the project's vocabulary, which those
// rules know from then on. Then each file is checked in a worker process (WorkerPool.h); the
// suggestions for the words found are then looked for once for each word, whichever files it is
// in, and also in the workers, since the search is the dearest step of a check. A file's results
// are handed on, a finding at a time, as soon as it and every file before it have their
// suggestions, in the order of the files.
//
// What the run holds stays bounded, whatever the number of files and of findings: files are
// handed out in their order, and no more of them while the results that wait for a file before
// them (kept packed, as the workers sent them) pass a few megabytes; of the words' suggestions
// only those of the words met last are kept, besides those of the results that wait.

#include "host/check/FileCheck.h"
#include "host/check/FileRules.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TDictionary;

enum TRunPhase { rpReadingIdentifiers, rpChecking };

// Files read or checked so far, of all of them, and the file last read or whose result is
// awaited next.
using TProgress = std::function<void(TRunPhase phase, std::size_t done, std::size_t total,
                                     const std::string& file)>;

struct TRunSettings {
    // For each word; 0 for none.
    int Suggestions = 3;
    // Worker processes; 1 checks in this process.
    int Jobs = 1;
};

// `dictionary` is open with its user dictionary and exclusion list; each target is checked by
// `rules[target.Rules]`. A worker that ends while it checks a file leaves an error for that file,
// and the other workers take over the rest. Raises what opening the terms and British spellings
// that ship beside the program raises, and ECodeRules.
void RunChecks(const std::vector<TCheckTarget>& targets, const std::vector<TFileRules>& rules,
               TDictionary& dictionary, const TRunSettings& settings, TResultSink& sink,
               const TProgress& progress);
