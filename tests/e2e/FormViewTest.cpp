// formview under tmux: the form shows in a real terminal, takes typed keys, Tab, Enter and
// mouse clicks, and an idle form uses next to no CPU. The tests skip when tmux is missing.

#include "Tmux.h"

using namespace e2e;

namespace {

const std::string FormView = std::string(MORVANEL_BIN_DIR) + "/formview";
const std::string TestForm = std::string(MORVANEL_TEST_DATA) + "/FormViewTest.txt";

} // namespace

TEST(FormViewTest, TypingTabbingAndEnterWorkTheFormInARealTerminal) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TTmux tmux(ShellQuote(FormView) + " " + ShellQuote(TestForm));
    ASSERT_TRUE(tmux.WaitFor("Form View Test")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("[ Cancel  ]")) << tmux.Screen();

    tmux.Type("hello");
    ASSERT_TRUE(tmux.WaitFor("Name:     hello")) << tmux.Screen();

    // A click on a list item selects it (the list then has the focus, its caret on the item).
    auto [x, y] = tmux.Find("Blue");
    ASSERT_GE(x, 0) << tmux.Screen();
    tmux.Click(x, y);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(tmux.Show("#{cursor_x} #{cursor_y}"), std::to_string(x) + " " + std::to_string(y));

    // Back to the edit by its accelerator, then Tab to the OK button: the caret stands on its
    // caption.
    tmux.Keys("M-n");
    std::this_thread::sleep_for(200ms);
    tmux.Keys("Tab");
    auto [okX, okY] = tmux.Find("OK ");
    ASSERT_GE(okX, 0) << tmux.Screen();
    auto end = std::chrono::steady_clock::now() + 5s;
    std::string expected = std::to_string(okX) + " " + std::to_string(okY);
    while (tmux.Show("#{cursor_x} #{cursor_y}") != expected &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(tmux.Show("#{cursor_x} #{cursor_y}"), expected) << tmux.Screen();

    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("closed with modal result 1")) << tmux.Everything();
    std::string screen = tmux.Everything();
    EXPECT_NE(screen.find("edtName: hello"), std::string::npos) << screen;
    EXPECT_NE(screen.find("lstColors: item 2, Blue"), std::string::npos) << screen;
}

TEST(FormViewTest, APersonMovesAndSizesTheWindowByKeysAndByTheMouse) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TTmux tmux(ShellQuote(FormView) + " " +
               ShellQuote(std::string(MORVANEL_TEST_DATA) + "/SizeableForm.txt"));
    ASSERT_TRUE(tmux.WaitFor("Sizeable Test")) << tmux.Screen();
    // The memo wraps its line at its width.
    EXPECT_TRUE(tmux.WaitFor("at its width when")) << tmux.Screen();
    const auto [left, top] = tmux.Find("╔═ Sizeable Test");
    ASSERT_GE(left, 0) << tmux.Screen();

    // Alt+Space, Move, two cells right and one down, Enter.
    tmux.Keys("M-Space");
    ASSERT_TRUE(tmux.WaitFor("│ Move  │")) << tmux.Screen();
    tmux.Type("m");
    std::this_thread::sleep_for(100ms);
    tmux.Keys("Right Right Down Enter");
    ASSERT_TRUE(tmux.WaitAt("╔═ Sizeable Test", {left + 2, top + 1})) << tmux.Screen();

    // The caption dragged back; the bottom right corner dragged out by 4 columns and 2 rows.
    tmux.Drag({left + 5, top + 1}, {left + 3, top});
    ASSERT_TRUE(tmux.WaitAt("╔═ Sizeable Test", {left, top})) << tmux.Screen();
    const auto corner = tmux.Find("╝");
    ASSERT_GE(corner.first, 0) << tmux.Screen();
    tmux.Drag(corner, {corner.first + 4, corner.second + 2});
    ASSERT_TRUE(tmux.WaitAt("╝", {corner.first + 4, corner.second + 2})) << tmux.Screen();

    // Tab leaves the memo for OK.
    tmux.Keys("Tab");
    std::this_thread::sleep_for(100ms);
    tmux.Keys("Enter");
    EXPECT_TRUE(tmux.WaitFor("closed with modal result 1")) << tmux.Everything();
}

TEST(FormViewTest, AnIdleFormWaitsWithoutSpinning) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TTmux tmux(ShellQuote(FormView) + " " + ShellQuote(TestForm));
    ASSERT_TRUE(tmux.WaitFor("Form View Test")) << tmux.Screen();
    const std::string pid = tmux.Show("#{pane_pid}");
    const double used = CpuSecondsOver(pid, 3s);
    ASSERT_GE(used, 0) << "no process " << pid;
    // A loop that spun would use the whole 3 seconds; waking a few times a second uses
    // milliseconds.
    EXPECT_LT(used, 0.15) << "CPU seconds used in 3 idle seconds";
    std::cout << "formview used " << used << " CPU seconds in 3 idle seconds\n";
    tmux.Keys("Escape");
    EXPECT_TRUE(tmux.WaitFor("closed with modal result 2")) << tmux.Everything();
}

// The bottom row says how to get out, and Esc does it even where no button says Cancel.
TEST(FormViewTest, EscClosesAnyFormAsTheStatusLineSays) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TTmux tmux(ShellQuote(FormView) + " " +
               ShellQuote(std::string(MORVANEL_TEST_DATA) + "/FormWithoutCancel.txt"));
    ASSERT_TRUE(tmux.WaitFor("Without Cancel")) << tmux.Screen();
    std::string screen = tmux.Screen();
    while (!screen.empty() && screen.back() == '\n')
        screen.pop_back();
    const std::string lastRow = screen.substr(screen.rfind('\n') + 1);
    EXPECT_EQ(lastRow, " Esc closes the form   Alt+Space moves or sizes the window") << screen;
    tmux.Keys("Escape");
    EXPECT_TRUE(tmux.WaitFor("FormWithoutCancel closed with modal result 2")) << tmux.Everything();
}

TEST(FormViewTest, AFileThatIsNoFormIsReportedWithoutTouchingTheTerminal) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    // Names relative to the programs' folder, so that the report fits on one row.
    const struct {
        std::string file;
        std::string report;
    } cases[] = {
        {"formview.missing",
         "formview: formview.missing: neither a file nor a class formview knows\nexit=2"},
        {"formview", "formview: formview: not a form file"},
    };
    for (const auto& c : cases) {
        TTmux tmux("sh -c " + ShellQuote("cd " + ShellQuote(MORVANEL_BIN_DIR) + " && ./formview " +
                                         ShellQuote(c.file) + "; echo exit=$?"));
        EXPECT_TRUE(tmux.WaitFor("exit=")) << tmux.Everything();
        EXPECT_NE(tmux.Everything().find(c.report), std::string::npos) << tmux.Everything();
    }
}

TEST(FormViewTest, ASpellingDialogOpensByItsClassNameAndTakesTypingAndTab) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TTmux tmux(ShellQuote(FormView) + " TMSSpellDlg");
    ASSERT_TRUE(tmux.WaitFor("Spelling")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("BadWord")) << tmux.Screen();

    // From the word in question to the replacement edit, whose text is selected on entry.
    tmux.Keys("Tab");
    std::this_thread::sleep_for(200ms);
    tmux.Type("helo");
    ASSERT_TRUE(tmux.WaitFor("helo")) << tmux.Screen();
    auto [editX, editY] = tmux.Find("helo");
    EXPECT_EQ(editY, tmux.Find("Change To:").second) << "the edit stands beside its label\n"
                                                     << tmux.Screen();
    EXPECT_EQ(tmux.Find("edtWord").first, -1) << "typing replaced the selected text";

    // Tab goes on to the suggestion list, below the edit in the same column.
    tmux.Keys("Tab");
    auto end = std::chrono::steady_clock::now() + 5s;
    auto cursor = [&] {
        std::istringstream position(tmux.Show("#{cursor_x} #{cursor_y}"));
        std::pair<int, int> at;
        position >> at.first >> at.second;
        return at;
    };
    while (cursor().second <= editY && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(cursor().first, editX) << tmux.Screen();
    EXPECT_GT(cursor().second, editY) << tmux.Screen();

    // The label's accelerator brings the focus back; the close box ends the form.
    tmux.Keys("M-t");
    std::this_thread::sleep_for(200ms);
    tmux.Type("hello");
    ASSERT_TRUE(tmux.WaitFor("hello")) << tmux.Screen();
    auto [closeX, closeY] = tmux.Find("[×]");
    ASSERT_GE(closeX, 0) << tmux.Screen();
    tmux.Click(closeX + 1, closeY);
    ASSERT_TRUE(tmux.WaitFor("closed with modal result 2")) << tmux.Everything();
    EXPECT_NE(tmux.Everything().find("edtWord: hello"), std::string::npos) << tmux.Everything();
}

TEST(FormViewTest, AFormOfAnotherProgramShowsTheClassesItDoesNotKnowAsLabelledFrames) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TTmux tmux(ShellQuote(FormView) + " " +
               ShellQuote(std::string(MORVANEL_TEST_DATA) +
                          "/../../tools/data/lazarus-forms/examples-database-dblookup-unit1.lfm"));
    ASSERT_TRUE(tmux.WaitFor("Form1")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("\xE2\x94\x8CTDBGrid\xE2\x94\x80")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("[TSplitter]")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("passed over: LCLVersion, Columns")) << tmux.Screen();
    tmux.Keys("Escape");
    EXPECT_TRUE(tmux.WaitFor("closed with modal result 2")) << tmux.Everything();
}

TEST(FormViewTest, AMenuBarAComboBoxAndATreeViewShowAsWhatTheyAre) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TTmux tmux(
        ShellQuote(FormView) + " " +
        ShellQuote(std::string(MORVANEL_TEST_DATA) + "/../../tools/data/ViewerControls.lfm"));
    ASSERT_TRUE(tmux.WaitFor("Shop")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("\xE2\x95\x91 File  Help ")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("Large           \xE2\x96\xBC")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("\xE2\x94\x82"
                             "Fruit"))
        << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("(\xE2\x80\xA2) Today")) << tmux.Screen();
    tmux.Keys("Escape");
    EXPECT_TRUE(tmux.WaitFor("closed with modal result 2")) << tmux.Everything();
}
