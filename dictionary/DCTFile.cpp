/*
 * Looks words up in a graph of 4-byte nodes: siblings stand next to each other in a run, and a
 * node's child index leads to the run for the next letter. Opening checks the signature, counts
 * the nodes and loads the first block; later steps go through GetNode, which swaps blocks in
 * BlockBuffer. Because even a lookup can replace that shared block, one object must not serve two
 * threads at once. Contains compares bytes exactly, so words need StoredWord or FoldedForLookup
 * first.
 */
#include "dictionary/DCTFile.h"

#include "dictionary/Checksum.h"
#include "dictionary/DictionaryErrors.h"
#include "dictionary/FileFields.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/Files.h"
#include "platform/LatinLetters.h"

#include <algorithm>
#include <cstring>

const std::array<char, DCTSignatureSize> DictionarySignature =
    SignatureOf<DCTSignatureSize>("Morvanel word graph dictionary, format 1\r\n");

// Returns how many bytes of `stored` count. For wlLatin the OEM byte 0x92 (Æ) becomes small æ,
// which is 0xE6 in ANSI, and is stored as the two letters a and e.
std::size_t StoredLetters(char oem, TWordLetters letters, std::array<char, 2>& stored) {
    if (letters != wlLatin) {
        stored[0] = LowCase(oem);
        return 1;
    }
    const char small = LatinLowCaseOem(oem);
    const char ansi = OemToAnsiChar(small);
    if (ansi == '\x9C' || ansi == '\xE6') { // œ, æ
        stored = {ansi == '\x9C' ? 'o' : 'a', 'e'};
        return 2;
    }
    stored[0] = small;
    return 1;
}

std::string StoredWord(std::string_view oemWord, TWordLetters letters) {
    std::string stored;
    std::array<char, 2> letter;
    // The arguments are evaluated before append runs, so it copies the letters StoredLetters has
    // just written.
    for (const char c : oemWord)
        stored.append(letter.data(), StoredLetters(c, letters, letter));
    return stored;
}

// The result points into `buffer`, which must outlive it. Text past MaxWordLength bytes is dropped
// before the ending is tested; DOG'S folds to dog's and comes back as dog.
std::string_view FoldedForLookup(std::string_view word, std::array<char, MaxWordLength>& buffer,
                                 TWordLetters letters) {
    std::size_t length = 0;
    std::array<char, 2> stored;
    for (std::size_t i = 0; i < word.size() && length < MaxWordLength; ++i) {
        const std::size_t count = StoredLetters(word[i], letters, stored);
        for (std::size_t k = 0; k < count && length < MaxWordLength; ++k)
            buffer[length++] = stored[k];
    }
    std::string_view folded(buffer.data(), length);
    if (folded.ends_with("'s"))
        folded.remove_suffix(2);
    return folded;
}

TDCTFile::TDCTFile(std::string_view fileName) : FileName(fileName) {
    if (!FileExists(fileName))
        throw EFOpenError("Dictionary not found : " + std::string(fileName));
    DataFile = OpenDCTData(fileName);
    OpenFile();
}

TDCTFile::TDCTFile(std::string_view fileName, std::unique_ptr<TDCTData> data)
    : DataFile(std::move(data)), FileName(fileName) {
    OpenFile();
}

// Members release the file and the buffer, also when a constructor raised half-way.
TDCTFile::~TDCTFile() = default;

void TDCTFile::OpenFile() {
    if (DataFile->ReadAt(0, Header.data(), Header.size()) != Header.size())
        throw EInOutError("Read beyond end of file", 100);
    CheckSignature();
    // A partial node at the end of a truncated file is not a node.
    FNodeCount = static_cast<std::int32_t>(
        std::min<std::int64_t>((DataFile->Size() - DCTHeaderSize) / 4, MaxNodeCount));
    LoadBlock(0);
}

void TDCTFile::CheckSignature() {
    if (std::memcmp(Header.data() + DCTSignatureOffset, DictionarySignature.data(),
                    DCTSignatureSize) != 0)
        RaiseCorrupt();
}

void TDCTFile::LoadBlock(std::int32_t block) {
    // Marks the buffer as holding no block while it is overwritten, so a read that raises does not
    // leave it passing for the old one.
    CurrentBlock = -1;
    DataFile->ReadAt(DCTHeaderSize + static_cast<std::int64_t>(BlockSize) * block,
                     BlockBuffer.data(), BlockBuffer.size());
    CurrentBlock = block;
}

TDCTNode TDCTFile::FindLetter(std::int32_t index, char letter) {
    // Scans the bytes of the cached block directly; GetNode checks the range and loads each block
    // the run reaches.
    const auto wanted = static_cast<std::uint8_t>(letter);
    for (;;) {
        const TDCTNode first = GetNode(index);
        if (NodeLetter(first) == letter || IsLastSibling(first))
            return first;
        // Nodes count from 1, so node n sits at entry n - 1 and the scan starts with the node
        // after `first`. From node 1 in block 0 it starts at entry 1, which is node 2.
        const std::int32_t blockStart = CurrentBlock * NodesPerBlock;
        const std::int32_t blockEnd = std::min(blockStart + NodesPerBlock, FNodeCount);
        for (std::int32_t entry = index - blockStart; entry < blockEnd - blockStart; ++entry) {
            const std::uint8_t* p = &BlockBuffer[static_cast<std::size_t>(entry) * 4];
            if (p[3] == wanted || (p[2] & (LastSiblingFlag >> 16)) != 0)
                return GetNode(blockStart + entry + 1);
        }
        // This is the first node of the next block; when a run goes past the last node, GetNode's
        // range check ends the search.
        index = blockEnd + 1;
    }
}

bool TDCTFile::Contains(std::string_view word) {
    if (word.empty())
        return false;
    std::int32_t index = 1;
    for (std::size_t i = 0;; ++i) {
        // FindLetter also returns the run's last node when the letter is missing, so the letter
        // must be compared again.
        const TDCTNode node = FindLetter(index, word[i]);
        if (NodeLetter(node) != word[i])
            return false;
        if (i + 1 == word.size())
            return IsWordEnd(node);
        index = ChildIndex(node);
        if (index == 0)
            return false;
    }
}

void TDCTFile::WalkWords(std::int32_t index, std::string_view prefix, const TWordVisitor& visit) {
    std::string word(prefix);
    WalkRun(index, word, visit);
}

bool TDCTFile::WalkRun(std::int32_t index, std::string& word, const TWordVisitor& visit) {
    for (;; ++index) {
        const TDCTNode node = GetNode(index);
        word.push_back(NodeLetter(node));
        const TWalkAction action = visit(word, node);
        if (action == waStop)
            return false;
        if (action == waDescend && ChildIndex(node) != 0) {
            // The limit also bounds the recursion when damaged child links form a loop.
            if (word.size() >= MaxWordLength)
                RaiseCorrupt();
            if (!WalkRun(ChildIndex(node), word, visit))
                return false;
        }
        word.pop_back();
        if (IsLastSibling(node))
            return true;
    }
}

std::uint64_t TDCTFile::NodeChecksum() {
    if (!FNodeChecksum)
        FNodeChecksum = ChecksumOfNodes();
    return *FNodeChecksum;
}

// Covers the whole nodes only, not the header or odd trailing bytes. Both ways give the same
// value, since TChecksum does not depend on how the bytes are split.
std::uint64_t TDCTFile::ChecksumOfNodes() {
    TChecksum checksum;
    if (const std::uint8_t* bytes = DataFile->Bytes()) {
        checksum.Add(bytes + DCTHeaderSize, 4 * static_cast<std::size_t>(FNodeCount));
        return checksum.Value();
    }
    std::array<std::uint8_t, 1 << 14> chunk;
    const std::int64_t end = DCTHeaderSize + 4 * static_cast<std::int64_t>(FNodeCount);
    for (std::int64_t offset = DCTHeaderSize; offset < end;) {
        const auto wanted = static_cast<std::size_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(chunk.size()), end - offset));
        const std::size_t got = DataFile->ReadAt(offset, chunk.data(), wanted);
        // A short read would give a checksum of only part of the nodes, so it raises instead.
        if (got != wanted)
            throw EInOutError("Read beyond end of file", 100);
        checksum.Add(chunk.data(), got);
        offset += static_cast<std::int64_t>(got);
    }
    return checksum.Value();
}

void TDCTFile::RaiseCorrupt() {
    throw TEDictionaryCorrupt();
}
