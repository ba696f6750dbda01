#include "platform/app/Application.h"
#include "platform/app/DisplayDriver.h"
#include "platform/app/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string TopicText(const THelpTopic& topic) {
    std::string text;
    for (const std::string& line : topic.Lines)
        text += line + "\n";
    return text;
}

} // namespace

// The help file built beside the module opens at the two topics the add-in asks for, and each
// speaks of what its window shows.
TEST(HelpFileTest, TheMainDialogAndTheOptionsHaveTheirTopics) {
    THeadlessDriver driver;
    TDisplayDriver* previous = SetDisplayDriver(&driver);
    const std::string previousFile = Application->HelpFile;
    Application->HelpFile = MORVANEL_BIN_DIR "/TYRSEL.HLP";

    struct TCase {
        int Topic;
        const char* Title;
        std::vector<std::string> Mentions;
    };
    const TCase cases[] = {
        {100,
         "Tyrsel Checking Expert",
         {"Spell Check Strings", "Spell Check Comments", "Check Entire Project", "UNIT1.~PA",
          "Change All", "Ignore All", "Add", "Suggest", "Cancel", "Options"}},
        {200,
         "Tyrsel Options",
         {"AutoSuggest Words", "Show Glyphs", "Suggestions", "Automatically Overwrite DFM Files",
          "Backup Files Before Spell Checking", "Syntax Highlighting In Editor", "Tyrsel.INI"}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Topic);
        driver.ClearHelpLog();
        ASSERT_TRUE(Application->HelpContext(test.Topic));
        ASSERT_EQ(driver.HelpLog().size(), 1u);
        const THelpTopic& shown = driver.HelpLog()[0];
        EXPECT_EQ(shown.Number, test.Topic);
        EXPECT_EQ(shown.Title, test.Title);
        const std::string text = TopicText(shown);
        for (const std::string& mention : test.Mentions)
            EXPECT_NE(text.find(mention), std::string::npos) << mention;
        // The help viewer shows lines as they are: none may be wider than it.
        for (const std::string& line : shown.Lines)
            EXPECT_LE(line.size(), 70u) << line;
    }

    Application->HelpFile = previousFile;
    SetDisplayDriver(previous);
}
