/*
 * Keeps the words found in each line in step with an edited text by doing again only the lines
 * whose result may differ. An edit changes FText first; Follow then has one of the two rule sets
 * turn the change into lines of the scanned text, splices everything kept by line, and rescans
 * each kind of text until the scan's state meets the kept one. Load builds all of it from FText
 * and takes over whenever FInStep is false. The vectors of states hold one entry more than there
 * are lines, the last being the state after the text.
 */
#include "host/lsp/CheckedDocument.h"

#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/editor/LineSplice.h"
#include "review/PascalLexer.h"
#include "review/SourceText.h"
#include "review/SyntaxList.h"
#include "review/code/CodeScan.h"
#include "review/code/CodeText.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace {

// Generations are counted over every document, so that a check made anew for a document (other
// rules) never gives a line the number its diagnostics were written for by the one before.
std::atomic<std::uint64_t> Generations = 0;

// The first number is 1, so the 0 that FGeneration starts with never stands for a scan.
std::uint64_t NextGeneration() {
    return ++Generations;
}

std::size_t First(TLineChange change) {
    return static_cast<std::size_t>(change.First);
}
std::size_t Old(TLineChange change) {
    return static_cast<std::size_t>(change.OldCount);
}
std::size_t New(TLineChange change) {
    return static_cast<std::size_t>(change.NewCount);
}

// Marks a document out of step unless the work it guards ends without raising.
class TStepGuard {
public:
    // The flag falls at once and only Done raises it again, so an exception on the way leaves it
    // false without a destructor here.
    explicit TStepGuard(bool& inStep) : FInStep(inStep) { FInStep = false; }
    void Done() { FInStep = true; }

private:
    bool& FInStep;
};

// `count` lines of the text from line `first`, decoded as check decodes them.
std::vector<std::string> DecodedLines(const TDocumentText& text, int first, int count) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int line = first; line < first + count; ++line)
        lines.push_back(Utf8ToSourceAnsi(text.Line(line)));
    return lines;
}

} // namespace

TCheckedDocument::TCheckedDocument(std::string_view text, TCheckSettings settings,
                                   TUnknownWordScan::TLookup lookup, TCheckLists lists,
                                   TDocumentKind kind, TCodeScan* codeScan)
    : FText(text), FSettings(settings), FKind(kind), FLookup(std::move(lookup)), FLists(lists),
      FCodeScan(codeScan) {
    Load();
}

// Defined here because the header only declares the types that the unique pointers own, and
// deleting them needs the whole types.
TCheckedDocument::~TCheckedDocument() = default;

void TCheckedDocument::Load() {
    TStepGuard guard(FInStep);
    // Inserted rather than set, since a loaded text would lose a last line left empty, and the
    // paragraphs must be the lines one for one.
    if (FCodeScan) {
        // The breaks go between the lines, none after the last: "a" and "b" give "a\nb", and "a"
        // before an empty last line gives "a\n".
        std::string text;
        for (int line = 0; line < FText.LineCount(); ++line)
            text += (line > 0 ? "\n" : "") + Utf8ToSourceAnsi(FText.Line(line));
        FCode = std::make_unique<TCodeText>(
            text, FKind == TDocumentKind::Form ? TTextKind::Form : TTextKind::PascalSource);
        ScanAll();
        guard.Done();
        return;
    }
    // Must come before ScannedLines, which reads FJoined. Under the code-aware rules FJoined stays
    // empty even for a form, so testing it also tells which text is scanned.
    if (FKind == TDocumentKind::Form)
        FJoined.emplace(DecodedLines(FText, 0, FText.LineCount()));
    // The paragraphs must be the lines one for one, a last line left empty too.
    FEditor.ReplaceParagraphs(0, FEditor.ParagraphCount(), ScannedLines(0, FText.LineCount()));
    // The lexer reads the editor's paragraphs and the scan reads the lexer's syntax states, so
    // this order is fixed.
    LexFromScratch();
    ScanAll();
    guard.Done();
}

std::vector<std::string> TCheckedDocument::ScannedLines(int first, int count) const {
    if (!FJoined)
        return DecodedLines(FText, first, count);
    const auto from = FJoined->Lines().begin() + first;
    return {from, from + count};
}

TLineChange TCheckedDocument::ScannedChange(TLineChange change) {
    if (!FJoined)
        return change;
    // The strings are joined anew over the whole form, since an edit can change a joined line
    // above the stored one, where the value starts. Comparing with the old joined text from both
    // ends then leaves the stretch that differs.
    TJoinedFormText joined(DecodedLines(FText, 0, FText.LineCount()));
    const int oldCount = static_cast<int>(FJoined->Lines().size());
    const int newCount = static_cast<int>(joined.Lines().size());
    const int shorter = std::min(oldCount, newCount);
    int prefix = 0;
    while (prefix < shorter && joined.SameLine(prefix + 1, *FJoined, prefix + 1))
        ++prefix;
    int suffix = 0;
    // The bound keeps the two ends from counting a line twice. With equal lines, two becoming
    // three, the prefix takes 2 and the suffix 0, which gives first 2, old 0, new 1; widened
    // below, that is first 1, old 1, new 2.
    while (prefix + suffix < shorter &&
           joined.SameLine(newCount - suffix, *FJoined, oldCount - suffix))
        ++suffix;
    FJoined = std::move(joined);
    TLineChange scanned{prefix, oldCount - prefix - suffix, newCount - prefix - suffix};
    // A change of lines is at least one line on either side: a line only added or taken away
    // takes the line before it along (or the one after it, at the start).
    if ((scanned.OldCount == 0) != (scanned.NewCount == 0)) {
        // At the start there is no line before, so First stays 0 and the larger counts take in the
        // line after. When both counts are 0 nothing differs and the change is left empty for the
        // callers to see.
        if (scanned.First > 0)
            --scanned.First;
        ++scanned.OldCount;
        ++scanned.NewCount;
    }
    return scanned;
}

// Fills FLexBefore along with the syntax kinds; Relex compares with these states after an edit.
void TCheckedDocument::LexFromScratch() {
    FSyntax = SyntaxStatesOf(FEditor, &FLexBefore);
}

void TCheckedDocument::ScanAll() {
    // With neither setting on there is no scan, and only the CutLine findings remain to be
    // visited.
    FScans.clear();
    if (FSettings.Strings)
        FScans.push_back({bmStrings, {}, {}});
    if (FSettings.Comments)
        FScans.push_back({bmComments, {}, {}});
    const auto lines = static_cast<std::size_t>(FText.LineCount());
    FGeneration = NextGeneration();
    FGenerations.assign(lines, FGeneration);
    for (TKindScan& scan : FScans) {
        scan.Before.assign(lines + 1, TScanState{});
        scan.Words.assign(lines, {});
        // Scanning must reach the line count, so the test for a matching state cannot end it early
        // against the blank states just assigned.
        Rescan(scan, 0, FText.LineCount());
    }
}

void TCheckedDocument::Recheck(TCheckSettings settings) {
    // Stored first, since Load scans with these settings too. In step, only the scan is repeated:
    // the settings change neither the text nor its syntax states.
    FSettings = settings;
    if (!FInStep) {
        Load();
        return;
    }
    TStepGuard guard(FInStep);
    ScanAll();
    guard.Done();
}

void TCheckedDocument::Replace(TTextRange range, std::string_view text) {
    Follow(FText.Replace(range, text));
}

void TCheckedDocument::ReplaceAll(std::string_view text) {
    Follow(FText.ReplaceAll(text));
}

void TCheckedDocument::Follow(TLineChange stored) {
    // FText already holds the edit, so loading it whole covers this change and any that were
    // missed before.
    if (!FInStep) {
        Load();
        return;
    }
    if (stored.OldCount == 0)
        return;
    TStepGuard guard(FInStep);
    const auto [change, lexEnd] = FCode ? FollowByCodeRules(stored) : FollowByAddinRules(stored);
    // The edit left every scanned line as it was, so the words and the generations stay.
    if (change.OldCount == 0) {
        guard.Done();
        return;
    }
    SpliceLines(FGenerations, First(change), Old(change), New(change));
    FGeneration = NextGeneration();
    // The lines after lines added or taken away have other numbers now.
    std::fill(FGenerations.begin() + change.First,
              change.OldCount != change.NewCount
                  ? FGenerations.end()
                  : FGenerations.begin() + change.First + change.NewCount,
              FGeneration);
    for (TKindScan& scan : FScans) {
        // Moves the states kept for the lines behind the edit to their new places, so that Rescan
        // compares each line with its own former state.
        SpliceLineStates(scan.Before, First(change), Old(change), New(change));
        SpliceLines(scan.Words, First(change), Old(change), New(change));
        // The words behind lines added or taken away stand on other lines now.
        if (change.OldCount != change.NewCount)
            for (auto line = scan.Words.begin() + change.First + change.NewCount;
                 line != scan.Words.end(); ++line)
                for (TDocumentWord& word : *line) {
                    word.Line += change.NewCount - change.OldCount;
                    word.EndLine += change.NewCount - change.OldCount;
                }
        Rescan(scan, change.First, lexEnd);
    }
    guard.Done();
}

std::pair<TLineChange, int> TCheckedDocument::FollowByAddinRules(TLineChange stored) {
    const TLineChange change = ScannedChange(stored);
    if (change.OldCount == 0)
        return {change, 0};
    // Editor, syntax nodes and lexer states must all have the new line count before Relex, which
    // walks the three side by side.
    FEditor.ReplaceParagraphs(change.First, change.OldCount,
                              ScannedLines(change.First, change.NewCount));
    FSyntax->ReplaceLines(change.First, change.OldCount, change.NewCount);
    SpliceLineStates(FLexBefore, First(change), Old(change), New(change));
    return {change, Relex(change)};
}

std::pair<TLineChange, int> TCheckedDocument::FollowByCodeRules(TLineChange stored) {
    // When the change reaches every line, the old line count is worked out from the new one: 10
    // lines now, 2 of them in place of 1, were 9 before.
    const TCodeText::TChange code = FCode->Replace(
        stored.First, stored.OldCount, DecodedLines(FText, stored.First, stored.NewCount));
    // The file's markers reach every line, and so may a word that came to be repeated.
    if (code.Markers || code.Repeats)
        return {{0, FText.LineCount() - stored.NewCount + stored.OldCount, FText.LineCount()},
                FText.LineCount()};
    return {{code.First, code.OldCount, code.NewCount}, code.KindsEnd};
}

int TCheckedDocument::Relex(TLineChange change) {
    const int count = FText.LineCount();
    TSyntaxStr* node = FSyntax->Line(change.First + 1);
    // The lines before the change are as they were, so the state they left is still right to start
    // from.
    TLexState state = FLexBefore[static_cast<std::size_t>(change.First)];
    int line = change.First;
    for (; line < count; ++line, node = static_cast<TSyntaxStr*>(node->Next)) {
        const auto at = static_cast<std::size_t>(line);
        // From here on the text is unchanged, so a line that starts in its former state would be
        // lexed as before, and so would all after it. A brace comment opened and not closed keeps
        // the states different, and the lexing goes on.
        if (line >= change.First + change.NewCount && state == FLexBefore[at])
            return line;
        FLexBefore[at] = state;
        LexLine(FEditor.Paragraph(line + 1), state.InBraceComment, state.InParenComment,
                state.InStringLiteral, *node);
    }
    // Reached only when no line matched, so the state after the last line may be new.
    FLexBefore[static_cast<std::size_t>(count)] = state;
    return count;
}

void TCheckedDocument::Rescan(TKindScan& scan, int first, int mustEnd) {
    std::optional<TUnknownWordScan> addin;
    if (!FCode)
        addin.emplace(FEditor, scan.Mode, TTextState{FSyntax.get()}, FLookup, FLists);
    const int count = FText.LineCount();
    TScanState state = scan.Before[static_cast<std::size_t>(first)];
    int line = first;
    for (; line < count; ++line) {
        const auto at = static_cast<std::size_t>(line);
        // Before `mustEnd` an equal state is not enough, because the text or the syntax kinds of
        // the line itself may have changed.
        if (line >= mustEnd && state == scan.Before[at])
            return;
        scan.Before[at] = state;
        // Lines scanned beyond the edit take the new number too, since their words may differ.
        FGenerations[at] = FGeneration;
        std::vector<TDocumentWord>& found = scan.Words[at];
        found.clear();
        // A stopped scan finds nothing more, yet the loop runs on: the lines below must lose their
        // old words and keep the stopped state.
        if (state.Stopped)
            continue;
        if (addin)
            state = addin->Scan(line + 1, line + 1, state.InRegion, [&](const TUnknownWord& word) {
                found.push_back(WordOf(word, scan.Mode));
            });
        else
            ScanByCodeRules(scan.Mode, line, state, found);
    }
    scan.Before[static_cast<std::size_t>(count)] = state;
}

void TCheckedDocument::ScanByCodeRules(TBufferMode mode, int line, TScanState& state,
                                       std::vector<TDocumentWord>& found) {
    state = FCodeScan->ScanStretch(
        *FCode, mode, line + 1, line + 1, state.InRegion, [&](const TWordFinding& finding) {
            // The words ignored everywhere, which the add-in's scan passes over itself.
            const std::string& wrong = finding.Part.empty() ? finding.Word : finding.Part;
            // The list is searched in lower case and the OEM code page, so the UTF-8 word is
            // converted first. Where the finding names a part of a word, that part is looked up,
            // not the whole.
            if (FLists.SkipAllList &&
                FLists.SkipAllList->IndexOf(LowerCase(AnsiToOem(Utf8ToSourceAnsi(wrong)))) >= 0)
                return;
            found.push_back({finding, Utf16Offset(FText.Line(finding.Line - 1), finding.Column - 1),
                             Utf16Offset(FText.Line(finding.EndLine - 1), finding.EndColumn - 1)});
        });
}

TDocumentWord TCheckedDocument::WordOf(const TUnknownWord& found, TBufferMode mode) const {
    return DocumentWordOf(FindingOf(found, mode));
}

TDocumentWord TCheckedDocument::DocumentWordOf(const TWordFinding& found) const {
    // Must come before the offsets are taken: a form's finding has its place in the joined text,
    // while FText holds the stored lines.
    const TWordFinding finding = FJoined ? FJoined->Stored(found) : found;
    return {finding, Utf16Offset(FText.Line(finding.Line - 1), finding.Column - 1),
            Utf16Offset(FText.Line(finding.EndLine - 1), finding.EndColumn - 1)};
}

int TCheckedDocument::LineFoundIn(int line) const {
    // JoinedLineOf counts lines from 1, the callers here from 0.
    if (FCode)
        return FCode->JoinedLineOf(line + 1) - 1;
    return FJoined ? FJoined->JoinedLineOf(line + 1) - 1 : line;
}

std::optional<TDocumentWord> TCheckedDocument::CutLineWord(int line) const {
    // The modern lexer of the code-aware rules reads every line whole.
    if (FCode)
        return std::nullopt;
    const std::optional<TWordFinding> cut = CutLineFinding(line + 1, FEditor.Paragraph(line + 1));
    if (!cut)
        return std::nullopt;
    return DocumentWordOf(*cut);
}

void TCheckedDocument::ForEachWord(
    int first, int last, const std::function<void(int line, const TDocumentWord&)>& visit) const {
    // After a failed update the kept vectors may not fit the text, so they are not read.
    if (!FInStep)
        return;
    first = std::max(first, 0);
    last = std::min(last, FText.LineCount() - 1);
    std::vector<const TDocumentWord*> words;
    for (int line = first; line <= last; ++line) {
        const auto at = static_cast<std::size_t>(line);
        const std::optional<TDocumentWord> cut = CutLineWord(line);
        // One kind's words already stand in order, so they are visited without merging or sorting.
        if (FScans.size() == 1 && !cut) {
            for (const TDocumentWord& word : FScans[0].Words[at])
                visit(line, word);
            continue;
        }
        words.clear();
        if (cut)
            words.push_back(&*cut);
        for (const TKindScan& scan : FScans)
            for (const TDocumentWord& word : scan.Words[at])
                words.push_back(&word);
        // Words that compare equal keep the order they were gathered in: the cut finding, then
        // strings, then comments.
        std::stable_sort(
            words.begin(), words.end(),
            [](const TDocumentWord* a, const TDocumentWord* b) { return ComesBefore(*a, *b); });
        for (const TDocumentWord* word : words)
            visit(line, *word);
    }
}
