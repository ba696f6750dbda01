#pragma once
// What the check of one file found, as the reports take it. Text is UTF-8 here; lines and
// columns count from 1, in characters of the file as stored (for a binary form, of its text
// form).
//
// A worker process hands its results to the main process packed into bytes, packed as they are
// found and read back one finding at a time, so that neither holds them twice.

#include "review/SourceText.h"
#include "review/WordFindings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A finding with what the report adds to it.
struct TFinding : TWordFinding {
    std::vector<std::string> Suggestions;
    // The first suggestion as the check would write it over the word (the ampersand put back);
    // empty when there is no suggestion.
    std::string Fix;
    // For a word in a form: its component path (Form1.btnOk.Caption).
    std::string Component;
    // What it is known by across edits (Fingerprints.h).
    std::string Fingerprint;
};

enum class TFileForm : std::uint8_t {
    Source,
    // A form file that holds a text form (checked as the text it is).
    TextForm,
    // A binary form file, checked through its text form: it has no text of its own.
    BinaryForm
};

// What a report says of a file besides its findings and errors.
struct TFileHeader {
    // As the report names it.
    std::string File;
    TFileForm Form = TFileForm::Source;
    TSourceEncoding Encoding = seAnsi;
};

struct TFileResult : TFileHeader {
    std::vector<TFinding> Findings;
    // Why the file, or part of it, could not be checked.
    std::vector<std::string> Errors;
};

// Where the results of a check go, a file at a time: the file, each of its findings in order,
// then its errors.
class TResultSink {
public:
    virtual ~TResultSink() = default;
    virtual void StartFile(const TFileHeader& file) = 0;
    virtual void AddFinding(const TFinding& finding) = 0;
    virtual void EndFile(const std::vector<std::string>& errors) = 0;
    // Whether a finding of `file` would get past this sink into the report: a check spends no
    // search for suggestions on one that would not. Asked before the file is started.
    virtual bool Reports(const std::string& file, const TFinding& finding) const {
        (void)file;
        (void)finding;
        return true;
    }
};

// Packs a file's result as its findings are found.
class TResultPacker {
public:
    explicit TResultPacker(std::string_view file);
    void Add(const TFinding& finding);
    // The packed result, once the file's form, encoding and errors are known.
    std::string Finish(TFileForm form, TSourceEncoding encoding,
                       const std::vector<std::string>& errors) &&;

private:
    std::string FBytes;
    std::uint32_t FCount = 0;
};

// Reads a packed result: its header at once, then a finding at a time, then its errors. Raises
// std::runtime_error on bytes that are no packed result, as far as they are read.
class TResultReader {
public:
    explicit TResultReader(std::string_view bytes);
    const TFileHeader& Header() const { return FHeader; }
    // The next finding; false after the last one.
    bool Next(TFinding& finding);
    // After the last finding: the errors, and the end of the bytes.
    std::vector<std::string> Errors();

private:
    std::string_view FBytes;
    TFileHeader FHeader;
    std::uint32_t FLeft = 0;
};

std::string PackResult(const TFileResult& result);
// Raises std::runtime_error on bytes that are no packed result.
TFileResult UnpackResult(std::string_view bytes);

// Lists of words (the words to look for suggestions for, and the suggestions found), packed the
// same way; UnpackWordLists raises as UnpackResult does.
std::string PackWordLists(const std::vector<std::vector<std::string>>& lists);
std::vector<std::vector<std::string>> UnpackWordLists(std::string_view bytes);

// "string", "comment", "too-long", "cut-line", as the machine-readable reports name the kinds.
std::string KindName(TFindingKind kind);
