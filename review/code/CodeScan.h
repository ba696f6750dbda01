#pragma once
// The code-aware rules of the checks without a window (tyrsel check and tyrsel lsp by default;
// `--as-addin` keeps the add-in's rules, TUnknownWordScan alone). They run on the same scan: the
// words of a text's strings or comments come out of TUnknownWordScan over a TMyBuffer, and the
// rules are layers over it:
// - the modern lexer (ModernLexer.h) decides what is a string, a comment or a directive, and
//   the text is scanned with the strings joined to the character codes beside them
//   ('can'#39't' is one word);
// - the token rules (TokenRules.h) take each unknown word in the token of the line it stands
//   in: an identifier is split into its parts and checked part by part, a token that is plainly
//   no word (a file name, a URL, a format specifier...) is passed over, and so is a comment line
//   that is code;
// - the vocabularies (Vocabulary.h, ShippedWords.h) add the project's identifiers, the shipped
//   Pascal and software terms, British spellings, the words of the project's configuration and
//   of the file's own markers (InlineMarkers.h);
// - each finding gets a confidence (Confidence.h).
//
// A finding is reported by its whole token (Word, Column, Length) and the part of it that is
// wrong (Part).

#include "review/UnknownWords.h"
#include "review/WordFindings.h"
#include "review/code/Vocabulary.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TDictionary;
class TShippedWords;
class TCodeText;

// The rules a check without a window reports by: exactly the words the add-in's interactive
// check asks about (TUnknownWordScan over the 16-bit lexer's states), or these.
enum class TRuleSet : std::uint8_t { AsAddin, CodeAware };

// What the text is: a Pascal source (a project, unit, package or include file), or a form in
// its text form, whose strings alone are checked.
enum class TTextKind : std::uint8_t { PascalSource, Form };

// What the rules take from the project's configuration.
struct TCodeRules {
    // British spellings (colour, organised) are words beside the American ones.
    bool British = true;
    // Words known in every file, in any case.
    std::vector<std::string> ExtraWords;
    // Regular expressions (ECMAScript) whose matches on a line's text are passed over: a word
    // that lies within a match is no finding.
    std::vector<std::string> IgnorePatterns;

    bool operator==(const TCodeRules&) const = default;
};

// Raised for rules that cannot be used: an ignore pattern that is no regular expression.
class ECodeRules : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words known besides the dictionaries; each may be none. They outlive the scan.
struct TCodeVocabularies {
    // The identifiers of the project's code and their parts (IdentifiersOf, merged over files).
    const TVocabulary* Project = nullptr;
    // The terms and British spellings that ship beside the program (OpenShippedWords).
    TShippedWords* Shipped = nullptr;
};

// Which kinds of words are looked for.
struct TCodeScanModes {
    bool Strings = true;
    bool Comments = false;
};

// The rules, made once for a run and used for every text of it.
class TCodeScan {
public:
    // `dictionary` is the process's manager, open with its user dictionary and exclusion list;
    // its near-miss search gives the confidence. Raises ECodeRules for rules that cannot be used.
    TCodeScan(TDictionary& dictionary, const TCodeRules& rules, TCodeVocabularies vocabularies);
    ~TCodeScan();
    TCodeScan(const TCodeScan&) = delete;
    TCodeScan& operator=(const TCodeScan&) = delete;

    // The findings of `text` (code page 1252, one byte a character, as DecodeSourceText gives
    // it; lines end as the editor splits them), in the order of their places in the text as
    // stored. Never a CutLine: the modern lexer reads every line whole. The dictionaries may
    // raise (a damaged file).
    std::vector<TWordFinding> Scan(std::string_view text, TTextKind kind, TCodeScanModes modes);

    // The same a stretch at a time, for a text held as a TCodeText: passes each finding of the
    // words of paragraphs first..last (0: up to the last) in `mode` to `found`, in order;
    // `inRegion` is what the paragraphs before `first` left (TUnknownWordScan::Scan). Findings
    // of a stretch carry their places in the text as stored.
    using TFound = std::function<void(const TWordFinding&)>;
    TUnknownWordScan::TStretchEnd ScanStretch(TCodeText& text, TBufferMode mode, std::int32_t first,
                                              std::int32_t last, bool inRegion,
                                              const TFound& found);

    // For tuning the rules: `dropped` hears of every word no list knows that no finding
    // reports, with the name of the rule that passed it over (the word's place as a finding's).
    using TDropped = std::function<void(const TWordFinding& word, std::string_view rule)>;
    void ObserveDrops(TDropped dropped);

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};
