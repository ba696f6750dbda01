#include "review/code/CodeScan.h"

#include "dictionary/Dictionary.h"
#include "review/code/CodeText.h"
#include "review/code/ShippedWords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The dictionaries as the checks without a window open them: ENGLISH.DCT beside the programs,
// and the shipped word lists beside it.
class CodeScan : public ::testing::Test {
protected:
    void SetUp() override {
        FDictionary = std::make_unique<TDictionary>();
        ASSERT_TRUE(FDictionary->OpenDictionary(MORVANEL_BIN_DIR "/ENGLISH.DCT"));
        FShipped = OpenShippedWords(MORVANEL_BIN_DIR "/");
    }

    // "line:column word/part" of each finding, with "!" after a likely misspelling.
    std::vector<std::string> Found(const std::string& text, const TCodeRules& rules = {},
                                   const TVocabulary* project = nullptr,
                                   TTextKind kind = TTextKind::PascalSource) {
        TCodeScan scan(*FDictionary, rules, {project, FShipped.get()});
        std::vector<std::string> found;
        for (const TWordFinding& f : scan.Scan(text, kind, {true, true}))
            found.push_back(std::to_string(f.Line) + ":" + std::to_string(f.Column) + " " + f.Word +
                            (f.Part == f.Word ? "" : "/" + f.Part) +
                            (f.Confidence == TConfidence::LikelyMisspelling ? "!" : ""));
        return found;
    }

    std::unique_ptr<TDictionary> FDictionary;
    std::unique_ptr<TShippedWords> FShipped;
};

// A unit as people write them today: every line holds something the add-in's rules would report
// and these do not, apart from the misspellings.
const std::string ModernUnit = R"(unit AboutBox;
{$mode objfpc}{$H+}
{$IFDEF MSWINDOWS}{$R *.DFM}{$ENDIF}
interface
uses Classes, SysUtils;
type
  TAboutBox = class
    procedure GetWindowWord; // we can't stop TAboutBox from painting { twice }
  end;
const
  // see https://www.freepascal.org/docs.html and tasktask.bmp in C:\Windows\System32
  Caption = 'It wasn''t the colour of the TAboutBox';
  Fmt = '%-12s %.2f yyyy-mm-dd';
  Shown = 'this can'#39't be shwn to the user';
  Key = 'HintDelay=500';
  // Result := GetWindowWord(Handle);
  Hint = 'Press Ctrl+F3 to recieve the WM_VSCROLL messages';
  Slip = 'the DefaultVaules';
implementation
end.
)";

TEST_F(CodeScan, ModernCodeGivesOnlyItsMisspellings) {
    // shwn is short: as often a code as a slip, an unknown word at most.
    EXPECT_EQ(Found(ModernUnit), (std::vector<std::string>{"14:30 shwn", "17:28 recieve!",
                                                           "18:15 DefaultVaules/Vaules!"}));
}

TEST_F(CodeScan, ReportsAWordAfterACharacterCodeWhereItIsStored) {
    // shwn stands after 'this can'#39't be ', which the joined string holds as can''t be.
    const std::vector<std::string> found = Found("s := 'this can'#39't be shwn to the user';\n");
    ASSERT_EQ(found, std::vector<std::string>{"1:25 shwn"});
}

TEST_F(CodeScan, KnowsContractionsAndTellsAWrongOne) {
    EXPECT_EQ(Found("s := 'It wasn''t here, doesn''t matter';\n// it doesn't, wasn't it\n"),
              std::vector<std::string>{});
    EXPECT_EQ(Found("s := 'It wasnn''t here';\n"), std::vector<std::string>{"1:10 wasnn't!"});
}

TEST_F(CodeScan, ReadsAMultiLineStringWhole) {
    EXPECT_EQ(Found("const S = '''\n"
                    "  it's the mesage, isn't it\n"
                    "  ''';\n"
                    "T = 'a mesage';\n"),
              (std::vector<std::string>{"2:12 mesage!", "4:8 mesage!"}));
}

TEST_F(CodeScan, KnowsTheProjectsIdentifiersInItsComments) {
    const std::string text = "// the TDirItmes holds a frobnicatorium for the list of files\n";
    EXPECT_EQ(Found(text),
              (std::vector<std::string>{"1:8 TDirItmes/Itmes!", "1:26 frobnicatorium"}));
    const TVocabulary project = IdentifiersOf("type TDirItmes = class(TFrobnicatorium) end;");
    EXPECT_EQ(Found(text, {}, &project), std::vector<std::string>{});
}

TEST_F(CodeScan, KnowsShippedTermsAndBritishSpellingsUnlessTurnedOff) {
    EXPECT_EQ(Found("// the hwnd of the colour dialog, in SysUtils\n"), std::vector<std::string>{});
    TCodeRules american;
    american.British = false;
    EXPECT_EQ(Found("// the colour dialog\n", american), std::vector<std::string>{"1:8 colour"});
}

// A word that the project's identifiers hold is reported only when it is a slip of a common
// word, and then as an unknown word: as often as not it is meant. A letter added after a word
// (mediump) or changed in a short one (subnet) makes a name of code.
TEST_F(CodeScan, TellsAWordOfTheProjectAnUnknownWordAtMost) {
    const std::string text =
        "// the list will recieve the data and the vaules\n"
        "// returns unknow when the seperator of the mediump fields is missing\n"
        "// the subnet of the list is the one we read here\n";
    EXPECT_EQ(Found(text),
              (std::vector<std::string>{"1:18 recieve!", "1:43 vaules!", "2:12 unknow",
                                        "2:28 seperator", "2:45 mediump", "3:8 subnet"}));
    const TVocabulary project =
        IdentifiersOf("procedure Recieve; var Vaules, Subnet: Integer; const Seperator = ',';"
                      " Unknow = 0; Mediump = 1;");
    EXPECT_EQ(
        Found(text, {}, &project),
        (std::vector<std::string>{"1:18 recieve", "1:43 vaules", "2:12 unknow", "2:28 seperator"}));
}

// The text of a // comment begins after its slashes (a third of documentation too): its first
// word is no path, while a URL and a path inside it still are.
TEST_F(CodeScan, ChecksTheFirstWordOfACommentWrittenAgainstItsSlashes) {
    EXPECT_EQ(Found("//everyting else is an error\n"
                    "///everyting else is an error\n"
                    "// everyting else is an error\n"
                    "// see http://x/everyting in /usr/lib/everyting\n"),
              (std::vector<std::string>{"1:3 everyting!", "2:4 everyting!", "3:4 everyting!"}));
}

// Where a word would pass as code or as a plural, a slip of a common word is still one.
TEST_F(CodeScan, ReportsASlipOfACommonWordInCodeCommentedOutAndInAPlural) {
    EXPECT_EQ(Found("// s := GetWroldCount(teh, 'the mesage');\n"
                    "//Result := Frobnicate(FValue);\n"),
              std::vector<std::string>{"1:33 mesage!"});
    EXPECT_EQ(Found("s := 'Too many entires in the list';\n"),
              std::vector<std::string>{"1:16 entires!"});
    EXPECT_EQ(Found("s := 'All the normals in the list';\n"), std::vector<std::string>{});
}

// A word on three lines of a file is meant there, unless it is a convincing slip, written so
// throughout; that is an unknown word at most.
TEST_F(CodeScan, PassesOverAWordRepeatedInAFileButAConvincingSlip) {
    const std::string twice = "// the mediump value to accomodate the list of files\n"
                              "// a mediump one will accomodate the rest of them\n";
    EXPECT_EQ(Found(twice), (std::vector<std::string>{"1:8 mediump", "1:25 accomodate!",
                                                      "2:6 mediump", "2:23 accomodate!"}));
    EXPECT_EQ(Found(twice + "// with mediump it does accomodate the files\n"),
              (std::vector<std::string>{"1:25 accomodate", "2:23 accomodate", "3:25 accomodate"}));
}

TEST_F(CodeScan, TakesTheConfigurationsWordsAndIgnorePatterns) {
    const std::string text =
        "// the zorblaxification calls JIRA-1234 quuxify for all of the files\n";
    EXPECT_EQ(Found(text), (std::vector<std::string>{"1:8 zorblaxification", "1:41 quuxify"}));
    TCodeRules rules;
    rules.ExtraWords = {"zorblaxification"};
    rules.IgnorePatterns = {"calls \\S+ \\w+"};
    EXPECT_EQ(Found(text, rules), std::vector<std::string>{});
    rules.IgnorePatterns = {"(unclosed"};
    EXPECT_THROW(TCodeScan(*FDictionary, rules, {}), ECodeRules);
}

TEST_F(CodeScan, FollowsTheFilesMarkers) {
    const std::string text = "{ tyrsel: words Wrold Recieve }\n"
                             "// the wrold will recieve it\n"
                             "// tyrsel: ignore-next-line\n"
                             "s := 'a mesage';\n"
                             "(* Tyrsel: Ignore-Next-Line *) s := 'a mesage';\n"
                             "s := 'a mesage';\n"
                             "t := 'a mesage';\n";
    // The marker's own line is checked; the line after it is not.
    EXPECT_EQ(Found(text), (std::vector<std::string>{"5:40 mesage!", "7:9 mesage!"}));
}

TEST_F(CodeScan, TellsALikelyMisspellingFromAnUnknownWord) {
    EXPECT_EQ(
        Found("// recieve the mesage of the server, or its xqzvbwkjhgfd when it has one\n"
              "// then teh client sends the reply to all of them\n"),
        (std::vector<std::string>{"1:4 recieve!", "1:16 mesage!", "1:45 xqzvbwkjhgfd", "2:9 teh"}));
}

TEST_F(CodeScan, ReportsAShortWordInProseOnly) {
    EXPECT_EQ(Found("s := 'fle'; // V4 fle LongInt\n"
                    "// the fle flag is set when the list is sorted\n"),
              std::vector<std::string>{"2:8 fle"});
}

TEST_F(CodeScan, PassesOverTextOfAnotherLanguage) {
    EXPECT_EQ(Found("// Dieser Wert wird nicht gesetzt, wenn er fehlt\n"
                    "// This vlaue is not set when it is missing\n"),
              std::vector<std::string>{"2:9 vlaue!"});
}

TEST_F(CodeScan, GoesOnAfterARunTooLongForAWord) {
    const std::string run(60, 'a');
    EXPECT_EQ(Found("s := '" + run + "';\nt := 'is shwon';\n"),
              std::vector<std::string>{"2:10 shwon!"});
}

TEST_F(CodeScan, ChecksAFormsStringsJoined) {
    const std::string form = "object Form1: TForm1\n"
                             "  Caption = 'The list ' +\n"
                             "    'shwn'#39's to the user'\n"
                             "end\n";
    EXPECT_EQ(Found(form, {}, nullptr, TTextKind::Form), std::vector<std::string>{"3:6 shwn's"});
}

TEST(Vocabulary, HoldsTheIdentifiersOfTheCodeAndTheirParts) {
    const TVocabulary words = IdentifiersOf("procedure TDirItem.GetWindowWord; // NotThis\n"
                                            "begin s := 'NorThis'; {$IFDEF MSWINDOWS} end;");
    EXPECT_EQ(words.Words(),
              (std::vector<std::string>{"dir", "get", "getwindowword", "ifdef", "item", "mswindows",
                                        "s", "tdiritem", "window", "word"}));
    EXPECT_TRUE(words.Contains("TDIRITEM"));
    EXPECT_FALSE(words.Contains("notthis"));
}

TEST(Vocabulary, MergesAndPacksCheaply) {
    TVocabulary a({"Beta", "alpha"});
    a.Merge(TVocabulary({"gamma", "ALPHA"}));
    EXPECT_EQ(a.Words(), (std::vector<std::string>{"alpha", "beta", "gamma"}));
    EXPECT_EQ(TVocabulary::Unpack(a.Pack()).Words(), a.Words());
    const std::vector<TVocabulary> parts{TVocabulary({"gamma", "delta"}), a, TVocabulary()};
    EXPECT_EQ(TVocabulary::Merged(parts).Words(),
              (std::vector<std::string>{"alpha", "beta", "delta", "gamma"}));
    EXPECT_EQ(TVocabulary::Unpack("").Size(), 0u);
    EXPECT_EQ(TVocabulary::Unpack(std::string("one\0two", 7)).Words(),
              (std::vector<std::string>{"one", "two"}));
}

} // namespace
