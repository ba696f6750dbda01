// tyrsel check in other languages than English: a German unit stored in code page 1252, the
// languages of the command line and of .tyrsel.json, and what is wrong with a choice.

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

std::string GermanUnit() {
    std::ifstream in(std::string(MORVANEL_CHECK_DATA) + "/KUNDEN.PAS", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LanguageCheckTest : public ::testing::Test {
protected:
    LanguageCheckTest() {
        FFolder.Write(".git/HEAD", "");
        FFolder.Write("KUNDEN.PAS", GermanUnit());
    }

    // `tyrsel check ARGUMENTS` in the folder, by default by the add-in's rules, whose findings
    // are every word the dictionaries lack.
    TProgramRun Check(const std::string& arguments,
                      const std::string& rules = "--as-addin --strings --comments") const {
        return RunShell("cd " + ShellQuote(FFolder.Path()) +
                        " && TYRSEL_WINDIR=" + ShellQuote(FFolder / "windows") + " " +
                        ShellQuote(std::string(MORVANEL_BIN_DIR) + "/tyrsel") + " check " + rules +
                        " " + arguments);
    }

    TempFolder FFolder;
};

// The unit's misspellings, at their places in the file as stored (one byte a character) and
// printed in UTF-8. Kundenverwaltung, a compound GERMAN.DCT does not list, is known by its
// parts.
const std::vector<std::string> GermanFindings = {
    "KUNDEN.PAS:4:44: \"schönnen\" in a comment, did you mean: schönen",
    "KUNDEN.PAS:14:47: \"Fehlerr\" in a comment, did you mean: Fehler",
    "KUNDEN.PAS:17:65: \"Warnnung\" in a string, did you mean: Warnung",
    "KUNDEN.PAS:17:78: \"Nachrict\" in a string, did you mean: Nachricht",
};

TEST_F(LanguageCheckTest, AGermanUnitReportsExactlyItsMisspellings) {
    const TProgramRun run = Check("--language de --suggestions 1 KUNDEN.PAS");
    EXPECT_EQ(OutputLines(run.Out), GermanFindings) << "umlauts, ß and Über are words";
    EXPECT_EQ(run.ExitCode, 1) << run.Err;

    const json report = json::parse(Check("--language German --format json KUNDEN.PAS").Out);
    const json& schoennen = report.at("findings").at(0);
    EXPECT_EQ(schoennen.at("word"), "schönnen");
    EXPECT_EQ(schoennen.at("line"), 4);
    EXPECT_EQ(schoennen.at("column"), 44);
    EXPECT_EQ(schoennen.at("length"), 8);
    EXPECT_EQ(schoennen.at("suggestions").at(0), "schönen");
    EXPECT_EQ(report.at("totals").at("findings"), GermanFindings.size());

    const std::vector<std::string> english = OutputLines(Check("--suggestions 0 KUNDEN.PAS").Out);
    EXPECT_GT(english.size(), 20u) << "English alone knows few of its words";
}

// By the code-aware rules the same four, and nothing of Über at a sentence's start, Straße or
// the compound: German capitalises its nouns, so a capitalised word inside a sentence is no
// name there. Each is one slip from its word, but GERMAN.DCT has no levels to tell how common
// that word is, so none is convincing enough for a likely misspelling.
TEST_F(LanguageCheckTest, TheCodeAwareRulesReportTheGermanUnitsMisspellingsToo) {
    // German has no word levels, so its slips are judged by their kind and length alone: a
    // doubled, missing or swapped letter of a long word is a likely misspelling. Beside English,
    // whose levels tell how common a word is, a German word is as rare as an unlevelled one.
    const std::vector<std::pair<std::string, std::string>> misspellings = {
        {"4:44", "\"schönnen\" in a comment, did you mean: schönen"},
        {"14:47", "\"Fehlerr\" in a comment, did you mean: Fehler"},
        {"17:65", "\"Warnnung\" in a string, did you mean: Warnung"},
        {"17:78", "\"Nachrict\" in a string, did you mean: Nachricht"},
    };
    const auto reported = [&](const std::string& confidence) {
        std::vector<std::string> lines;
        lines.reserve(misspellings.size());
        for (const auto& [place, text] : misspellings)
            lines.push_back("KUNDEN.PAS:" + place + ": " + confidence + " " + text);
        return lines;
    };
    const std::string codeAware = "--strings --comments";
    const TProgramRun german = Check("--language de --suggestions 1 KUNDEN.PAS", codeAware);
    EXPECT_EQ(OutputLines(german.Out), reported("likely misspelling"));
    EXPECT_EQ(german.ExitCode, 1);
    EXPECT_EQ(OutputLines(Check("--language en,de --suggestions 1 KUNDEN.PAS", codeAware).Out),
              reported("unknown word"));

    // French and Portuguese capitalise names only, and are read with their letters; a line of
    // the one is foreign to the other alone. Code page 1252, as the German unit.
    FFolder.Write("LATIN.PAS",
                  "{ A informa\xE7\xE3o do programa est\xE1 certa, mas a "
                  "configura\xE7\xE3oo n\xE3o. }\n"
                  "{ Le programme de l'homme est correct, mais la r\xE9ponsse non. }\n");
    const std::vector<std::string> latin = {
        "LATIN.PAS:1:46: likely misspelling \"configuraçãoo\" in a comment",
        "LATIN.PAS:2:48: likely misspelling \"réponsse\" in a comment",
    };
    EXPECT_EQ(OutputLines(Check("--language fr,pt-BR --suggestions 0 LATIN.PAS", codeAware).Out),
              latin);
    EXPECT_EQ(OutputLines(Check("--language fr --suggestions 0 LATIN.PAS", codeAware).Out),
              std::vector<std::string>{latin[1]});
}

TEST_F(LanguageCheckTest, AWordOfAnyLanguageChosenPasses) {
    // Code page 1252, as the German unit.
    const std::string sharpS = "\xDF";
    FFolder.Write("MIXED.PAS",
                  "{ the Stra" + sharpS + "e and the street, a Fehlerr and a mistaek }\n");
    EXPECT_EQ(OutputLines(Check("--language en,de --suggestions 0 MIXED.PAS").Out),
              (std::vector<std::string>{"MIXED.PAS:1:32: \"Fehlerr\" in a comment",
                                        "MIXED.PAS:1:46: \"mistaek\" in a comment"}));
    EXPECT_EQ(Check("--language de,en --suggestions 1 MIXED.PAS").Out,
              Check("--language en,de --suggestions 1 MIXED.PAS").Out)
        << "the suggestions of both dictionaries are ranked together, whatever their order";

    // By the code-aware rules "british" adds the British spellings to en; en-GB has them
    // whatever it says.
    FFolder.Write("COLOUR.PAS", "const S = 'The colour of the button is wrong here';\n");
    const struct {
        std::string Config;
        std::string Arguments;
        std::vector<std::string> Findings;
    } british[] = {
        {"{}", "", {}},
        {R"({"british": false})", "", {"COLOUR.PAS:1:16: unknown word \"colour\" in a string"}},
        {R"({"british": false})", "--language en-GB", {}},
        {R"({"british": false, "languages": ["en-GB"]})", "", {}},
    };
    for (const auto& each : british) {
        FFolder.Write(".tyrsel.json", each.Config);
        EXPECT_EQ(
            OutputLines(
                Check(each.Arguments + " --suggestions 0 COLOUR.PAS", "--fail-on unknown").Out),
            each.Findings)
            << each.Config << " " << each.Arguments;
    }
    fs::remove(FFolder / ".tyrsel.json");
    EXPECT_EQ(OutputLines(Check("--suggestions 0 COLOUR.PAS").Out),
              std::vector<std::string>{"COLOUR.PAS:1:16: \"colour\" in a string"});
    EXPECT_EQ(OutputLines(Check("--language en-GB --suggestions 0 COLOUR.PAS").Out),
              std::vector<std::string>{})
        << "by the add-in's rules too";
}

TEST_F(LanguageCheckTest, TheConfigurationsLanguagesAndTheCommandLinesOverThem) {
    FFolder.Write(".tyrsel.json", R"({"languages": ["de"]})");
    EXPECT_EQ(OutputLines(Check("--suggestions 1 KUNDEN.PAS").Out), GermanFindings);
    FFolder.Write("sub/.tyrsel.json", R"({"languages": ["en"]})");
    FFolder.Write("sub/ENGLISH.PAS", "{ a mistaek }\n");
    EXPECT_EQ(OutputLines(Check("--suggestions 0 sub").Out),
              std::vector<std::string>{"sub/ENGLISH.PAS:1:5: \"mistaek\" in a comment"})
        << "the nested file's languages replace its parent's";
    EXPECT_GT(OutputLines(Check("--language en --suggestions 0 KUNDEN.PAS").Out).size(), 20u)
        << "the command line says over the configuration";
}

TEST_F(LanguageCheckTest, AnUnknownLanguageIsAnErrorThatNamesTheKnownOnes) {
    const struct {
        std::string Config;
        std::string Arguments;
        std::string Error;
    } cases[] = {
        {"", "--language klingon KUNDEN.PAS",
         "--language: \"klingon\" is no language we have a dictionary for; they are en (English), "
         "en-GB (British), de (German)"},
        {"", "--language de --dictionary X.DCT KUNDEN.PAS",
         "--language and --dictionary both name the main dictionary: give one"},
        {R"({"languages": ["de", "xx"]})", "KUNDEN.PAS",
         ".tyrsel.json: \"languages\": \"xx\" is no language we have a dictionary for; they are en "
         "(English)"},
        {R"({"languages": "de"})", "KUNDEN.PAS",
         ".tyrsel.json: \"languages\" is a list of strings, not \"de\""},
        {R"({"languages": []})", "KUNDEN.PAS",
         ".tyrsel.json: \"languages\" names one language at least"},
    };
    for (const auto& each : cases) {
        if (each.Config.empty())
            fs::remove(FFolder / ".tyrsel.json");
        else
            FFolder.Write(".tyrsel.json", each.Config);
        const TProgramRun run = Check(each.Arguments);
        EXPECT_EQ(run.ExitCode, 2) << each.Arguments;
        EXPECT_NE(run.Err.find(each.Error), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "") << each.Config << " " << each.Arguments;
    }
}

} // namespace
