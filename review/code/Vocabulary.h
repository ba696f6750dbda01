#pragma once
// Words known in a project's strings and comments besides the dictionaries: the identifiers of
// its code and their parts, the words its configuration adds, the words of a file's markers.
//
// A vocabulary is a sorted list of distinct words, lower-cased (ASCII letters), so that one is
// built for each file on its own (by a worker of its own, in another process too), packed into
// bytes, and merged with the others in one pass.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TVocabulary {
public:
    TVocabulary() = default;
    // The words given, in any case and order.
    explicit TVocabulary(const std::vector<std::string>& words);

    void Add(std::string_view word);
    // Adds every word of `other`, in one pass over both.
    void Merge(const TVocabulary& other);
    // The words of all of `parts` at once: what merging them one by one into a growing
    // vocabulary gives, without passing over it again for each.
    static TVocabulary Merged(std::span<const TVocabulary> parts);
    // Whether the word, in any case, is one of the vocabulary's.
    bool Contains(std::string_view word) const;

    std::size_t Size() const { return FWords.size(); }
    const std::vector<std::string>& Words() const { return FWords; }

    // The words as bytes (each followed by a zero byte), and back; Unpack takes any bytes.
    std::string Pack() const;
    static TVocabulary Unpack(std::string_view bytes);

private:
    friend TVocabulary IdentifiersOf(std::string_view text);
    std::vector<std::string> FWords;
};

// The identifiers of a Pascal text's code (outside its strings and comments, as the modern lexer
// reads them; in directives, the names they define and test) and the parts an identifier splits
// into (TokenRules.h), of two letters or more. `text` is code page 1252, as the scan takes it.
TVocabulary IdentifiersOf(std::string_view text);
