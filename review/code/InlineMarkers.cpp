/*
 * Gathers what a file's comments allow, line by line. ReadLine blanks out everything that is not a
 * comment, looks for markers in what is left, and fills a list of ignored lines and a word list.
 * Lines must be read in ascending order, because Ignores does a binary search in the first list.
 * MayHoldMarker is a cheaper test on the raw text, and Move renumbers the ignored lines after an
 * edit.
 */
#include "review/code/InlineMarkers.h"

#include "platform/CharCase.h"
#include "review/SyntaxKinds.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view Marker = "tyrsel:";
constexpr std::string_view IgnoreNextLine = "ignore-next-line";
constexpr std::string_view WordsMarker = "words";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The text of the comment characters of the line, others as blanks, lower-cased beside it.
std::string CommentText(std::string_view text, std::string_view kinds) {
    // Kept as long as the text, so that a place in it is the same place in the line; characters
    // past the end of `kinds` stay blank.
    std::string comment(text.size(), ' ');
    for (std::size_t i = 0; i < text.size() && i < kinds.size(); ++i)
        if (kinds[i] == skComment)
            comment[i] = text[i];
    return comment;
}

} // namespace

void TInlineMarkers::ReadLine(std::int32_t line, std::string_view text, std::string_view kinds) {
    if (text.find(':') == std::string_view::npos)
        return;
    const std::string comment = CommentText(text, kinds);
    // The marker and its keywords are matched in this copy; the words are then taken from
    // `comment` at the same places, in their own case.
    std::string lowered = comment;
    for (char& c : lowered)
        c = LowCase(c);
    for (std::size_t at = lowered.find(Marker); at != std::string::npos;
         at = lowered.find(Marker, at + 1)) {
        // The marker's own name is no finding.
        FWords.Add(Marker.substr(0, Marker.size() - 1));
        std::size_t next = at + Marker.size();
        while (next < lowered.size() && IsBlank(lowered[next]))
            ++next;
        const std::string_view rest = std::string_view(lowered).substr(next);
        if (rest.starts_with(IgnoreNextLine)) {
            // A second such marker on the same line would add the number again.
            if (FIgnored.empty() || FIgnored.back() != line + 1)
                FIgnored.push_back(line + 1);
        } else if (rest.starts_with(WordsMarker)) {
            // The words up to the comment's end (or its closing delimiter).
            std::size_t word = next + WordsMarker.size();
            // For `{ tyrsel: words Foo Bar }` this adds Foo and Bar, then ends on an empty word at
            // the brace, or else at the line's end.
            for (;;) {
                while (word < comment.size() && IsBlank(comment[word]))
                    ++word;
                std::size_t end = word;
                while (
                    end < comment.size() && !IsBlank(comment[end]) && comment[end] != '}' &&
                    !(comment[end] == '*' && end + 1 < comment.size() && comment[end + 1] == ')'))
                    ++end;
                if (end == word)
                    break;
                FWords.Add(std::string_view(comment).substr(word, end - word));
                word = end;
            }
        }
    }
}

bool TInlineMarkers::Ignores(std::int32_t line) const {
    return std::binary_search(FIgnored.begin(), FIgnored.end(), line);
}

bool TInlineMarkers::MayHoldMarker(std::string_view text) {
    // The kinds are not asked, so a marker in a string counts too. A colon before place 6 leaves
    // no room for the marker's 7 characters.
    for (std::size_t at = text.find(':'); at != std::string_view::npos; at = text.find(':', at + 1))
        if (at + 1 >= Marker.size()) {
            // Compared in place: code holds a colon on most lines.
            const std::string_view before = text.substr(at + 1 - Marker.size(), Marker.size());
            if (std::equal(before.begin(), before.end(), Marker.begin(),
                           [](char c, char marker) { return LowCase(c) == marker; }))
                return true;
        }
    return false;
}

void TInlineMarkers::Move(std::int32_t line, std::int32_t delta) {
    for (std::int32_t& ignored : FIgnored)
        if (ignored >= line)
            ignored += delta;
}
