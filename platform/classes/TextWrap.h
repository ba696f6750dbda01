#pragma once
// Word wrapping, the same for every text that wraps (the editor, memos, labels, message boxes):
// a line is broken before the first word that would reach past the width; the blanks after the
// last word that fits stay on its line (they may reach past the width), and a word longer than
// the width is cut at the width. A column is one byte; blanks are spaces and tabs.

#include <string_view>
#include <vector>

// The offsets at which the wrapped lines of `line` (a text without line breaks) start; the first
// is always 0. A width below 1 counts as 1.
std::vector<int> WrapStarts(std::string_view line, int width);

// The wrapped lines of `line`, each without the blanks that hang at its end.
std::vector<std::string_view> WrapLine(std::string_view line, int width);
