#include "review/code/CodeScan.h"

#include "dictionary/DCTFile.h"
#include "dictionary/Dictionary.h"
#include "dictionary/Languages.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/LatinLetters.h"
#include "platform/editor/OvcEditor.h"
#include "review/SyntaxKinds.h"
#include "review/SyntaxList.h"
#include "review/code/CodeText.h"
#include "review/code/Confidence.h"
#include "review/code/InlineMarkers.h"
#include "review/code/ShippedWords.h"
#include "review/code/TokenRules.h"
#include "review/code/ViewHash.h"

#include <algorithm>
#include <optional>
#include <regex>

namespace {

// A contraction's apostrophe as a string holds it (doubled, or as a ContentQuote in a multi-line
// string) or a comment does.
std::string Undoubled(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i] == ContentQuote ? '\'' : text[i];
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

// The words of a line's text, of this many letters at least, of which more than half are unknown
// make it text of another language; this many, two in three known, prose.
constexpr std::size_t ForeignWords = 3;
constexpr std::size_t ProseWords = 2;
constexpr std::size_t ProseWordLength = 3;
// This many words in capitals in prose are prose in capitals.
constexpr std::size_t ShoutedWords = 3;
// A word shorter than this is reported only in prose.
constexpr std::size_t ShortWordLength = 5;
constexpr std::size_t CompoundPartLength = 3;
constexpr std::size_t CompoundLength = 8;
constexpr std::size_t AcronymLength = 4;
constexpr std::size_t PluralMinLength = 4;
// An unknown word (no common word near it) of this many letters at least in prose is reported.
constexpr std::size_t UnknownMinLength = 12;

// The properties of a form whose strings are messages even when they are one word.
constexpr auto ProseProperties = std::to_array<std::string_view>(
    {"caption", "hint", "title", "text", "displaylabel", "helpkeyword", "filter"});

// Whether the string at `start` of a form's line is the value of a property that holds a message
// (Caption = 'Open'), or an item of a list of strings.
bool IsFormMessage(std::string_view line, std::size_t start) {
    std::string_view before = line.substr(0, start);
    while (!before.empty() && (before.back() == ' ' || before.back() == '\t'))
        before.remove_suffix(1);
    if (!before.ends_with('='))
        return true;
    before.remove_suffix(1);
    while (!before.empty() && before.back() == ' ')
        before.remove_suffix(1);
    const std::size_t name = before.find_last_of(" .\t");
    std::string property(before.substr(name == std::string_view::npos ? 0 : name + 1));
    for (char& c : property)
        c = LowCase(c);
    return std::find(ProseProperties.begin(), ProseProperties.end(), property) !=
           ProseProperties.end();
}

// A string whose text holds no blank: one token, a name or a key rather than a message.
bool IsOneTokenString(std::string_view region) {
    while (!region.empty() && region.front() == '\'')
        region.remove_prefix(1);
    while (!region.empty() && region.back() == '\'')
        region.remove_suffix(1);
    return region.find_first_of(" \t") == std::string_view::npos;
}

bool IsAllLower(std::string_view word) {
    return std::none_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A word in lower case or capitalised, as prose writes it (not pFixed or TTerms).
bool IsPlainWord(std::string_view word) {
    return std::none_of(word.begin() + (word.empty() ? 0 : 1), word.end(),
                        [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A string that holds a directive ('{$mode objfpc}'), as code that writes code does.
bool IsDirectiveText(std::string_view text) {
    while (!text.empty() && (text.front() == '\'' || text.front() == ' '))
        text.remove_prefix(1);
    return text.starts_with("{$") || text.starts_with("(*$");
}

// The letters of the dictionaries open, and whether one of their languages writes its nouns
// capitalised: German does, so that a capitalised word inside a sentence is as often a noun as
// a name. French, Spanish, Italian, Portuguese, Dutch and Swedish capitalise names, as English
// does, and keep the rule that such a word is a name.
struct TLanguageLetters {
    TWordLetters Letters = wlEnglish;
    bool CapitalisedNouns = false;
};

TLanguageLetters LanguageLettersOf(const TDictionary& dictionary) {
    TLanguageLetters found;
    for (const TLinkedListNode* node = dictionary.Files.Head; node; node = node->Next) {
        const auto& file = *static_cast<const TDCTFile*>(node);
        if (file.Letters() != wlLatin)
            continue;
        found.Letters = wlLatin;
        const std::optional<std::size_t> language = LanguageOfDictionaryFile(file.FileName);
        found.CapitalisedNouns =
            found.CapitalisedNouns || (language && Languages[*language].Code == "de");
    }
    return found;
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
        return KnownBy(part, text) != TKnownBy::None;
    }

    // Which list knows a part; the project's identifiers last, as they may be misspelt.
    enum class TKnownBy : std::uint8_t { None, Lists, ProjectOnly };
    TKnownBy KnownBy(std::string_view part, const TCodeText& text) {
        if (part.size() <= 1)
            return TKnownBy::Lists;
        if (const auto known = KnownByPart.find(part); known != KnownByPart.end())
            return known->second;
        const TKnownBy known = LookUp(part, text);
        KnownByPart.emplace(part, known);
        return known;
    }
    TKnownBy LookUp(std::string_view part, const TCodeText& text) {
        const std::string oem = AnsiToOem(part);
        if (Dictionary.IsKnownWord(oem) || Extra.Contains(part) ||
            text.Markers().Words().Contains(part))
            return TKnownBy::Lists;
        TShippedWords* shipped = Vocabularies.Shipped;
        if (shipped && (shipped->IsTerm(oem) || (British && shipped->IsBritish(oem))))
            return TKnownBy::Lists;
        return Vocabularies.Project && Vocabularies.Project->Contains(part) ? TKnownBy::ProjectOnly
                                                                            : TKnownBy::None;
    }

    // normals, relocations: a plural the dictionary lacks of a word it holds (not of a word
    // only the project's identifiers hold, which may be misspelt: paramters).
    bool IsPluralOfAWord(std::string_view part, const TCodeText& text) {
        return part.size() > PluralMinLength && part.back() == 's' &&
               part[part.size() - 2] != 's' && part[part.size() - 2] != '\'' &&
               KnownBy(part.substr(0, part.size() - 1), text) == TKnownBy::Lists;
    }

    // Two words run together (keypresses, headerpos), each of CompoundPartLength letters or
    // more, CompoundLength together: a name made in code, seldom a slip.
    bool IsCompound(std::string_view part, const TCodeText& text) {
        if (part.size() < CompoundLength || part.find('\'') != std::string_view::npos)
            return false;
        for (std::size_t split = CompoundPartLength; split + CompoundPartLength <= part.size();
             ++split)
            if (IsKnown(part.substr(0, split), text) && IsKnown(part.substr(split), text))
                return true;
        return false;
    }

    // The words of a comment's or string's text on a line, of ProseWordLength letters or more,
    // and how many of them no list knows.
    struct TWordCount {
        std::size_t Words = 0;
        std::size_t Unknown = 0;
        std::size_t InCapitals = 0;
        // Most words unknown: a language other than English, where each word would be a finding.
        bool Foreign() const { return Words >= ForeignWords && 2 * Unknown > Words; }
        // Mostly words: prose, where even a short unknown word is worth reporting.
        bool Prose() const { return Words >= ProseWords && 3 * Unknown <= Words; }
        // Prose written in capitals (WITHOUT ANY WARRANTY), whose words are no acronyms.
        bool ShoutedProse() const { return InCapitals >= ShoutedWords && Prose(); }
    };
    TWordCount CountWords(std::string_view region, const TCodeText& text) {
        // Words of the languages chosen: ASCII letters for English.
        const auto isLetter = [&](char c) {
            return Language.Letters == wlLatin ? IsLatinLetter(c) : IsAsciiLetter(c);
        };
        TWordCount count;
        for (std::size_t at = 0; at < region.size();) {
            if (!isLetter(region[at])) {
                ++at;
                continue;
            }
            // A contraction is one word: isn't, isn''t in a string.
            std::size_t end = at;
            while (end < region.size() && (isLetter(region[end]) ||
                                           ((region[end] == '\'' || region[end] == ContentQuote) &&
                                            end + 1 < region.size() && isLetter(region[end + 1])) ||
                                           (region.substr(end).starts_with("''") &&
                                            end + 2 < region.size() && isLetter(region[end + 2]))))
                end += region.substr(end).starts_with("''") ? 2 : 1;
            if (end - at >= ProseWordLength) {
                const std::string_view word = region.substr(at, end - at);
                ++count.Words;
                count.Unknown += !IsKnown(Undoubled(word), text);
                count.InCapitals += IsAllCapitals(word);
            }
            at = end;
        }
        return count;
    }

    // What the rules make of a string's or comment's text on a line, for every word in it.
    struct TRegionFacts {
        // Code, commented out or written into a string: no word of it is checked.
        bool Code = false;
        bool NamesAuthors = false;
        // A string of one token, a name or a key.
        bool OneToken = false;
        // A string that code wrote in pieces cut anywhere ('Co','mpiler'): its first or last
        // word is a piece of one.
        bool CutBefore = false;
        bool CutAfter = false;
        TWordCount Words;
    };
    TRegionFacts FactsOf(std::string_view line, std::string_view kinds, TSpan region,
                         TBufferMode mode, const TCodeText& text);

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
    // Found again for each stretch, as the dictionaries open may change between two.
    TLanguageLetters Language;
    // What KnownBy answered for each part in the stretch being scanned, whose prose names the
    // same words again and again; emptied for each stretch, as the user's words and the
    // project's identifiers may change between two.
    TViewMap<TKnownBy> KnownByPart;
    TCodeVocabularies Vocabularies;
    bool British;
    TVocabulary Extra;
    std::vector<std::regex> Ignore;
    TConfidenceJudge Confidence;
    TDropped Dropped;
};

namespace {

// Whether a line holds another string of one token than the one at `region`: a table of names
// ('addps', 'addss', ...).
bool InTableOfNames(std::string_view line, std::string_view kinds, TSpan region) {
    for (std::size_t at = 0; at < kinds.size();) {
        if (kinds[at] != skString) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < kinds.size() && kinds[end] == skString)
            ++end;
        if (at != region.Start && IsOneTokenString(line.substr(at, end - at)))
            return true;
        at = end;
    }
    return false;
}

// Whether a string of one token names code: the only thing on its line (an entry of a table
// written one a line), or the name of an external routine (external 'clib' name 'readv').
bool NamesCode(std::string_view line, TSpan region) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::string_view before = line.substr(0, region.Start);
    while (!before.empty() && blank(before.back()))
        before.remove_suffix(1);
    std::string_view after = line.substr(region.End);
    while (!after.empty() && (blank(after.front()) || after.front() == ',' ||
                              after.front() == ')' || after.front() == ';'))
        after.remove_prefix(1);
    if (std::all_of(before.begin(), before.end(), blank) &&
        (after.empty() || after.starts_with("//")))
        return true;
    std::string lowered(before.substr(before.size() - std::min<std::size_t>(before.size(), 8)));
    for (char& c : lowered)
        c = LowCase(c);
    return lowered.ends_with(" name") || lowered.ends_with("external");
}

// Whether the string at `region` of a line goes on in the next string of the line inside a word,
// as code that writes code cuts its strings: a letter, a quote, a comma or a plus, a quote and a
// letter ('Co','mpiler'; a list of strings has a blank after its commas).
bool IsCutAfter(std::string_view line, TSpan region) {
    return region.End >= 2 && region.End + 2 < line.size() && line[region.End - 1] == '\'' &&
           IsAsciiLetter(line[region.End - 2]) &&
           (line[region.End] == ',' || line[region.End] == '+') && line[region.End + 1] == '\'' &&
           IsAsciiLetter(line[region.End + 2]);
}

// Whether the string at `region` of a line goes on from the string before it inside a word.
bool IsCutBefore(std::string_view line, TSpan region) {
    return region.Start >= 3 && region.Start + 1 < line.size() && line[region.Start] == '\'' &&
           IsAsciiLetter(line[region.Start + 1]) &&
           (line[region.Start - 1] == ',' || line[region.Start - 1] == '+') &&
           line[region.Start - 2] == '\'' && IsAsciiLetter(line[region.Start - 3]);
}

// The characters of the string or comment of `kinds` that holds `word`.
TSpan RegionAround(std::string_view kinds, TSpan word, char kind) {
    TSpan region = word;
    while (region.Start > 0 && kinds[region.Start - 1] == kind)
        --region.Start;
    while (region.End < kinds.size() && kinds[region.End] == kind)
        ++region.End;
    return region;
}

// A comment's characters on a line without the slashes that open it (//, /// of documentation):
// //word is a word, not a path.
TSpan WithoutSlashes(std::string_view line, TSpan region) {
    const std::string_view text = line.substr(region.Start, region.Size());
    if (text.starts_with("//"))
        region.Start += text.starts_with("///") ? 3 : 2;
    return region;
}

// A string's text without its quotes.
std::string_view StringBody(std::string_view text) {
    if (text.starts_with('\''))
        text.remove_prefix(1);
    if (text.ends_with('\''))
        text.remove_suffix(1);
    return text;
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

TCodeScan::TImpl::TRegionFacts TCodeScan::TImpl::FactsOf(std::string_view line,
                                                         std::string_view kinds, TSpan region,
                                                         TBufferMode mode, const TCodeText& text) {
    const std::string_view regionText = line.substr(region.Start, region.Size());
    const bool source = text.Kind() == TTextKind::PascalSource;
    TRegionFacts facts;
    facts.OneToken = mode == bmStrings && IsOneTokenString(regionText) &&
                     (source || !IsFormMessage(line, region.Start));
    facts.Code = mode == bmComments
                     ? IsCommentedOutCode(CommentBody(regionText))
                     : IsDirectiveText(regionText) || IsCommentedOutCode(StringBody(regionText)) ||
                           (facts.OneToken && source &&
                            (InTableOfNames(line, kinds, region) || NamesCode(line, region)));
    if (mode == bmStrings) {
        facts.CutBefore = IsCutBefore(line, region);
        facts.CutAfter = IsCutAfter(line, region);
    }
    // The line's code tells too: P.Author := 'Joost van der Sluis'.
    facts.NamesAuthors = IsAuthorLine(line);
    facts.Words = CountWords(regionText, text);
    return facts;
}

TCodeScan::TCodeScan(TDictionary& dictionary, const TCodeRules& rules,
                     TCodeVocabularies vocabularies)
    : FImpl(std::make_unique<TImpl>(dictionary, rules, vocabularies)) {}

TCodeScan::~TCodeScan() = default;

void TCodeScan::ObserveDrops(TDropped dropped) {
    FImpl->Dropped = std::move(dropped);
}

std::vector<TWordFinding> TCodeScan::Scan(std::string_view text, TTextKind kind,
                                          TCodeScanModes modes) {
    TCodeText codeText(text, kind, TextWordChars(FImpl->Dictionary));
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
    impl.KnownByPart.clear();
    impl.Language = LanguageLettersOf(impl.Dictionary);
    const TWordLetters letters = impl.Language.Letters;
    TOvcCustomEditor& editor = text.Editor();
    const TSyntaxList& syntax = *text.State().Syntax;
    const char regionKind = mode == bmStrings ? skString : skComment;
    TUnknownWordScan scan(editor, mode, text.State(), [&](const std::string& word) {
        return impl.Dictionary.IsKnownWord(word);
    });
    // The token judged last, which the words after it inside it need not be judged again for;
    // and the string or comment whose facts were found last.
    std::int32_t tokenParagraph = 0;
    TSpan lastToken;
    std::int32_t regionParagraph = 0;
    TSpan lastRegion;
    TImpl::TRegionFacts facts;

    // The rule that passes the word over, or none for a finding.
    const auto judge = [&](const TUnknownWord& word) -> std::string_view {
        const std::int32_t paragraph = word.Paragraph;
        if (text.Markers().Ignores(paragraph))
            return "marker";
        const std::string_view line = editor.Paragraph(paragraph);
        const TSyntaxStr* node = syntax.Line(paragraph);
        if (!node || !node->Kinds)
            return "no-kinds";
        const std::string_view kinds(node->Kinds.get(), static_cast<std::size_t>(node->KindCount));
        const TSpan at{static_cast<std::size_t>(word.Position - 1),
                       static_cast<std::size_t>(word.Position - 1 + word.Length)};
        if (at.End > kinds.size())
            return "no-kinds";
        const TSpan region = RegionAround(kinds, at, regionKind);
        if (paragraph != regionParagraph || !(region == lastRegion)) {
            regionParagraph = paragraph;
            lastRegion = region;
            facts = impl.FactsOf(line, kinds, region, mode, text);
        }
        // Code commented out still has its comments' slips: a slip of a common word inside a
        // plain word (funtcion, confilcts) is no name there.
        if (facts.Code && !(mode == bmComments && IsPlainWord(word.Word) &&
                            impl.Confidence.IsStrongSlip(word.Word)))
            return "code";
        if (facts.Words.Foreign() && !impl.Confidence.IsSureSlip(word.Word))
            return "foreign";
        const TSpan token =
            TokenAround(line, at, mode == bmComments ? WithoutSlashes(line, region) : region,
                        mode == bmStrings);
        if (paragraph == tokenParagraph && token.Start < lastToken.End &&
            lastToken.Start < token.End)
            return "same-token";
        tokenParagraph = paragraph;
        lastToken = token;
        if ((facts.CutBefore && token.Start == region.Start + 1) ||
            (facts.CutAfter && token.End + 1 == region.End))
            return "cut-string";
        const std::string raw = WithoutAccelerator(line.substr(token.Start, token.Size()));
        const TTokenRule rule = TokenRuleOf(raw, letters);
        if (rule != TTokenRule::Word && rule != TTokenRule::Capitals)
            return TokenRuleName(rule);
        const std::string whole = Undoubled(raw);
        const std::vector<TSpan> parts = TokenParts(raw, letters);
        // A word that only the project's identifiers know is one of them misspelt, as often as
        // not, when it is plain prose a typing slip from a very common word (evnet, Tpye), or
        // one slip from a common one in prose (fle, seperator, unknow).
        const bool plainWord = parts.size() == 1 && parts[0].Size() == raw.size() &&
                               (IsCapitalised(whole, letters) || !IsAllCapitals(whole)) &&
                               std::none_of(whole.begin() + 1, whole.end(),
                                            [](char c) { return c >= 'A' && c <= 'Z'; });
        const TImpl::TKnownBy wholeKnown = impl.KnownBy(whole, text);
        if (wholeKnown == TImpl::TKnownBy::Lists)
            return "known";
        if (wholeKnown == TImpl::TKnownBy::ProjectOnly &&
            !(plainWord &&
              (impl.Confidence.IsSureSlip(AnsiToOem(whole)) ||
               (facts.Words.Prose() && impl.Confidence.IsSlipOfCommonWord(AnsiToOem(whole))))))
            return "project";
        if (impl.IgnoredByPattern(line, token))
            return "pattern";
        // Where a token is more likely a name or a code than a word (a capitalised word inside a
        // sentence, but in a language that capitalises its nouns; any word on a line of authors,
        // a word in capitals, a string of one token, two words run together), only a slip of a
        // common word is reported.
        const bool name =
            !impl.Language.CapitalisedNouns && IsCapitalised(whole, letters) &&
            !StartsSentence(line.substr(region.Start, region.Size()), token.Start - region.Start);
        // On a line of authors the names are capitalised; its other words are prose.
        const bool weakToken = name ||
                               (rule == TTokenRule::Capitals && !facts.Words.ShoutedProse()) ||
                               facts.OneToken || (facts.NamesAuthors && !IsAllLower(whole));
        // The parts of an identifier are reported only when they are sure slips.
        const bool identifier = IsIdentifierLike(raw);
        std::string wrong;
        TConfidence wrongConfidence = TConfidence::UnknownWord;
        // The rule that passes a part no list knows over, or none for a finding.
        const auto judgePart = [&](const std::string& part) -> std::string_view {
            const std::string oem = AnsiToOem(part);
            // A typing slip of a very common word is one wherever it stands.
            std::optional<bool> sureSlip;
            const auto sure = [&] {
                if (!sureSlip)
                    sureSlip = impl.Confidence.IsSureSlip(oem);
                return *sureSlip;
            };
            // ... even where it reads as a plural (entires for entries).
            if (impl.IsPluralOfAWord(part, text) && !sure())
                return "plural";
            if (IsCapitalised(whole, letters) && facts.NamesAuthors && !sure())
                return "author-name";
            if (identifier && !sure())
                return "identifier";
            const TConfidence confidence = impl.Confidence.Of(oem);
            // A short word is as often a code as a word: only a likely misspelling in prose is
            // one.
            if (part.size() < ShortWordLength) {
                if (facts.OneToken || ((!facts.Words.Prose() || weakToken) && !sure()))
                    return "short-outside-prose";
                if (confidence != TConfidence::LikelyMisspelling)
                    return "short-unknown";
            } else if ((weakToken || impl.IsCompound(part, text)) &&
                       !impl.Confidence.IsStrongSlip(oem)) {
                return "weak";
            }
            // A word that no common word is near is a name or a code far more often than a
            // misspelling, unless it is long and stands in prose.
            if (confidence != TConfidence::LikelyMisspelling &&
                (part.size() < UnknownMinLength || weakToken || !facts.Words.Prose()))
                return "unknown";
            const bool convincing =
                confidence == TConfidence::LikelyMisspelling && impl.Confidence.IsConvincing(oem);
            // A word written on many lines of the file is meant, even where it is no word of
            // the lists, unless it is a convincing slip (accomodate, written so throughout).
            const bool repeated = !sure() && text.IsRepeated(part);
            if (repeated && !convincing)
                return "repeated";
            wrong = part;
            // A word repeated, or one that the project's identifiers hold, is meant as often
            // as not: never more than an unknown word.
            wrongConfidence =
                convincing && !repeated && impl.KnownBy(part, text) != TImpl::TKnownBy::ProjectOnly
                    ? TConfidence::LikelyMisspelling
                    : TConfidence::UnknownWord;
            return {};
        };
        // Each part that no list knows is judged in turn; the first that the rules keep is the
        // wrong one.
        std::string_view passedBy;
        for (const TSpan part : parts) {
            const std::string partText =
                Undoubled(std::string_view(raw).substr(part.Start, part.Size()));
            // An acronym inside an identifier (HTMLParser) is no word to check.
            const bool acronym = rule == TTokenRule::Word && partText.size() <= AcronymLength &&
                                 IsAllCapitals(partText);
            if (acronym ||
                (wholeKnown != TImpl::TKnownBy::ProjectOnly && impl.IsKnown(partText, text)))
                continue;
            const std::string_view partRule = judgePart(partText);
            if (partRule.empty())
                break;
            if (passedBy.empty())
                passedBy = partRule;
        }
        if (wrong.empty())
            return passedBy.empty() ? "known-parts" : passedBy;
        TWordFinding finding;
        finding.Line = paragraph;
        finding.Column = static_cast<std::int32_t>(token.Start + 1);
        finding.Length = static_cast<std::int32_t>(token.Size());
        finding.EndLine = paragraph;
        finding.EndColumn = finding.Column + finding.Length;
        finding.Kind = mode == bmComments ? TFindingKind::Comment : TFindingKind::String;
        finding.Word = AnsiToUtf8(whole);
        finding.Part = AnsiToUtf8(wrong);
        finding.Confidence = wrongConfidence;
        found(text.Stored(finding));
        return {};
    };

    for (std::int32_t from = first;;) {
        std::int32_t stoppedAt = 0;
        const TUnknownWordScan::TStretchEnd end =
            scan.Scan(from, last, inRegion, [&](const TUnknownWord& word) {
                if (word.TooLong)
                    stoppedAt = word.Paragraph;
                else if (const std::string_view rule = judge(word); !rule.empty() && impl.Dropped)
                    impl.Dropped(text.Stored(FindingOf(word, mode)), rule);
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
