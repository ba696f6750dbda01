/*
 * Turns an editor's paragraphs into syntax states and walks a text buffer over its words, handing
 * a callback those that JudgeWord answers with wvAsk. Lexing carries one state from paragraph to
 * paragraph, so a comment or string left open reaches the next line. A scan object keeps one
 * buffer for all its stretches: each Scan restarts it, then pulls words until the buffer runs out
 * or meets an overlong run.
 */
#include "review/UnknownWords.h"

#include "dictionary/Dictionary.h"
#include "engine/WordAcceptance.h"
#include "platform/CodePages.h"
#include "platform/StringList.h"
#include "platform/editor/OvcEditor.h"
#include "review/PascalLexer.h"
#include "review/SyntaxList.h"

namespace {

// The empty list is static, so the reference returned for a null list stays valid after the call.
const TStringList& OrEmpty(const TStringList* list) {
    static const TStringList empty;
    return list ? *list : empty;
}

std::unique_ptr<TSyntaxList> LexLines(const TOvcCustomEditor& editor, TLexState& state,
                                      std::vector<TLexState>* before) {
    auto list = std::make_unique<TSyntaxList>();
    // The entry state goes in first and one more follows each paragraph: three paragraphs give
    // four entries, an empty editor one.
    if (before)
        before->assign(1, state);
    for (int paragraph = 1; paragraph <= editor.ParagraphCount(); ++paragraph) {
        AddSyntaxLine(state.InBraceComment, state.InParenComment, state.InStringLiteral,
                      editor.Paragraph(paragraph), *list);
        if (before)
            before->push_back(state);
    }
    return list;
}

} // namespace

const TCharSet& TextWordChars(const TDictionary& manager) {
    // One Latin dictionary is enough to decide; with none open the English set is returned.
    for (const TLinkedListNode* node = manager.Files.Head; node; node = node->Next)
        if (static_cast<const TDCTFile*>(node)->Letters() == wlLatin)
            return WordCharsOf(wlLatin);
    return WordCharsOf(wlEnglish);
}

std::unique_ptr<TSyntaxList> SyntaxStatesOf(const TOvcCustomEditor& editor,
                                            std::vector<TLexState>* before) {
    TLexState state;
    return LexLines(editor, state, before);
}

std::unique_ptr<TSyntaxList> SyntaxStatesOf(const TOvcCustomEditor& editor, TLexState& state) {
    return LexLines(editor, state, nullptr);
}

TUnknownWordScan::TUnknownWordScan(TOvcCustomEditor& editor, TBufferMode mode,
                                   const TTextState& state, TLookup lookupWord, TCheckLists lists)
    : FBuffer(TMyBuffer::Create(&editor, state)), FEditor(editor),
      FLookupWord(std::move(lookupWord)), FLists(lists) {
    FBuffer->SetMode(mode);
}

TUnknownWordScan::~TUnknownWordScan() = default;

TUnknownWordScan::TStretchEnd TUnknownWordScan::Scan(std::int32_t first, std::int32_t last,
                                                     bool inRegion, const TFound& found) {
    TMyBuffer& buffer = *FBuffer;
    buffer.RestartAt(first, inRegion, last);
    for (;;) {
        // The scanner hands out no word as long as the 50 characters the check loop cuts to.
        std::string word = buffer.GetNextWord();
        // Tested before the empty word, so that a long run is reported as such whatever word came
        // with it.
        if (buffer.StoppedByLongRun) {
            // FWordEnd is the position after the run, and positions count from 1: start 5 and end
            // 55 give length 50, cut from offset 4.
            const std::int32_t length = buffer.FWordEnd - buffer.FWordStart;
            const std::string_view paragraph = FEditor.Paragraph(buffer.FParagraph);
            found({buffer.FParagraph, buffer.FWordStart, length,
                   AnsiToOem(paragraph.substr(static_cast<std::size_t>(buffer.FWordStart - 1),
                                              static_cast<std::size_t>(length))),
                   0, true});
            return {buffer.InRegion, true};
        }
        if (word.empty())
            return {buffer.InRegion, false};
        const TWordJudgement judgement =
            JudgeWord(word, buffer.FAllDigits, FLookupWord, OrEmpty(FLists.ChangeFromList),
                      OrEmpty(FLists.SkipAllList));
        // The positions and AmpPos describe the word just handed out, so they are copied before
        // the next GetNextWord.
        if (judgement.Verdict == wvAsk)
            found({buffer.FParagraph, buffer.FWordStart, buffer.FWordEnd - buffer.FWordStart,
                   std::move(word), buffer.AmpPos, false});
    }
}
