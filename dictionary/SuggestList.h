#pragma once
// The ranked candidates of one suggestion search, and the sound-alike search that fills them.
//
// A candidate is a word of a .DCT file that begins with the same letter as the misspelled word,
// is within two characters of its length, and whose sound code agrees with the word's as far as
// its own code goes. The sound code is a four-character code of the Soundex family (first letter,
// then digits from SoundDigits); since a prefix's code is a prefix of the code of every word that
// begins with it, the depth-first walk of the word graph stops at the first letter that breaks
// the code. Candidates are ranked by Similarity, ties in the order the walk found them.

#include "dictionary/DCTFile.h"
#include "dictionary/LinkedList.h"

#include <cstdint>
#include <string>
#include <string_view>

// The most nodes one search visits. The paths of a damaged (or hostile) file can multiply far
// beyond its nodes, which would keep a search going for ages; a search that reaches this many
// stops with what it has found. A real dictionary needs a few thousand visits at most.
constexpr std::int64_t MaxSearchVisits = 1 << 20;

class TSuggestion : public TLinkedListNode {
public:
    TSuggestion(std::string word, std::int16_t score) : Word(std::move(word)), Score(score) {}

    // The candidate, in the OEM set as found.
    std::string Word;
    // Similarity of the misspelled word and Word, 0..100.
    std::int16_t Score;
};

class TSuggestList : public TLinkedList {
public:
    // Adds the sound-alike words of `source` to the ranked list, which keeps at most `max` of
    // them (over every file fed to it). `word` is OEM and lower case; it is cut to MaxWordLength.
    // A first letter that begins no word of the file adds nothing. A damaged file raises
    // TEDictionaryCorrupt (or ends the walk after MaxSearchVisits nodes), a failed read
    // EInOutError.
    void Generate(TDCTFile& source, std::uint8_t max, std::string_view word);

    // Scores `candidate` against `word` and inserts it behind every candidate with an equal or
    // higher score; the lowest is dropped when that makes more than MaxCount. An empty list takes
    // the first candidate whatever MaxCount is.
    void AddSuggestion(std::string_view word, std::string_view candidate);

    // The sound code of an OEM word: its first character (in the ANSI set, upper-cased in A..Z),
    // then the digits of the others, with letters of digit 0 dropped and equal neighbouring digits
    // merged, at most four characters. `pad` fills a shorter code with '0' to four.
    static std::string SoundCode(std::string_view word, bool pad);

    // Whether the unpadded code of `candidate` is a prefix of Code (false for every non-empty
    // candidate before Generate has set Code).
    bool CodeMatches(std::string_view candidate) const;

    // The first child of the root node with `letter` in Source, 0 when the root run lacks it or
    // there is no Source yet.
    std::int32_t RootChild(char letter) const;

    // The similarity of the misspelled word `a` and the candidate `b`, 0..100: twice the letters
    // of the longest common runs (found again left and right of each run) per letter of both.
    // Both are cut to MaxWordLength first; two empty words score 0.
    static std::int16_t Similarity(std::string_view a, std::string_view b);

    // Capacity of the ranked list.
    std::uint8_t MaxCount = 0;
    // The dictionary file being searched; an observer.
    TDCTFile* Source = nullptr;
    // Target sound code, padded, its first character the word's own first character.
    std::string Code;
    std::int16_t MaxLength = 0;
    std::int16_t MinLength = 0;

private:
    struct TCodeState;
    struct TWalk;
    bool VisitRun(TWalk& walk, std::int32_t index, std::size_t depth, TCodeState state);
};
