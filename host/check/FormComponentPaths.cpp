/*
 * Walks a form's text line by line with a stack of the objects, collections and items that are
 * open, and joins their names with the current property into each line's path. Headers and ends
 * change the stack and clear the property; a line that is neither these nor a new property keeps
 * the last one, so the further lines of a long value get the path of the line that began it.
 */
#include "host/check/FormComponentPaths.h"

#include "platform/CharCase.h"

namespace {

// An object of the form, a collection property, or an item of that collection.
struct TFrame {
    enum TKind { fkObject, fkCollection, fkItem } Kind;
    std::string Name;
    int Items = 0; // collections: items seen so far
};

// The dot counts as part of a name, so a property such as Font.Name is taken whole.
bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.';
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    text = TrimLeft(text);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The name at the start of `text`, which is left holding what follows it.
std::string_view TakeName(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() && IsNameChar(text[length]))
        ++length;
    const std::string_view name = text.substr(0, length);
    text = TrimLeft(text.substr(length));
    return name;
}

std::string PathOf(const std::vector<TFrame>& frames, std::string_view property) {
    std::string path;
    for (const TFrame& frame : frames) {
        // An index follows its collection without a dot: Form1, Columns, item 0 and Caption give
        // "Form1.Columns[0].Caption".
        if (frame.Kind == TFrame::fkItem) {
            path += "[" + frame.Name + "]";
            continue;
        }
        path += (path.empty() ? "" : ".") + frame.Name;
    }
    return property.empty() ? std::string() : path + "." + std::string(property);
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A break at the very end of the text starts no further line.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

} // namespace

std::vector<std::string> ComponentPathsByLine(std::string_view textForm) {
    std::vector<std::string> paths;
    std::vector<TFrame> frames;
    std::string property;
    for (std::string_view line : Lines(textForm)) {
        std::string_view rest = Trim(line);
        const std::string_view word = TakeName(rest);
        const bool inCollection = !frames.empty() && frames.back().Kind == TFrame::fkCollection;
        if (SameText(word, "object") || SameText(word, "inherited") || SameText(word, "inline")) {
            // "object Name: TClass [n]", or "object TClass" for a component without a name.
            const std::string_view name = TakeName(rest);
            frames.push_back({TFrame::fkObject, std::string(name)});
            property.clear();
        } else if (SameText(word, "end") && (rest.empty() || rest == ">") && !frames.empty()) {
            frames.pop_back();
            // "end>" closes the last item and its collection together, so two frames go.
            if (rest == ">" && !frames.empty() && frames.back().Kind == TFrame::fkCollection)
                frames.pop_back();
            property.clear();
        } else if (SameText(word, "item") && inCollection) {
            // The count is raised while the new frame is built, before push_back can move the
            // frames and leave `collection` dangling.
            TFrame& collection = frames.back();
            frames.push_back({TFrame::fkItem, std::to_string(collection.Items++)});
            property.clear();
        } else if (!word.empty() && rest.starts_with('=')) {
            property = word;
            // Only a lone "<" opens a collection; "Columns = <>" is empty, has no "end>" to close
            // it and must push no frame.
            if (Trim(rest.substr(1)) == "<") {
                // The path is taken before the collection is pushed, or its name would stand in it
                // twice. The `continue` then skips the push at the loop's end, which keeps one
                // path to a line.
                paths.push_back(PathOf(frames, property));
                frames.push_back({TFrame::fkCollection, property});
                property.clear();
                continue;
            }
        }
        paths.push_back(PathOf(frames, property));
    }
    return paths;
}
