// Which files are Pascal sources, as the host's editor decides whether to paint them.

#include "review/FileKinds.h"

#include <gtest/gtest.h>

TEST(FileKindsTest, PascalSourcesByTheirExtensionInAnyCase) {
    const struct {
        const char* File;
        bool Pascal;
    } cases[] = {
        {"PROJECT1.DPR", true}, {"unit1.pas", true},       {"Pack.Dpk", true},
        {"DEFS.inc", true},     {"sub.dir\\U.PAS", true},  {"FORM1.DFM", false},
        {"form1.dfm", false},   {"NOTES.TXT", false},      {"PAS", false},
        {"U.PAS.BAK", false},   {"sub.pas/README", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPascalSource(c.File), c.Pascal) << c.File;
}
