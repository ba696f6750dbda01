#pragma once
// The stand-in IDE as a program of `tyrsel`, beside the subcommands (host/main.cpp), over the
// arguments after the program's name; it answers the exit code.

#include <span>

// tyrsel [OPTIONS] PROJECT.DPR.
int RunIde(std::span<char* const> arguments);
