// The guard every program's main runs in: whatever leaves the work (an allocation that fails, any
// other exception) is told in a line and ends the program with the code it documents.

#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

TEST(CommandLineTest, AFailureThatLeavesTheWorkIsToldAndGivesTheFailureCode) {
    const TToolInfo tool{"prog", ""};
    const struct {
        const char* Name;
        std::function<int()> Work;
        int ExitCode;
        const char* Told;
    } cases[] = {
        {"done", [] { return 0; }, 0, ""},
        {"its own code", [] { return 1; }, 1, ""},
        {"out of memory", []() -> int { throw std::bad_alloc(); }, 2, "prog: out of memory\n"},
        {"another exception", []() -> int { throw std::length_error("too long"); }, 2,
         "prog: too long\n"},
        {"no exception", []() -> int { throw 42; }, 2,
         "prog: an unexpected failure ended the program\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunProgram(tool, 2, c.Work), c.ExitCode) << c.Name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Told) << c.Name;
    }
}
