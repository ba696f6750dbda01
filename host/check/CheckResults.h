#pragma once
// What the check of one file found, as the reports take it. Text is UTF-8 here; lines and
// columns count from 1, in characters of the file as stored (for a binary form, of its text
// form).
//
// A worker process hands its results to the main process packed into bytes.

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
};

enum class TFileForm : std::uint8_t {
    Source,
    // A form file that holds a text form (checked as the text it is).
    TextForm,
    // A binary form file, checked through its text form: it has no text of its own.
    BinaryForm
};

struct TFileResult {
    // As the report names it.
    std::string File;
    TFileForm Form = TFileForm::Source;
    TSourceEncoding Encoding = seAnsi;
    std::vector<TFinding> Findings;
    // Why the file, or part of it, could not be checked.
    std::vector<std::string> Errors;
};

std::string PackResult(const TFileResult& result);
// Raises std::runtime_error on bytes that are no packed result.
TFileResult UnpackResult(std::string_view bytes);

// Lists of words (the words to look for suggestions for, and the suggestions found), packed the
// same way; UnpackWordLists raises as UnpackResult does.
std::string PackWordLists(const std::vector<std::vector<std::string>>& lists);
std::vector<std::vector<std::string>> UnpackWordLists(std::string_view bytes);

// "string", "comment", "too-long", as the machine-readable reports name the kinds.
std::string KindName(TFindingKind kind);
