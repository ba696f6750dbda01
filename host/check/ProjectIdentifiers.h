#pragma once
// The project's vocabulary for the code-aware rules: the identifiers of the files a check covers
// (forms left out) and their parts, read before any file is checked. Worker processes
// (WorkerPool.h) read a batch of files at a time and answer only the words they have not
// answered before, so that the main process merges few, once, at the end. A file that cannot be
// read adds none: its check says why.

#include "host/check/CheckRun.h"
#include "review/code/Vocabulary.h"

#include <vector>

// Tells `progress` of each batch read (rpReadingIdentifiers).
TVocabulary ReadProjectIdentifiers(const std::vector<TCheckTarget>& targets, int jobs,
                                   const TProgress& progress);
