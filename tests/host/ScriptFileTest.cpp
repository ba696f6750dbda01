// Reading a script: steps with their lines and conditions, the standing rules, and a wrong line
// reported with its place.

#include "host/ide/ScriptFile.h"

#include <gtest/gtest.h>

TEST(ScriptFileTest, StepsKeepTheirLinesAndConditionsAndRulesAreRead) {
    TScript script = ParseScript("# a check of the strings\r\n"
                                 "  # the add-in's main dialog first\n"
                                 "click 'Spell check...'\n"
                                 "  click MainForm btnCheckStrings\n"
                                 "every question: replace\n"
                                 "cancel at question 4\n"
                                 "when asked 'don''t': select TyrselDlg lstSuggest 'do not'\n"
                                 "when showing TMessageForm: answer 'OK'\n"
                                 "press Ctrl+Shift+Home\n"
                                 "type 'a b'\n",
                                 "check.txt");
    // Six of the ten lines are steps: 3, 4 and 7 to 10. The two comments and the two standing
    // rules make none.
    ASSERT_EQ(script.Steps.size(), 6u);
    // Lines count from 1 and include comments, whether they end in "\r\n" or "\n".
    EXPECT_EQ(script.Steps[0].Line, 3);
    // The indentation before a step is not part of its text.
    EXPECT_EQ(script.Steps[1].Text, "click MainForm btnCheckStrings");
    EXPECT_EQ(script.Steps[2].Line, 7);
    EXPECT_EQ(script.Steps[2].Condition.Kind, TStepCondition::Asked);
    // Inside quotes a doubled quote stands for one, so 'don''t' is read as don't.
    EXPECT_EQ(script.Steps[2].Condition.Argument, "don't");
    EXPECT_EQ(script.Steps[3].Condition.Kind, TStepCondition::Showing);
    EXPECT_EQ(script.Steps[3].Condition.Argument, "TMessageForm");
    // A step without "when" has no condition, even right after steps that have one.
    EXPECT_EQ(script.Steps[4].Condition.Kind, TStepCondition::None);
    EXPECT_EQ(script.Rules.Every, TQuestionAnswer::Replace);
    // Rules are kept apart from the steps, so their place among the steps leaves no trace in the
    // result.
    EXPECT_EQ(script.Rules.CancelAt, 4);
}

TEST(ScriptFileTest, AWrongLineIsReportedWithItsPlace) {
    struct {
        const char* Line;
        const char* Message;
    } cases[] = {
        {"clack Form btn", "no step 'clack'"},
        {"click", "expected 'click FORM CONTROL' or 'click CAPTION'"},
        {"click A b c", "expected 'click FORM CONTROL' or 'click CAPTION'"},
        {"type 'not closed", "a quote is not closed"},
        {"press Hyper+X", "no key Hyper+X"},
        {"press F13", "no key F13"},
        {"select Form lst", "expected 'select FORM CONTROL ITEM'"},
        {"double-click Form lst 'text'", "double-click takes an item by its index"},
        {"every question: ignore", "expected 'every question: skip', 'replace' or 'add'"},
        {"every question skip", "expected 'every question: skip', 'replace' or 'add'"},
        {"cancel at question 0", "expected 'cancel at question N' with N from 1"},
        {"when asked teh click Form btn", "expected 'when asked WORD: STEP' or 'when showing "
                                          "FORM: STEP'"},
        {"when seen teh: click Form btn", "no condition 'seen'; expected asked or showing"},
        {"when asked teh:", "a step is missing after ':'"},
    };
    for (const auto& c : cases) {
        try {
            ParseScript(std::string("click 'Spell check...'\n") + c.Line + "\n", "s.txt");
            // A script that parses is a failure here, recorded without ending the loop.
            ADD_FAILURE() << "accepted: " << c.Line;
        } catch (const EScriptError& error) {
            // The whole message is compared, the place "s.txt:2: " included; the script line is
            // added to tell which case failed.
            EXPECT_EQ(error.Message(), std::string("s.txt:2: ") + c.Message) << c.Line;
        }
    }
}
