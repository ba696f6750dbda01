/*
 * Exercises an entry field's checks on new values, its selection arithmetic and its handling of
 * keystrokes. The first two tests call setters on a field that has no form, while the third puts
 * the field on a shown form, gives it the focus and sends keys. A change goes through as a whole
 * or leaves text, caret and selection as they were.
 */
#include "platform/editor/OvcEntryField.h"

#include "tests/platform/EditorKeys.h"

#include <gtest/gtest.h>

#include <string>

TEST(OvcEntryFieldTest, ARefusedValueRaisesAndKeepsTheOldOne) {
    TOvcBaseEntryField field(nullptr);
    field.SetDataType(fdInteger);
    field.SetAsString("-42");
    field.SetModified(false);
    // A sign with no digits, a number too big for 32 bits, a trailing space and 256 digits are
    // refused like plain letters, by both setters.
    for (const std::string& bad :
         {std::string("4x2"), std::string("abc"), std::string("+"), std::string("99999999999"),
          std::string("1 "), std::string(256, '1')}) {
        EXPECT_THROW(field.SetAsString(bad), EEntryFieldError) << bad;
        EXPECT_THROW(field.SetText(bad), EEntryFieldError) << bad;
        EXPECT_EQ(field.AsString(), "-42") << bad;
    }
    // Twelve refused assignments, six values through two setters, must not set the flag cleared
    // above.
    EXPECT_FALSE(field.Modified());
    field.SetAsString("");
    EXPECT_TRUE(field.Modified());

    TOvcBaseEntryField text(nullptr);
    // 255 characters is the longest text accepted here.
    text.SetAsString(std::string(255, 'a'));
    EXPECT_THROW(text.SetAsString(std::string(256, 'a')), EEntryFieldError);
    EXPECT_EQ(text.AsString().size(), 255u);
}

TEST(OvcEntryFieldTest, SelectionOffsetsAreClampedAndCanBePutBack) {
    TOvcBaseEntryField field(nullptr);
    field.SetAsString("one tow three");
    // The text has 13 characters, so the far end stops at 13 and the length is 13 - 4 = 9.
    field.SetSelection(4, 99);
    EXPECT_EQ(field.SelectionStart(), 4);
    EXPECT_EQ(field.SelectionLength(), 9);
    field.SetSelection(-3, 3);
    EXPECT_EQ(field.SelectionStart(), 0);
    EXPECT_EQ(field.CaretPosition(), 3);

    // Start, then length, then caret puts back a selection with the caret at either end.
    for (int caret : {4, 7}) {
        field.SetSelectionStart(4);
        field.SetSelectionLength(3);
        field.SetCaretPosition(caret);
        EXPECT_EQ(field.SelectionStart(), 4) << caret;
        EXPECT_EQ(field.SelectionLength(), 3) << caret;
        EXPECT_EQ(field.CaretPosition(), caret);
    }
    // 5 lies between the ends 4 and 7, so the selection collapses.
    field.SetCaretPosition(5);
    EXPECT_EQ(field.SelectionLength(), 0);

    // A shorter value pulls the selection in.
    field.SetSelection(2, 12);
    field.SetAsString("one");
    EXPECT_EQ(field.SelectionStart(), 2);
    EXPECT_EQ(field.SelectionLength(), 1);
}

TEST(OvcEntryFieldTest, KeysTheFieldWouldRefuseDoNothing) {
    TForm form(nullptr);
    auto* field = new TOvcBaseEntryField(&form);
    field->SetParent(&form);
    field->SetDataType(fdInteger);
    field->SetAsString("12");
    form.Show();
    field->SetFocus();
    field->SetCaretPosition(2);
    Type("a");
    Type("3");
    EXPECT_EQ(field->AsString(), "123");
    Stroke(VK_HOME);
    Type("-");
    EXPECT_EQ(field->AsString(), "-123");
    Stroke(VK_END);
    // Two steps left from the end select "23", which the backspace removes from "-123".
    Stroke(VK_LEFT, ssShift);
    Stroke(VK_LEFT, ssShift);
    Type("\b");
    EXPECT_EQ(field->AsString(), "-1");
    Type("\b"); // a lone sign is no number
    EXPECT_EQ(field->AsString(), "-1");
    EXPECT_EQ(field->CaretPosition(), 2);
    EXPECT_EQ(field->SelectionLength(), 0);
    Stroke(VK_HOME);
    Stroke(VK_DELETE);
    EXPECT_EQ(field->AsString(), "1");
    EXPECT_TRUE(field->Modified());
}
