// Damaged forms: every reader error says where and what, nothing reads past the input, and a
// failed conversion leaves its target as it was.

#include "platform/dfm/BinaryForm.h"
#include "platform/dfm/FormConversion.h"
#include "platform/dfm/TextForm.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace std::string_literals;

namespace {

// Holds many kinds of value, laid out exactly as the writer lays them out: the round trip below
// compares bytes, so the indents, the CR LF line ends and the break after 64 characters of a
// string all matter. A value written in another style would read well but come back different.
const std::string SampleText = "object Form1: TForm1\r\n"
                               "  Left = 202\r\n"
                               "  Caption = 'Don'#39't'\r\n"
                               "  Hint = 'Block ('#382')'\r\n"
                               "  Wide = #26085\r\n"
                               "  Long = \r\n"
                               "    '" +
                               std::string(64, 'a') +
                               "' +\r\n"
                               "    'b'\r\n"
                               "  Ratio = 1.5\r\n"
                               "  Scale = 2.5s\r\n"
                               "  When = 3.5d\r\n"
                               "  Price = 10000c\r\n"
                               "  Big = 4294967296\r\n"
                               "  Font.Style = [fsBold]\r\n"
                               "  OnClick = nil\r\n"
                               "  Items.Strings = (\r\n"
                               "    'a'\r\n"
                               "    True)\r\n"
                               "  Data = {0A0B}\r\n"
                               "  Columns = <\r\n"
                               "    item [1]\r\n"
                               "      Width = 20\r\n"
                               "    end>\r\n"
                               "  inherited Panel1: TPanel [3]\r\n"
                               "  end\r\n"
                               "end\r\n";

// Gives the message of the parser error that the action throws. Without one it returns a text that
// none of the expected messages match, so a missing error fails the test. An exception of another
// type passes through and fails the test too.
std::string ParserMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const EParserError& error) {
        return error.Message();
    }
    return "(no EParserError)";
}

TEST(DfmErrorTest, EveryTruncationOfABinaryFormIsReported) {
    const std::string resource = FormTextToResource(SampleText);
    // The resource puts a header before the stream, and the stream itself begins at its signature.
    const std::string stream = resource.substr(resource.find("TPF0"));
    // Starts at empty input and stops one byte short of the whole, since the full resource is
    // valid.
    for (std::size_t length = 0; length < resource.size(); ++length) {
        SCOPED_TRACE(length);
        // A copy of exactly that size, so the sanitizers catch any read beyond it.
        const std::string cut = resource.substr(0, length);
        EXPECT_NE(ParserMessage([&] { FormResourceToText(cut); }).find("byte offset"),
                  std::string::npos);
        // Without a header of its own to give the size away, a cut stream too.
        if (length < stream.size()) {
            const std::string cutStream = stream.substr(0, length);
            EXPECT_NE(ParserMessage([&] { ReadFormStream(cutStream); }).find("byte offset"),
                      std::string::npos);
        }
    }
}

TEST(DfmErrorTest, BinaryErrorsSayWhereAndWhat) {
    // Lengths stand before the names, and the two zeros at the end close the list of properties
    // and the list of children. The literal is split after \x05 because the F of Form1 would
    // otherwise be read as one more hex digit. The s suffix keeps the zeros, at which a plain C
    // string would end.
    const std::string stream = "TPF0\x06TForm1\x05"
                               "Form1\x03Tag\x02\x01\x00\x00"s;
    // The undamaged stream is converted first, so that the errors below can come only from the
    // damage done to it.
    const std::string good = FormResourceToText(stream);
    ASSERT_EQ(good, "object Form1: TForm1\r\n  Tag = 1\r\nend\r\n");
    // Twelve bytes: the resource type, the name with its zero, and the flags. The length is given
    // because the text contains zeros. Four bytes of size follow, so a form behind this header
    // starts at offset 16.
    const std::string header = std::string("\xFF\x0A\x00TFORM1\x00\x30\x10", 12);
    // The size is written lowest byte first: the 25 bytes of the good stream give 19 00 00 00 in
    // hex.
    auto resource = [&](const std::string& body) {
        std::string size(4, '\0');
        for (int i = 0; i < 4; ++i)
            size[i] = static_cast<char>(body.size() >> (8 * i));
        return header + size + body;
    };
    struct ErrorCase {
        std::string bytes;
        const char* message;
    };
    // Offsets count from the start of the input. In the good stream the class name's length is at
    // 4, the property's at 17 and its value type at 21, so a bad type is reported at 21. The long
    // string has its length in 22 to 25 and claims far more than the five bytes that follow, hence
    // 26. In the last case Caption's string ends after "x" at 27; the 5 at 28 is then taken for a
    // name length, "a b c" for the name, and the "n" at 34, $6E, for a value type.
    const std::vector<ErrorCase> cases = {
        {resource("TPF1" + stream.substr(4)), "byte offset 16: signature \"TPF0\" expected"},
        {"TPF0\x06TForm1\x05"
         "Form1\x03Tag\x15\x01\x00\x00"s,
         "byte offset 21: unsupported value type $15 in the value of property Tag"},
        {"TPF0\x06TForm1\x05"
         "Form1\x03Tag\x0C\xFF\xFF\xFF\x7F"
         "abc\x00\x00"s,
         "byte offset 26: unexpected end of data in a long string"},
        {"TPF0\x06TForm1\x05"
         "Form1\x04Tags\x0E\x02\x01\x00\x00\x00\x00"s,
         "byte offset 25: start of a collection item ($01) expected"},
        {"TPF0\xF8\x06TForm1\x05"
         "Form1\x00\x00"s,
         "byte offset 4: unknown object flags $F8"},
        {"TPF0\xF1\xF1\x06TForm1\x05"
         "Form1\x00\x00"s,
         "byte offset 5: class name expected"},
        {stream + "x", "byte offset 25: end of the form expected, but 1 more bytes follow"},
        {header.substr(0, 11) + '\x20' + std::string("\x10\x00\x00\x00", 4) + stream,
         "byte offset 12: resource size 16 does not match the 25 bytes that follow the header"},
        {std::string("\xFF\x05\x00", 3) + "X", "byte offset 1: resource type 10 (RCDATA) expected"},
        {"TPF0\x06TForm1\x05"
         "Form1\x03Tag\x14\x02\x00\x00\x00\xC3\x28\x00\x00"s,
         "byte offset 26: malformed UTF-8 string"},
        // A string whose length is shorter than its text, as in a form edited as bytes: the
        // rest of the text is read as a name, then as a value.
        {"TPF0\x06TForm1\x05"
         "Form1\x07"
         "Caption\x06\x01x\x05"
         "a b cnope\x00\x00"s,
         "byte offset 34: unsupported value type $6E in the value of property a b c (no writer "
         "makes such a name: a length before it does not fit its data)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Looks for a part of the message, and the second conversion, which shows the whole
        // message, runs only when the check fails.
        EXPECT_NE(ParserMessage([&] { FormResourceToText(c.bytes); }).find(c.message),
                  std::string::npos)
            << ParserMessage([&] { FormResourceToText(c.bytes); });
    }
}

// A binary form may hold what its text cannot say: any bytes where text needs an identifier, or
// both object flags that have a keyword. Such a form is refused rather than turned into text
// that would not convert back to it.
TEST(DfmErrorTest, FormsThatTextCannotHoldAreRefused) {
    // Builds a stream around one property, which is given as raw bytes: name length, name, value
    // type and value. An empty one gives an object without properties. The class name's length is
    // a single byte, so the name must be short.
    auto form = [](const std::string& className, const std::string& property) {
        return "TPF0"s + static_cast<char>(className.size()) + className +
               "\x05"
               "Form1"s +
               property + "\x00\x00"s;
    };
    // Every one of these can be read as binary; it's the text that fails. A property named "end"
    // would close the object, and an identifier "True" would come back as a Boolean. In the set,
    // the empty string after "a." ends the list of elements. The flags byte $F5 has the bits 1 and
    // 4 set, inherited and inline, and text has room for one keyword.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {form("TForm1", "\x03"
                        "a b\x02\x01"s),
         "property name 'a b' is not an identifier"},
        {form("TForm1", "\x03"
                        "end\x02\x01"s),
         "property name 'end' is not an identifier"},
        {form("TForm1", "\x03Tag\x07\x04True"s), "identifier 'True' is not an identifier"},
        {form("TForm1", "\x03Tag\x07\x00"s), "identifier '' is not an identifier"},
        {form("1Form", ""), "class name '1Form' is not an identifier"},
        {form("TForm1", "\x03Tag\x0B\x02"
                        "a.\x00"s),
         "set element 'a.' is not an identifier"},
        {"TPF0\xF5\x06TForm1\x05"
         "Form1\x00\x00"s,
         "object Form1 is both inherited and inline"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        // A lambda captures no structured binding before clang 16.
        const std::string got = ParserMessage([&form = bytes] { FormResourceToText(form); });
        EXPECT_NE(got.find(message), std::string::npos) << got;
    }
}

TEST(DfmErrorTest, TextErrorsSayWhichLineAndWhat) {
    struct ErrorCase {
        std::string text;
        const char* message;
    };
    const std::vector<ErrorCase> cases = {
        {"object Form1: TForm1\r\n  Caption = 'abc\r\nend\r\n", "line 2: unterminated string"},
        {"object Form1: TForm1\r\n  Caption = 'abc", "line 2: unterminated string"},
        {"object Form1: TForm1\r\n  Left = 1\r\n", "line 3: 'end' expected, found end of file"},
        {"object Form1: TForm1\r\n  object Panel1: TPanel\r\nend\r\n",
         "line 4: 'end' expected, found end of file"},
        {"object Form1: TForm1\r\n  Left 1\r\nend\r\n", "line 2: '=' expected, found number 1"},
        {"unit Unit1;\r\n", "line 1: 'object' expected, found 'unit'"},
        {"object Form1: TForm1\r\n  Data = {0A0}\r\nend\r\n",
         "line 2: pair of hex digits expected in binary data"},
        {"object Form1: TForm1\r\n  Data = {0A\r\n", "line 3: '}' expected, found end of file"},
        {"object Form1: TForm1\r\n  Caption = #65536\r\nend\r\n",
         "line 2: character code above 65535"},
        {"object Form1: TForm1\r\n  Tag = 9223372036854775808\r\nend\r\n",
         "line 2: integer out of range"},
        {"object Form1: TForm1\r\n  Tag = 12ab\r\nend\r\n", "line 2: invalid number 12a"},
        {"object Form1: TForm1\r\n  Tag = 1E99999\r\nend\r\n", "line 2: float out of range"},
        {"object Form1: TForm1\r\n  Caption = 'a' +\r\n  Tag = 1\r\nend\r\n",
         "line 3: string expected, found 'Tag'"},
        {"object Form1: TForm1\r\n  Tag = ?\r\nend\r\n", "line 2: unexpected character '?'"},
        {"object Form1: TForm1\r\n  Font.Style = [fsBold fsItalic]\r\nend\r\n",
         "line 2: ',' or ']' expected, found 'fsItalic'"},
        {"object Form1: TForm1\r\n  Items = (\r\n    'a'\r\nend\r\n",
         "line 4: value expected, found 'end'"},
        {"object Form1: TForm1\r\n  Panels = <\r\n    Width = 1\r\n  >\r\nend\r\n",
         "line 3: 'item' or '>' expected, found 'Width'"},
        {"object Form1: TForm1\r\nend\r\nend\r\n",
         "line 3: end of file expected after the final 'end'"},
        {"object Form1: TForm1\r\n  Items = (Null)\r\nend\r\n", "line 2: Null as a list item"},
        {"object Form1: " + std::string(240, 'T') + "\r\nend\r\n",
         "line 1: class name longer than 239 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string message = ParserMessage([&] { FormTextToResource(c.text); });
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

// A message quotes at most 40 characters of what it found, and never a control byte.
TEST(DfmErrorTest, MessagesCutWhatTheyQuote) {
    // Both texts are far longer than a message may quote. The lambdas below hold them by
    // reference, so they must live as long as the cases.
    const std::string digits(5000, '7');
    const std::string name(300, 'N');
    struct QuoteCase {
        std::function<void()> convert;
        std::string message;
    };
    // The $ counts among the 40 characters, which leaves 39 digits. In the binary case the name's
    // length is at 8 and its four characters at 9 to 12, so the bad type is at 13; the CR and LF
    // in the name appear as #13#10.
    const std::vector<QuoteCase> cases = {
        {[&] { FormTextToResource("object F: T\r\n  Tag = " + digits + "\r\nend\r\n"); },
         "line 2: integer out of range: " + std::string(40, '7') + "..."},
        {[&] { FormTextToResource("object F: T\r\n  Tag " + name + "\r\nend\r\n"); },
         "line 2: '=' expected, found '" + std::string(40, 'N') + "...'"},
        {[&] { FormTextToResource("object F: T\r\n  Tag = $" + digits + "\r\nend\r\n"); },
         "line 2: invalid hexadecimal number $" + std::string(39, '7') + "..."},
        {[&] {
             FormResourceToText("TPF0\x01T\x01"
                                "F\x04"
                                "a\r\nb\x15\x00\x00"s);
         },
         "byte offset 13: unsupported value type $15 in the value of property a#13#10b (no writer "
         "makes such a name: a length before it does not fit its data)"},
    };
    // Compared whole, unlike in the tests above, so that anything quoted past the cut would show.
    for (const auto& c : cases)
        EXPECT_EQ(ParserMessage(c.convert), c.message);
}

// Nesting far beyond any real form is refused before the stack runs out.
TEST(DfmErrorTest, DeepNestingIsRefused) {
    // Deep enough to exhaust the stack if each level were read by another call without a limit.
    const int depth = 100000;
    const std::string text =
        "object F: T\r\n  P = " + std::string(depth, '(') + std::string(depth, ')') + "\r\nend\r\n";
    EXPECT_NE(ParserMessage([&] { ReadTextForm(text); }).find("nesting deeper than"),
              std::string::npos);
    // Each byte 1 opens a list inside the one before. Nothing closes them, so the depth must be
    // refused before the end of the data is reached, or the message would be a different one.
    const std::string binary = "TPF0\x01T\x01"
                               "F\x01P" +
                               std::string(depth, '\x01');
    EXPECT_NE(ParserMessage([&] { ReadFormStream(binary); }).find("nesting deeper than"),
              std::string::npos);
}

// Gives each test an empty folder of its own, so that the files in it can be counted after a
// conversion.
class DfmConversionFailureTest : public testing::Test {
protected:
    void SetUp() override {
        // Named after the test, so that tests running side by side don't share files. Anything
        // left by a run that broke off is removed before the folder is made.
        folder_ =
            std::filesystem::path(testing::TempDir()) /
            ("dfm-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = (folder_ / name).string();
        // Binary mode keeps the line ends as they are. The stream is a temporary that closes at
        // the end of the statement, so the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path folder_;
};

// Puts in a text of the same length, so the size in the header still fits and the signature is all
// that is wrong. The resource must contain the signature, or replace throws.
std::string WrongSignature(std::string resource) {
    resource.replace(resource.find("TPF0"), 4, "TPF1");
    return resource;
}

TEST_F(DfmConversionFailureTest, FailedConversionLeavesTheTargetAsItWas) {
    const std::string resource = FormTextToResource(SampleText);
    struct FailureCase {
        const char* what;
        std::string source;
        // Chooses the direction: true reads the source as a binary form, false as text. Two cases
        // give the opposite kind on purpose.
        bool toText;
        const char* message;
    };
    const std::vector<FailureCase> cases = {
        {"truncated binary", resource.substr(0, resource.size() - 5), true, "byte offset"},
        {"wrong signature", WrongSignature(resource), true, "signature \"TPF0\" expected"},
        {"text given as binary", SampleText, true, "binary form expected"},
        {"unterminated string", "object Form1: TForm1\r\n  Caption = 'abc\r\nend\r\n", false,
         "line 2: unterminated string"},
        {"object without end", "object Form1: TForm1\r\n  object Edit1: TEdit\r\n  end\r\n", false,
         "line 4: 'end' expected, found end of file"},
        {"binary given as text", resource, false, "text form expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string source = Write("FORM1.SRC", c.source);
        // The target exists beforehand with known contents, so a conversion that emptied or
        // replaced it before failing would be noticed. Both names are the same in each case and
        // are written anew.
        const std::string target = Write("FORM1.OUT", "old target");
        const std::string message = ParserMessage([&] {
            if (c.toText)
                ObjectResourceToText(source, target);
            else
                ObjectTextToResource(source, target);
        });
        // Searching backwards from position 0 can match only at the start: the message must begin
        // with the path of the source.
        EXPECT_EQ(message.rfind(source + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_EQ(ReadFileBytes(target), "old target");
        // The source and the target; a temporary file not cleaned up would be the third.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                                std::filesystem::directory_iterator()),
                  2)
            << "a conversion left a file behind";

        // The same failure through streams, where there is no file to leave alone. The output must
        // stay empty, so nothing may be written before the whole input has proved good.
        std::istringstream in(c.source);
        std::ostringstream out;
        if (c.toText)
            EXPECT_THROW(ObjectResourceToText(in, out), EParserError);
        else
            EXPECT_THROW(ObjectTextToResource(in, out), EParserError);
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(DfmConversionFailureTest, ConversionOfFilesAndStreamsBothWays) {
    const std::string text = Write("FORM1.TXT", SampleText);
    const std::string binary = (folder_ / "FORM1.DFM").string();
    ObjectTextToResource(text, binary);
    // The file functions must give the same bytes as the conversion in memory.
    EXPECT_EQ(ReadFileBytes(binary), FormTextToResource(SampleText));
    const std::string back = (folder_ / "BACK.TXT").string();
    ObjectResourceToText(binary, back);
    // Text to binary and back gives every byte again, which holds because the sample is already in
    // the writer's own layout.
    EXPECT_EQ(ReadFileBytes(back), SampleText);

    std::istringstream in(ReadFileBytes(binary));
    std::ostringstream out;
    ObjectResourceToText(in, out);
    EXPECT_EQ(out.str(), SampleText);

    // A source that can't be opened raises a file error, not a parser error, and the target from
    // the earlier conversion keeps its contents here too.
    EXPECT_THROW(ObjectResourceToText((folder_ / "MISSING.DFM").string(), back), EFOpenError);
    EXPECT_EQ(ReadFileBytes(back), SampleText);
}

} // namespace
