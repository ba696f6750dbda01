#pragma once
// The command line of morvanel. Besides its own options it takes those that editors pass to an
// ispell-compatible checker, and ignores the ones that mean nothing here (formatter modes,
// encodings: input is UTF-8 or code page 1252 line by line whatever they say).
//
// Each option is one entry of a table (Options.cpp): a flag ("-a"), a short option with a value
// ("-d FILE" or "-dFILE") or a long option with a value ("--count=N").

#include <optional>
#include <string>

enum TMorvanelAction { maCheck, maHelp, maVersion };

// Which suggestions answer an unknown word: the near misses (the slips people make), or the
// sound-alike ranking that the spelling dialogs show.
enum TRanking { rkNearMisses, rkClassic };

struct TMorvanelOptions {
    TMorvanelAction Action = maCheck;
    // 'a' (answer mode) or 'l' (list mode).
    char Mode = 0;
    // As given, and taken as written (NameAsWritten); empty for ENGLISH.DCT beside the program.
    std::string Dictionary;
    // As given, and taken as written; empty for the shared user dictionary, CUSTOM.DIC.
    std::string UserDictionary;
    int Suggestions = 10;
    TRanking Ranking = rkNearMisses;
};

// Fills `options` from the arguments; none when they are right, else what is wrong.
std::optional<std::string> ParseMorvanelOptions(int argc, char** argv, TMorvanelOptions& options);

extern const char* const MorvanelUsage;
