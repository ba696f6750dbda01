// The code-aware rules over real code, for tuning them (see bench/real-code/README.md):
//   CodeRules check [--strings] [--comments] [--file-list LIST] FILE...
//       the findings of every file, with the vocabulary of all their identifiers, as JSON of
//       the shape of tyrsel check's report (file, line, column, word, kind, part, confidence)
//   CodeRules drops [--strings] [--comments] [--file-list LIST] FILE...
//       the words no list knows that the rules pass over, each with its rule, in the same shape
//   CodeRules rule-costs [--file-list LIST] FILE...
//       for each token rule, how many words of the files' comments it passes over, and how many
//       of those are words of the dictionary: what the rule would hide if they were misspelt
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryManager.h"
#include "dictionary/NearMisses.h"
#include "host/check/CheckDictionaries.h"
#include "platform/CodePages.h"
#include "platform/Files.h"
#include "platform/editor/EditorText.h"
#include "review/SourceText.h"
#include "review/code/CodeScan.h"
#include "review/code/ModernLexer.h"
#include "review/code/ShippedWords.h"
#include "review/code/TokenRules.h"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Judges by the end of the name in any case: "Main.DFM" is a form, "main.dfm.pas" is not.
bool IsForm(const std::string& file) {
    const std::string lowered = [&] {
        std::string s = file;
        // std::tolower is undefined for negative values, which a plain char can hold for bytes
        // above 127, hence the cast to unsigned char.
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }();
    return lowered.ends_with(".dfm") || lowered.ends_with(".lfm");
}

// The fields that findings and drops share; the callers add the rest, such as the confidence or
// the rule.
nlohmann::json FindingJson(const std::string& file, const TWordFinding& f) {
    return {{"file", file},       {"line", f.Line},
            {"column", f.Column}, {"word", f.Word},
            {"part", f.Part},     {"kind", f.Kind == TFindingKind::Comment ? "comment" : "string"}};
}

// What the confidence was judged by: the nearest word of the wrong part, its edits and level.
void AddNearest(nlohmann::json& finding) {
    // Reads "part" back from the JSON, so the caller must have set it. The search takes ANSI text;
    // a part that cannot be converted is looked up with its bytes as they are. When nothing is
    // near, the word is empty and edits and level are 0, so 0 edits alone does not mean an exact
    // match.
    const std::string part = finding["part"];
    const auto nearest =
        DictionaryManager->NearMissSearch().Nearest(Utf8ToAnsi(part).value_or(part));
    finding["nearest"] = nearest ? nearest->Word : "";
    finding["edits"] = nearest ? nearest->Edits : 0;
    finding["level"] = nearest ? nearest->Level : 0;
}

enum class TReport : std::uint8_t { Findings, Drops };

// Works in two passes. The first reads every file and collects its identifiers, the second scans
// the texts against the merged vocabulary, so a name found only in the last file already counts in
// the first. All decoded texts stay in memory in between. The result is 0 whether or not there are
// findings.
int Check(const std::vector<std::string>& files, TCodeScanModes modes, TReport report) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> texts;
    std::vector<TVocabulary> vocabularies;
    for (const std::string& file : files) {
        texts.push_back(DecodeSourceText(ReadFileBytes(file)).Ansi);
        vocabularies.push_back(IdentifiersOf(texts.back()));
    }
    const TVocabulary project = TVocabulary::Merged(vocabularies);
    const auto scanStart = std::chrono::steady_clock::now();
    const std::unique_ptr<TShippedWords> shipped = OpenShippedWords();
    // The scan is given the addresses of both word sources, so they are declared before it and
    // destroyed after it.
    TCodeScan scan(*DictionaryManager, {}, {&project, shipped.get()});
    nlohmann::json findings = nlohmann::json::array();
    // The file being scanned, for the drop observer, which is not told it. The observer
    // dereferences it, so it must be set before each Scan.
    const std::string* file = nullptr;
    if (report == TReport::Drops)
        scan.ObserveDrops([&](const TWordFinding& f, std::string_view rule) {
            nlohmann::json drop = FindingJson(*file, f);
            drop["rule"] = rule;
            // A drop concerns the whole word, so the word replaces the part, and it must do so
            // before AddNearest reads that field.
            drop["part"] = f.Word;
            // For these three rules the near-miss search is left out, and their entries have no
            // "nearest", "edits" or "level" at all.
            if (rule != "same-token" && rule != "known" && rule != "known-parts")
                AddNearest(drop);
            drop["project"] = project.Contains(f.Word);
            findings.push_back(std::move(drop));
        });
    for (std::size_t i = 0; i < files.size(); ++i) {
        file = &files[i];
        const TTextKind kind = IsForm(files[i]) ? TTextKind::Form : TTextKind::PascalSource;
        // When drops are reported the scan still has to run, because the observer collects them
        // during the call; the findings it returns are then passed over.
        for (const TWordFinding& f : scan.Scan(texts[i], kind, modes)) {
            if (report == TReport::Drops)
                continue;
            nlohmann::json finding = FindingJson(files[i], f);
            finding["confidence"] =
                f.Confidence == TConfidence::LikelyMisspelling ? "likely" : "unknown";
            AddNearest(finding);
            // Tells whether the project's identifiers contain the wrong part, while a drop asks
            // the same of the whole word.
            finding["project"] = project.Contains(f.Part);
            findings.push_back(std::move(finding));
        }
    }
    const auto seconds = [](auto from, auto to) {
        return std::chrono::duration<double>(to - from).count();
    };
    // Timings go to the error stream so that standard output holds nothing but the JSON. The scan
    // time includes opening the shipped words.
    std::cerr << "read and vocabulary " << seconds(start, scanStart) << " s (" << project.Size()
              << " words), scan " << seconds(scanStart, std::chrono::steady_clock::now()) << " s\n";
    // Compact output on one line. The replace handler puts a substitute character for bytes that
    // are not valid UTF-8, where the default handler would throw and lose the whole report.
    std::cout << nlohmann::json{{"findings", findings}, {"errors", nlohmann::json::array()}}.dump(
                     -1, ' ', false, nlohmann::json::error_handler_t::replace)
              << "\n";
    return 0;
}

// Each comment word of two letters or more is counted once: under commented-out code or under the
// one rule its token meets. The total is therefore the sum of all of `passed` and `commentedCode`.
// `passed` counts words, `words` those of them the dictionary knows.
int RuleCosts(const std::vector<std::string>& files) {
    std::array<long, TokenRuleCount> passed{}, words{};
    long total = 0, commentedCode = 0, commentedCodeWords = 0;
    TDictionary& dictionary = *DictionaryManager;
    for (const std::string& file : files) {
        const std::string text = DecodeSourceText(ReadFileBytes(file)).Ansi;
        // Carried from line to line so that a comment left open at the end of one line goes on in
        // the next, and fresh for each file so that it does not run into the following one.
        TModernLexState state;
        for (const EditorLine& line : EditorText::SplitLines(text)) {
            const std::string kinds = LexModernLine(line.Text, state);
            for (std::size_t at = 0; at < kinds.size();) {
                if (kinds[at] != skComment) {
                    ++at;
                    continue;
                }
                // Spans are half-open: a comment over columns 4 to 9 has Start 4 and End 10, so
                // its size is 6.
                TSpan region{at, at};
                while (region.End < kinds.size() && kinds[region.End] == skComment)
                    ++region.End;
                const std::string_view comment =
                    std::string_view(line.Text).substr(region.Start, region.Size());
                // Judged once for the whole stretch of comment on this line, and the answer holds
                // for each word in it.
                const bool code = IsCommentedOutCode(comment);
                for (std::size_t w = region.Start; w < region.End;) {
                    const auto isLetter = [](char c) {
                        return std::isalpha(static_cast<unsigned char>(c)) != 0;
                    };
                    if (!isLetter(line.Text[w])) {
                        ++w;
                        continue;
                    }
                    // A word is a run of letters, so "fox's x1" gives "fox", "s" and "x", of which
                    // only "fox" is long enough to count.
                    TSpan word{w, w};
                    while (word.End < region.End && isLetter(line.Text[word.End]))
                        ++word.End;
                    // Moves on before the checks below, as their `continue` would otherwise come
                    // back to the same word forever.
                    w = word.End;
                    if (word.Size() < 2)
                        continue;
                    // The dictionary is asked in the OEM code page, while the text is held in
                    // ANSI.
                    const std::string oem =
                        AnsiToOem(std::string_view(line.Text).substr(word.Start, word.Size()));
                    const bool real = dictionary.IsKnownWord(oem);
                    ++total;
                    // Commented-out code is set apart before the token rules are asked, so its
                    // words do not add to the cost of a rule.
                    if (code) {
                        ++commentedCode;
                        commentedCodeWords += real;
                        continue;
                    }
                    // The rules judge the token around the word, not the word alone, and the token
                    // is sought within this comment's region.
                    const TSpan token = TokenAround(line.Text, word, region, false);
                    const auto rule = static_cast<std::size_t>(
                        TokenRuleOf(std::string_view(line.Text).substr(token.Start, token.Size())));
                    ++passed[rule];
                    words[rule] += real;
                }
                at = region.End;
            }
        }
    }
    std::printf("%-20s %10s %10s %8s\n", "rule", "passed", "real", "of all");
    // Starts at 1 because index 0 stands for words that no rule passed over; they are printed in
    // the last line. The percentage is taken of all comment words: 50 real words among 2000 print
    // as 2.50%, however many the rule passed.
    for (std::size_t rule = 1; rule < TokenRuleCount; ++rule)
        std::printf("%-20s %10ld %10ld %7.2f%%\n",
                    std::string(TokenRuleName(static_cast<TTokenRule>(rule))).c_str(), passed[rule],
                    words[rule],
                    100.0 * static_cast<double>(words[rule]) / static_cast<double>(total));
    std::printf("%-20s %10ld %10ld %7.2f%%\n", "commented-out-code", commentedCode,
                commentedCodeWords,
                100.0 * static_cast<double>(commentedCodeWords) / static_cast<double>(total));
    std::printf("%-20s %10ld (checked by their parts: %ld)\n", "words in comments", total,
                passed[0]);
    return 0;
}

int Run(std::vector<std::string> args) {
    if (args.empty()) {
        std::cerr << "usage: CodeRules check [--strings] [--comments] [--file-list LIST] FILE...\n"
                     "       CodeRules drops [--strings] [--comments] [--file-list LIST] FILE...\n"
                     "       CodeRules rule-costs [--file-list LIST] FILE...\n";
        return 2;
    }
    // Both reports dereference DictionaryManager, so the dictionaries are opened before either
    // starts. Failure here ends with 2, as wrong usage does.
    if (const auto wrong = OpenDictionaries({})) {
        std::cerr << *wrong << "\n";
        return 2;
    }
    const std::string command = args[0];
    args.erase(args.begin());
    // Options and files may be mixed in any order after the command. The two modes apply to
    // findings and drops; rule-costs does not receive them.
    TCodeScanModes modes{false, false};
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--strings") {
            modes.Strings = true;
        } else if (args[i] == "--comments") {
            modes.Comments = true;
        } else if (args[i] == "--file-list" && i + 1 < args.size()) {
            // The list names one file per line, and empty lines are skipped. Its files take the
            // place of the option among the others, which keeps the order of the report.
            std::istringstream list(ReadFileBytes(args[++i]));
            for (std::string file; std::getline(list, file);)
                if (!file.empty())
                    files.push_back(file);
        } else {
            files.push_back(args[i]);
        }
    }
    if (command == "rule-costs")
        return RuleCosts(files);
    return Check(files, modes, command == "drops" ? TReport::Drops : TReport::Findings);
}
} // namespace

// Exceptions from reading, scanning or writing the report end here with their message and exit
// code 1, distinct from the 2 for wrong usage.
int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "CodeRules: " << e.what() << "\n";
        return 1;
    }
}
