// dctbuild WORDLIST OUTPUT.DCT: builds a dictionary file from a word list and reports what it
// took in and wrote.

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "tools/dctbuild/WordGraphWriter.h"
#include "tools/dctbuild/WordList.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: dctbuild WORDLIST OUTPUT.DCT\n"
                     "  WORDLIST: one word per line, UTF-8 or code page 1252\n";
        return 2;
    }
    try {
        // NormaliseWordList adds to these counters, so they have to start at zero.
        TWordListCounts counts;
        const std::vector<std::string> words = NormaliseWordList(ReadFileBytes(argv[1]), counts);
        TWordGraphSize size;
        // The whole graph is built before the save begins, so one with too many nodes leaves the
        // output file as it was.
        SaveFileAtomically(argv[2], WriteWordGraph(words, &size));
        // A non-blank line ends up written, skipped or merged. For Cat, cat and cat's that is 3
        // in, 1 written, 0 skipped and 3 - 0 - 1 = 2 merged.
        std::cout << "words in:      " << counts.WordsIn << "\n"
                  << "words written: " << words.size() << "\n"
                  << "words skipped: " << counts.Skipped()
                  << " (over 50 characters: " << counts.TooLong
                  << ", characters code page 437 lacks or blanks: " << counts.BadCharacter
                  << ", nothing but 's: " << counts.NothingLeft << ")\n"
                  << "merged:        "
                  << counts.WordsIn - counts.Skipped() - static_cast<std::int64_t>(words.size())
                  << " (same word after case folding or dropping 's)\n"
                  << "nodes:         " << size.Nodes << "\n"
                  << "bytes:         " << size.Bytes << "\n";
    } catch (const Exception& e) {
        std::cerr << "dctbuild: " << e.Message() << "\n";
        return 1;
    } catch (const std::length_error& e) {
        // The handler above does not catch std::length_error, so without this one a graph with too
        // many nodes would end the program uncaught.
        std::cerr << "dctbuild: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
