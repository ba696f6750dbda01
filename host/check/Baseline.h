#pragma once
// A baseline: the findings a project has let stand for now, so that a check reports only the
// ones that came since. Each finding is keyed by its file, named from the baseline's folder
// (so that a check started in another folder keys it alike), and by its fingerprint
// (Fingerprints.h), not by its line: lines added or taken away elsewhere leave it known. The
// file is JSON, written by --write-baseline:
//
//   {"version": 1, "findings": [{"file": "src/Unit1.pas", "fingerprint": "9f…:1",
//                                "kind": "string", "word": "wrold"}, ...]}
//
// "kind" and "word" are there for the people who read it; only file and fingerprint key.

#include "host/check/CheckResults.h"

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_set>

// Raised for a baseline that cannot be read or is none; the message starts with its name.
class EBaselineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hands on to `next` the findings a baseline does not hold; each of its entries stands for one
// finding.
class TBaselineFilter : public TResultSink {
public:
    // Raises EBaselineError.
    TBaselineFilter(const std::string& baseline, TResultSink& next);

    void StartFile(const TFileHeader& file) override;
    void AddFinding(const TFinding& finding) override;
    void EndFile(const std::vector<std::string>& errors) override;
    bool Reports(const std::string& file, const TFinding& finding) const override;

    // The findings the baseline held, which were not handed on.
    std::size_t Known() const { return FKnown; }

private:
    TResultSink& FNext;
    std::filesystem::path FFolder;
    std::unordered_set<std::string> FKeys;
    std::string FFile;
    std::size_t FKnown = 0;
};

// Hands every finding on to `next`, and keeps it for the baseline it writes.
class TBaselineWriter : public TResultSink {
public:
    TBaselineWriter(std::string baseline, TResultSink& next);

    void StartFile(const TFileHeader& file) override;
    void AddFinding(const TFinding& finding) override;
    void EndFile(const std::vector<std::string>& errors) override;
    bool Reports(const std::string& file, const TFinding& finding) const override {
        return FNext.Reports(file, finding);
    }

    // Writes the baseline (atomically); raises the platform's file errors.
    void Save() const;

private:
    std::string FBaseline;
    TResultSink& FNext;
    std::filesystem::path FFolder;
    std::string FFile;
    // The entries so far, as JSON text: far less than json values would take.
    std::string FEntries;
};
