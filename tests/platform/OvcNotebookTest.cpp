/*
 * Checks a notebook that finds its pages by name, and a controller that switches named command
 * tables on and off. The notebook shows the controls of its current page and hides those of the
 * other, and it has no current page before the first is added or after the current one is deleted.
 */
#include "platform/editor/OvcNotebook.h"
#include "platform/classes/Form.h"
#include "platform/controls/Edit.h"
#include "platform/editor/OvcController.h"

#include <gtest/gtest.h>

TEST(OvcNotebookTest, TheCurrentPageIsSetByNameAndIsTheOnlyOneShown) {
    TForm form(nullptr);
    auto* notebook = new TOvcNotebook(&form);
    notebook->SetParent(&form);
    EXPECT_EQ(notebook->PageIndex(), -1);
    TOvcNotebookPage* general = notebook->AddPage("General");
    TOvcNotebookPage* spelling = notebook->AddPage("Spelling");
    auto* edit = new TEdit(&form);
    edit->SetParent(spelling);
    form.Show();

    EXPECT_EQ(notebook->PageCount(), 2);
    EXPECT_EQ(notebook->ActivePage(), "General");
    EXPECT_FALSE(edit->Showing());
    EXPECT_TRUE(notebook->SetActivePage("Spelling"));
    EXPECT_EQ(notebook->PageIndex(), 1);
    EXPECT_TRUE(edit->Showing());
    EXPECT_FALSE(general->Visible());
    EXPECT_EQ(spelling->Notebook(), notebook);

    EXPECT_FALSE(notebook->SetActivePage("spelling")); // names are matched exactly
    EXPECT_FALSE(notebook->SetActivePage("Missing"));
    EXPECT_EQ(notebook->ActivePage(), "Spelling");
    // With two pages the valid indexes are 0 and 1.
    EXPECT_THROW(notebook->SetPageIndex(2), EComponentError);

    delete spelling; // with the edit on it
    EXPECT_EQ(notebook->PageCount(), 1);
    // Deleting the current page does not promote a neighbour; a page must be chosen again.
    EXPECT_EQ(notebook->PageIndex(), -1);
    notebook->SetPageIndex(0);
    EXPECT_EQ(notebook->ActivePage(), "General");
}

TEST(OvcControllerTest, CommandTablesAreActiveOrNot) {
    TOvcController controller(nullptr);
    EXPECT_EQ(controller.TableCount(), 3);
    EXPECT_TRUE(controller.TableActive("default"));
    EXPECT_FALSE(controller.TableActive("WordStar"));
    EXPECT_FALSE(controller.TableActive("Grid"));
    EXPECT_FALSE(controller.TableActive("Missing"));
    controller.SetTableActive("Grid", true);
    // Setting an unknown name adds a table. It lands at index 3, right after the three built-in
    // ones, so the earlier query for "Missing" added nothing.
    controller.SetTableActive("Custom", true);
    // Table names, unlike page names, are matched ignoring case.
    EXPECT_TRUE(controller.TableActive("GRID"));
    EXPECT_EQ(controller.TableName(3), "Custom");
    EXPECT_THROW(controller.TableName(4), EComponentError);
}
