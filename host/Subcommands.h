#pragma once
// The programs of `tyrsel`, one function each, over the arguments after the program's name
// (the IDE) or after the subcommand's name. Each answers the exit code.

#include <span>

// tyrsel [OPTIONS] PROJECT.DPR: the stand-in IDE (IdeProgram.cpp).
int RunIde(std::span<char* const> arguments);
