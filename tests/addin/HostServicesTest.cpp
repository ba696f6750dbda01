/*
 * Checks the add-in's wrappers around the host's table of slots, from the missing table to a
 * working one. ScopedHost swaps the global HostServices for one test, the wrappers are called as
 * the add-in calls them, and the host in C gives back both its answers and the slots it saw. That
 * host is one static object, so its call record runs on until CHostServices() is called again.
 */
#include "addin/HostServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" {
// Declared by hand with C linkage, so both signatures must be kept in step with CHost.c.
THostServices* CHostServices(void);
int CHostCalls(const int** calls);
}

namespace {

// Makes `table` the add-in's host for one test.
class ScopedHost {
public:
    explicit ScopedHost(THostServices* table) : FPrevious(HostServices) { HostServices = table; }
    ~ScopedHost() { HostServices = FPrevious; }

private:
    THostServices* FPrevious;
};

// Copies the record, so a later reset of the host cannot change a list already taken.
std::vector<int> CallsOfCHost() {
    const int* calls = nullptr;
    int count = CHostCalls(&calls);
    return std::vector<int>(calls, calls + count);
}

// With nothing to call, an operation fails, the window is 0 and a name is empty.
void ExpectNothingAnswers() {
    EXPECT_FALSE(HostCloseProject());
    EXPECT_FALSE(HostOpenProject("C:\\P\\PROJECT1.DPR"));
    EXPECT_FALSE(HostSaveProject());
    EXPECT_FALSE(HostReleaseFile("UNIT1.PAS"));
    EXPECT_FALSE(HostOpenFile("UNIT1.PAS"));
    EXPECT_EQ(HostParentWindow(), 0u);
    EXPECT_EQ(HostProjectName(), "");
    EXPECT_EQ(HostCurrentFile(), "");
}

} // namespace

TEST(HostServicesTest, WithoutAHostOrWithEmptySlotsNothingIsCalled) {
    {
        SCOPED_TRACE("no table");
        ScopedHost none(nullptr);
        ExpectNothingAnswers();
    }
    {
        SCOPED_TRACE("a table whose slots are all empty");
        // The braces make each slot null, unlike the case above, where the table itself is null.
        THostServices empty{};
        ScopedHost host(&empty);
        ExpectNothingAnswers();
    }
}

TEST(HostServicesTest, AHostWrittenInCAnswersThroughItsSlots) {
    ScopedHost host(CHostServices());
    // 3 characters of drive, 246 of folder and 6 of file name make 255, the most a short string
    // holds.
    const std::string longest = "C:\\" + std::string(246, 'D') + "\\P.DPR"; // 255 characters
    ASSERT_EQ(longest.size(), 255u);

    EXPECT_TRUE(HostOpenProject(longest));
    EXPECT_EQ(HostProjectName(), longest);
    EXPECT_TRUE(HostOpenFile("C:\\P\\UNIT1.PAS"));
    EXPECT_EQ(HostCurrentFile(), "C:\\P\\UNIT1.PAS");
    EXPECT_TRUE(HostSaveProject());
    EXPECT_TRUE(HostReleaseFile("C:\\P\\UNIT1.PAS"));
    EXPECT_EQ(HostCurrentFile(), "");
    EXPECT_TRUE(HostCloseProject());
    EXPECT_EQ(HostProjectName(), "");
    EXPECT_EQ(HostParentWindow(), 0x1234u);
    // Each wrapper call above reached its slot once, in order; the reads (13 and 18) are recorded
    // like the operations.
    EXPECT_EQ(CallsOfCHost(), (std::vector<int>{3, 13, 8, 18, 5, 7, 18, 2, 13, 12}));

    // A name that does not fit a short string is not passed, rather than passed cut.
    EXPECT_FALSE(HostOpenProject(longest + "X"));
    EXPECT_FALSE(HostOpenFile(std::string(256, 'F')));
    // Still the ten calls from before: neither long name reached a slot.
    EXPECT_EQ(CallsOfCHost().size(), 10u);
}
