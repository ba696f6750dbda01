/*
 * Writes the findings of a spelling check to a stream as text, JSON or SARIF. For each file the
 * caller runs StartFile, then AddFinding for each finding, then EndFile, and after the last file
 * Finish once; StartFile stores what the later calls say of the file. The JSON and SARIF reports
 * send findings straight to the stream, keep the parts that follow the findings as ready JSON
 * text, and are complete JSON only after Finish. Describe words a finding for both the text report
 * and the SARIF message.
 */
#include "host/check/CheckReports.h"

#include "platform/CommandLine.h"
#include "review/PascalLexer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <ostream>

using nlohmann::json;

namespace {

constexpr std::string_view TooLongText =
    "word too long; the rest of this file is not checked, as in the interactive check";
constexpr std::string_view CutLineText = "line longer than 255 characters: the rest is not checked";
static_assert(LexedLineLength == 255, "the text names the lexer's length");

// Bytes of text a report gathers before it writes them out.
constexpr std::size_t OutputChunk = std::size_t(64) << 10;

// Appends text to a line, in a colour (an SGR parameter such as "1;31") or as it is. A report
// of a large tree has a line for each of many thousand words, so nothing is built on the way.
class TLine {
public:
    TLine(std::string& out, bool colors) : FOut(out), FColors(colors) {}

    TLine& operator<<(std::string_view text) {
        FOut += text;
        return *this;
    }
    TLine& operator<<(std::int32_t number) {
        FOut += std::to_string(number);
        return *this;
    }
    // Without colours this adds nothing, so callers need no test of their own. With them,
    // Color("31") appends ESC, "[31m".
    TLine& Color(std::string_view color) {
        if (FColors)
            FOut.append("\x1b[").append(color).append("m");
        return *this;
    }
    // The reset ends every attribute at once, so colours do not nest: each coloured piece is
    // closed before the next one starts.
    TLine& Plain() { return FColors ? *this << "\x1b[0m" : *this; }

private:
    // Not owned: the string must outlive the line. It may be emptied between uses, as TTextReport
    // does after each write.
    std::string& FOut;
    bool FColors;
};

// The version of the JSON report (docs/schemas/tyrsel-report.schema.json).
constexpr int JsonReportVersion = 1;

// The order of the pieces is the wording of the report. Part "Zorb" of Word "TZorbList", judged an
// unknown word, in a comment and without suggestions, gives: unknown word "Zorb" (in TZorbList) in
// a comment.
void Describe(TLine& line, const TFinding& finding) {
    // These findings get a fixed sentence, with no word, confidence or suggestions. Whatever is
    // not TooLong here is described as a cut line.
    if (!IsWordKind(finding.Kind)) {
        line.Color("1;31") << (finding.Kind == TFindingKind::TooLong ? TooLongText : CutLineText);
        line.Plain();
        return;
    }
    if (finding.Confidence == TConfidence::LikelyMisspelling)
        line.Color("31") << "likely misspelling";
    else if (finding.Confidence == TConfidence::UnknownWord)
        line.Color("36") << "unknown word";
    // A finding that was not judged starts right at the quoted word, so neither the reset nor the
    // space may be written for it.
    if (finding.Confidence != TConfidence::NotJudged)
        line.Plain() << " ";
    // A part that is the whole word counts as no part, or the line would read "Zorb" (in Zorb).
    const bool part = !finding.Part.empty() && finding.Part != finding.Word;
    line.Color("1;31") << "\"" << (part ? finding.Part : finding.Word) << "\"";
    line.Plain();
    if (part)
        line << " (in " << finding.Word << ")";
    line << " in a " << (finding.Kind == TFindingKind::String ? "string" : "comment");
    if (!finding.Component.empty())
        line << " (" << finding.Component << ")";
    // Leaves before the question is begun, so a finding without suggestions ends after its place.
    if (finding.Suggestions.empty())
        return;
    line << ", did you mean: ";
    line.Color("32");
    for (std::size_t i = 0; i < finding.Suggestions.size(); ++i)
        line << (i == 0 ? "" : ", ") << finding.Suggestions[i];
    line.Plain();
}

// Lines gather in FLines and go to the stream when the buffer is full or the file ends. FLine
// appends to FLines by reference, so a copy of this object would write into the buffer of the
// first one.
class TTextReport : public TCheckReport {
public:
    TTextReport(std::ostream& out, bool colors) : FOut(out), FLine(FLines, colors) {}

    void StartFile(const TFileHeader& file) override { FFile = file.File; }

    void AddFinding(const TFinding& finding) override {
        FLine.Color("1") << FFile << ":" << finding.Line << ":" << finding.Column << ":";
        FLine.Plain() << " ";
        Describe(FLine, finding);
        FLine << "\n";
        // Tested only after a whole line, so a write never splits one; the buffer may pass
        // OutputChunk by the length of the last line.
        if (FLines.size() >= OutputChunk)
            WriteOut();
    }

    // The errors are not written by this report. Writing out here puts a file's findings in the
    // stream before the next file starts.
    void EndFile(const std::vector<std::string>&) override { WriteOut(); }

    // EndFile has already written the gathered lines, so only the stream's own buffer is left to
    // empty.
    void Finish(const TCheckTotals&) override { FOut.flush(); }

private:
    void WriteOut() {
        FOut << FLines;
        FLines.clear();
    }

    std::ostream& FOut;
    std::string FLines;
    TLine FLine;
    std::string FFile;
};

// The judged words are counted a second time under their confidence, so the counts do not add up
// to "findings": one misspelling in a string gives findings 1, strings 1 and misspellings 1. The
// json type sorts its keys, so they come out in alphabetical order, not in this one.
json TotalsObject(const TCheckTotals& totals) {
    return {{"files", totals.Files},
            {"findings", totals.Findings()},
            {"strings", totals.Strings},
            {"comments", totals.Comments},
            {"tooLong", totals.TooLong},
            {"cutLines", totals.CutLines},
            {"misspellings", totals.Misspellings},
            {"unknownWords", totals.UnknownWords},
            {"failing", totals.Failing},
            {"baselined", totals.Baselined},
            {"errors", totals.Errors}};
}

// "misspelling" or "unknown", as the JSON report names a confidence; none when not judged.
const char* ConfidenceName(TConfidence confidence) {
    switch (confidence) {
    case TConfidence::LikelyMisspelling:
        return "misspelling";
    case TConfidence::UnknownWord:
        return "unknown";
    case TConfidence::NotJudged:
        break;
    }
    // Callers test for null to leave the key out; the pointer must not go into a json value
    // untested.
    return nullptr;
}

// Writes the entries of a JSON array as they come, one a line, so that a report of many
// findings is never held whole.
class TStreamedArray {
public:
    // `opening` is what comes before the array's "[" ("{\"findings\": ").
    TStreamedArray(std::ostream& out, std::string_view opening) : FOut(out) {
        // Written on construction, so the text before the array is in the stream even when no
        // entry ever comes.
        FOut << opening << "[";
    }
    // The separator goes before an entry, since nobody knows yet whether another follows. The
    // strings of an entry must be UTF-8: dump() throws on other bytes.
    void Add(const json& entry) {
        FOut << (FEmpty ? "\n" : ",\n") << "  " << entry.dump();
        FEmpty = false;
    }
    // Called once, after the last Add. It ends only the array, "[]" when it is empty; the object
    // around it is left to the caller.
    void Close() { FOut << (FEmpty ? "]" : "\n]"); }

private:
    std::ostream& FOut;
    bool FEmpty = true;
};

// The entries of a JSON array that goes after the streamed one, kept as their text: a file's
// errors or artifact take far less than a json value would.
class TKeptArray {
public:
    // The opening bracket comes with the first entry, so an empty FText also means that there are
    // no entries.
    void Add(const json& entry) {
        FText += FText.empty() ? "[" : ", ";
        FText += entry.dump();
        ++FCount;
    }
    // The closing bracket goes on a copy, so entries can still be added afterwards.
    std::string Text() const { return FText.empty() ? "[]" : FText + "]"; }
    // The entries added so far.
    std::size_t Count() const { return FCount; }

private:
    std::string FText;
    // Also the index the next entry will get, which the SARIF report relies on.
    std::size_t FCount = 0;
};

// FFindings writes to the same stream as FOut and opens the report on construction. Nothing else
// may go to that stream until Finish has closed the array.
class TJsonReport : public TCheckReport {
public:
    explicit TJsonReport(std::ostream& out)
        : FOut(out), FFindings(out, "{\"version\": " + std::to_string(JsonReportVersion) +
                                        ",\n\"findings\": ") {}

    // Copied, since AddFinding and EndFile name the file long after this call.
    void StartFile(const TFileHeader& file) override { FFile = file; }

    void AddFinding(const TFinding& finding) override {
        json object = {{"file", FFile.File},
                       {"line", finding.Line},
                       {"column", finding.Column},
                       {"length", finding.Length},
                       {"word", finding.Word},
                       {"kind", KindName(finding.Kind)},
                       {"suggestions", finding.Suggestions},
                       {"fingerprint", finding.Fingerprint}};
        // This key and the three below are written only where they apply, so a reader has to test
        // whether they are there.
        if (!finding.Part.empty())
            object["part"] = finding.Part;
        if (const char* confidence = ConfidenceName(finding.Confidence))
            object["confidence"] = confidence;
        if (!finding.Component.empty())
            object["component"] = finding.Component;
        if (FFile.Form == TFileForm::BinaryForm)
            object["binaryForm"] = true;
        FFindings.Add(object);
    }

    // The findings array is still open in the stream, so errors wait in FErrors, each with its
    // file's name, until Finish.
    void EndFile(const std::vector<std::string>& errors) override {
        for (const std::string& error : errors)
            FErrors.Add({{"file", FFile.File}, {"message", error}});
    }

    void Finish(const TCheckTotals& totals) override {
        FFindings.Close();
        // The pieces are joined as text, which fixes the order of the outer keys: version,
        // findings, errors, totals.
        FOut << ",\n\"errors\": " << FErrors.Text()
             << ",\n\"totals\": " << TotalsObject(totals).dump() << "}\n";
        FOut.flush();
    }

private:
    std::ostream& FOut;
    TStreamedArray FFindings;
    TKeptArray FErrors;
    TFileHeader FFile;
};

// A URI reference for a path: percent-encoded, with "/" kept.
std::string UriOfPath(const std::string& path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri;
    // Bytes are taken as unsigned: a negative char would be invalid for isalnum and would give a
    // negative index into Hex.
    for (const unsigned char c : path) {
        const bool unreserved =
            std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (unreserved) {
            uri += static_cast<char>(c);
        } else {
            // One byte becomes three characters, its high four bits first: a space (0x20) gives
            // "%20", and the two UTF-8 bytes of "é" give "%C3%A9".
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 15];
        }
    }
    return uri;
}

struct TSarifRule {
    TFindingKind Kind;
    std::string_view Id;
    std::string_view Name;
    std::string_view Text;
    std::string_view Level;
};

// A row's place in this table is the ruleIndex of its results, and Opening writes the rules in the
// same order, so both follow when rows are moved or added.
constexpr TSarifRule SarifRules[] = {
    {TFindingKind::String, "unknown-word-in-string", "UnknownWordInString",
     "A word in a string literal that the dictionaries do not know", "warning"},
    {TFindingKind::Comment, "unknown-word-in-comment", "UnknownWordInComment",
     "A word in a comment that the dictionaries do not know", "warning"},
    {TFindingKind::TooLong, "word-too-long", "WordTooLong",
     "A run of 50 word characters, which ends the interactive check of the file", "error"},
    {TFindingKind::CutLine, "cut-line", "CutLine",
     "A line longer than 255 characters, whose rest the check does not read", "warning"},
};

// Gives a reference into the table, never a copy, because ResultObject works out the rule's index
// from its address.
const TSarifRule& RuleOf(TFindingKind kind) {
    for (const TSarifRule& rule : SarifRules)
        if (rule.Kind == kind)
            return rule;
    return SarifRules[0];
}

class TSarifReport : public TCheckReport {
public:
    explicit TSarifReport(std::ostream& out)
        : FOut(out), FBase(std::filesystem::current_path().lexically_normal()),
          FResults(out, Opening(FBase)) {}

    void StartFile(const TFileHeader& file) override {
        FFile = file;
        // Must come before the artifact is added: the location takes the present count as its
        // index, 0 for the first file.
        FLocation = ArtifactLocation(file);
        FArtifacts.Add(ArtifactObject(file, FLocation));
    }

    void AddFinding(const TFinding& finding) override {
        // The location is worked out once a file and shared by all its findings.
        FResults.Add(ResultObject(FFile, finding, FLocation));
    }

    void EndFile(const std::vector<std::string>& errors) override {
        for (const std::string& error : errors)
            FNotifications.Add(
                {{"level", "error"},
                 {"message", {{"text", FFile.File + ": " + error}}},
                 {"locations",
                  json::array({{{"physicalLocation", {{"artifactLocation", FLocation}}}}})}});
    }

    void Finish(const TCheckTotals& totals) override {
        // Ends the results, after which the rest of the run follows. A single counted error makes
        // executionSuccessful false; findings do not. The last brackets close the invocation, its
        // array, the run, the runs and the log.
        FResults.Close();
        FOut << ",\n\"artifacts\": " << FArtifacts.Text()
             << ",\n\"invocations\": [{\"executionSuccessful\": "
             << (totals.Errors == 0 ? "true" : "false")
             << ", \"toolExecutionNotifications\": " << FNotifications.Text() << "}]}]}\n";
        FOut.flush();
    }

private:
    // The log up to the run's results; the results, its artifacts and its invocations follow.
    static std::string Opening(const std::filesystem::path& base) {
        // Runs while the report is still being built, so it is static and gets the base folder as
        // an argument. The levels given here are defaults; each result states its own.
        json rules = json::array();
        for (const TSarifRule& rule : SarifRules)
            rules.push_back({{"id", rule.Id},
                             {"name", rule.Name},
                             {"shortDescription", {{"text", rule.Text}}},
                             {"defaultConfiguration", {{"level", rule.Level}}}});
        const json tool = {
            {"driver", {{"name", "tyrsel"}, {"version", MorvanelVersion}, {"rules", rules}}}};
        // The slash at the end makes the base a folder: without it, a relative URI would replace
        // the last name of the path instead of going below it.
        const json bases = {{"SRCROOT", {{"uri", "file://" + UriOfPath(base.string() + "/")}}}};
        return "{\"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n"
               "\"version\": \"2.1.0\",\n\"runs\": [{\"tool\": " +
               tool.dump() + ",\n\"originalUriBaseIds\": " + bases.dump() +
               ",\n\"columnKind\": \"unicodeCodePoints\",\n\"results\": ";
    }

    // Relative to the current folder when the file lies in it, else an absolute file URI.
    json ArtifactLocation(const TFileHeader& file) const {
        const std::filesystem::path absolute =
            std::filesystem::absolute(file.File).lexically_normal();
        const std::filesystem::path relative = absolute.lexically_relative(FBase);
        json location;
        // The relative path is empty when the two have different roots, such as two drives, and
        // then has no first element to look at. Whole elements are compared, so a folder named
        // "..old" still counts as inside.
        if (!relative.empty() && *relative.begin() != "..")
            location = {{"uri", UriOfPath(relative.generic_string())}, {"uriBaseId", "SRCROOT"}};
        else
            location = {{"uri", "file://" + UriOfPath(absolute.generic_string())}};
        location["index"] = FArtifacts.Count();
        return location;
    }

    static json ArtifactObject(const TFileHeader& file, const json& location) {
        json artifact = {{"location", location}};
        // The index leads from a result to this entry of the artifacts, so the entry itself goes
        // without it.
        artifact["location"].erase("index");
        if (file.Form != TFileForm::BinaryForm)
            artifact["encoding"] = file.Encoding == seUtf8 ? "utf-8" : "windows-1252";
        return artifact;
    }

    static json ResultObject(const TFileHeader& file, const TFinding& finding,
                             const json& location) {
        const TSarifRule& rule = RuleOf(finding.Kind);
        const bool binary = file.Form == TFileForm::BinaryForm;
        std::string text = DescribeFinding(finding);
        // A binary form gets no region below, so its line and column are told in the message.
        if (binary)
            text += " (line " + std::to_string(finding.Line) + ", column " +
                    std::to_string(finding.Column) + " of the form's text form)";
        json physical = {{"artifactLocation", location}};
        if (!binary)
            physical["region"] = {{"startLine", finding.Line},
                                  {"startColumn", finding.Column},
                                  {"endLine", finding.EndLine},
                                  {"endColumn", finding.EndColumn}};
        json where = {{"physicalLocation", physical}};
        if (!finding.Component.empty())
            where["logicalLocations"] =
                json::array({{{"fullyQualifiedName", finding.Component}, {"kind", "member"}}});
        json properties = {{"word", finding.Word}, {"suggestions", finding.Suggestions}};
        if (!finding.Part.empty())
            properties["part"] = finding.Part;
        if (const char* confidence = ConfidenceName(finding.Confidence))
            properties["confidence"] = confidence;
        // The rule's index is its distance from the start of the table: TooLong, the third row,
        // gives 2. An unknown word is lowered to "note"; other findings keep the level of their
        // rule, such as "error" for TooLong.
        json object = {
            {"ruleId", rule.Id},
            {"ruleIndex", &rule - SarifRules},
            {"level", finding.Confidence == TConfidence::UnknownWord ? "note" : rule.Level},
            {"message", {{"text", text}}},
            {"locations", json::array({where})},
            {"partialFingerprints", {{"tyrsel/v1", finding.Fingerprint}}},
            {"properties", properties}};
        // The replacement reuses the region set above, which a binary form does not have; indexing
        // it there would add a null region.
        if (!binary && !finding.Fix.empty())
            object["fixes"] = json::array({{
                {"description", {{"text", "Replace with " + finding.Fix}}},
                {"artifactChanges",
                 json::array({{{"artifactLocation", location},
                               {"replacements",
                                json::array({{{"deletedRegion", physical["region"]},
                                              {"insertedContent", {{"text", finding.Fix}}}}})}}})},
            }});
        return object;
    }

    std::ostream& FOut;
    // Declared before FResults, whose initializer already writes this folder into the opening:
    // members are built in the order of their declaration.
    std::filesystem::path FBase;
    TStreamedArray FResults;
    TKeptArray FArtifacts;
    TKeptArray FNotifications;
    TFileHeader FFile;
    json FLocation;
};

} // namespace

// Files, Baselined and Errors are left to the caller. A failing misspelling in a string raises
// Failing, Misspellings and Strings by one each.
void TCheckTotals::Count(const TFinding& finding, bool fails) {
    Failing += fails ? 1 : 0;
    Misspellings += finding.Confidence == TConfidence::LikelyMisspelling ? 1 : 0;
    UnknownWords += finding.Confidence == TConfidence::UnknownWord ? 1 : 0;
    // One finding raises one of these four counters, so their sum in Findings() counts it once.
    switch (finding.Kind) {
    case TFindingKind::String:
        ++Strings;
        break;
    case TFindingKind::Comment:
        ++Comments;
        break;
    case TFindingKind::TooLong:
        ++TooLong;
        break;
    case TFindingKind::CutLine:
        ++CutLines;
        break;
    }
}

// Runs the text report's own Describe with colours off, so the SARIF messages keep the same
// wording and hold no escape codes.
std::string DescribeFinding(const TFinding& finding) {
    std::string text;
    TLine line(text, false);
    Describe(line, finding);
    return text;
}

// The stream is kept by reference and must outlive the report. The JSON and SARIF reports write
// their opening to it right here, before any file is started.
std::unique_ptr<TCheckReport> MakeCheckReport(TReportFormat format, std::ostream& out,
                                              bool colors) {
    switch (format) {
    case rfJson:
        return std::make_unique<TJsonReport>(out);
    case rfSarif:
        return std::make_unique<TSarifReport>(out);
    case rfText:
        break;
    }
    // Reached for rfText and for any value without a case of its own.
    return std::make_unique<TTextReport>(out, colors);
}
