#pragma once
// The words a dictionary file knows beyond its list, by its language's ways of forming words:
// compounds (Compounds.h) and elisions (Elisions.h). The language is the one the file is named
// for (GERMAN.DCT is German); a file of another name, or of English letters, forms no words.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class TDCTFile;
class TDictionary;
class TStringList;

// Whether `word`, folded as `file` stores its words and not in its list, is formed of words it
// holds. Raises what TDCTFile::Contains raises on a damaged file.
bool IsFormedOfKnownWords(TDCTFile& file, std::string_view word);

// Where `word`, folded as `file` stores its words, parts into a beginning that stands and a rest
// to correct, for suggestions: after an elided form of the language (l' of l'hommme), or after
// the longest known part of a compound that leaves a part of the rule's least length
// (kundenverwaltnug: kunden and verwaltnug), after a joining letter that follows it first
// (verwaltungsprgramm: verwaltungs and prgramm, then verwaltung and sprgramm). The lengths of the
// beginnings, none for other words and files.
std::vector<std::size_t> FormedWordHeads(TDCTFile& file, std::string_view word);

// Suggestions for `word` (ANSI, as shown): `suggest(word)` and, for a word of the main
// dictionary's language that FormedWordHeads parts, each beginning with every suggestion
// `suggest` makes for its rest, where the whole is a known word. Those come first unless a
// suggestion of `suggest(word)` begins as the typed word does. At most `count`; no entry twice,
// as the main dictionary folds them.
std::unique_ptr<TStringList>
WithFormedWords(TDictionary& dictionary, std::string_view word, int count,
                const std::function<std::unique_ptr<TStringList>(std::string_view)>& suggest);
