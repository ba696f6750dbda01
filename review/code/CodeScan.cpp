#include "review/code/CodeScan.h"

#include "dictionary/Dictionary.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/editor/OvcEditor.h"
#include "review/SyntaxKinds.h"
#include "review/SyntaxList.h"
#include "review/code/CodeText.h"
#include "review/code/Confidence.h"
#include "review/code/InlineMarkers.h"
#include "review/code/ShippedWords.h"
#include "review/code/TokenRules.h"

#include <algorithm>
#include <optional>
#include <regex>

namespace {

// A contraction's apostrophe as a string holds it (doubled) or a comment does.
std::string Undoubled(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'')
            ++i;
    }
    return out;
}

// The token without the accelerator's ampersand of a caption (E&xit).
std::string WithoutAccelerator(std::string_view token) {
    std::string out;
    out.reserve(token.size());
    for (char c : token)
        if (c != '&')
            out += c;
    return out;
}

bool IsAllCapitals(std::string_view word) {
    return std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::regex> Compiled(const std::vector<std::string>& patterns) {
    std::vector<std::regex> compiled;
    for (const std::string& pattern : patterns) {
        try {
            compiled.emplace_back(pattern, std::regex::ECMAScript | std::regex::optimize);
        } catch (const std::regex_error& e) {
            throw ECodeRules("ignore pattern '" + pattern + "': " + e.what());
        }
    }
    return compiled;
}

} // namespace

struct TCodeScan::TImpl {
    TImpl(TDictionary& dictionary, const TCodeRules& rules, TCodeVocabularies vocabularies)
        : Dictionary(dictionary), Vocabularies(vocabularies), British(rules.British),
          Extra(rules.ExtraWords), Ignore(Compiled(rules.IgnorePatterns)), Confidence(dictionary) {}

    // Whether a part of a token (code page 1252, a contraction's apostrophe single) is a word.
    bool IsKnown(std::string_view part, const TCodeText& text) {
        if (part.size() <= 1 || (part.size() <= 4 && IsAllCapitals(part)))
            return true;
        const std::string oem = AnsiToOem(part);
        if (Dictionary.IsKnownWord(oem) || IsVocabularyWord(part, text))
            return true;
        TShippedWords* shipped = Vocabularies.Shipped;
        return shipped && (shipped->IsTerm(oem) || (British && shipped->IsBritish(oem)));
    }

    // A word of the project, the configuration or the file's markers.
    bool IsVocabularyWord(std::string_view word, const TCodeText& text) const {
        return (Vocabularies.Project && Vocabularies.Project->Contains(word)) ||
               Extra.Contains(word) || text.Markers().Words().Contains(word);
    }

    bool IgnoredByPattern(std::string_view line, TSpan token) const {
        for (const std::regex& pattern : Ignore) {
            for (auto match = std::cregex_iterator(line.data(), line.data() + line.size(), pattern);
                 match != std::cregex_iterator(); ++match) {
                const auto start = static_cast<std::size_t>(match->position());
                if (start <= token.Start &&
                    start + static_cast<std::size_t>(match->length()) >= token.End)
                    return true;
            }
        }
        return false;
    }

    TDictionary& Dictionary;
    TCodeVocabularies Vocabularies;
    bool British;
    TVocabulary Extra;
    std::vector<std::regex> Ignore;
    TConfidenceJudge Confidence;
};

namespace {

// The characters of the string or comment of `kinds` that holds `word`.
TSpan RegionAround(std::string_view kinds, TSpan word, char kind) {
    TSpan region = word;
    while (region.Start > 0 && kinds[region.Start - 1] == kind)
        --region.Start;
    while (region.End < kinds.size() && kinds[region.End] == kind)
        ++region.End;
    return region;
}

// A comment's text without its delimiters.
std::string_view CommentBody(std::string_view text) {
    for (std::string_view opener : {"//", "(*", "{"})
        if (text.starts_with(opener)) {
            text.remove_prefix(opener.size());
            break;
        }
    for (std::string_view closer : {"*)", "}"})
        if (text.ends_with(closer)) {
            text.remove_suffix(closer.size());
            break;
        }
    return text;
}

} // namespace

TCodeScan::TCodeScan(TDictionary& dictionary, const TCodeRules& rules,
                     TCodeVocabularies vocabularies)
    : FImpl(std::make_unique<TImpl>(dictionary, rules, vocabularies)) {}

TCodeScan::~TCodeScan() = default;

std::vector<TWordFinding> TCodeScan::Scan(std::string_view text, TTextKind kind,
                                          TCodeScanModes modes) {
    TCodeText codeText(text, kind);
    std::vector<TWordFinding> findings;
    const auto keep = [&](const TWordFinding& finding) { findings.push_back(finding); };
    if (modes.Strings)
        ScanStretch(codeText, bmStrings, 1, 0, false, keep);
    if (modes.Comments && kind == TTextKind::PascalSource)
        ScanStretch(codeText, bmComments, 1, 0, false, keep);
    std::stable_sort(findings.begin(), findings.end(), ComesBefore);
    return findings;
}

TUnknownWordScan::TStretchEnd TCodeScan::ScanStretch(TCodeText& text, TBufferMode mode,
                                                     std::int32_t first, std::int32_t last,
                                                     bool inRegion, const TFound& found) {
    TImpl& impl = *FImpl;
    TOvcCustomEditor& editor = text.Editor();
    const TSyntaxList& syntax = *text.State().Syntax;
    const char regionKind = mode == bmStrings ? skString : skComment;
    TUnknownWordScan scan(editor, mode, text.State(), [&](const std::string& word) {
        return impl.Dictionary.IsKnownWord(word);
    });
    // The token judged last, which the words after it inside it need not be judged again for;
    // and the comment judged code or prose last.
    std::int32_t tokenParagraph = 0;
    TSpan lastToken;
    std::int32_t regionParagraph = 0;
    TSpan lastRegion;
    bool regionIsCode = false;
    bool regionNamesAuthors = false;

    const auto judge = [&](const TUnknownWord& word) {
        const std::int32_t paragraph = word.Paragraph;
        if (text.Markers().Ignores(paragraph))
            return;
        const std::string_view line = editor.Paragraph(paragraph);
        const TSyntaxStr* node = syntax.Line(paragraph);
        if (!node || !node->Kinds)
            return;
        const std::string_view kinds(node->Kinds.get(), static_cast<std::size_t>(node->KindCount));
        const TSpan at{static_cast<std::size_t>(word.Position - 1),
                       static_cast<std::size_t>(word.Position - 1 + word.Length)};
        if (at.End > kinds.size())
            return;
        const TSpan region = RegionAround(kinds, at, regionKind);
        if (paragraph != regionParagraph || !(region == lastRegion)) {
            regionParagraph = paragraph;
            lastRegion = region;
            const std::string_view regionText = line.substr(region.Start, region.Size());
            regionIsCode = mode == bmComments && IsCommentedOutCode(CommentBody(regionText));
            regionNamesAuthors = IsAuthorLine(regionText);
        }
        if (regionIsCode)
            return;
        const TSpan token = TokenAround(line, at, region, mode == bmStrings);
        if (paragraph == tokenParagraph && token.Start < lastToken.End &&
            lastToken.Start < token.End)
            return;
        tokenParagraph = paragraph;
        lastToken = token;
        const std::string raw = WithoutAccelerator(line.substr(token.Start, token.Size()));
        if (TokenRuleOf(raw) != TTokenRule::Word)
            return;
        const std::string whole = Undoubled(raw);
        if (impl.IsVocabularyWord(whole, text))
            return;
        std::optional<std::string> wrong;
        for (const TSpan part : TokenParts(raw)) {
            const std::string partText =
                Undoubled(std::string_view(raw).substr(part.Start, part.Size()));
            if (!impl.IsKnown(partText, text)) {
                wrong = partText;
                break;
            }
        }
        if (!wrong || (regionNamesAuthors && IsCapitalised(*wrong)) ||
            impl.IgnoredByPattern(line, token))
            return;
        TWordFinding finding;
        finding.Line = paragraph;
        finding.Column = static_cast<std::int32_t>(token.Start + 1);
        finding.Length = static_cast<std::int32_t>(token.Size());
        finding.EndLine = paragraph;
        finding.EndColumn = finding.Column + finding.Length;
        finding.Kind = mode == bmComments ? TFindingKind::Comment : TFindingKind::String;
        finding.Word = AnsiToUtf8(whole);
        finding.Part = AnsiToUtf8(*wrong);
        finding.Confidence = impl.Confidence.Of(AnsiToOem(*wrong));
        found(text.Stored(finding));
    };

    TUnknownWordScan::TStretchEnd end;
    for (std::int32_t from = first;;) {
        std::int32_t stoppedAt = 0;
        end = scan.Scan(from, last, inRegion, [&](const TUnknownWord& word) {
            if (word.TooLong)
                stoppedAt = word.Paragraph;
            else
                judge(word);
        });
        // A run too long for a word is no word, and the scan goes on after its line.
        if (!end.Stopped)
            return end;
        const std::int32_t lastParagraph = last > 0 ? last : editor.ParagraphCount();
        if (stoppedAt >= lastParagraph)
            return {true, false};
        from = stoppedAt + 1;
        inRegion = true;
    }
}
