#pragma once
// The words a dictionary file knows beyond its list, by its language's ways of forming words:
// compounds (Compounds.h) and elisions (Elisions.h). The language is the one the file is named
// for (GERMAN.DCT is German); a file of another name, or of English letters, forms no words.

#include <string_view>

class TDCTFile;

// Whether `word`, folded as `file` stores its words and not in its list, is formed of words it
// holds. Raises what TDCTFile::Contains raises on a damaged file.
bool IsFormedOfKnownWords(TDCTFile& file, std::string_view word);
