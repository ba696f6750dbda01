#pragma once
// What the fuzz targets of the form readers require of the lines a tree read from text gives
// its nodes: every node's lines run forwards, lie within its parent's, start no earlier than
// the node before it ended, and stay within the text; a tree read from a binary form has none.

#include "platform/dfm/FormTree.h"

#include <string_view>
#include <vector>

// Walks the nodes in file order, keeping the line on which the last one ended.
class TFormLineWalk {
public:
    explicit TFormLineWalk(int lines) : FLines(lines) {}

    bool InOrder(const FormObject& root) { return root.Lines.First >= 1 && Object(root, FLines); }

private:
    bool Node(const FormTextLines& lines, int parentLast) {
        if (lines.First < FAt || lines.Last < lines.First || lines.Last > parentLast)
            return false;
        FAt = lines.First;
        return true;
    }

    bool Object(const FormObject& object, int parentLast) {
        if (!Node(object.Lines, parentLast) || !Properties(object.Properties, object.Lines.Last))
            return false;
        for (const auto& child : object.Children) {
            if (!Object(*child, object.Lines.Last))
                return false;
            FAt = child->Lines.Last;
        }
        return true;
    }

    bool Properties(const std::vector<FormProperty>& properties, int ownerLast) {
        for (const FormProperty& property : properties) {
            if (!Node(property.Lines, ownerLast) || !Items(property))
                return false;
            FAt = property.Lines.Last;
        }
        return true;
    }

    bool Items(const FormProperty& property) {
        if (property.Value.Type != TValueType::vaCollection)
            return true;
        for (const FormCollectionItem& item : property.Value.Items) {
            if (!Node(item.Lines, property.Lines.Last) ||
                !Properties(item.Properties, item.Lines.Last))
                return false;
            FAt = item.Lines.Last;
        }
        return true;
    }

    int FLines;
    int FAt = 1;
};

// `root` was read from `text`: its lines fit it.
inline bool LinesFitText(const FormObject& root, std::string_view text) {
    // The lines as the reader counts them: one more than the line ends (CR LF is one).
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    return TFormLineWalk(lines).InOrder(root);
}

// A tree read from a binary form: no node of it has a line.
inline bool HasNoLines(const FormTextLines& lines) {
    return lines.First == 0 && lines.Last == 0;
}

inline bool HasNoLines(const std::vector<FormProperty>& properties) {
    for (const FormProperty& property : properties) {
        if (!HasNoLines(property.Lines))
            return false;
        for (const FormCollectionItem& item : property.Value.Items)
            if (!HasNoLines(item.Lines) || !HasNoLines(item.Properties))
                return false;
    }
    return true;
}

inline bool HasNoLines(const FormObject& object) {
    if (!HasNoLines(object.Lines) || !HasNoLines(object.Properties))
        return false;
    for (const auto& child : object.Children)
        if (!HasNoLines(*child))
            return false;
    return true;
}
