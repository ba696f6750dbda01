#pragma once
// One open .DCT dictionary file: a word graph of 4-byte letter nodes behind an 83-byte header.
//
// Node k (k = 1..N) sits at byte 83 + 4 * (k - 1). A node holds its letter (bits 24..31), the
// last-sibling flag (bit 23), the word-end flag (bit 22) and the index of its first child (bits
// 0..21, 0 for none). A run of siblings ends at the first node with the last-sibling flag; the
// root run starts at node 1. Several nodes may share one child run.
//
// The reader keeps one 512-byte block (128 nodes) in memory and reloads it when a node outside it
// is asked for. It trusts nothing in the graph: a run that reaches the last node without its
// last-sibling flag, a child index past the last node, or a walk that would spell a word longer
// than MaxWordLength raises TEDictionaryCorrupt, so a damaged file can neither loop forever nor
// read outside the node array.

#include "dictionary/CharSets.h"
#include "dictionary/DCTData.h"
#include "dictionary/LinkedList.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Words in the engine are at most this many characters; longer ones are cut.
constexpr std::size_t MaxWordLength = 50;

// An OEM character as a dictionary of `letters` stores it, in `stored`; answers how many
// characters that takes. English letters fold ASCII only. Latin letters fold every Latin letter
// and write the ligatures œ and æ out as two letters, as the word lists spell them (coeur for
// cœur), so that either spelling finds the word.
std::size_t StoredLetters(char oem, TWordLetters letters, std::array<char, 2>& stored);

// Every character of an OEM word through StoredLetters, neither cut nor stripped.
std::string StoredWord(std::string_view oemWord, TWordLetters letters);

// `word` as the dictionaries look it up, folded into `buffer`: its letters as StoredLetters gives
// them, cut to MaxWordLength, a final 's dropped.
std::string_view FoldedForLookup(std::string_view word, std::array<char, MaxWordLength>& buffer,
                                 TWordLetters letters = wlEnglish);

constexpr std::int64_t DCTHeaderSize = 83;
constexpr std::int64_t DCTSignatureOffset = 1;
constexpr std::size_t DCTSignatureSize = 50;
// Header byte 51 holds the file's TWordLetters; files made before it was written hold 0, English.
constexpr std::int64_t DCTLettersOffset = 51;
constexpr std::int32_t BlockSize = 512;
constexpr std::int32_t NodesPerBlock = BlockSize / 4;
// ChildIndex has 22 bits.
constexpr std::int32_t MaxNodeCount = (1 << 22) - 1;

// Header bytes 1..50 of every .DCT file this system reads (and that dctbuild writes): a notice
// padded with zero bytes.
extern const std::array<char, DCTSignatureSize> DictionarySignature;

using TDCTNode = std::uint32_t;
constexpr TDCTNode WordEndFlag = 0x00400000;
constexpr TDCTNode LastSiblingFlag = 0x00800000;

// What ties the files made for a dictionary (its levels, its near-miss index) to it: a file made
// for another dictionary, or for an older build of this one, is refused.
struct TDCTIdentity {
    std::uint32_t Nodes = 0;
    std::uint32_t Words = 0;
    // TDCTFile::NodeChecksum.
    std::uint64_t Checksum = 0;
    bool operator==(const TDCTIdentity&) const = default;
};

// What a word walk does once a node has been visited.
enum TWalkAction { waDescend, waSkipChildren, waStop };

class TDCTFile : public TLinkedListNode {
public:
    // Opens a dictionary file. Raises EFOpenError ("Dictionary not found : " + name) when there is
    // no such file, TEDictionaryCorrupt when the signature differs, EInOutError when the file
    // cannot be read or is shorter than its header.
    explicit TDCTFile(std::string_view fileName);
    // The same over bytes already open; `fileName` is only recorded.
    TDCTFile(std::string_view fileName, std::unique_ptr<TDCTData> data);
    ~TDCTFile() override;

    // 1 <= index <= NodeCount(); any other index raises TEDictionaryCorrupt. A block that cannot
    // be read raises EInOutError and leaves the cache empty, so the next access reads again.
    TDCTNode GetNode(std::int32_t index) {
        if (index < 1 || index > FNodeCount)
            RaiseCorrupt();
        const std::int32_t entry = index - 1;
        if (entry / NodesPerBlock != CurrentBlock)
            LoadBlock(entry / NodesPerBlock);
        const std::uint8_t* p = &BlockBuffer[static_cast<std::size_t>(entry % NodesPerBlock) * 4];
        return static_cast<TDCTNode>(p[0]) | static_cast<TDCTNode>(p[1]) << 8 |
               static_cast<TDCTNode>(p[2]) << 16 | static_cast<TDCTNode>(p[3]) << 24;
    }

    // The node of the run starting at `index` that carries `letter`, or the run's last node when
    // none does; the caller compares the letter of the result.
    TDCTNode FindLetter(std::int32_t index, char letter);

    // Whether an already normalised word (lower case as Letters() folds, at most MaxWordLength) is
    // in the file.
    // Letters are compared as bytes; no case is folded here.
    bool Contains(std::string_view word);

    // Depth-first walk over the run starting at `index` and, where the visitor asks for it, the
    // runs below it, siblings in stored order. `visit` gets the word spelled so far (`prefix`
    // followed by the letters down to this node, this node's letter last) and the node. A
    // visitor that descends from a node of MaxWordLength letters that has children meets a
    // graph no valid file holds (this is what stops a cyclic file) and TEDictionaryCorrupt.
    using TWordVisitor = std::function<TWalkAction(std::string_view word, TDCTNode node)>;
    void WalkWords(std::int32_t index, std::string_view prefix, const TWordVisitor& visit);

    // Every word of the file in stored order, through the walk above, to `each(word)`.
    template <typename TEach> void ForEachWord(TEach each) {
        WalkWords(1, "", [&](std::string_view word, TDCTNode node) {
            if (IsWordEnd(node))
                each(word);
            return waDescend;
        });
    }

    static char NodeLetter(TDCTNode node) { return static_cast<char>(node >> 24); }
    static bool IsWordEnd(TDCTNode node) { return (node & WordEndFlag) != 0; }
    static bool IsLastSibling(TDCTNode node) { return (node & LastSiblingFlag) != 0; }
    static std::int32_t ChildIndex(TDCTNode node) {
        return static_cast<std::int32_t>(node & 0x003FFFFF);
    }

    std::int32_t NodeCount() const { return FNodeCount; }
    // The letters the file holds, as its header tells; any mark but wlLatin is English.
    TWordLetters Letters() const {
        return Header[DCTLettersOffset] == wlLatin ? wlLatin : wlEnglish;
    }

    // The TChecksum of the node array's bytes as stored, worked out once. Raises EInOutError
    // when a read fails.
    std::uint64_t NodeChecksum();

    std::unique_ptr<TDCTData> DataFile;
    std::string FileName;
    std::array<std::uint8_t, DCTHeaderSize> Header{};
    // -1 while the cache holds no block (after a failed read).
    std::int32_t CurrentBlock = 0;
    std::array<std::uint8_t, BlockSize> BlockBuffer{};

private:
    void OpenFile();
    void CheckSignature();
    void LoadBlock(std::int32_t block);
    std::uint64_t ChecksumOfNodes();
    // Returns false when the visitor asked to stop.
    bool WalkRun(std::int32_t index, std::string& word, const TWordVisitor& visit);
    [[noreturn]] static void RaiseCorrupt();

    std::int32_t FNodeCount = 0;
    std::optional<std::uint64_t> FNodeChecksum;
};
