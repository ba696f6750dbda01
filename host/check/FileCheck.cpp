#include "host/check/FileCheck.h"

#include "dictionary/Dictionary.h"
#include "host/check/FormComponentPaths.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/dfm/FormConversion.h"
#include "platform/dfm/FormFileKind.h"
#include "platform/editor/OvcEditor.h"
#include "review/SyntaxList.h"
#include "review/UnknownWords.h"

#include <algorithm>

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
        return {TFileForm::BinaryForm, {seAnsi, FormResourceToText(bytes)}};
    case TFormFileKind::fkText:
        return {TFileForm::TextForm, DecodeSourceText(bytes)};
    case TFormFileKind::fkNone:
        break;
    }
    throw Exception("not a form file (neither a binary form nor a text form)");
}

struct TKindedWord {
    TUnknownWord Word;
    TFindingKind Kind;
};

std::string OemToUtf8(std::string_view oem) {
    return AnsiToUtf8(OemToAnsi(oem));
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

        TOvcTextFileEditor editor(nullptr);
        editor.SetText(loaded.Text.Ansi);
        std::unique_ptr<TSyntaxList> states = SyntaxStatesOf(editor);
        std::vector<TKindedWord> words;
        const auto lookup = [this](const std::string& word) {
            return FDictionary.IsKnownWord(word);
        };
        const auto scan = [&](TBufferMode mode, TFindingKind kind) {
            TUnknownWordScan(editor, mode, lookup).Scan(1, 0, false, [&](const TUnknownWord& word) {
                words.push_back({word, word.TooLong ? TFindingKind::TooLong : kind});
            });
        };
        {
            const TSyntaxStatesInUse inUse(states);
            if (FSettings.Strings)
                scan(bmStrings, TFindingKind::String);
            if (FSettings.Comments && !target.Form)
                scan(bmComments, TFindingKind::Comment);
        }
        std::stable_sort(words.begin(), words.end(),
                         [](const TKindedWord& a, const TKindedWord& b) {
                             return std::pair(a.Word.Paragraph, a.Word.Position) <
                                    std::pair(b.Word.Paragraph, b.Word.Position);
                         });

        const std::vector<std::string> components =
            target.Form ? ComponentPathsByLine(loaded.Text.Ansi) : std::vector<std::string>();
        for (const TKindedWord& found : words) {
            TFinding finding;
            finding.Line = found.Word.Paragraph;
            finding.Column = found.Word.Position;
            finding.Length = found.Word.Length;
            finding.Kind = found.Kind;
            finding.Word = OemToUtf8(found.Word.Word);
            finding.Accelerator = found.Word.AmpPos;
            const auto line = static_cast<std::size_t>(finding.Line - 1);
            if (line < components.size())
                finding.Component = components[line];
            result.Findings.push_back(std::move(finding));
        }
    } catch (const Exception& e) {
        result.Errors.push_back(e.Message());
    }
    return result;
}
