/*
 * Runs the checker over a stream, either listing unknown words or answering line by line as ispell
 * does. Both modes take pieces of lines, decode each into FLine, split it into words and ask
 * IsAccepted about each. That decision draws on the remembered answers, the session's words and
 * the dictionary, so a command that adds a word also clears the memory. FLine is shared by the
 * answering and command paths, and the helpers that read it rely on it still holding the text they
 * were given.
 */
#include "tools/morvanel/PipeChecker.h"

#include "dictionary/UserDictionaryGuard.h"
#include "platform/CharCase.h"
#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "tools/morvanel/LinePieces.h"
#include "tools/morvanel/LineWords.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace {

// 64 KiB: output is gathered up to about this size before it is written.
constexpr std::size_t OutputChunk = 1 << 16;

// Only ASCII digits count, and an empty word passes.
bool IsNumber(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The form in which the session's accepted words are held and looked up: as the dictionary
// manager folds a word before its lookup.
std::string SessionForm(std::string_view word) {
    // The ending is compared after lowering the case, so both "Anna's" and "ANNA'S" become "anna".
    // Words must go through here when stored and when looked up, or they would not meet.
    std::string w = LowerCase(word.substr(0, std::min(word.size(), MaxWordLength)));
    if (std::string_view(w).ends_with("'s"))
        w.resize(w.size() - 2);
    return w;
}

// A command's word: the rest of its line, without the blanks around it.
std::string_view CommandWord(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    // A character that is not blank exists here, so the second search finds one too. For "  word "
    // the length is 5 + 1 - 2 = 4.
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

// The text as received, with its control bytes shown as "?", for a message.
std::string Printable(std::string_view text) {
    std::string shown(text);
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed, and
    // accented letters would turn into "?".
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, '?');
    return shown;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    // Takes off one CR at most, the one of a CR LF line end.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The word stays in code page 1252, unlike the result of LookupForm; only the apostrophe changes.
std::string WithPlainApostrophes(std::string_view ansiWord) {
    std::string word(ansiWord);
    std::replace(word.begin(), word.end(), '\x92', '\'');
    return word;
}

} // namespace

const std::string VersionLine = "@(#) International Ispell Version 3.1.20 (but really Morvanel " +
                                std::string(MorvanelVersion) + ")";

TPipeChecker::TPipeChecker(TDictionary& dictionary, int suggestionCount, TNearMisses* nearMisses)
    : FDictionary(dictionary), FSuggestionCount(suggestionCount), FNearMisses(nearMisses) {}

// The word must come from the line now in FLine, whose Plain flag decides whether it needs
// converting.
bool TPipeChecker::IsAccepted(std::string_view ansiWord) {
    // Too long to be known, so neither the memory nor the dictionary is asked.
    if (ansiWord.size() >= MaxWordLength)
        return false;
    std::string_view word = ansiWord;
    if (!FLine.Plain) {
        LookupForm(ansiWord, FLookup);
        word = FLookup;
    }
    if (const std::optional<bool> known = FAnswers.Find(word))
        return *known;
    // The cheap tests come first and the dictionary last. Single characters and numbers are
    // accepted without a lookup.
    const bool accepted = word.size() <= 1 || IsNumber(word) ||
                          FSessionWords.contains(SessionForm(word)) ||
                          FDictionary.IsKnownWord(word);
    // A refusal is remembered as well, so a repeated unknown word costs one dictionary lookup as
    // long as its answer stays in the memory.
    FAnswers.Add(word, accepted);
    return accepted;
}

void TPipeChecker::RunListMode(std::istream& in, std::ostream& out) {
    std::string output;
    TLinePieces lines(in);
    for (TLinePieces::TPiece piece; lines.Next(piece);) {
        FCoding.Decode(piece.Text, FLine);
        ForEachWord(FLine.Ansi, [&](std::size_t start, std::size_t length) {
            if (IsAccepted(FLine.Ansi.substr(start, length)))
                return;
            // Copied at once, because the view points into a piece that the next call to Next
            // replaces.
            output.append(FLine.Original(start, length));
            output.push_back('\n');
        });
        // Tested between pieces, so the buffer can pass the limit by what one piece adds.
        if (output.size() >= OutputChunk) {
            out.write(output.data(), static_cast<std::streamsize>(output.size()));
            output.clear();
        }
    }
    out.write(output.data(), static_cast<std::streamsize>(output.size()));
    out.flush();
}

void TPipeChecker::RunAnswerMode(std::istream& in, std::ostream& out) {
    // Flushed before the first read, since a client may wait for this line before it sends
    // anything.
    out << VersionLine << '\n' << std::flush;
    TLinePieces lines(in);
    std::string answer;
    // Whether the line is text to answer (not a command), and the characters of it before the
    // piece.
    bool answering = false;
    std::size_t offset = 0;
    for (TLinePieces::TPiece piece; lines.Next(piece);) {
        // Only the last piece ends at the line end; a CR at the end of an earlier piece is part of
        // the text.
        std::string_view text = piece.Last ? WithoutCarriageReturn(piece.Text) : piece.Text;
        if (piece.First) {
            offset = 0;
            if (!text.empty() && text[0] == '^') {
                text.remove_prefix(1);
                // The "^" counts in the offsets: in "^helo" the word is reported at 1.
                offset = 1;
                answering = true;
            } else {
                // A command is recognised by the first character of the line, so only the first
                // piece is asked; the later pieces of a command's line are skipped below.
                answering = !RunCommand(text);
            }
        }
        if (!answering)
            continue;
        // The returned count moves the offset on, so words in the next piece are placed from the
        // start of the line.
        offset += AnswerPiece(text, offset, answer, out);
        if (!piece.Last)
            continue;
        // The empty line that ends an answer comes even when the line had no words. The flush lets
        // a waiting client go on.
        answer += '\n';
        out << answer << std::flush;
        answer.clear();
    }
}

// True means the line was a command and gets no answer, not that the command succeeded; false
// means it is text to check.
bool TPipeChecker::RunCommand(std::string_view line) {
    if (line.empty())
        return false;
    const char command = line[0];
    switch (command) {
    case '*':
    case '&':
    case '@': {
        // Decoding into FLine also sets what WordRefusal looks at next.
        FCoding.Decode(CommandWord(line.substr(1)), FLine);
        std::string oem;
        LookupForm(FLine.Ansi, oem);
        if (oem.empty())
            return true;
        if (const std::optional<std::string> refusal = WordRefusal(oem)) {
            std::cerr << "morvanel: " << Printable(line) << ": not "
                      << (command == '@' ? "accepted" : "added") << ": " << *refusal << "\n";
            return true;
        }
        // "@" keeps the word in memory for this session, while "*" and "&" both hand it to the
        // dictionary.
        if (command == '@')
            FSessionWords.insert(SessionForm(oem));
        else
            FDictionary.AddWord(oem);
        // One added word can change the answer for several forms, such as other cases or the one
        // with 's, so all answers are dropped and not just its own.
        FAnswers.Clear();
        return true;
    }
    case '#':
        SaveUserDictionary();
        return true;
    case '!':
        FTerse = true;
        return true;
    case '%':
        FTerse = false;
        return true;
    // Taken as commands without effect, so that such lines are not checked as text.
    case '~':
    case '+':
    case '-':
        return true;
    default:
        return false;
    }
}

std::optional<std::string> TPipeChecker::WordRefusal(std::string_view oemWord) const {
    // A character of a UTF-8 line that code page 1252 lacks is held as a control byte.
    if (!FLine.Plain &&
        FLine.Ansi.find_first_of(std::string{TLineCoding::Unmapped, TLineCoding::UnmappedLetter}) !=
            std::string_view::npos)
        return "it holds a character that code page 1252 lacks";
    return AddedWordRefusal(oemWord);
}

void TPipeChecker::SaveUserDictionary() {
    try {
        FDictionary.SaveUserDictionary();
    } catch (const Exception& e) {
        // A failed save is reported and noted, and the session goes on.
        std::cerr << "morvanel: " << e.Message() << "\n";
        FSaveFailed = true;
    }
}

std::size_t TPipeChecker::AnswerPiece(std::string_view text, std::size_t offset,
                                      std::string& answer, std::ostream& out) {
    FCoding.Decode(text, FLine);
    const std::string_view ansi = FLine.Ansi;
    ForEachWord(ansi, [&](std::size_t start, std::size_t length) {
        // A long line can give far more output than input, so full chunks leave early and the
        // buffer stays near 64 KiB.
        if (answer.size() >= OutputChunk) {
            out << answer;
            answer.clear();
        }
        const std::string_view word = ansi.substr(start, length);
        if (IsAccepted(word)) {
            if (!FTerse)
                answer += "*\n";
            return;
        }
        // Ansi has one byte per character, so this is a character offset even for a UTF-8 line.
        const std::string place = std::to_string(offset + start);
        const std::string_view shown = FLine.Original(start, length);
        const auto suggestions =
            length >= MaxWordLength ? std::make_unique<TStringList>()
            : FNearMisses
                ? FNearMisses->GetSuggestions(WithPlainApostrophes(word), FSuggestionCount)
                : FDictionary.GetSuggestions(WithPlainApostrophes(word), FSuggestionCount);
        if (suggestions->Count() == 0) {
            answer.append("# ").append(shown).append(" ").append(place).append("\n");
            return;
        }
        // With two suggestions the line reads like "& helo 2 0: hello, help": word, count, offset,
        // then the list.
        answer.append("& ").append(shown).append(" ");
        answer.append(std::to_string(suggestions->Count())).append(" ").append(place);
        for (int i = 0; i < suggestions->Count(); ++i) {
            answer += i == 0 ? ": " : ", ";
            TLineCoding::Encode((*suggestions)[i], FLine.Encoding, answer);
        }
        answer += '\n';
    });
    // Counts characters, not received bytes, as RunAnswerMode's offset does.
    return ansi.size();
}
