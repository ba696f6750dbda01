/*
 * Calls the message box functions without a user and reads back what they logged. A box is turned
 * into a request, answered by the responder or else by its first button, and stored with that
 * answer. Log and responder outlive a single test, so the fixture empties the one before and
 * removes the other after.
 */
#include "platform/MessageBoxes.h"

#include <gtest/gtest.h>

class MessageBoxesTest : public ::testing::Test {
protected:
    void SetUp() override { ClearMessageBoxLog(); }
    void TearDown() override { SetMessageBoxResponder(nullptr); }
};

TEST_F(MessageBoxesTest, TheResponderAnswersAndEveryBoxIsLogged) {
    SetMessageBoxResponder(
        [](const TMessageBoxRequest& box) { return box.Type == mtConfirmation ? mrNo : mrOk; });
    EXPECT_EQ(MessageDlg("Overwrite?", mtConfirmation, {mbYes, mbNo}, 0), mrNo);
    // The same responder serves both functions: MB_ICONHAND becomes mtError, so its answer is
    // mrOk, which comes back as IDOK.
    EXPECT_EQ(MessageBox("Dictionary Corrupt.", "Programmer Error", MB_OK | MB_ICONHAND), IDOK);

    const auto& log = MessageBoxLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Request.Text, "Overwrite?");
    EXPECT_EQ(log[0].Request.Buttons, (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_EQ(log[0].Answer, mrNo);
    EXPECT_EQ(log[1].Request.Type, mtError);
    EXPECT_EQ(log[1].Request.Caption, "Programmer Error");
    EXPECT_EQ(log[1].Request.Buttons, (TMsgDlgButtons{mbOK}));
}

TEST_F(MessageBoxesTest, FlagsGiveTypeAndButtons) {
    struct Case {
        unsigned flags;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
    };
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION, mtConfirmation, {mbYes, mbNo}},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, mtWarning, {mbOK, mbCancel}},
        {MB_YESNOCANCEL | MB_ICONINFORMATION, mtInformation, {mbYes, mbNo, mbCancel}},
        {MB_OK, mtCustom, {mbOK}},
    };
    for (const Case& c : cases) {
        // Clearing per case lets the checks below expect exactly one entry, at index 0.
        ClearMessageBoxLog();
        EXPECT_EQ(MessageBox("t", "c", c.flags), c.buttons.front() == mbYes ? IDYES : IDOK)
            << "with no responder the first button answers";
        ASSERT_EQ(MessageBoxLog().size(), 1u);
        EXPECT_EQ(MessageBoxLog()[0].Request.Type, c.type) << c.flags;
        EXPECT_EQ(MessageBoxLog()[0].Request.Buttons, c.buttons) << c.flags;
    }
}
