#pragma once
// The pipe-mode checker: words from a text stream, checked with the dictionary manager, answered
// in the line protocol that editors use with pipe-mode spell checkers.
//
// Answer mode (-a) reads a line at a time and answers each one before reading the next, so an
// editor can talk to it through a pipe: a banner line first, then per input line one answer per
// word ("*" known, "& word count offset: s1, s2" unknown with suggestions, "# word offset"
// unknown without) and an empty line. Offsets count characters from 0, from the start of the
// line after a leading "^". Lines that start with a command character are commands and get no
// answer:
//   *word  add to the user dictionary          &word  the same (the user dictionary is lower case)
//   @word  accept for this session             #      save the user dictionary
//   !      terse: no "*" answers               %      answer "*" again
//   ~ + -  formatter commands, ignored         ^text  check text, whatever its first character
// Words added with "*" and not saved with "#" are not written at the end. A "#" that cannot
// save is reported on standard error, the check goes on, and SaveFailed tells it at the end.
//
// List mode (-l) prints each unknown word, one a line, buffered for speed.
//
// A word is a run of letters, digits, apostrophes and the accented letters of code page 437, as
// the check engine scans it; one-letter words and numbers are accepted, as the check loop does.
// A run of 50 or more such characters is no word (the engine refuses it too) and is passed over.

#include "dictionary/Dictionary.h"
#include "dictionary/NearMisses.h"
#include "tools/morvanel/AnswerMemory.h"
#include "tools/morvanel/LineCoding.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_set>

class TPipeChecker {
public:
    // `dictionary` is open and outlives the checker, as does `nearMisses` when given: the
    // suggestions then come from the near-miss ranking, otherwise from the dictionary's own.
    TPipeChecker(TDictionary& dictionary, int suggestionCount, TNearMisses* nearMisses = nullptr);

    void RunAnswerMode(std::istream& in, std::ostream& out);
    void RunListMode(std::istream& in, std::ostream& out);

    // Whether a "#" of answer mode could not save the user dictionary.
    bool SaveFailed() const { return FSaveFailed; }

    static constexpr std::string_view Banner = "@(#) Morvanel pipe-mode spell checker, Version 1.0";

private:
    // Whether an OEM word is accepted; remembers the answer until the accepted words change.
    bool IsAccepted(std::string_view word);
    // A command line of answer mode; false when the line is text to check.
    bool RunCommand(std::string_view line);
    void AnswerLine(std::string_view line, std::string& out);

    TDictionary& FDictionary;
    int FSuggestionCount;
    TNearMisses* FNearMisses;
    bool FTerse = false;
    bool FSaveFailed = false;
    TLineCoding FCoding;
    std::unordered_set<std::string> FSessionWords;
    TAnswerMemory FAnswers;
    std::string FAnsi;
    std::string FOem;
};
