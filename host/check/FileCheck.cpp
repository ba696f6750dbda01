#include "host/check/FileCheck.h"

#include "dictionary/Dictionary.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/dfm/FormConversion.h"
#include "platform/dfm/FormFileKind.h"
#include "platform/dfm/TextForm.h"
#include "platform/editor/OvcEditor.h"
#include "review/FormStrings.h"
#include "review/SyntaxList.h"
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
    const std::string bytes = ReadFileBytes(target.File);
    if (!target.Form)
        return {TFileForm::Source, DecodeSourceText(bytes)};
    switch (FormFileKindOf(bytes)) {
    case TFormFileKind::fkResource:
    case TFormFileKind::fkStream:
        // The text the walker checks, its long strings broken between words.
        return {TFileForm::BinaryForm,
                {seAnsi, FormResourceToText(bytes, TChunkBreak::BetweenWords)}};
    case TFormFileKind::fkText:
        return {TFileForm::TextForm, DecodeSourceText(bytes)};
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

} // namespace

TFileResult TFileChecker::Check(const TCheckTarget& target) {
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

        std::vector<TFinding> findings;
        if (FCodeScan) {
            for (const TWordFinding& found : FCodeScan->Scan(
                     loaded.Text.Ansi, target.Form ? TTextKind::Form : TTextKind::PascalSource,
                     {FSettings.Strings, FSettings.Comments}))
                findings.push_back({found, {}, {}, {}});
        } else {
            // A form's words are found in its strings joined, and reported where they stand.
            std::optional<TJoinedFormText> joined;
            if (target.Form)
                joined = TJoinedFormText::OfText(loaded.Text.Ansi);
            TOvcTextFileEditor editor(nullptr);
            editor.SetText(joined ? joined->Text() : loaded.Text.Ansi);
            const std::unique_ptr<TSyntaxList> states = SyntaxStatesOf(editor);
            const TTextState state{states.get()};
            const auto lookup = [this](const std::string& word) {
                return FDictionary.IsKnownWord(word);
            };
            const auto scan = [&](TBufferMode mode) {
                TUnknownWordScan(editor, mode, state, lookup)
                    .Scan(1, 0, false, [&](const TUnknownWord& word) {
                        const TWordFinding found = FindingOf(word, mode);
                        findings.push_back({joined ? joined->Stored(found) : found, {}, {}, {}});
                    });
            };
            if (FSettings.Strings)
                scan(bmStrings);
            if (FSettings.Comments && !target.Form)
                scan(bmComments);
            std::stable_sort(findings.begin(), findings.end(), ComesBefore);
        }

        const std::vector<std::string> components =
            target.Form ? ComponentPathsOf(loaded.Text.Ansi) : std::vector<std::string>();
        for (TFinding& finding : findings) {
            const auto line = static_cast<std::size_t>(finding.Line - 1);
            if (line < components.size())
                finding.Component = components[line];
        }
        result.Findings = std::move(findings);
    } catch (const Exception& e) {
        result.Errors.push_back(e.Message());
    }
    return result;
}
