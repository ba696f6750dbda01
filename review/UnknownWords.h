#pragma once
// The words the interactive check would ask about in a text, found without asking: the words a
// TMyBuffer hands out of the text's strings or comments, judged by the check loop's own rule
// (JudgeWord), with the same dictionaries. Nothing is asked, replaced or saved.
//
// The scan runs a stretch of paragraphs at a time: a stretch starts with the region state the
// paragraphs before it left and reports the state it leaves, so a text can be scanned whole, or
// again from an edited line until the state is the one the old scan had there.
//
// Where the interactive check shows its box for a run of 50 word characters and ends the file's
// check, the scan reports that run (TooLong) and stops; no box is shown.
//
// Each scan reads its text's own state (TTextState) and nothing the process shares: no syntax
// states or word characters of another text or of the review window, no message pass, no box.
// Scans of different texts may run at once, on different threads too.

#include "review/MyBuffer.h"
#include "review/PascalLexer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TDictionary;
class TOvcCustomEditor;
class TStringList;
class TSyntaxList;

// The syntax states of the editor's lines, built line by line as the review window builds them
// when it loads a file. With `before`, also what was open before each line, and after the last
// (entry i before line i + 1).
std::unique_ptr<TSyntaxList> SyntaxStatesOf(const TOvcCustomEditor& editor,
                                            std::vector<TLexState>* before = nullptr);
// The same for lines that follow others: from `state`, what the lines before them left; leaves
// in it what the last line leaves.
std::unique_ptr<TSyntaxList> SyntaxStatesOf(const TOvcCustomEditor& editor, TLexState& state);

// The word characters a text checked against the manager's dictionaries starts from: those of
// Latin letters when one of them is of a language that has them (CharSets.h), so that Straße
// is one word.
const TCharSet& TextWordChars(const TDictionary& manager);

struct TUnknownWord {
    // Paragraph (file line) and position in it, from 1, of the raw word's first character.
    std::int32_t Paragraph = 0;
    std::int32_t Position = 0;
    // The raw word's length in the text, ampersand included.
    std::int32_t Length = 0;
    // The word as the check shows it, ampersand removed, in the OEM set; for TooLong, the run.
    std::string Word;
    // Where the raw word's accelerator ampersand was (TMyBuffer::AmpPos), 0 for none.
    std::int16_t AmpPos = 0;
    bool TooLong = false;
};

// What the check loop consults besides the dictionaries: its Replace All and Skip All lists.
struct TCheckLists {
    const TStringList* ChangeFromList = nullptr;
    const TStringList* SkipAllList = nullptr;
};

class TUnknownWordScan {
public:
    using TLookup = std::function<bool(const std::string&)>;
    using TFound = std::function<void(const TUnknownWord&)>;

    // Over `editor`, which holds the text in the ANSI set, with the text's `state` (its syntax
    // states may be none, as the buffer allows). `lookupWord` tells known words (the dictionary
    // manager's IsKnownWord); lists left null count as empty.
    TUnknownWordScan(TOvcCustomEditor& editor, TBufferMode mode, const TTextState& state,
                     TLookup lookupWord, TCheckLists lists = {});
    ~TUnknownWordScan();
    TUnknownWordScan(const TUnknownWordScan&) = delete;
    TUnknownWordScan& operator=(const TUnknownWordScan&) = delete;

    struct TStretchEnd {
        // The region state after the last paragraph, for the stretch that follows.
        bool InRegion = false;
        // A TooLong word ended the scan: no word after it would be asked about.
        bool Stopped = false;
        bool operator==(const TStretchEnd&) const = default;
    };

    // Passes each word of paragraphs first..last (0: up to the editor's last) that the check
    // would ask about to `found`, in order; `inRegion` is the state the paragraphs before
    // `first` left (false before paragraph 1).
    TStretchEnd Scan(std::int32_t first, std::int32_t last, bool inRegion, const TFound& found);

private:
    std::unique_ptr<TMyBuffer> FBuffer;
    TOvcCustomEditor& FEditor;
    TLookup FLookupWord;
    TCheckLists FLists;
};
