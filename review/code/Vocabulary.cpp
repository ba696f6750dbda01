/*
 * Turns texts into sorted lists of lower-cased words, combines such lists and answers whether a
 * word is in one. IdentifiersOf lexes a text line by line, gathers folded names and their parts in
 * a hash set, and moves them into a vector that it sorts at the end. Merge and Merged unite those
 * vectors, and Contains searches the result by halving. Both depend on FWords being in byte order,
 * so whatever fills it must sort it or insert at the right place.
 */
#include "review/code/Vocabulary.h"

#include "platform/CharCase.h"
#include "review/code/ModernLexer.h"
#include "review/code/TokenRules.h"
#include "review/code/ViewHash.h"

#include <algorithm>
#include <iterator>

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The sort has to come first, since std::unique drops only neighbouring equals: b, a, b becomes a,
// b, b and then a, b.
void SortUnique(std::vector<std::string>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

} // namespace

TVocabulary::TVocabulary(const std::vector<std::string>& words) {
    FWords.reserve(words.size());
    for (const std::string& word : words)
        if (!word.empty())
            FWords.push_back(LowerCase(word));
    // Runs after folding, so that "Foo" and "foo" end as one word.
    SortUnique(FWords);
}

void TVocabulary::Add(std::string_view word) {
    if (word.empty())
        return;
    std::string lowered = LowerCase(word);
    // Finds the first word not less than the new one: either the word itself, or the place where
    // inserting keeps the order.
    const auto at = std::lower_bound(FWords.begin(), FWords.end(), lowered);
    if (at == FWords.end() || *at != lowered)
        FWords.insert(at, std::move(lowered));
}

void TVocabulary::Merge(const TVocabulary& other) {
    std::vector<std::string> merged;
    merged.reserve(FWords.size() + other.FWords.size());
    // A word in both lists is written once: a, c with b, c gives a, b, c. The output is a separate
    // vector because std::set_union may not write over its inputs.
    std::set_union(FWords.begin(), FWords.end(), other.FWords.begin(), other.FWords.end(),
                   std::back_inserter(merged));
    FWords = std::move(merged);
}

TVocabulary TVocabulary::Merged(std::span<const TVocabulary> parts) {
    // Pairs merged into one another, a level at a time: each word is passed once a level.
    std::vector<std::vector<std::string>> level;
    // The lists are copied, since the levels below move strings out of them and `parts` is const.
    for (const TVocabulary& part : parts)
        level.push_back(part.FWords);
    while (level.size() > 1) {
        std::vector<std::vector<std::string>> next;
        for (std::size_t i = 0; i + 1 < level.size(); i += 2) {
            std::vector<std::string>& merged = next.emplace_back();
            merged.reserve(level[i].size() + level[i + 1].size());
            std::set_union(std::make_move_iterator(level[i].begin()),
                           std::make_move_iterator(level[i].end()),
                           std::make_move_iterator(level[i + 1].begin()),
                           std::make_move_iterator(level[i + 1].end()), std::back_inserter(merged));
        }
        // An odd list has no partner and goes up unchanged, or its words would be lost: five lists
        // become three, then two, then one.
        if (level.size() % 2 == 1)
            next.push_back(std::move(level.back()));
        level = std::move(next);
    }
    TVocabulary merged;
    if (!level.empty())
        merged.FWords = std::move(level.front());
    return merged;
}

bool TVocabulary::Contains(std::string_view word) const {
    if (FWords.empty() || word.empty())
        return false;
    // Folded into a local buffer: this runs for every word the rules judge.
    constexpr std::size_t longest = 64;
    // A word of exactly 64 bytes still fits the buffer. Both paths must fold alike, or a word's
    // length would change the answer.
    if (word.size() > longest)
        return std::binary_search(FWords.begin(), FWords.end(), LowerCase(word));
    char buffer[longest];
    for (std::size_t i = 0; i < word.size(); ++i)
        buffer[i] = LowCase(word[i]);
    const std::string_view folded(buffer, word.size());
    const auto at =
        std::lower_bound(FWords.begin(), FWords.end(), folded,
                         [](const std::string& a, std::string_view b) { return a < b; });
    return at != FWords.end() && *at == folded;
}

// The words "ab" and "c" give five bytes; the zero byte is the only separator, so a word must not
// contain one.
std::string TVocabulary::Pack() const {
    std::string bytes;
    for (const std::string& word : FWords) {
        bytes += word;
        bytes += '\0';
    }
    return bytes;
}

TVocabulary TVocabulary::Unpack(std::string_view bytes) {
    std::vector<std::string> words;
    while (!bytes.empty()) {
        // Without a closing zero byte the rest is the last word; the limits here and below keep
        // the cut within the bytes left.
        const std::size_t end = std::min(bytes.find('\0'), bytes.size());
        words.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    TVocabulary vocabulary;
    vocabulary.FWords.assign(std::make_move_iterator(words.begin()),
                             std::make_move_iterator(words.end()));
    std::sort(vocabulary.FWords.begin(), vocabulary.FWords.end());
    return vocabulary;
}

TVocabulary IdentifiersOf(std::string_view text) {
    // A file names the same identifiers again and again: each spelling is split once, and each
    // word kept once before sorting; looked up as views, so that a name met again costs no copy.
    TViewSet spellings;
    TViewSet words;
    std::string folded;
    const auto keep = [&](std::string_view word) {
        folded.assign(word);
        for (char& c : folded)
            c = LowCase(c);
        if (!words.contains(std::string_view(folded)))
            words.emplace(folded);
    };
    // Declared outside the loop, so that what the lexer carries over a line end reaches the next
    // line.
    TModernLexState state;
    std::string kinds;
    // The lines as the editor splits them (at LF, CR LF and lone CR), without copying them.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t lineEnd = start;
        while (lineEnd < text.size() && text[lineEnd] != '\r' && text[lineEnd] != '\n')
            ++lineEnd;
        const std::string_view line = text.substr(start, lineEnd - start);
        // At the end of the text this steps one past it, which ends the loop.
        start = lineEnd + (text.substr(lineEnd).starts_with("\r\n") ? 2 : 1);
        LexModernLine(line, state, kinds);
        for (std::size_t at = 0; at < kinds.size();) {
            // The names in directives too: the symbols a project defines and tests.
            const bool directive = kinds[at] == skDirective;
            // `kinds` and `line` share their indexes. Inside a directive, characters that cannot
            // be in a name only separate names.
            if ((kinds[at] != skIdentifier && !directive) ||
                (directive && !IsNameCharacter(line[at]))) {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < kinds.size() && kinds[end] == kinds[at] &&
                   (!directive || IsNameCharacter(line[end])))
                ++end;
            std::string_view identifier = line.substr(at, end - at);
            at = end;
            if (identifier.starts_with('&'))
                identifier.remove_prefix(1);
            // Spellings keep their case here: FooBar and foobar are both split, though they fold
            // to one word.
            if (spellings.contains(identifier))
                continue;
            spellings.emplace(identifier);
            keep(identifier);
            for (const TSpan part : TokenParts(identifier))
                if (part.Size() >= 2)
                    keep(identifier.substr(part.Start, part.Size()));
        }
    }
    TVocabulary vocabulary;
    vocabulary.FWords.reserve(words.size());
    // Elements of a set are const; extracting the node lets its string be moved instead of copied.
    while (!words.empty())
        vocabulary.FWords.push_back(std::move(words.extract(words.begin()).value()));
    std::sort(vocabulary.FWords.begin(), vocabulary.FWords.end());
    return vocabulary;
}
