#pragma once
// Elisions: French and Italian drop the last vowel of a short word before one that starts with a
// vowel and write an apostrophe instead (l'homme, qu'il, c'est, dell'anno, un'altra). The lists
// hold the words, not their joinings, so a word with an apostrophe is known when it starts with
// one of the language's elided forms and the rest is known. Only the forms of the language's own
// list elide, so a slip before an apostrophe (x'homme) is still caught.

#include <functional>
#include <span>
#include <string_view>

// The elided forms of the language with this code, each with its apostrophe, as the dictionary
// stores them (small letters, OEM); empty for a language that does not elide.
std::span<const std::string_view> ElidedFormsOf(std::string_view languageCode);

// Whether `word` (folded as the dictionary stores it) is one of `forms` followed by a word
// `isKnown` holds (qu'aujourd'hui is qu' and aujourd'hui, a word of the list); one elision only,
// so l'l'homme is no word.
bool IsElisionOfKnownWord(std::string_view word, std::span<const std::string_view> forms,
                          const std::function<bool(std::string_view)>& isKnown);
