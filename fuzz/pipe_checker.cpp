// morvanel's answer and list modes on any input: lines in UTF-8, code page 1252 or neither,
// commands, carets and quotes. Every line gets its answer without a crash or a read outside the
// line, and list mode names only words the input holds.

#include "fuzz/DctImages.h"
#include "tools/morvanel/PipeChecker.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

namespace {

TDictionary& Dictionary() {
    static TDictionary* dictionary = [] {
        TDictionary* made = DictionaryOfWords({"cat", "caf\x82", "don't", "hello"});
        // Saves ("#") fail, and write nothing; nor do their reports.
        made->UserFileName = "/nonexistent/CUSTOM.DIC";
        std::cerr.rdbuf(nullptr);
        return made;
    }();
    return *dictionary;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TDictionary& dictionary = Dictionary();
    // Words an earlier input added would change this one's answers.
    dictionary.UserWords.Clear();
    {
        TPipeChecker checker(dictionary, 3);
        std::istringstream in(input);
        std::ostringstream out;
        checker.RunAnswerMode(in, out);
    }
    TPipeChecker checker(dictionary, 3);
    std::istringstream in(input);
    std::ostringstream out;
    checker.RunListMode(in, out);
    std::istringstream words(out.str());
    for (std::string word; std::getline(words, word);)
        if (word.empty() || input.find(word) == std::string::npos)
            __builtin_trap();
    return 0;
}
