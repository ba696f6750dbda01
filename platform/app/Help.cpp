/*
 * Finds one topic in a help text with a single forward pass over its lines. Both lookups share
 * that scan and differ only in the test put to a heading's number: one wants a given number, the
 * other takes the first heading. The pass stops at the next heading after the wanted one.
 */
#include "platform/app/Help.h"

#include <charconv>
#include <functional>

namespace {

// A heading line: '#', digits, then an optional title after blanks.
bool ParseHeading(std::string_view line, int& number, std::string& title) {
    if (line.size() < 2 || line[0] != '#')
        return false;
    size_t end = 1;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9')
        ++end;
    // At most nine digits, so the number fits an int and the conversion below cannot overflow.
    // "#100Title" is refused too, since a blank or the line's end must follow the digits.
    if (end == 1 || end - 1 > 9 || (end < line.size() && line[end] != ' ' && line[end] != '\t'))
        return false;
    std::from_chars(line.data() + 1, line.data() + end, number);
    size_t start = line.find_first_not_of(" \t", end);
    title = start == std::string_view::npos ? "" : std::string(line.substr(start));
    return true;
}

// The first topic whose number `wanted` accepts.
std::optional<THelpTopic> FindTopic(std::string_view text,
                                    const std::function<bool(int number)>& wanted) {
    std::optional<THelpTopic> topic;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        int heading = 0;
        std::string title;
        if (ParseHeading(line, heading, title)) {
            // Whatever its number, the next heading ends the topic, so of two with the same number
            // the first wins.
            if (topic)
                break;
            if (wanted(heading)) {
                topic.emplace();
                topic->Number = heading;
                topic->Title = title;
            }
        } else if (topic && !(line.size() > 0 && line[0] == ';')) {
            topic->Lines.emplace_back(line);
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    // Blank lines are dropped at the end only, including the empty piece after a final newline.
    if (topic)
        while (!topic->Lines.empty() && topic->Lines.back().empty())
            topic->Lines.pop_back();
    return topic;
}

} // namespace

std::optional<THelpTopic> FindHelpTopic(std::string_view text, int number) {
    return FindTopic(text, [number](int heading) { return heading == number; });
}

std::optional<THelpTopic> FindContentsTopic(std::string_view text) {
    return FindTopic(text, [](int) { return true; });
}
