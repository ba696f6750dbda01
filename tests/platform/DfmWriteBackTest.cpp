// Text written back over the binary form it came from: what the text cannot show comes back from
// the original wherever the text is unchanged, and what changed is encoded by the rules that the
// original's version of the IDE can read.

#include "platform/dfm/FormConversion.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"

#include "tests/platform/DfmTestBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Only the first match is replaced. A missing `from` fails the test and hands the text back
// unchanged, so a test whose edit no longer fits the converter's text cannot pass as if it had
// been edited. The check before replace() is needed because replace() at npos would throw.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Low byte first, so U+017E becomes 7E 01. The callers write the length in front themselves, and
// it counts 16-bit units, not bytes: "abc" has length 3 and six bytes.
std::string Utf16(std::u16string_view text) {
    std::string bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

// A stream with one child Panel1, whose header and collection use the given bytes.
std::string StreamWithChild(std::string_view rootPrefix, std::string_view childHeader,
                            std::string_view itemIndex) {
    // The zero bytes close lists from the inside out. The 00 after "Main" ends the form's
    // properties. Behind Width = 20 (02 14), one 00 ends the item's properties and the next ends
    // the collection. The following pair ends Panel1's properties and its children, and the last
    // 00 ends the form's children. An item index, if given, stands between the collection's 0E and
    // the item's 01.
    return "TPF0" + std::string(rootPrefix) + Short("TForm1") + Short("Form1") + Short("Caption") +
           "\x06" + Short("Main") + Hex("00") + std::string(childHeader) + Short("TPanel") +
           Short("Panel1") + Short("Columns") + Hex("0E") + std::string(itemIndex) + Hex("01") +
           Short("Width") + Hex("02 14 00 00") + Hex("00 00") + Hex("00");
}

TEST(DfmWriteBackTest, WhatTheTextCannotShowComesBackFromTheOriginal) {
    // No prefix and no item index: the cases that use this stream differ in the resource header
    // alone, or have none.
    const std::string plainStream = StreamWithChild("", "", "");
    struct Case {
        const char* what;
        std::string original;
    };
    // Each original holds something that its text does not tell. Left = 5, for instance, is stored
    // here as 04 with four bytes although one byte would hold it, and the 64-bit Tag is just -1.
    const std::vector<Case> cases = {
        {"UTF-8 string of ASCII only", BinaryForm(Short("Caption") + "\x14" + Dword(3) + "abc")},
        {"UTF-16 string of Latin text",
         BinaryForm(Short("Caption") + "\x12" + Dword(4) + Utf16(u"Caf\u00E9"))},
        {"long string of three bytes", BinaryForm(Short("Caption") + "\x0C" + Dword(3) + "abc")},
        {"integers wider than they need",
         BinaryForm(Short("Left") + Hex("04 05 00 00 00") + Short("Top") + Hex("03 01 00") +
                    Short("Tag") + Hex("13 FF FF FF FF FF FF FF FF"))},
        {"string list items of every kind",
         BinaryForm(Short("Lines.Strings") + "\x01\x0C" + Dword(3) + "one" + "\x14" + Dword(3) +
                    "two" + "\x12" + Dword(5) + Utf16(u"three") + "\x06" + Short("four") +
                    Hex("00"))},
        {"flags prefix without flags", Resource("TFORM1", StreamWithChild("\xF0", "\xF0", ""))},
        {"child position and item index wider than they need",
         Resource("TFORM1", StreamWithChild("", Hex("F2 04 03 00 00 00"), Hex("03 01 00")))},
        {"memory flags other than $1030", Resource("TFORM1", plainStream, "30 00")},
        {"resource name other than the class name", Resource("MAINFORM", plainStream)},
        {"resource numbered instead of named",
         Hex("FF 0A 00 FF 07 00 30 10") + Dword(plainStream.size()) + plainStream},
        {"bare stream", plainStream},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = FormResourceToText(c.original);
        // The text is unedited, so the result must equal the original down to the last byte.
        EXPECT_EQ(FormTextOver(text, c.original), c.original);
        // Guards the case itself: if the plain conversion gave the same bytes, the line above
        // would pass without anything being taken from the original.
        EXPECT_NE(FormTextToResource(text), c.original) << "the text alone tells it";
    }
}

TEST(DfmWriteBackTest, ChangedValuesAreEncodedByTheRulesTheirNeighboursAsBefore) {
    // Three values vary. The list item "one" (a long string) and the Hint (UTF-8) are fixed, so
    // they show whether unchanged neighbours keep their encoding, even inside the list whose
    // second item changes.
    const auto form = [](const std::string& left, const std::string& caption,
                         const std::string& second) {
        return BinaryForm(Short("Left") + left + Short("Caption") + caption +
                          Short("Items.Strings") + "\x01\x0C" + Dword(3) + "one" + second +
                          Hex("00") + Short("Hint") + "\x14" + Dword(2) + "hi");
    };
    const std::string original =
        form(Hex("04 05 00 00 00"), "\x12" + Dword(3) + Utf16(u"abc"), "\x14" + Dword(3) + "two");
    std::string text = FormResourceToText(original);
    text = Replaced(text, "Left = 5", "Left = 300");
    text = Replaced(text, "'abc'", "'abd'");
    text = Replaced(text, "'two'", "'twice'");
    // 300 is 012C in hexadecimal and takes the two-byte integer 03 2C 01 instead of the four bytes
    // that 5 had. Both changed strings become short strings (06), whatever type they had before.
    EXPECT_EQ(FormTextOver(text, original),
              form(Hex("03 2C 01"), "\x06" + Short("abd"), "\x06" + Short("twice")));

    // Put back as it was, the text gives the original again.
    text = Replaced(text, "Left = 300", "Left = 5");
    text = Replaced(text, "'abd'", "'abc'");
    text = Replaced(text, "'twice'", "'two'");
    // Values are compared with those of the original and not with an earlier edit, so an undone
    // edit gets the odd encodings back too.
    EXPECT_EQ(FormTextOver(text, original), original);
}

// A changed value never gets a value type that the IDE which wrote the original cannot read.
TEST(DfmWriteBackTest, ChangedValuesStayWithinTheOriginalsVersion) {
    // Each case replaces this property's line in the text. The Hint beside it stays as it is, and
    // its value type decides which version the form counts as.
    const std::string caption = Short("Caption") + "\x06" + Short("x");
    const std::string hint = Short("Hint") + "\x06" + Short("h");
    // Judged by the newest value type the form holds: only the 16-bit IDE's types; UTF-16
    // strings; UTF-8 strings.
    const std::string only16Bit = caption + hint;
    const std::string withUtf16 = caption + Short("Hint") + "\x12" + Dword(1) + Utf16(u"h");
    const std::string withUtf8 = caption + Short("Hint") + "\x14" + Dword(1) + "h";
    // U+017E, which is #382 in the text, is the two bytes C5 BE in UTF-8. The string therefore
    // takes 10 bytes as UTF-8 but 9 units, or 18 bytes, as UTF-16, which makes UTF-8 the shorter
    // one.
    const std::string block = "Block (\xC5\xBE)";
    struct Case {
        const char* what;
        std::string properties;
        std::string lines;   // in place of the line "Caption = 'x'"
        std::string written; // in place of the Caption property, or
        const char* error;   // the end of the error message
    };
    // A null `error` means that the edit must succeed with the bytes in `written`. In the first
    // case #233 and #128 go straight to E9 and 80; in the second, #8364 and #382 reach 80 and 9E
    // through the code page. 300 characters are more than a short string's single length byte can
    // count, and 4294967296 is 2^32, one more than 32 bits hold.
    const std::vector<Case> cases = {
        {"16-bit: a code of 128-255 is that byte", only16Bit, "  Caption = 'Caf'#233#128\r\n",
         Short("Caption") + "\x06" + Short("Caf\xE9\x80"), nullptr},
        {"16-bit: a code page 1252 character is its byte", only16Bit, "  Caption = #8364#382\r\n",
         Short("Caption") + "\x06" + Short("\x80\x9E"), nullptr},
        {"16-bit: no character outside code page 1252", only16Bit, "  Caption = 'a'#26085\r\n", "",
         "Form1.Caption: the character #26085"},
        {"16-bit: no long string", only16Bit, "  Caption = '" + std::string(300, 'a') + "'\r\n", "",
         "Form1.Caption: a string of 300 bytes"},
        {"16-bit: no 64-bit integer", only16Bit, "  Caption = 'x'\r\n  Tag = 4294967296\r\n", "",
         "Form1.Tag: the 64-bit integer"},
        {"16-bit: no nil", only16Bit, "  Caption = 'x'\r\n  OnClick = nil\r\n", "",
         "Form1.OnClick: a value of type nil"},
        {"16-bit: no collection", only16Bit, "  Caption = 'x'\r\n  Columns = <>\r\n", "",
         "Form1.Columns: a collection"},
        {"UTF-16 era: wide strings as UTF-16", withUtf16, "  Caption = 'Block ('#382')'\r\n",
         Short("Caption") + "\x12" + Dword(9) + Utf16(u"Block (\u017E)"), nullptr},
        {"UTF-8 era: wide strings as UTF-8 when shorter", withUtf8,
         "  Caption = 'Block ('#382')'\r\n", Short("Caption") + "\x14" + Dword(10) + block,
         nullptr},
        {"UTF-8 era: long strings", withUtf8, "  Caption = '" + std::string(300, 'a') + "'\r\n",
         Short("Caption") + "\x0C" + Dword(300) + std::string(300, 'a'), nullptr},
    };
    const std::string suffix = ", which the version of the IDE that wrote the original cannot read";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string original = BinaryForm(c.properties);
        const std::string text =
            Replaced(FormResourceToText(original), "  Caption = 'x'\r\n", c.lines);
        if (!c.error) {
            // Only the Caption's bytes are exchanged in the expected form, so this also checks
            // that the Hint kept its value type.
            EXPECT_EQ(FormTextOver(text, original),
                      BinaryForm(Replaced(c.properties, caption, c.written)));
            continue;
        }
        try {
            FormTextOver(text, original);
            // Without this, a conversion that wrongly succeeds would go unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const EParserError& error) {
            // Searched for rather than compared whole, which leaves open what the message says
            // ahead of the property's name.
            EXPECT_NE(error.Message().find(std::string(c.error)), std::string::npos)
                << error.Message();
            EXPECT_TRUE(error.Message().ends_with(suffix)) << error.Message();
        }
    }

    const std::string original = BinaryForm(only16Bit);
    const std::string inherited =
        Replaced(FormResourceToText(original), "object Form1", "inherited Form1");
    // Here the form's header changes and no value does. Over an original with only 16-bit types,
    // `inherited` has to be refused as well.
    EXPECT_THROW(FormTextOver(inherited, original), EParserError);
}

TEST(DfmWriteBackTest, ResourceNameFollowsAChangedClassName) {
    const auto stream = [](std::string_view className) {
        return "TPF0" + Short(className) + Short("Form1") + Hex("00 00");
    };
    const std::string original = Resource("MAINFORM", stream("TForm1"), "30 00");
    const std::string text = Replaced(FormResourceToText(original), "TForm1", "TForm2");
    // The original's name MAINFORM is not kept once the class differs: the name becomes the new
    // class name in capitals. The flags 30 00 still come from the original.
    EXPECT_EQ(FormTextOver(text, original), Resource("TFORM2", stream("TForm2"), "30 00"));
}

TEST(DfmWriteBackTest, OverATextFormOrNoFormTheTextDecides) {
    const std::string text = "object Form1: TForm1\n  Caption = 'Edited'\nend\n";
    // The LF line ends of the new text survive although the old form has CR LF.
    EXPECT_EQ(FormTextOver(text, "object Form1: TForm1\r\n  Caption = 'Old'\r\nend\r\n"), text);
    // Text without its closing `end` is refused, so the text is parsed even where it would be
    // written unconverted.
    EXPECT_THROW(FormTextOver("object Form1: TForm1\n", "object Form1: TForm1\r\nend\r\n"),
                 EParserError);
    // BinaryForm appends 00 00, which completes the four-byte integer 04 05 00 00 00. Nothing is
    // then left to end the property list, so the stream breaks off.
    const std::string damaged = BinaryForm(Short("Tag") + Hex("04 05 00"));
    for (const std::string& original : {std::string(), std::string("not a form"), damaged})
        EXPECT_EQ(FormTextOver(text, original), FormTextToResource(text)) << original;
}

// What a program that edits forms as text does: a form file to text, edited, written back.
TEST(DfmWriteBackTest, FormFilesKeepTheirKindThroughText) {
    TempFolder folder;
    // Both values have an encoding that the rules would not choose, so the file written back shows
    // which of them was encoded anew.
    const std::string binary = BinaryForm(Short("Caption") + "\x14" + Dword(3) + "Old" +
                                          Short("Tag") + Hex("04 01 00 00 00"));
    const std::string dfm = folder.Write("FORM1.DFM", binary);
    const std::string txt = folder / "FORM1.TXT";
    ObjectFormToText(dfm, txt);
    EXPECT_EQ(ReadFileBytes(txt), FormResourceToText(binary));
    TempFolder::WriteFile(txt, Replaced(ReadFileBytes(txt), "'Old'", "'New'"));
    // The text comes first. The form file is both the original that is read and the file that is
    // replaced.
    ObjectTextOverForm(txt, dfm);
    EXPECT_EQ(ReadFileBytes(dfm), BinaryForm(Short("Caption") + "\x06" + Short("New") +
                                             Short("Tag") + Hex("04 01 00 00 00")));

    // A text form stays text, byte for byte as the editor left it.
    const std::string textForm = "object Form2: TForm2\n  Caption = 'Old'\nend\n";
    const std::string dfm2 = folder.Write("FORM2.DFM", textForm);
    const std::string txt2 = folder / "FORM2.TXT";
    ObjectFormToText(dfm2, txt2);
    EXPECT_EQ(ReadFileBytes(txt2), textForm);
    TempFolder::WriteFile(txt2, Replaced(textForm, "'Old'", "'New'"));
    ObjectTextOverForm(txt2, dfm2);
    EXPECT_EQ(ReadFileBytes(dfm2), Replaced(textForm, "'Old'", "'New'"));

    // With no form file yet, the text becomes a binary form file.
    ObjectTextOverForm(txt2, folder / "FORM3.DFM");
    EXPECT_EQ(ReadFileBytes(folder / "FORM3.DFM"), FormTextToResource(ReadFileBytes(txt2)));
}

} // namespace

namespace {

// The tests below rely on this file having CR LF line ends and floats written with 18 decimals;
// Replaced reports a failure if the passages they edit are not there.
std::string RecentIdeForm() {
    return TempFolder::Read(MORVANEL_TEST_DATA "/forms/RecentIde.txt");
}

// `text` with its CR LF line ends as LF alone.
std::string WithLineFeeds(std::string text) {
    std::erase(text, '\r');
    return text;
}

} // namespace

TEST(DfmWriteBackTest, ATextFormComesBackAsWrittenFromItsBinaryForm) {
    const std::string original = RecentIdeForm();
    const std::string binary = FormTextToResource(original);
    // The rules write the floats' values exactly, but not with the digits of this text.
    const std::string byRules = FormResourceToText(binary);
    // Apart from the digits of these two floats, the rules alone must already reproduce the whole
    // text.
    EXPECT_EQ(byRules, Replaced(Replaced(original, "40273.000000000000000000", "40273.0"),
                                "0.547337048607005300", "0.5473370486070053"));
    EXPECT_EQ(FormResourceToTextOver(binary, original), original);
    // Line ends follow the text original as well, since the binary form holds none.
    EXPECT_EQ(FormResourceToTextOver(binary, WithLineFeeds(original)), WithLineFeeds(original));

    // A changed value is written by the rules; the values around it keep their layout.
    const std::string edited = Replaced(original, "'Planner'", "'Week planner'");
    EXPECT_EQ(FormResourceToTextOver(FormTextToResource(edited), original), edited);
    const std::string later = Replaced(original, "Time = 0.547337048607005300", "Time = 0.75");
    // Only Time gets new digits; 40273.000000000000000000 keeps all its zeros.
    EXPECT_EQ(FormResourceToTextOver(FormTextToResource(later), original), later);
    // A value that does not stand on lines of its own, and an original that is no form, keep
    // nothing.
    const std::string shared =
        Replaced(original, "0.547337048607005300\r\n    TabOrder", "0.547337048607005300 TabOrder");
    // The float that shared its line comes out with the digits of the rules, and TabOrder is back
    // on a line of its own. The other float still stands alone and keeps its zeros.
    EXPECT_EQ(FormResourceToTextOver(binary, shared),
              Replaced(original, "0.547337048607005300", "0.5473370486070053"));
    EXPECT_EQ(FormResourceToTextOver(binary, "not a form"), byRules);
}
