/*
 * Checks how a command line becomes a TIdeOptions, and the exact message of the EUsageError thrown
 * when it cannot run. Both tests go through Parse, which turns literal words into the character
 * pointers ParseIdeOptions takes.
 */
#include "host/ide/IdeOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The words are taken by value, so the pointers lead to writable strings that live until the parse
// returns.
TIdeOptions Parse(std::vector<std::string> words) {
    std::vector<char*> arguments;
    arguments.reserve(words.size());
    for (std::string& word : words)
        arguments.push_back(word.data());
    return ParseIdeOptions(arguments);
}

} // namespace

TEST(IdeOptionsTest, WhatTheCommandLineAsksFor) {
    TIdeOptions plain = Parse({"DEMO.DPR"});
    EXPECT_EQ(plain.Action, TIdeOptions::OpenProject);
    EXPECT_EQ(plain.ProjectFile, "DEMO.DPR");
    EXPECT_FALSE(plain.Headless);

    // A script turns Headless on without --headless, and an option's value may be the next word or
    // follow "=".
    TIdeOptions scripted = Parse({"--script", "s.txt", "--module=m.so", "P.DPR"});
    EXPECT_TRUE(scripted.Headless);
    EXPECT_EQ(scripted.ScriptFile, "s.txt");
    EXPECT_EQ(scripted.ModuleFile, "m.so");
    EXPECT_EQ(scripted.ProjectFile, "P.DPR");

    TIdeOptions demo = Parse({"--demo", "--headless"});
    EXPECT_TRUE(demo.Demo);
    EXPECT_TRUE(demo.Headless);
    EXPECT_TRUE(demo.ScriptFile.empty());

    // Help wins although a project file came first, and --version although an unknown option
    // follows it.
    EXPECT_EQ(Parse({"P.DPR", "--help"}).Action, TIdeOptions::ShowHelp);
    EXPECT_EQ(Parse({"--version", "--bogus"}).Action, TIdeOptions::ShowVersion);
}

TEST(IdeOptionsTest, ACommandLineThatCannotRunSaysWhy) {
    struct {
        std::vector<std::string> Words;
        const char* Message;
    } cases[] = {
        {{}, "no project file given"},
        {{"--headless"}, "no project file given"},
        {{"--bogus", "P.DPR"}, "unknown option --bogus"},
        {{"A.DPR", "B.DPR"}, "one project file only (A.DPR and B.DPR)"},
        {{"--demo", "P.DPR"}, "--demo opens the demo project; give no project file with it"},
        {{"P.DPR", "--script"}, "--script needs a file name"},
        {{"P.DPR", "--module="}, "--module needs a file name"},
    };
    for (const auto& c : cases) {
        try {
            Parse(c.Words);
            // Reached only when nothing was thrown; it records the failure without stopping, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.Message;
        } catch (const EUsageError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
    }
}
