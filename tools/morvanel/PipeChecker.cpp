#include "tools/morvanel/PipeChecker.h"

#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace {

// The check engine's word characters, in code page 437.
constexpr std::array<bool, 256> MakeWordChars() {
    std::array<bool, 256> chars{};
    chars['\''] = true;
    for (int c = '0'; c <= '9'; ++c)
        chars[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c)
        chars[c] = chars[c + 'a' - 'A'] = true;
    for (int c = 128; c <= 165; ++c)
        chars[c] = true;
    return chars;
}
constexpr std::array<bool, 256> WordChars = MakeWordChars();

// Runs of 50 word characters or more are no words.
constexpr std::size_t LongestWord = MaxWordLength - 1;

constexpr std::size_t OutputChunk = 1 << 16;
constexpr std::size_t InputChunk = 1 << 16;

bool IsWordChar(char c) {
    return WordChars[static_cast<unsigned char>(c)];
}

// Calls `word(offset, length)` for every word of an OEM line.
template <typename TWord> void ForEachWord(std::string_view oem, TWord word) {
    std::size_t i = 0;
    const std::size_t size = oem.size();
    while (i < size) {
        while (i < size && !IsWordChar(oem[i]))
            ++i;
        const std::size_t start = i;
        while (i < size && IsWordChar(oem[i]))
            ++i;
        const std::size_t length = i - start;
        if (length > 0 && length <= LongestWord)
            word(start, length);
    }
}

bool IsNumber(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The form in which the session's accepted words are held and looked up: as the dictionary
// manager folds a word before its lookup.
std::string SessionForm(std::string_view word) {
    std::string w = LowerCase(word.substr(0, std::min(word.size(), MaxWordLength)));
    if (std::string_view(w).ends_with("'s"))
        w.resize(w.size() - 2);
    return w;
}

std::string_view FirstWord(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);
    return text.substr(0, text.find_first_of(" \t"));
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

TPipeChecker::TPipeChecker(TDictionary& dictionary, int suggestionCount, TNearMisses* nearMisses)
    : FDictionary(dictionary), FSuggestionCount(suggestionCount), FNearMisses(nearMisses) {}

bool TPipeChecker::IsAccepted(std::string_view word) {
    if (const std::optional<bool> known = FAnswers.Find(word))
        return *known;
    const bool accepted = word.size() <= 1 || IsNumber(word) ||
                          FSessionWords.contains(SessionForm(word)) ||
                          FDictionary.IsKnownWord(word);
    FAnswers.Add(word, accepted);
    return accepted;
}

void TPipeChecker::RunListMode(std::istream& in, std::ostream& out) {
    std::string data;
    std::string output;
    std::array<char, InputChunk> chunk;
    bool ended = false;
    while (!ended) {
        in.read(chunk.data(), chunk.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        ended = got == 0;
        data.append(chunk.data(), got);
        std::size_t lineStart = 0;
        for (;;) {
            std::size_t lineEnd = data.find('\n', lineStart);
            if (lineEnd == std::string::npos) {
                if (!ended || lineStart == data.size())
                    break;
                lineEnd = data.size();
            }
            const std::string_view line(data.data() + lineStart, lineEnd - lineStart);
            TLineEncoding encoding;
            const std::string_view ansi = FCoding.Decode(line, FAnsi, encoding);
            std::string_view oem = ansi;
            if (!IsAscii(ansi)) {
                FOem = AnsiToOem(ansi);
                oem = FOem;
            }
            ForEachWord(oem, [&](std::size_t start, std::size_t length) {
                if (IsAccepted(oem.substr(start, length)))
                    return;
                TLineCoding::Encode(ansi.substr(start, length), encoding, output);
                output.push_back('\n');
            });
            if (output.size() >= OutputChunk) {
                out.write(output.data(), static_cast<std::streamsize>(output.size()));
                output.clear();
            }
            lineStart = std::min(lineEnd + 1, data.size());
        }
        data.erase(0, lineStart);
    }
    out.write(output.data(), static_cast<std::streamsize>(output.size()));
    out.flush();
}

void TPipeChecker::RunAnswerMode(std::istream& in, std::ostream& out) {
    out << Banner << '\n' << std::flush;
    std::string line;
    std::string answer;
    while (std::getline(in, line)) {
        const std::string_view text = WithoutCarriageReturn(line);
        if (!text.empty() && text[0] == '^') {
            AnswerLine(text.substr(1), answer);
        } else if (!RunCommand(text)) {
            AnswerLine(text, answer);
        } else {
            continue;
        }
        out << answer << std::flush;
    }
}

bool TPipeChecker::RunCommand(std::string_view line) {
    if (line.empty())
        return false;
    const char command = line[0];
    switch (command) {
    case '*':
    case '&':
    case '@': {
        TLineEncoding encoding;
        const std::string oem =
            AnsiToOem(FCoding.Decode(FirstWord(line.substr(1)), FAnsi, encoding));
        if (oem.empty())
            return true;
        if (command == '@')
            FSessionWords.insert(SessionForm(oem));
        else
            FDictionary.AddWord(oem);
        FAnswers.Clear();
        return true;
    }
    case '#':
        if (FDictionary.UserFileName.empty()) {
            std::cerr << "morvanel: no user dictionary to save to (name one with -p FILE)\n";
            FSaveFailed = true;
            return true;
        }
        try {
            FDictionary.SaveUserDictionary();
        } catch (const Exception& e) {
            std::cerr << "morvanel: " << e.Message() << "\n";
            FSaveFailed = true;
        }
        return true;
    case '!':
        FTerse = true;
        return true;
    case '%':
        FTerse = false;
        return true;
    case '~':
    case '+':
    case '-':
        return true;
    default:
        return false;
    }
}

void TPipeChecker::AnswerLine(std::string_view line, std::string& out) {
    out.clear();
    TLineEncoding encoding;
    const std::string_view ansi = FCoding.Decode(line, FAnsi, encoding);
    const std::string oem = AnsiToOem(ansi);
    ForEachWord(oem, [&](std::size_t start, std::size_t length) {
        if (IsAccepted(std::string_view(oem).substr(start, length))) {
            if (!FTerse)
                out += "*\n";
            return;
        }
        const std::string_view word = ansi.substr(start, length);
        const auto suggestions = FNearMisses
                                     ? FNearMisses->GetSuggestions(word, FSuggestionCount)
                                     : FDictionary.GetSuggestions(word, FSuggestionCount);
        out += suggestions->Count() > 0 ? "& " : "# ";
        TLineCoding::Encode(word, encoding, out);
        if (suggestions->Count() > 0)
            out += " " + std::to_string(suggestions->Count());
        out += " " + std::to_string(start);
        for (int i = 0; i < suggestions->Count(); ++i) {
            out += i == 0 ? ": " : ", ";
            TLineCoding::Encode((*suggestions)[i], encoding, out);
        }
        out += '\n';
    });
    out += '\n';
}
