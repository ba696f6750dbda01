/*
 * Writes near-miss graphs into one string of index bytes, and makes graphs again whose arrays lie
 * in the opened index. Opening goes in steps that build on each other: the header must match the
 * dictionary, then the checksum must match the contents, and only then does TGraphReader follow
 * the sizes inside. What is wrong with an index comes back as text in `problem`, and
 * NearMissGraphsOf then builds the graphs from the dictionary instead. PutGraph and
 * TGraphReader::Next must keep the same field order and padding.
 */
#include "dictionary/NearMissIndex.h"

#include "dictionary/Checksum.h"
#include "dictionary/FileFields.h"
#include "dictionary/MappedFile.h"
#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr auto NearMissIndexSignature = SignatureOf<40>("Morvanel near-miss index, format 1\r\n");
// The header is 40 bytes of signature, 8 of checksum, then the checked fields: node count at 48,
// word count at 52, node checksum at 56, number of graphs at 64 and four zero bytes.
constexpr std::size_t ChecksumOffset = 40;
constexpr std::size_t CheckedOffset = 48;
constexpr std::size_t FileHeaderSize = 72;
// Six numbers of 4 bytes and 256 letter bits in 32 bytes. Like the 72 of the file header it is a
// multiple of 8, so the arrays after it start aligned.
constexpr std::size_t GraphHeaderSize = 56;

// The flags of a graph.
constexpr std::uint32_t Numbered = 1;
constexpr std::uint32_t RunsInOrder = 2;
constexpr std::uint32_t WideWordCounts = 4;

// Rounds up to a multiple of 8: 13 becomes 16, and 16 stays 16.
std::size_t Padded(std::size_t size) {
    return (size + 7) / 8 * 8;
}

template <typename T> void PutArray(std::string& bytes, std::span<const T> items) {
    bytes.append(reinterpret_cast<const char*>(items.data()), items.size_bytes());
    bytes.resize(Padded(bytes.size()), '\0');
}

template <typename T> void PutNumbers(std::string& bytes, std::span<const T> items) {
    for (const T item : items)
        PutNumber(bytes, item, sizeof item);
    bytes.resize(Padded(bytes.size()), '\0');
}

void PutGraph(std::string& bytes, const TNearMissGraph& graph) {
    const TNearMissGraph::TStored stored = graph.Stored();
    const bool wide = !stored.WideWordsBefore.empty();
    // This counts entry 0 too, so a graph of 100 nodes writes 101; the root run size below leaves
    // it out.
    PutNumber(bytes, stored.Nodes.size(), 4);
    PutNumber(bytes, stored.Identity.Words, 4);
    PutNumber(bytes,
              (stored.Numbered ? Numbered : 0) | (stored.RunsInOrder ? RunsInOrder : 0) |
                  (wide ? WideWordCounts : 0),
              4);
    PutNumber(bytes, stored.RootLetters, 4);
    PutNumber(bytes, stored.RootWordsBefore.empty() ? 0 : stored.RootWordsBefore.size() - 1, 4);
    PutNumber(bytes, 0, 4);
    for (std::size_t byte = 0; byte < stored.Letters.size() / 8; ++byte) {
        // Byte value 97 goes to bit 1 of byte 12, where Next looks for it.
        std::uint8_t bits = 0;
        for (std::size_t bit = 0; bit < 8; ++bit)
            bits |= static_cast<std::uint8_t>(stored.Letters[8 * byte + bit] ? 1 << bit : 0);
        PutNumber(bytes, bits, 1);
    }
    // A node is its bytes, in the same order on every machine.
    PutArray(bytes, stored.Nodes);
    if (!stored.Numbered)
        return;
    if (wide) {
        PutNumbers(bytes, stored.WideWordsBefore);
        return;
    }
    PutNumbers(bytes, stored.RootWordsBefore);
    PutNumbers(bytes, stored.WordsBefore);
}

// Reads the graphs of an index whose header and checksum are right, from where they lie.
class TGraphReader {
public:
    TGraphReader(std::span<const std::uint8_t> bytes, std::shared_ptr<const void> storage)
        : FBytes(bytes), FStorage(std::move(storage)), FAt(FileHeaderSize) {}

    // None when the sizes do not fit the file.
    std::optional<TNearMissGraph> Next(const TDCTIdentity* fileIdentity) {
        if (Left() < GraphHeaderSize)
            return std::nullopt;
        TNearMissGraph::TStored stored;
        const auto entries = static_cast<std::size_t>(Number(0, 4));
        const auto flags = static_cast<std::uint32_t>(Number(8, 4));
        const auto rootRunSize = static_cast<std::size_t>(Number(16, 4));
        // Unknown flags are refused rather than ignored, since what follows the header depends on
        // the flags. Entries may be one more than MaxNodeCount because of entry 0.
        if ((flags & ~(Numbered | RunsInOrder | WideWordCounts)) != 0 ||
            entries > std::size_t{MaxNodeCount} + 1)
            return std::nullopt;
        // The forward graph takes the dictionary's identity from the file header. The backward one
        // has no file of its own: its nodes are the entries less entry 0, its words come from its
        // graph header, and its checksum is 0.
        stored.Identity =
            fileIdentity ? *fileIdentity
                         : TDCTIdentity{static_cast<std::uint32_t>(entries > 0 ? entries - 1 : 0),
                                        static_cast<std::uint32_t>(Number(4, 4)), 0};
        stored.Numbered = (flags & Numbered) != 0;
        stored.RunsInOrder = (flags & RunsInOrder) != 0;
        stored.RootLetters = static_cast<TNearMissGraph::TLetters>(Number(12, 4));
        for (std::size_t letter = 0; letter < stored.Letters.size(); ++letter)
            stored.Letters[letter] = (FBytes[FAt + 24 + letter / 8] >> (letter % 8) & 1) != 0;
        FAt += GraphHeaderSize;
        const bool wide = (flags & WideWordCounts) != 0;
        const bool narrow = stored.Numbered && !wide;
        // WordsBefore picks an array by the root run size, so a wrong size could send it past the
        // end of one: with narrow counts the size must lie from 1 to entries - 1, otherwise it
        // must be 0. Wide counts in a graph that numbers no words are a contradiction.
        if ((narrow && (rootRunSize == 0 || rootRunSize >= entries)) ||
            (!narrow && rootRunSize != 0) || (wide && !stored.Numbered) ||
            !Take(stored.Nodes, entries))
            return std::nullopt;
        if (wide && !Take(stored.WideWordsBefore, entries))
            return std::nullopt;
        if (narrow &&
            (!Take(stored.RootWordsBefore, rootRunSize + 1) || !Take(stored.WordsBefore, entries)))
            return std::nullopt;
        return TNearMissGraph(stored, FStorage);
    }

    bool AtEnd() const { return Left() == 0; }

private:
    // This does not wrap below zero: Refusal has already required the whole file header, and Next
    // and Take check the room left before they move FAt.
    std::size_t Left() const { return FBytes.size() - FAt; }
    std::uint64_t Number(std::size_t offset, int size) const {
        return GetNumber({reinterpret_cast<const char*>(FBytes.data()), FBytes.size()},
                         FAt + offset, size);
    }
    // The next `count` items, where the file lies; false when they do not fit it.
    template <typename T> bool Take(std::span<const T>& items, std::size_t count) {
        // The padding must fit as well, so that FAt lands on the start of the next array: five
        // 16-bit counts take 10 bytes and move it by 16.
        const std::size_t size = sizeof(T) * count;
        if (Padded(size) > Left())
            return false;
        // The file lies at a page boundary, and every array at a multiple of 8 in it.
        items = {reinterpret_cast<const T*>(FBytes.data() + FAt), count};
        FAt += Padded(size);
        return true;
    }

    std::span<const std::uint8_t> FBytes;
    std::shared_ptr<const void> FStorage;
    std::size_t FAt;
};

// The checksum of the bytes after its field, read past the mapping so that none of its pages
// becomes the process's own.
std::uint64_t ChecksumOf(const TMappedFile& file) {
    TChecksum checksum;
    std::vector<std::uint8_t> chunk(std::size_t{1} << 16);
    for (auto offset = static_cast<std::int64_t>(CheckedOffset); offset < file.Size();) {
        const std::size_t got = file.ReadAt(offset, chunk.data(), chunk.size());
        // The file has become shorter since its size was taken; without this the loop would never
        // end.
        if (got == 0)
            throw EInOutError("Read beyond end of file", 100);
        checksum.Add(chunk.data(), got);
        offset += static_cast<std::int64_t>(got);
    }
    return checksum.Value();
}

// The bytes of `file` where they lie; read whole into memory when the file could not be mapped.
std::span<const std::uint8_t> BytesOf(const std::shared_ptr<const TMappedFile>& file,
                                      std::shared_ptr<const void>& storage) {
    // Sets `storage` to whatever owns the returned bytes, the mapping or the copy. The graphs hold
    // it, so the bytes stay in place as long as one of them lives.
    const auto size = static_cast<std::size_t>(file->Size());
    if (file->Bytes()) {
        storage = file;
        return {file->Bytes(), size};
    }
    // Whole 64-bit words, so that every array lies aligned.
    auto copy = std::make_shared<std::vector<std::uint64_t>>((size + 7) / 8);
    auto* bytes = reinterpret_cast<std::uint8_t*>(copy->data());
    if (file->ReadAt(0, bytes, size) != size)
        throw EInOutError("Read beyond end of file", 100);
    storage = copy;
    return {bytes, size};
}

// The header of an index, read without mapping it.
class TIndexHeader {
public:
    explicit TIndexHeader(const TMappedFile& file) {
        // A file shorter than the header leaves FRead false, and Refusal turns it down before it
        // looks at a field.
        FRead = file.ReadAt(0, FBytes.data(), FBytes.size()) == FBytes.size();
    }

    // Why an index with this header is not one of `dictionary` (its nodes and their checksum
    // as the index must have been made for); none when it is.
    std::optional<std::string> Refusal(TDCTFile& dictionary) const {
        if (!FRead || !std::equal(NearMissIndexSignature.begin(), NearMissIndexSignature.end(),
                                  Text().begin()))
            return "not a near-miss index of this format";
        // Both the count and the checksum of the nodes must agree, so an index left beside a
        // dictionary whose nodes have changed is turned down.
        if (Number(48, 4) != static_cast<std::uint32_t>(dictionary.NodeCount()) ||
            Number(56, 8) != dictionary.NodeChecksum())
            return "made for another dictionary";
        return std::nullopt;
    }

    TDCTIdentity Dictionary() const {
        return {static_cast<std::uint32_t>(Number(48, 4)),
                static_cast<std::uint32_t>(Number(52, 4)), Number(56, 8)};
    }
    std::uint64_t Number(std::size_t offset, int size) const {
        return GetNumber(Text(), offset, size);
    }

private:
    std::string_view Text() const {
        return {reinterpret_cast<const char*>(FBytes.data()), FBytes.size()};
    }

    std::array<std::uint8_t, FileHeaderSize> FBytes{};
    bool FRead = false;
};

std::optional<TNearMissGraphs> ReadIndex(const std::string& name, TDCTFile& dictionary,
                                         std::string& problem) {
    const auto file = std::make_shared<const TMappedFile>(name);
    const TIndexHeader header(*file);
    if (std::optional<std::string> refusal = header.Refusal(dictionary)) {
        problem = std::move(*refusal);
        return std::nullopt;
    }
    if (header.Number(ChecksumOffset, 8) != ChecksumOf(*file)) {
        problem = "damaged (its checksum does not match)";
        return std::nullopt;
    }
    const TDCTIdentity made = header.Dictionary();
    const auto graphCount = header.Number(64, 4);
    std::shared_ptr<const void> storage;
    const std::span<const std::uint8_t> bytes = BytesOf(file, storage);
    TGraphReader reader(bytes, storage);
    std::optional<TNearMissGraph> forward;
    std::optional<TNearMissGraph> backward;
    // Any other count leaves `forward` empty, which the test below reports as damage, as it does
    // bytes left over after the last graph.
    if (graphCount >= 1 && graphCount <= 2)
        forward = reader.Next(&made);
    if (forward && graphCount == 2)
        backward = reader.Next(nullptr);
    if (!forward || (graphCount == 2 && !backward) || !reader.AtEnd()) {
        problem = "damaged (its sizes do not fit its graphs)";
        return std::nullopt;
    }
    return TNearMissGraphs{std::move(*forward), std::move(backward)};
}

} // namespace

std::string WriteNearMissIndex(const TNearMissGraphs& graphs) {
    std::string bytes(NearMissIndexSignature.begin(), NearMissIndexSignature.end());
    PutNumber(bytes, 0, 8); // the checksum, once the rest is written
    const TDCTIdentity& dictionary = graphs.Forward.Identity();
    PutNumber(bytes, dictionary.Nodes, 4);
    PutNumber(bytes, dictionary.Words, 4);
    PutNumber(bytes, dictionary.Checksum, 8);
    PutNumber(bytes, graphs.Backward ? 2 : 1, 4);
    PutNumber(bytes, 0, 4);
    PutGraph(bytes, graphs.Forward);
    if (graphs.Backward)
        PutGraph(bytes, *graphs.Backward);
    TChecksum checksum;
    // The checksum leaves out itself and the signature, which Refusal compares byte by byte. It
    // can be taken only once the graphs are written, and its 8 bytes replace the 8 zeros, so no
    // offset moves.
    checksum.Add(reinterpret_cast<const std::uint8_t*>(bytes.data()) + CheckedOffset,
                 bytes.size() - CheckedOffset);
    std::string value;
    PutNumber(value, checksum.Value(), 8);
    bytes.replace(ChecksumOffset, value.size(), value);
    return bytes;
}

std::optional<TNearMissGraphs> OpenNearMissIndex(TDCTFile& dictionary, std::string& problem) {
    const std::string name = NearMissIndexFileName(dictionary.FileName);
    if (!FileExists(name)) {
        problem = name + ": not found";
        return std::nullopt;
    }
    // A read of the dictionary that fails raises; one of the index is a problem of the index.
    dictionary.NodeChecksum();
    std::optional<TNearMissGraphs> graphs;
    try {
        graphs = ReadIndex(name, dictionary, problem);
    } catch (const Exception& e) {
        problem = e.Message();
    }
    if (!graphs)
        problem = name + ": " + problem;
    return graphs;
}

TNearMissGraphs NearMissGraphsOf(TDCTFile& dictionary, std::string& problem) {
    // Left empty, `problem` tells the caller that the stored index was used; otherwise it says why
    // the graphs were built from the dictionary. Building can still raise, as when the dictionary
    // itself is damaged.
    problem.clear();
    if (std::optional<TNearMissGraphs> stored = OpenNearMissIndex(dictionary, problem))
        return std::move(*stored);
    TNearMissGraph forward(dictionary);
    // Reversed reads the words out of `forward`, so it must run before the move below. It may give
    // none, and the result then holds only the forward graph.
    std::optional<TNearMissGraph> backward = forward.Reversed();
    return {std::move(forward), std::move(backward)};
}

// Compares only the header and skips the checksum of the contents, so true means that the index
// was made for this dictionary, not that OpenNearMissIndex will accept it.
bool HasIndexMadeForIt(TDCTFile& dictionary) {
    const std::string name = NearMissIndexFileName(dictionary.FileName);
    if (!FileExists(name))
        return false;
    dictionary.NodeChecksum();
    try {
        return !TIndexHeader(TMappedFile(name)).Refusal(dictionary);
    } catch (const Exception&) {
        return false;
    }
}

std::string NearMissIndexFileName(std::string_view dictionaryFileName) {
    return ChangeFileExt(dictionaryFileName, ".NMI");
}
