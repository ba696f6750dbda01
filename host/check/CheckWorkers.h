#pragma once
// Checks files in worker processes, one for each core. Threads would not do: the word
// characters, the syntax states and the dictionary manager are one each for the whole process.
// Each worker is forked from the process that has the dictionaries open (their files are mapped,
// so the workers share them) and takes one file after another, as the main process hands them
// out, until none is left; results come back as the workers finish them and are handed on in
// the order of the files.

#include "host/check/FileCheck.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

using TCheckOne = std::function<TFileResult(const TCheckTarget&)>;
using TResultReady = std::function<void(TFileResult&&)>;
// Files done so far, of all of them, and one of the files being checked.
using TProgress = std::function<void(std::size_t done, std::size_t total, const std::string& file)>;

// Runs `check` on every target in up to `jobs` workers (in this process when one is enough) and
// calls `ready` for each result in the order of `targets`. A worker that dies leaves an error
// for its file, and the other workers take over the rest. `check` must not raise.
void CheckInWorkers(const std::vector<TCheckTarget>& targets, int jobs, const TCheckOne& check,
                    const TResultReady& ready, const TProgress& progress);
