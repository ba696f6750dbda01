#pragma once
// The pipe-mode checker: words from a text stream, checked with the dictionary manager, answered
// in the line protocol that editors use with ispell-compatible spell checkers.
//
// Answer mode (-a) reads a line at a time and answers each one before reading the next, so an
// editor can talk to it through a pipe: the version line first (VersionLine, in the form those
// editors parse), then per input line one answer per word ("*" known, "& word count offset: s1,
// s2" unknown with suggestions, "# word offset" unknown without) and an empty line. Offsets count
// the characters of the line as received, from 0; on a line that starts with "^" the caret counts
// too, as editors expect ("^Helo" answers offset 1). Lines that start with a command character
// are commands and get no answer:
//   *word  add to the user dictionary          &word  the same (the user dictionary is lower case)
//   @word  accept for this session             #      save the user dictionary
//   !      terse: no "*" answers               %      answer "*" again
//   ~ + -  formatter commands, ignored         ^text  check text, whatever its first character
// A command's word is the rest of its line. One that is no word a user dictionary can hold (a
// blank, a line break or control byte, a character code page 1252 lacks, too long) is refused on
// standard error, as commands have no answer. Words added with "*" and not saved with "#" are not
// written at the end. A "#" that cannot save (the dictionary refuses the file, or it cannot be
// written) is reported on standard error, the check goes on, and SaveFailed tells it at the end.
//
// List mode (-l) prints each unknown word, one a line, buffered for speed.
//
// A line is read a piece at a time (LinePieces.h), so that the checker's memory is bounded
// whatever the length of a line. A line longer than a piece has each piece's encoding told
// apart, and its answers come as each piece is read, the empty line after the last.
//
// Words are found as LineWords.h says and shown as they were received. One-letter words and
// numbers are accepted, as the check loop does. A word of MaxWordLength characters or more is
// unknown (the engine cannot hold it), without suggestions.

#include "dictionary/Dictionary.h"
#include "dictionary/NearMisses.h"
#include "tools/morvanel/AnswerMemory.h"
#include "tools/morvanel/LineCoding.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

// The line `morvanel -v` prints and answer mode starts with.
extern const std::string VersionLine;

class TPipeChecker {
public:
    // `dictionary` is open and outlives the checker, as does `nearMisses` when given: the
    // suggestions then come from the near-miss ranking, otherwise from the dictionary's own.
    TPipeChecker(TDictionary& dictionary, int suggestionCount, TNearMisses* nearMisses = nullptr);

    void RunAnswerMode(std::istream& in, std::ostream& out);
    void RunListMode(std::istream& in, std::ostream& out);

    // Whether a "#" of answer mode could not save the user dictionary.
    bool SaveFailed() const { return FSaveFailed; }

private:
    // Whether a word of the decoded line is accepted; remembers the answer until the accepted
    // words change.
    bool IsAccepted(std::string_view ansiWord);
    // A command line of answer mode; false when the line is text to check.
    bool RunCommand(std::string_view line);
    // Why the word of a command (FLine, decoded, and `oemWord`, its lookup form) cannot be added.
    std::optional<std::string> WordRefusal(std::string_view oemWord) const;
    void SaveUserDictionary();
    // Appends to `answer` the answers to the words of `text`, a piece of a line whose first
    // character is character `offset` of the line received, writing what `answer` gathers to
    // `out` when it grows large; answers the characters of `text`.
    std::size_t AnswerPiece(std::string_view text, std::size_t offset, std::string& answer,
                            std::ostream& out);

    TDictionary& FDictionary;
    int FSuggestionCount;
    TNearMisses* FNearMisses;
    bool FTerse = false;
    bool FSaveFailed = false;
    TLineCoding FCoding;
    TDecodedLine FLine;
    std::unordered_set<std::string> FSessionWords;
    TAnswerMemory FAnswers;
    std::string FLookup;
};
