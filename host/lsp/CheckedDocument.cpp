#include "host/lsp/CheckedDocument.h"

#include "review/PascalLexer.h"
#include "review/SourceText.h"
#include "review/SyntaxList.h"
#include "review/code/CodeScan.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Marks a document out of step unless the work it guards ends without raising.
class TStepGuard {
public:
    explicit TStepGuard(bool& inStep) : FInStep(inStep) { FInStep = false; }
    void Done() { FInStep = true; }

private:
    bool& FInStep;
};

// Replaces the entries of `states` between the ones before the first and after the last of the
// old lines (the states inside the change) with room for those of the new lines.
template <typename TState> void SpliceStates(std::vector<TState>& states, TLineChange change) {
    const auto inside = states.begin() + change.First + 1;
    states.erase(inside, inside + (change.OldCount - 1));
    states.insert(states.begin() + change.First + 1, static_cast<std::size_t>(change.NewCount - 1),
                  TState{});
}

// The lines of the text decoded as check decodes them.
std::vector<std::string> DecodedLines(const TDocumentText& text) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(text.LineCount()));
    for (int line = 0; line < text.LineCount(); ++line)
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

TCheckedDocument::~TCheckedDocument() = default;

void TCheckedDocument::Load() {
    TStepGuard guard(FInStep);
    // Inserted rather than set, since a loaded text would lose a last line left empty, and the
    // paragraphs must be the lines one for one.
    if (FKind == TDocumentKind::Form)
        FJoined.emplace(DecodedLines(FText));
    FEditor.SelectAll();
    FEditor.InsertString(ScannedLines(0, FText.LineCount()));
    FEditor.ClearUndo();
    LexFromScratch();
    ScanAll();
    guard.Done();
}

std::string TCheckedDocument::ScannedLines(int first, int count) const {
    std::string lines;
    for (int line = first; line < first + count; ++line) {
        if (line > first)
            lines += '\n';
        lines += FJoined ? FJoined->Lines()[static_cast<std::size_t>(line)]
                         : Utf8ToSourceAnsi(FText.Line(line));
    }
    return lines;
}

TLineChange TCheckedDocument::ScannedChange(TLineChange change) {
    if (!FJoined)
        return change;
    TJoinedFormText joined(DecodedLines(FText));
    const int oldCount = static_cast<int>(FJoined->Lines().size());
    const int newCount = static_cast<int>(joined.Lines().size());
    const int shorter = std::min(oldCount, newCount);
    int prefix = 0;
    while (prefix < shorter && joined.SameLine(prefix + 1, *FJoined, prefix + 1))
        ++prefix;
    int suffix = 0;
    while (prefix + suffix < shorter &&
           joined.SameLine(newCount - suffix, *FJoined, oldCount - suffix))
        ++suffix;
    FJoined = std::move(joined);
    TLineChange scanned{prefix, oldCount - prefix - suffix, newCount - prefix - suffix};
    // A change of lines is at least one line on either side: a line only added or taken away
    // takes the line before it along (or the one after it, at the start).
    if ((scanned.OldCount == 0) != (scanned.NewCount == 0)) {
        if (scanned.First > 0)
            --scanned.First;
        ++scanned.OldCount;
        ++scanned.NewCount;
    }
    return scanned;
}

void TCheckedDocument::LexFromScratch() {
    FSyntax = SyntaxStatesOf(FEditor, &FLexBefore);
}

void TCheckedDocument::ScanAllByCodeRules() {
    std::string text;
    for (const std::string& line : DecodedLines(FText))
        text += line + '\n';
    const std::vector<TWordFinding> findings = FCodeScan->Scan(
        text, FKind == TDocumentKind::Form ? TTextKind::Form : TTextKind::PascalSource,
        {FSettings.Strings, FSettings.Comments});
    for (TKindScan& scan : FScans)
        for (const TWordFinding& finding : findings)
            if ((finding.Kind == TFindingKind::Comment) == (scan.Mode == bmComments))
                scan.Words[static_cast<std::size_t>(finding.Line - 1)].push_back(
                    {finding, Utf16Offset(FText.Line(finding.Line - 1), finding.Column - 1),
                     Utf16Offset(FText.Line(finding.EndLine - 1), finding.EndColumn - 1)});
}

void TCheckedDocument::ScanAll() {
    FScans.clear();
    if (FSettings.Strings)
        FScans.push_back({bmStrings, {}, {}});
    if (FSettings.Comments)
        FScans.push_back({bmComments, {}, {}});
    const auto lines = static_cast<std::size_t>(FText.LineCount());
    FGenerations.assign(lines, ++FGeneration);
    for (TKindScan& scan : FScans) {
        scan.Before.assign(lines + 1, TScanState{});
        scan.Words.assign(lines, {});
        if (!FCodeScan)
            Rescan(scan, 0, FText.LineCount());
    }
    if (FCodeScan)
        ScanAllByCodeRules();
}

void TCheckedDocument::Recheck(TCheckSettings settings) {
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
    if (!FInStep || FCodeScan) {
        Load();
        return;
    }
    if (stored.OldCount == 0)
        return;
    const TLineChange change = ScannedChange(stored);
    if (change.OldCount == 0)
        return;
    TStepGuard guard(FInStep);
    const int last = change.First + change.OldCount;
    FEditor.SetSelection(change.First + 1, 1, last, FEditor.ParagraphLength(last) + 1, true);
    FEditor.InsertString(ScannedLines(change.First, change.NewCount));
    FEditor.ClearUndo();

    SpliceSyntaxNodes(change);
    SpliceStates(FLexBefore, change);
    const auto generations = FGenerations.begin() + change.First;
    FGenerations.erase(generations, generations + change.OldCount);
    FGenerations.insert(FGenerations.begin() + change.First,
                        static_cast<std::size_t>(change.NewCount), ++FGeneration);
    // The lines after lines added or taken away have other numbers now.
    if (change.OldCount != change.NewCount)
        std::fill(FGenerations.begin() + change.First + change.NewCount, FGenerations.end(),
                  FGeneration);
    const int lexEnd = Relex(change);
    for (TKindScan& scan : FScans) {
        SpliceStates(scan.Before, change);
        const auto words = scan.Words.begin() + change.First;
        scan.Words.erase(words, words + change.OldCount);
        scan.Words.insert(scan.Words.begin() + change.First,
                          static_cast<std::size_t>(change.NewCount), {});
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

void TCheckedDocument::SpliceSyntaxNodes(TLineChange change) {
    if (change.OldCount == change.NewCount)
        return;
    // The list is singly linked: rather than walking it for each line added or taken away, its
    // nodes move over to a new list, where appending keeps its index of lines in step.
    auto spliced = std::make_unique<TSyntaxList>();
    const auto moveNode = [&] {
        TLinkedListNode* node = FSyntax->Head;
        FSyntax->Remove(node);
        spliced->Append(node);
    };
    const int kept = std::min(change.OldCount, change.NewCount);
    for (int line = 0; line < change.First + kept; ++line)
        moveNode();
    for (int line = kept; line < change.OldCount; ++line)
        FSyntax->Delete(FSyntax->Head);
    for (int line = kept; line < change.NewCount; ++line)
        spliced->Append(new TSyntaxStr);
    while (FSyntax->Head)
        moveNode();
    FSyntax = std::move(spliced);
}

int TCheckedDocument::Relex(TLineChange change) {
    const int count = FText.LineCount();
    TSyntaxStr* node = FSyntax->Line(change.First + 1);
    TLexState state = FLexBefore[static_cast<std::size_t>(change.First)];
    int line = change.First;
    for (; line < count; ++line, node = static_cast<TSyntaxStr*>(node->Next)) {
        const auto at = static_cast<std::size_t>(line);
        if (line >= change.First + change.NewCount && state == FLexBefore[at])
            return line;
        FLexBefore[at] = state;
        LexLine(FEditor.Paragraph(line + 1), state.InBraceComment, state.InParenComment,
                state.InStringLiteral, *node);
    }
    FLexBefore[static_cast<std::size_t>(count)] = state;
    return count;
}

void TCheckedDocument::Rescan(TKindScan& scan, int first, int mustEnd) {
    TUnknownWordScan words(FEditor, scan.Mode, TTextState{FSyntax.get()}, FLookup, FLists);
    const int count = FText.LineCount();
    TScanState state = scan.Before[static_cast<std::size_t>(first)];
    int line = first;
    for (; line < count; ++line) {
        const auto at = static_cast<std::size_t>(line);
        if (line >= mustEnd && state == scan.Before[at])
            return;
        scan.Before[at] = state;
        FGenerations[at] = FGeneration;
        std::vector<TDocumentWord>& found = scan.Words[at];
        found.clear();
        if (state.Stopped)
            continue;
        state = words.Scan(line + 1, line + 1, state.InRegion, [&](const TUnknownWord& word) {
            found.push_back(WordOf(word, scan.Mode));
        });
    }
    scan.Before[static_cast<std::size_t>(count)] = state;
}

TDocumentWord TCheckedDocument::WordOf(const TUnknownWord& found, TBufferMode mode) const {
    return DocumentWordOf(FindingOf(found, mode));
}

TDocumentWord TCheckedDocument::DocumentWordOf(const TWordFinding& found) const {
    const TWordFinding finding = FJoined ? FJoined->Stored(found) : found;
    return {finding, Utf16Offset(FText.Line(finding.Line - 1), finding.Column - 1),
            Utf16Offset(FText.Line(finding.EndLine - 1), finding.EndColumn - 1)};
}

int TCheckedDocument::LineFoundIn(int line) const {
    return FJoined ? FJoined->JoinedLineOf(line + 1) - 1 : line;
}

std::optional<TDocumentWord> TCheckedDocument::CutLineWord(int line) const {
    const std::optional<TWordFinding> cut = CutLineFinding(line + 1, FEditor.Paragraph(line + 1));
    if (!cut)
        return std::nullopt;
    return DocumentWordOf(*cut);
}

void TCheckedDocument::ForEachWord(
    int first, int last, const std::function<void(int line, const TDocumentWord&)>& visit) const {
    if (!FInStep)
        return;
    first = std::max(first, 0);
    last = std::min(last, FText.LineCount() - 1);
    std::vector<const TDocumentWord*> words;
    for (int line = first; line <= last; ++line) {
        const auto at = static_cast<std::size_t>(line);
        const std::optional<TDocumentWord> cut = CutLineWord(line);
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
        std::stable_sort(
            words.begin(), words.end(),
            [](const TDocumentWord* a, const TDocumentWord* b) { return ComesBefore(*a, *b); });
        for (const TDocumentWord* word : words)
            visit(line, *word);
    }
}
