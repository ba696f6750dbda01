/*
 * Reduces raw list text to sorted, unique stored words. NormaliseWordList splits and trims the
 * lines, brings each to code page 1252 and hands it to NormaliseWord, which tests and folds it
 * byte by byte. The verdict either keeps the word or raises one skip counter; the counters are
 * added to, not reset, so the caller supplies fresh ones.
 */
#include "tools/dctbuild/WordList.h"

#include "dictionary/DCTFile.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/LatinLetters.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

TWordVerdict NormaliseWord(std::string_view ansiWord, std::string& oemWord, TWordLetters letters) {
    // This length still includes a final "'s", and on this return oemWord keeps its earlier
    // content.
    if (ansiWord.size() > MaxWordLength)
        return wvTooLong;
    oemWord.clear();
    std::array<char, 2> stored;
    for (const char c : ansiWord) {
        // Where char is signed, a letter such as 0xE9 would be negative and fail the control
        // character test below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F)
            return wvBadCharacter;
        if (!IsSharedAnsiChar(c) && !(letters == wlLatin && IsLatinLetter(c)))
            return wvBadCharacter;
        const std::size_t count = StoredLetters(AnsiToOemChar(c), letters, stored);
        oemWord.append(stored.data(), count);
    }
    // A written-out ligature can make the stored word longer than the listed one.
    if (oemWord.size() > MaxWordLength)
        return wvTooLong;
    if (std::string_view(oemWord).ends_with("'s"))
        oemWord.resize(oemWord.size() - 2);
    return oemWord.empty() ? wvNothingLeft : wvKept;
}

std::vector<std::string> NormaliseWordList(std::string_view text, TWordListCounts& counts,
                                           TWordLetters letters) {
    const bool utf8 = IsValidUtf8(text);
    if (utf8 && text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string> words;
    std::string oem;
    while (!text.empty()) {
        const std::size_t stop = text.find_first_of("\r\n");
        const std::string_view line = Trim(text.substr(0, stop));
        // A CR LF pair is cut at the CR; the LF left over gives an empty line, which is skipped
        // uncounted.
        text.remove_prefix(stop == std::string_view::npos ? text.size() : stop + 1);
        if (line.empty())
            continue;
        ++counts.WordsIn;
        std::optional<std::string> ansi;
        if (utf8)
            ansi = Utf8ToAnsi(line);
        else
            ansi = std::string(line);
        // A line that has no code page 1252 form never reaches NormaliseWord and counts as a bad
        // character.
        const TWordVerdict verdict = ansi ? NormaliseWord(*ansi, oem, letters) : wvBadCharacter;
        switch (verdict) {
        case wvKept:
            words.push_back(oem);
            break;
        case wvTooLong:
            ++counts.TooLong;
            break;
        case wvBadCharacter:
            ++counts.BadCharacter;
            break;
        case wvNothingLeft:
            ++counts.NothingLeft;
            break;
        }
    }
    // std::string compares its characters as unsigned bytes.
    std::sort(words.begin(), words.end());
    // Only neighbouring equals are dropped, so this needs the sort: cat, dog, cat becomes cat,
    // cat, dog and then cat, dog.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}
