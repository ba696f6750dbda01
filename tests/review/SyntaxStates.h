#pragma once
// The syntax states of an editor's text, built line by line as the review window builds them
// when it loads a file.

#include "review/SyntaxList.h"

#include <memory>

class TOvcCustomEditor;

std::unique_ptr<TSyntaxList> SyntaxStatesOf(const TOvcCustomEditor& editor);
