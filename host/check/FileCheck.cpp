#include "host/check/FileCheck.h"

#include "dictionary/Dictionary.h"
#include "host/check/Fingerprints.h"
#include "host/check/TextStretches.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/dfm/FormConversion.h"
#include "platform/dfm/FormFileKind.h"
#include "platform/dfm/TextForm.h"
#include "review/FormStrings.h"
#include "review/UnknownWords.h"
#include "review/code/CodeScan.h"

#include <algorithm>
#include <optional>

namespace {

struct TLoadedText {
    TFileForm Form = TFileForm::Source;
    TSourceText Text;
};

// The text the check reads from the file; raises the platform's file errors and the form
// converter's.
TLoadedText LoadText(const TCheckTarget& target) {
    std::string bytes = ReadFileBytes(target.File);
    if (!target.Form)
        return {TFileForm::Source, DecodeSourceText(std::move(bytes))};
    switch (FormFileKindOf(bytes)) {
    case TFormFileKind::fkResource:
    case TFormFileKind::fkStream:
        // The text the walker checks, its long strings broken between words.
        return {TFileForm::BinaryForm,
                {seAnsi, FormResourceToText(bytes, TChunkBreak::BetweenWords)}};
    case TFormFileKind::fkText:
        return {TFileForm::TextForm, DecodeSourceText(std::move(bytes))};
    case TFormFileKind::fkNone:
        break;
    }
    throw Exception("not a form file (neither a binary form nor a text form)");
}

// The component path of each line of a form's text; none when the text does not read as a form
// (its words are checked all the same).
std::vector<std::string> ComponentPathsOf(std::string_view textForm) {
    try {
        return ComponentPathsByLine(*ReadTextForm(textForm));
    } catch (const EParserError&) {
        return {};
    }
}

// Where one kind of word is looked for, and what the stretches before left of that scan.
struct TModeScan {
    TBufferMode Mode;
    bool InRegion = false;
    // The line of the run too long for a word that ended the scan; 0 while it goes on.
    std::int32_t StoppedAt = 0;
};

// A finding made in a stretch's paragraph, moved to its line of the text.
TWordFinding OnLine(TWordFinding finding, std::int32_t line) {
    finding.EndLine += line - finding.Line;
    finding.Line = line;
    return finding;
}

// Whether a scan still read line `line`: a line cut after every scan stopped is no loss.
bool ReadByAScan(const std::vector<TModeScan>& scans, std::int32_t line) {
    return std::any_of(scans.begin(), scans.end(), [&](const TModeScan& scan) {
        return scan.StoppedAt == 0 || line <= scan.StoppedAt;
    });
}

} // namespace

TFileResult TFileChecker::Check(const TCheckTarget& target, const TFound& found) {
    TFileResult result;
    result.File = target.File;
    if (!target.Problem.empty()) {
        result.Errors.push_back(target.Problem);
        return result;
    }
    try {
        const TLoadedText loaded = LoadText(target);
        result.Form = loaded.Form;
        result.Encoding = loaded.Text.Encoding;
        const std::vector<std::string> components =
            target.Form ? ComponentPathsOf(loaded.Text.Ansi) : std::vector<std::string>();

        TFingerprints fingerprints(loaded.Text.Ansi);
        const auto report = [&](TFinding finding) {
            const auto line = static_cast<std::size_t>(finding.Line - 1);
            if (line < components.size())
                finding.Component = components[line];
            finding.Fingerprint = fingerprints.Of(finding);
            found(finding);
        };
        if (FCodeScan) {
            // The code-aware rules read every line whole: the text is scanned at once.
            for (const TWordFinding& inText : FCodeScan->Scan(
                     loaded.Text.Ansi, target.Form ? TTextKind::Form : TTextKind::PascalSource,
                     {FSettings.Strings, FSettings.Comments}))
                report({inText, {}, {}, {}, {}});
            return result;
        }
        std::vector<TModeScan> scans;
        if (FSettings.Strings)
            scans.push_back({bmStrings});
        if (FSettings.Comments && !target.Form)
            scans.push_back({bmComments});
        // A form's words are found in its strings joined, and reported where they stand.
        std::optional<TJoinedFormText> joined;
        if (target.Form)
            joined = TJoinedFormText::OfText(loaded.Text.Ansi);
        const std::string joinedText = joined ? joined->Text() : std::string();
        const auto stored = [&](const TWordFinding& inText) -> TFinding {
            return {joined ? joined->Stored(inText) : inText, {}, {}, {}, {}};
        };
        const auto lookup = [this](const std::string& word) {
            return FDictionary.IsKnownWord(word);
        };
        TTextStretches stretches(joined ? std::string_view(joinedText)
                                        : std::string_view(loaded.Text.Ansi),
                                 TextWordChars(FDictionary));
        std::vector<TFinding> findings;
        while (ReadByAScan(scans, stretches.NextLine()) && stretches.Next()) {
            TOvcCustomEditor& editor = stretches.Editor();
            findings.clear();
            for (TModeScan& scan : scans) {
                if (scan.StoppedAt > 0)
                    continue;
                scan.InRegion = TUnknownWordScan(editor, scan.Mode, stretches.State(), lookup)
                                    .Scan(TTextStretches::FirstParagraph, 0, scan.InRegion,
                                          [&](const TUnknownWord& word) {
                                              const TWordFinding inText =
                                                  OnLine(FindingOf(word, scan.Mode),
                                                         stretches.LineOf(word.Paragraph));
                                              if (word.TooLong)
                                                  scan.StoppedAt = inText.Line;
                                              findings.push_back(stored(inText));
                                          })
                                    .InRegion;
            }
            // Ahead of the words, as a word at the first character cut off comes after the cut.
            std::vector<TFinding> cuts;
            for (std::int32_t paragraph = TTextStretches::FirstParagraph;
                 paragraph <= editor.ParagraphCount(); ++paragraph) {
                const std::int32_t line = stretches.LineOf(paragraph);
                if (const std::optional<TWordFinding> cut =
                        CutLineFinding(line, editor.Paragraph(paragraph));
                    cut && ReadByAScan(scans, line))
                    cuts.push_back(stored(*cut));
            }
            findings.insert(findings.begin(), cuts.begin(), cuts.end());
            std::stable_sort(findings.begin(), findings.end(), ComesBefore);
            for (const TFinding& finding : findings)
                report(finding);
        }
    } catch (const std::exception& e) {
        result.Errors.push_back(FailureMessage(e));
    }
    return result;
}

TFileResult TFileChecker::Check(const TCheckTarget& target) {
    std::vector<TFinding> findings;
    TFileResult result =
        Check(target, [&](const TFinding& finding) { findings.push_back(finding); });
    result.Findings = std::move(findings);
    return result;
}
