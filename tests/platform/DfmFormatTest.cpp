// The binary and the text form against hand-made expectations: each value type as the old IDEs
// stored it in binary and wrote it as text, converted in both directions.

#include "platform/dfm/BinaryForm.h"
#include "platform/dfm/FormConversion.h"
#include "platform/dfm/FormFileKind.h"
#include "platform/dfm/TextForm.h"

#include "platform/Exceptions.h"

#include "tests/platform/DfmTestBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A count of zero or less gives an empty string. The expectations below spell long values through
// this, so the count in the call is the length that matters, as in Repeat("a", 62) followed by
// three apostrophes.
std::string Repeat(std::string_view piece, int count) {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += piece;
    return result;
}

// The result is raw bytes, not digits; UpperHex turns them into text. Byte i is i * 7, so 33 bytes
// run 0, 7, 14 up to 224. They are all different and none overflows a byte, which makes a dropped,
// repeated or swapped byte show in the comparison.
std::string HexDigits(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>(i * 7));
    return bytes;
}

// The loop variable is unsigned on purpose: with a signed char a byte such as 0xE0 would shift to
// a negative number and index outside the digits. As written, 0xE0 gives 14 and 0, hence "E0".
std::string UpperHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// Both members describe the property alone. The test wraps them with TextForm and BinaryForm, so a
// case must carry its own indentation and line ends but no object header or closing zeros.
struct ValueCase {
    const char* what;
    std::string lines;  // the property lines as written at level 1
    std::string binary; // the property as stored: name and value
};

// A stored value is a type byte followed by its data, low byte first. Integers take the narrowest
// signed type that holds them: 127 is 02 7F, while -129 no longer fits one byte and becomes 03 7F
// FF; 32768 needs type 04 and -2147483649 needs type 13. Since each case is checked in both
// directions, the text has to be exactly what the writer produces, not merely something the reader
// accepts.
std::vector<ValueCase> ValueCases() {
    // 64 characters is the longest string that stays on the property's own line. One that is
    // longer moves to the lines below in chunks of 64. The long string case has 4 * 64 + 44 = 300
    // characters, which no longer fits a one-byte length, so it is stored as type 0C with a
    // four-byte length instead of type 06.
    const std::string a64 = Repeat("a", 64);
    // The three sizes sit around the 32 bytes that fill one line of hex. 31 bytes stay beside the
    // opening brace, 32 already move to a line of their own, and 33 leave a single byte on a
    // second line.
    const std::string bin31 = HexDigits(31), bin32 = HexDigits(32), bin33 = HexDigits(33);
    // In wide strings, type 14 counts bytes and type 12 counts 16-bit units. 'Block ('#382')' is
    // 10 bytes as UTF-8 against 18 as UTF-16, so 14 is used; #26085#26412 is 6 against 4, so 12 is
    // used with a count of 2; #233 is 2 against 2, and the tie goes to UTF-16. The pair
    // #55357#56832 is one character of four UTF-8 bytes, which with the 'x' makes 5. Currency text
    // is the stored integer itself, unscaled: 12345c is 39 30.
    return {
        {"Int8", "  Tag = -11\r\n", Short("Tag") + Hex("02 F5")},
        {"Int8 edge", "  Tag = 127\r\n", Short("Tag") + Hex("02 7F")},
        {"Int16", "  Left = 202\r\n", Short("Left") + Hex("03 CA 00")},
        {"Int16 edge", "  Left = -129\r\n", Short("Left") + Hex("03 7F FF")},
        {"Int32", "  Color = 16777215\r\n", Short("Color") + Hex("04 FF FF FF 00")},
        {"Int32 edge", "  Color = 32768\r\n", Short("Color") + Hex("04 00 80 00 00")},
        {"Int64", "  Big = -2147483649\r\n", Short("Big") + Hex("13 FF FF FF 7F FF FF FF FF")},
        {"Extended", "  Ratio = 1.5\r\n", Short("Ratio") + Hex("05 00 00 00 00 00 00 00 C0 FF 3F")},
        {"Extended integral", "  Ratio = 1.0\r\n",
         Short("Ratio") + Hex("05 00 00 00 00 00 00 00 80 FF 3F")},
        {"Extended large", "  Ratio = 1E20\r\n",
         Short("Ratio") + Hex("05 00 00 62 AC C5 EB 78 AD 41 40")},
        {"Single", "  Scale = 1.5s\r\n", Short("Scale") + Hex("0F 00 00 C0 3F")},
        {"Date", "  When = 2.25d\r\n", Short("When") + Hex("11 00 00 00 00 00 00 02 40")},
        {"Currency", "  Price = 12345c\r\n", Short("Price") + Hex("10 39 30 00 00 00 00 00 00")},
        {"String", "  Caption = 'Program Debug Console'\r\n",
         Short("Caption") + "\x06" + Short("Program Debug Console")},
        {"Empty string", "  Caption = ''\r\n", Short("Caption") + Hex("06 00")},
        {"Apostrophe as #39", "  Caption = 'Don'#39't'\r\n",
         Short("Caption") + "\x06" + Short("Don't")},
        {"Control characters", "  Caption = #9'line1'#13#10'line2'#13#10\r\n",
         Short("Caption") + "\x06" + Short("\tline1\r\nline2\r\n")},
        {"Bytes 128-255 raw",
         "  Caption = 'Schlie\xDF"
         "en \xA9'\r\n",
         Short("Caption") + "\x06" +
             Short("Schlie\xDF"
                   "en \xA9")},
        {"String of 64 characters", "  Hint = '" + a64 + "'\r\n",
         Short("Hint") + "\x06" + Short(a64)},
        {"String of 65 characters",
         "  Hint = \r\n"
         "    'Insert the above chosen variable into the currently active scree' +\r\n"
         "    'n line.'\r\n",
         Short("Hint") + "\x06" +
             Short("Insert the above chosen variable into the currently active screen line.")},
        {"Codes count one toward the 64",
         "  Hint = \r\n    '" + Repeat("a", 62) + "'#39#39 +\r\n    #39\r\n",
         Short("Hint") + "\x06" + Short(Repeat("a", 62) + "'''")},
        {"Long string",
         "  Text = \r\n" + Repeat("    '" + a64 + "' +\r\n", 4) + "    '" + Repeat("a", 44) +
             "'\r\n",
         Short("Text") + "\x0C" + Dword(300) + Repeat("a", 300)},
        {"Identifier", "  Font.Color = clWindowText\r\n",
         Short("Font.Color") + "\x07" + Short("clWindowText")},
        {"Dotted identifier", "  DataSource = Form2.DataSource1\r\n",
         Short("DataSource") + "\x07" + Short("Form2.DataSource1")},
        {"True", "  Visible = True\r\n", Short("Visible") + Hex("09")},
        {"False", "  Visible = False\r\n", Short("Visible") + Hex("08")},
        {"nil", "  OnClick = nil\r\n", Short("OnClick") + Hex("0D")},
        {"Null", "  Value = Null\r\n", Short("Value") + Hex("00")},
        {"Set", "  Font.Style = [fsBold, fsItalic]\r\n",
         Short("Font.Style") + "\x0B" + Short("fsBold") + Short("fsItalic") + Hex("00")},
        {"Empty set", "  BorderIcons = []\r\n", Short("BorderIcons") + Hex("0B 00")},
        {"String list", "  Items.Strings = (\r\n    'Apples'\r\n    'Pears')\r\n",
         Short("Items.Strings") + "\x01\x06" + Short("Apples") + "\x06" + Short("Pears") +
             Hex("00")},
        {"Empty list", "  Items.Strings = ()\r\n", Short("Items.Strings") + Hex("01 00")},
        // A long list item: its own line holds only its indentation, its chunks follow deeper.
        {"Long string as a list item",
         "  SQL.Strings = (\r\n"
         "    \r\n"
         "      'Select ss.SchedulerSetNo,ss.Description as SchedName,s.Descripti' +\r\n"
         "      'on as SchedDesc,s.ExecutablePath,s.Executable from SchedulerSets' +\r\n"
         "      ' ss'\r\n"
         "    '  Left Join Schedule s on ss.SchedulerSetNo=s.SchedulerSetNo')\r\n",
         Short("SQL.Strings") + "\x01\x06" +
             Short("Select ss.SchedulerSetNo,ss.Description as SchedName,s.Description as "
                   "SchedDesc,s.ExecutablePath,s.Executable from SchedulerSets ss") +
             "\x06" + Short("  Left Join Schedule s on ss.SchedulerSetNo=s.SchedulerSetNo") +
             Hex("00")},
        {"Nested list with a long string",
         "  Data = (\r\n    1\r\n    (\r\n      \r\n        '" + a64 + "' +\r\n        'b'))\r\n",
         Short("Data") + Hex("01 02 01 01 06 41") + a64 + "b" + Hex("00 00")},
        {"Binary of 31 bytes", "  Data = {" + UpperHex(bin31) + "}\r\n",
         Short("Data") + "\x0A" + Dword(31) + bin31},
        {"Binary of 32 bytes", "  Data = {\r\n    " + UpperHex(bin32) + "}\r\n",
         Short("Data") + "\x0A" + Dword(32) + bin32},
        {"Binary of 33 bytes",
         "  Data = {\r\n    " + UpperHex(bin33.substr(0, 32)) + "\r\n    " +
             UpperHex(bin33.substr(32)) + "}\r\n",
         Short("Data") + "\x0A" + Dword(33) + bin33},
        {"Empty binary", "  Data = {}\r\n", Short("Data") + "\x0A" + Dword(0)},
        {"Collection",
         "  Columns = <\r\n"
         "    item\r\n"
         "      Caption = 'Dummy'\r\n"
         "      Width = 200\r\n"
         "    end\r\n"
         "    item [3]\r\n"
         "      Items.Strings = (\r\n"
         "        'a')\r\n"
         "    end>\r\n",
         Short("Columns") + "\x0E\x01" + Short("Caption") + "\x06" + Short("Dummy") +
             Short("Width") + Hex("03 C8 00 00") + Hex("02 03 01") + Short("Items.Strings") +
             Hex("01 06 01") + "a" + Hex("00 00 00")},
        {"Empty collection", "  Columns = <>\r\n", Short("Columns") + Hex("0E 00")},
        {"Empty collection item", "  Columns = <\r\n    item\r\n    end>\r\n",
         Short("Columns") + Hex("0E 01 00 00")},
        // Wide strings go back as UTF-8 only when that is shorter than UTF-16.
        {"UTF-8 string", "  Caption = 'Block ('#382')'\r\n",
         Short("Caption") + "\x14" + Dword(10) + "Block (\xC5\xBE)"},
        {"UTF-16 string", "  Caption = #26085#26412\r\n",
         Short("Caption") + "\x12" + Dword(2) + Hex("E5 65 2C 67")},
        {"UTF-16 string as long as its UTF-8", "  Caption = #233\r\n",
         Short("Caption") + "\x12" + Dword(1) + Hex("E9 00")},
        {"Wide string with a surrogate pair", "  Caption = 'x'#55357#56832\r\n",
         Short("Caption") + "\x14" + Dword(5) + "x\xF0\x9F\x98\x80"},
        {"Long wide string", "  Caption = \r\n    '" + Repeat("a", 63) + "'#382 +\r\n    'b'\r\n",
         Short("Caption") + "\x14" + Dword(66) + Repeat("a", 63) + "\xC5\xBE" + "b"},
    };
}

TEST(DfmFormatTest, EachValueConvertsBothWays) {
    for (const auto& c : ValueCases()) {
        // All cases fail on the same two lines below, so the trace is what tells which case it
        // was. The checks are EXPECT, not ASSERT, so one bad case does not hide the others.
        SCOPED_TRACE(c.what);
        const std::string text = TextForm(c.lines);
        const std::string binary = BinaryForm(c.binary);
        EXPECT_EQ(FormResourceToText(binary), text);
        EXPECT_EQ(FormTextToResource(text), binary);
    }
}

// With breaks between words, a chunk still holds at most 64 characters but ends after the last
// blank that fits. In the first value that blank is character 61, so "later" moves down whole.
// Where the next 64 characters hold no blank, the chunk is cut at 64 as usual.
TEST(DfmFormatTest, LongStringsBrokenBetweenWordsReadBackAsTheSameBytes) {
    // The 64th character of each value falls inside a word.
    const std::string words = "Press ENTER to start the search, or ESC to close this window "
                              "later, when the font size=13 suits you.";
    // 'See ' ends at the only blank within reach. The address and 44 of the x's then fill 20 + 44
    // = 64 characters with no blank among them, so the run is cut there and the other 26 begin the
    // last chunk.
    const std::string url = "See https://example.org/" + Repeat("x", 70) + " now";
    // The break falls exactly at the limit here: 43 characters, two for the line end and 19 for
    // "and then the second" make 64. The word is complete, so nothing moves down and the blank
    // after it opens the next chunk.
    const std::string lines = "Line one of the caption goes on for a while"
                              "\r\nand then the second one goes on longer";
    // The stored bytes start with the type byte and the length, and leave out the property name.
    // Chunks are written as they appear in the text, quotes and codes included, without
    // indentation or the joining plus sign.
    struct Case {
        const char* what;
        std::string stored; // the value's bytes
        std::vector<std::string> chunks;
    } cases[] = {
        {"blanks",
         "\x0C" + Dword(words.size()) + words,
         {"'Press ENTER to start the search, or ESC to close this window '",
          "'later, when the font size=13 suits you.'"}},
        {"a run without a blank is no word",
         "\x0C" + Dword(url.size()) + url,
         {"'See '", "'https://example.org/" + Repeat("x", 44) + "'",
          "'" + Repeat("x", 26) + " now'"}},
        {"line ends",
         "\x0C" + Dword(lines.size()) + lines,
         {"'Line one of the caption goes on for a while'#13#10'and then the second'",
          "' one goes on longer'"}},
        {"a wide string",
         "\x14" + Dword(words.size() + 2) + words + "\xC3\xA9",
         {"'Press ENTER to start the search, or ESC to close this window '",
          "'later, when the font size=13 suits you.'#233"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string binary = BinaryForm(Short("Hint") + c.stored);
        // A value that needs several chunks leaves its first line empty after the equals sign,
        // including the blank that follows the sign. Each chunk then stands one level deeper, and
        // every one but the last ends in " +".
        std::string expected = "  Hint = \r\n";
        for (std::size_t i = 0; i < c.chunks.size(); ++i)
            expected += "    " + c.chunks[i] + (i + 1 < c.chunks.size() ? " +" : "") + "\r\n";
        const std::string text = FormResourceToText(binary, TChunkBreak::BetweenWords);
        EXPECT_EQ(text, TextForm(expected));
        // Text does not say which string type was stored. The first value has 100 characters, so
        // text alone would come back as type 06 although it was stored as 0C. Given the earlier
        // binary as well, FormTextOver must return the very same bytes.
        EXPECT_EQ(FormTextOver(text, binary), binary);
        // Without the earlier binary the type may differ from the stored one, so the comparison is
        // with the text broken at 64 characters: where the breaks fall must not change the value
        // that is read.
        EXPECT_EQ(FormTextToResource(text), FormTextToResource(FormResourceToText(binary)));
    }
}

TEST(DfmFormatTest, ObjectHeadersFlagsAndChildren) {
    const std::string text = "inherited Form2: TForm2\r\n"
                             "  Caption = 'Two'\r\n"
                             "  object TTimer\r\n"
                             "  end\r\n"
                             "  inline Frame1: TFrame1 [2]\r\n"
                             "    object Panel1: TPanel\r\n"
                             "      Left = 8\r\n"
                             "    end\r\n"
                             "  end\r\n"
                             "end\r\n";
    // A prefix byte from F0 up appears only when there is something to flag: bit 1 is inherited,
    // bit 2 a child position, bit 4 inline. F6 is therefore inline with a position, and the
    // position follows as an integer value, 02 02. The class name comes before the object name,
    // the reverse of the text, and an unnamed object has an empty name. Each object ends with two
    // zeros, one closing its properties and one its children.
    const std::string stream = "TPF0\xF1" + Short("TForm2") + Short("Form2") + Short("Caption") +
                               "\x06" + Short("Two") + Hex("00") + Short("TTimer") + Hex("00") +
                               Hex("00 00") + Hex("F6 02 02") + Short("TFrame1") + Short("Frame1") +
                               Hex("00") + Short("TPanel") + Short("Panel1") + Short("Left") +
                               Hex("02 08 00 00") + Hex("00") + Hex("00");
    EXPECT_EQ(FormTextToResource(text), Resource("TFORM2", stream));
    EXPECT_EQ(FormResourceToText(Resource("TFORM2", stream)), text);
    // The same function takes a bare stream without the resource header and must give the same
    // text.
    EXPECT_EQ(FormResourceToText(stream), text);

    const auto root = ReadFormStream(stream);
    EXPECT_EQ(WriteFormStream(*root), stream);
    // This one is an ASSERT because the lines below index into the children.
    ASSERT_EQ(root->Children.size(), 2u);
    EXPECT_TRUE(root->Inherited);
    EXPECT_EQ(root->Children[0]->Name, "");
    EXPECT_TRUE(root->Children[1]->Inline);
    EXPECT_EQ(root->Children[1]->ChildPos, 2);
}

// A tree built or edited by hand whose integer does not fit the width it names loses no bits.
TEST(DfmFormatTest, IntegersTooWideForTheirTypeAreWidened) {
    FormObject root;
    root.ClassName = "TForm1";
    root.ChildPos = 300;
    // The number is replaced after MakeInteger has chosen a type for 1, which leaves a value whose
    // type is too narrow for what it holds.
    FormValue tag = FormValue::MakeInteger(1);
    tag.Integer = -129;
    FormCollectionItem item;
    item.Index = 70000;
    // Each integer must come out in the next type that fits: position 300 as 03 2C 01, Tag as 03
    // 7F FF, and item index 70000, which is beyond two bytes, as 04 70 11 01 00. The zeros at the
    // end close the item, the collection, the root's properties and its children, in that order.
    root.Properties = {{"Tag", tag}, {"Columns", FormValue::MakeCollection({item})}};
    EXPECT_EQ(WriteFormStream(root), "TPF0" + Hex("F2 03 2C 01") + Short("TForm1") + Hex("00") +
                                         Short("Tag") + Hex("03 7F FF") + Short("Columns") +
                                         Hex("0E 04 70 11 01 00 01 00 00 00 00"));
}

TEST(DfmFormatTest, ResourceHeaderIsKeptWhenReadBack) {
    // The default resource name is the class name in capitals. The header below uses a different
    // name and different flags, so a writer that made up its own header instead of using the one
    // it was given would be caught.
    const std::string stream = "TPF0" + Short("TAboutBox") + Short("AboutBox") + Hex("00 00");
    // The terminating zero is appended as a character of its own, because adding a string literal
    // to a std::string stops before the literal's zero.
    const std::string odd =
        Hex("FF 0A 00") + "ABOUT" + '\0' + Hex("10 00") + Dword(stream.size()) + stream;
    FormResourceHeader header;
    const auto root = ReadFormResource(odd, &header);
    EXPECT_EQ(header.Name, "ABOUT");
    EXPECT_EQ(header.MemoryFlags, 0x0010);
    EXPECT_EQ(WriteFormResource(*root, &header), odd);
    EXPECT_EQ(WriteFormResource(*root), Resource("TABOUTBOX", stream));

    // FF followed by a 16-bit number stands where the name would be, here the ordinal 7. The same
    // header variable is filled again, so the name read earlier must not find its way into the
    // bytes written next.
    const std::string numbered = Hex("FF 0A 00 FF 07 00 30 10") + Dword(stream.size()) + stream;
    ReadFormResource(numbered, &header);
    EXPECT_EQ(header.NameOrdinal, 7);
    EXPECT_EQ(WriteFormResource(*root, &header), numbered);
}

// Floats of every kind survive binary -> text -> binary bit for bit, including values that 15
// digits do not pin down.
TEST(DfmFormatTest, FloatsComeBackBitExact) {
    // This relies on long double being the 80-bit x87 format, whose ten value bytes come first in
    // memory. Only those are copied; the padding behind them is not part of the stored value.
    auto extended = [](long double value) {
        std::string bytes(10, '\0');
        std::memcpy(bytes.data(), &value, 10);
        return "\x05" + bytes;
    };
    // Each entry is a type byte with its data. The list mixes values that need many digits with
    // ones at the ends of the range. 1e-4000 lies far below what a double can hold, so a
    // conversion that passes through double would lose it, and negative zero checks that the sign
    // survives.
    const std::vector<std::string> values = {
        extended(0.1), // a double stored as extended
        extended(0.1L),
        extended(1.0L / 3),
        extended(-0.0L),
        extended(123456789012345678.0L),
        extended(1e-4000L),
        Hex("05 01 00 00 00 00 00 00 00 00 00"), // smallest denormal
        Hex("05 FF FF FF FF FF FF FF FF FE 7F"), // largest extended
        Hex("05 01 00 00 00 00 00 00 80 01 00"), // smallest normal, odd mantissa
        Hex("0F CD CC CC 3D"),                   // 0.1 single
        Hex("11 9A 99 99 99 99 99 B9 3F"),       // 0.1 double date
        Hex("10 FF FF FF FF FF FF FF 7F"),       // largest currency
    };
    for (const auto& value : values) {
        SCOPED_TRACE(UpperHex(value));
        const std::string binary = BinaryForm(Short("F") + value);
        const std::string text = FormResourceToText(binary);
        // The text is printed on failure because its digits show whether precision was lost in
        // writing or in reading.
        EXPECT_EQ(FormTextToResource(text), binary) << text;
    }
    // Extended values get as many digits as they need to be read back exactly, beyond fifteen if
    // necessary. For the single below, fifteen digits are enough to find the same four bytes
    // again.
    EXPECT_EQ(FormResourceToText(BinaryForm(Short("F") + extended(1.0L / 3))),
              TextForm("  F = 0.33333333333333333334\r\n"));
    EXPECT_EQ(FormResourceToText(BinaryForm(Short("F") + Hex("0F CD CC CC 3D"))),
              TextForm("  F = 0.100000001490116s\r\n"));
}

TEST(DfmFormatTest, FloatWithoutExactTextIsRefused) {
    // An exponent of all ones, 7FFF, with a nonzero fraction is not a number. The largest finite
    // value in the test above has 7FFE. The conversion must throw instead of writing text that
    // could not restore these bytes.
    const std::string nan = BinaryForm(Short("F") + Hex("05 00 00 00 00 00 00 00 C0 FF 7F"));
    EXPECT_THROW(FormResourceToText(nan), EParserError);
}

// Text as other versions of the IDE, or people, wrote it: read, and stored as those wrote it.
TEST(DfmFormatTest, ReaderTakesTextOfEveryVersion) {
    // Here the text is a whole form, since some cases vary the header line or the bytes around the
    // object, while the binary is again only the properties.
    struct ReaderCase {
        const char* what;
        std::string text;
        std::string binary;
    };
    // Some expected bytes worked out: $FF is 255, too large for a signed byte, so it takes type
    // 03, whereas -$10 is -16 and fits as 02 F0. 1.5c is rounded to the integer 2. In '\x80'#382
    // the raw byte is the euro sign in code page 1252, so the units are 20AC and 017E; UTF-8 would
    // take 5 bytes against 4, hence type 12.
    const std::vector<ReaderCase> cases = {
        {"keywords in any case, LF line ends",
         "OBJECT Form1: TForm1\n  Visible = TRUE\n  Enabled = false\n  OnClick = NIL\nEND\n",
         Short("Visible") + Hex("09") + Short("Enabled") + Hex("08") + Short("OnClick") +
             Hex("0D")},
        {"byte order mark and trailing end-of-file mark",
         "\xEF\xBB\xBFobject Form1: TForm1\r\n  Tag = 1\r\nend\r\n\x1A",
         Short("Tag") + Hex("02 01")},
        {"doubled apostrophe, pieces and '+' on several lines",
         TextForm("  Caption = 'it''s'\r\n    + ' a' +\r\n\r\n 'b'#13\r\n"),
         Short("Caption") + "\x06" + Short("it's ab\r")},
        {"hexadecimal integers", TextForm("  Color = $FF\r\n  Tag = -$10\r\n"),
         Short("Color") + Hex("03 FF 00") + Short("Tag") + Hex("02 F0")},
        {"float forms", TextForm("  A = 1.5E+2\r\n  B = 1s\r\n  C = -2e-1D\r\n  D = 1.5c\r\n"),
         Short("A") + Hex("05 00 00 00 00 00 00 00 96 06 40") + Short("B") + Hex("0F 00 00 80 3F") +
             Short("C") + Hex("11 9A 99 99 99 99 99 C9 BF") + Short("D") +
             Hex("10 02 00 00 00 00 00 00 00")},
        {"raw bytes in a string that a code makes wide: code page 1252",
         TextForm("  Caption = '\x80'#382\r\n"),
         Short("Caption") + "\x12" + Dword(2) + Hex("AC 20 7E 01")},
        {"a code of 128-255 makes the string wide", TextForm("  Caption = 'a'#233'b'\r\n"),
         Short("Caption") + "\x14" + Dword(4) +
             "a\xC3\xA9"
             "b"},
        {"free spacing",
         TextForm("  Font.Style=[ fsBold ,fsItalic ]\r\n  Data={ 0a0B\r\n 0c }\r\n"),
         Short("Font.Style") + "\x0B" + Short("fsBold") + Short("fsItalic") + Hex("00") +
             Short("Data") + "\x0A" + Dword(3) + Hex("0A 0B 0C")},
        {"collection item index of any width", TextForm("  Panels = <item [300] end>\r\n"),
         Short("Panels") + Hex("0E 03 2C 01 01 00 00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only this direction is checked. The writer has one fixed layout, so these spellings
        // would not come back as they were typed.
        EXPECT_EQ(FormTextToResource(c.text), BinaryForm(c.binary));
    }
}

TEST(DfmFormatTest, FileKind) {
    struct KindCase {
        std::string bytes;
        TFormFileKind kind;
    };
    // The kind is decided from the first bytes. For text, a byte order mark and white space may
    // come before the keyword, which may be in any case but must be a whole word: "objects" is no
    // form. A signature cut short, such as "TPF", and empty input give fkNone.
    const std::vector<KindCase> cases = {
        {Hex("FF 0A 00"), TFormFileKind::fkResource},
        {"TPF0\x06TForm1", TFormFileKind::fkStream},
        {"object Form1: TForm1", TFormFileKind::fkText},
        {"\xEF\xBB\xBF\r\n  Inherited Form1: TForm1", TFormFileKind::fkText},
        {"inline\tFrame1: TFrame1", TFormFileKind::fkText},
        {"objects", TFormFileKind::fkNone},
        {"unit Unit1;", TFormFileKind::fkNone},
        {"", TFormFileKind::fkNone},
        {"TPF", TFormFileKind::fkNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormFileKindOf(c.bytes), c.kind) << c.bytes;
}

// What a loader of forms reads from the tree.
TEST(DfmFormatTest, TreeReadsValuesByName) {
    const auto root = ReadTextForm("object Form1: TForm1\r\n"
                                   "  Caption = #26085'x'\r\n"
                                   "  Left = 300\r\n"
                                   "  BorderIcons = [biSystemMenu]\r\n"
                                   "  Lines.Strings = (\r\n    'a'\r\n    #233)\r\n"
                                   "  object Panel1: TPanel\r\n"
                                   "    object Edit1: TEdit\r\n"
                                   "      Visible = False\r\n"
                                   "    end\r\n"
                                   "  end\r\n"
                                   "end\r\n");
    // Names are matched without regard to case. The ASSERT guards the dereference below, since
    // Find returns null for a property that is not there, as Width shows.
    ASSERT_NE(root->Find("left"), nullptr);
    EXPECT_EQ(root->Find("left")->AsInteger(), 300);
    // AsString returns code page 1252 bytes. Character 26085 has no place there and becomes a
    // question mark, while 233 in the list two lines down becomes the single byte E9.
    EXPECT_EQ(root->Find("Caption")->AsString(), "?x");
    EXPECT_EQ(root->Find("BorderIcons")->AsSet(), std::vector<std::string>{"biSystemMenu"});
    EXPECT_EQ(root->Find("Lines.Strings")->AsStrings(), (std::vector<std::string>{"a", "\xE9"}));
    EXPECT_EQ(root->Find("Width"), nullptr);
    // Edit1 sits inside Panel1, so the search goes below the direct children of the root, and it
    // too ignores case.
    const FormObject* edit = root->FindChild("EDIT1");
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->Find("Visible")->AsBool());
    // A property that exists but holds another kind of value throws instead of being converted,
    // unlike a missing one, which is null.
    EXPECT_THROW(root->Find("Caption")->AsInteger(), EConvertError);
    EXPECT_THROW(root->Find("Left")->AsIdent(), EConvertError);
}

TEST(DfmFormatTest, TheReaderGivesNodesTheirLinesAndEachLineItsComponentPath) {
    const std::string form = "object Form1: TForm1\r\n"           // 1
                             "  Caption = 'Main'\r\n"             // 2
                             "  Hint = \r\n"                      // 3
                             "    'first part' +\r\n"             // 4
                             "    'second part'\r\n"              // 5
                             "  object ListBox1: TListBox\r\n"    // 6
                             "    Items.Strings = (\r\n"          // 7
                             "      'One'\r\n"                    // 8
                             "      'end')\r\n"                   // 9
                             "  end\r\n"                          // 10
                             "  object ListView1: TListView\r\n"  // 11
                             "    Columns = <\r\n"                // 12
                             "      item\r\n"                     // 13
                             "        Caption = 'Name'\r\n"       // 14
                             "      end\r\n"                      // 15
                             "      item\r\n"                     // 16
                             "        Caption = 'Size'\r\n"       // 17
                             "      end>\r\n"                     // 18
                             "    Tag = 1\r\n"                    // 19
                             "  end\r\n"                          // 20
                             "  inherited btnOk: TButton [2]\r\n" // 21
                             "    Caption = '&OK'\r\n"            // 22
                             "  end\r\n"                          // 23
                             "  object TMenuItem\r\n"             // 24
                             "    Caption = 'unnamed'\r\n"        // 25
                             "    Width = 100\r\n"                // 26
                             "  end\r\n"                          // 27
                             "end\r\n";                           // 28
    const std::vector<std::string> expected = {
        "",
        "Form1.Caption",
        "Form1.Hint",
        "Form1.Hint",
        "Form1.Hint",
        "",
        "Form1.ListBox1.Items.Strings",
        "Form1.ListBox1.Items.Strings",
        "Form1.ListBox1.Items.Strings",
        "",
        "",
        "Form1.ListView1.Columns",
        "",
        "Form1.ListView1.Columns[0].Caption",
        "",
        "",
        "Form1.ListView1.Columns[1].Caption",
        "",
        "Form1.ListView1.Tag",
        "",
        "",
        "Form1.btnOk.Caption",
        "",
        "",
        "Form1.TMenuItem.Caption",
        "Form1.TMenuItem.Width",
        "",
        "",
    };
    const auto root = ReadTextForm(form);
    EXPECT_EQ(ComponentPathsByLine(*root), expected);

    // Turning a range into a pair lets a single comparison check both ends.
    const auto lines = [](const FormTextLines& range) {
        return std::pair(range.First, range.Last);
    };
    // Lines count from 1 and both ends are included.
    EXPECT_EQ(lines(root->Lines), std::pair(1, 28));
    EXPECT_EQ(lines(root->FindProperty("Hint")->Lines), std::pair(3, 5));
    const FormObject* listBox = root->FindChild("ListBox1");
    EXPECT_EQ(lines(listBox->Lines), std::pair(6, 10));
    EXPECT_EQ(lines(listBox->FindProperty("Items.Strings")->Lines), std::pair(7, 9));
    const FormProperty* columns = root->FindChild("ListView1")->FindProperty("Columns");
    EXPECT_EQ(lines(columns->Lines), std::pair(12, 18));
    ASSERT_EQ(columns->Value.AsCollection().size(), 2u);
    EXPECT_EQ(lines(columns->Value.AsCollection()[1].Lines), std::pair(16, 18));
    EXPECT_EQ(lines(columns->Value.AsCollection()[1].Properties[0].Lines), std::pair(17, 17));

    // Lines are where a tree was read, not what it holds.
    const auto fromBinary = ReadFormResource(WriteFormResource(*root));
    // Equality must leave the line ranges out, since the tree that went through binary has none.
    // Its ranges stay at 0 and 0, and with no lines to map the list of paths is empty.
    EXPECT_TRUE(*fromBinary == *root);
    EXPECT_EQ(lines(fromBinary->Lines), std::pair(0, 0));
    EXPECT_TRUE(ComponentPathsByLine(*fromBinary).empty());
}

} // namespace
