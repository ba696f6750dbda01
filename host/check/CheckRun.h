#pragma once
// A check over many files. Each file is checked in a worker process (WorkerPool.h); the
// suggestions for the words found are then looked for once for each word, whichever files it is
// in, and also in the workers, since the search is the dearest step of a check. A file's result
// is handed on as soon as it and every file before it have their suggestions, in the order of
// the files; the files are handed out largest first, so that no large file is left to the end.

#include "host/check/FileCheck.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TDictionary;

using TResultReady = std::function<void(TFileResult&&)>;
// Files checked so far, of all of them, and the file whose result is awaited next.
using TProgress = std::function<void(std::size_t done, std::size_t total, const std::string& file)>;

struct TRunSettings {
    TCheckSettings Check;
    // For each word; 0 for none.
    int Suggestions = 3;
    // Worker processes; 1 checks in this process.
    int Jobs = 1;
};

// `dictionary` is open with its user dictionary and exclusion list. A worker that ends while it
// checks a file leaves an error for that file, and the other workers take over the rest.
void RunChecks(const std::vector<TCheckTarget>& targets, TDictionary& dictionary,
               const TRunSettings& settings, const TResultReady& ready, const TProgress& progress);
