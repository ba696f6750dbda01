// The text a form's words are found in: each string value of a text form joined into one piece
// on the line where it starts, with the place of each of its characters in the stored text.

#include "review/FormStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TJoinCase {
    const char* Name;
    std::vector<std::string> Stored;
    std::vector<std::string> Joined;
    // A character of the joined text and where it stands in the stored one.
    TTextPlace Joined1;
    TTextPlace Stored1;
};

const TJoinCase JoinCases[] = {
    {"chunks over lines",
     {"  Hint = ", "    'Press ENTE' +", "    'R now' +", "    '!'", "  Left = 8"},
     {"  Hint = ", "    'Press ENTER now!'", "", "", "  Left = 8"},
     {2, 16},
     {3, 6}},
    {"character codes",
     {"  Caption = 'Caf'#233' au lait, don'#39't'#13#10'go'"},
     {"  Caption = 'Caf\xE9 au lait, don''t  go'"},
     {1, 17},
     {1, 18}},
    {"a code outside code page 1252 and a lone one",
     {"  Caption = 'x'#382#8364#1000", "  PasswordChar = #0"},
     {"  Caption = 'x\x9E\x80?'", "  PasswordChar = ' '"},
     {2, 17},
     {2, 17}},
    {"pieces joined on one line, then the rest of the line",
     {"  Items.Strings = ('a' + 'b' 'c')"},
     {"  Items.Strings = ('ab' 'c')"},
     {1, 22},
     {1, 27}},
    {"a plus at the start of the next line",
     {"  Hint = 'one'", "    + ' two'"},
     {"  Hint = 'one two'", ""},
     {1, 15},
     {2, 9}},
    {"values of one piece stay as they are",
     {"  Items.Strings = (", "    'One'", "    'Two')", "  Tag = 3"},
     {"  Items.Strings = (", "    'One'", "    'Two')", "  Tag = 3"},
     {2, 6},
     {2, 6}},
    {"a quote left open ends the value with its line",
     {"  Caption = 'open", "  Tag = 'x' + 1"},
     {"  Caption = 'open'", "  Tag = 'x' + 1"},
     {1, 18},
     {1, 17}},
};

} // namespace

TEST(FormStringsTest, StringValuesAreJoinedAndTheirCharactersKeepTheirStoredPlaces) {
    for (const TJoinCase& c : JoinCases) {
        SCOPED_TRACE(c.Name);
        const TJoinedFormText joined(c.Stored);
        EXPECT_EQ(joined.Lines(), c.Joined);
        EXPECT_EQ(joined.StoredPlace(c.Joined1), c.Stored1);
    }
}

TEST(FormStringsTest, AFindingTakesItsPlacesInTheStoredText) {
    const TJoinedFormText joined(
        std::vector<std::string>{"  Hint = ", "    'the ovr' +", "    'view'#13'Caf'#233' x'"});
    ASSERT_EQ(joined.Lines()[1], "    'the ovrview Caf\xE9 x'");
    // "ovrview" from joined line 2, column 10: on two stored lines.
    TWordFinding finding;
    finding.Line = 2;
    finding.Column = 10;
    finding.Length = 7;
    const TWordFinding split = joined.Stored(finding);
    EXPECT_EQ((TTextPlace{split.Line, split.Column}), (TTextPlace{2, 10}));
    EXPECT_EQ((TTextPlace{split.EndLine, split.EndColumn}), (TTextPlace{3, 10}));
    EXPECT_EQ(split.Length, 7) << "the raw word's own characters";
    // "Caf\xE9": on one stored line, the code of its last character counted in.
    finding.Column = 18;
    finding.Length = 4;
    const TWordFinding coded = joined.Stored(finding);
    EXPECT_EQ((TTextPlace{coded.Line, coded.Column}), (TTextPlace{3, 15}));
    EXPECT_EQ((TTextPlace{coded.EndLine, coded.EndColumn}), (TTextPlace{3, 23}));
    EXPECT_EQ(coded.Length, 8);
}
