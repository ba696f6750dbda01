/*
 * Turns script text into a list of deferred steps and a set of rules. ReadScript brings the file's
 * bytes into the code page, and ParseScript takes them line by line: each line is split into
 * words, then either sets a rule or becomes a step with an optional condition. Nothing is acted
 * out here: a step holds a function that queues its action on a scripted user later. The first
 * wrong line ends the parse with an exception that carries the file name and line number.
 */
#include "host/ide/ScriptFile.h"

#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/Conversions.h"
#include "platform/Files.h"
#include "platform/app/ScriptedUser.h"

#include <cctype>
#include <optional>
#include <utility>

namespace {

struct TToken {
    std::string Text;
    bool Quoted = false;
    // A quoted word matches no keyword, so quoting takes away a word's special meaning; unquoted
    // ones match in either case.
    bool operator==(std::string_view word) const { return !Quoted && SameText(Text, word); }
};

// Splits one line into words and carries the position that every error message about that line
// needs.
class TLineReader {
public:
    TLineReader(std::string_view fileName, int line) : FFileName(fileName), FLine(line) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw EScriptError(FFileName + ":" + std::to_string(FLine) + ": " + message);
    }

    // Words split at blanks; 'quoted words' keep their blanks; a ':' that ends an unquoted word
    // is a word of its own.
    std::vector<TToken> Tokens(std::string_view line) const {
        std::vector<TToken> tokens;
        size_t i = 0;
        while (i < line.size()) {
            if (line[i] == ' ' || line[i] == '\t') {
                ++i;
                continue;
            }
            TToken token;
            if (line[i] == '\'') {
                token.Quoted = true;
                // The loop has no end condition of its own: it leaves at the closing quote, or
                // fails when the line runs out first.
                for (++i;; ++i) {
                    if (i >= line.size())
                        Fail("a quote is not closed");
                    if (line[i] == '\'') {
                        // A doubled quote stands for one quote and the word goes on: 'don''t'
                        // gives don't.
                        if (i + 1 < line.size() && line[i + 1] == '\'') {
                            token.Text += '\'';
                            ++i;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    token.Text += line[i];
                }
            } else {
                // A quote ends an unquoted word even without a blank between, so ab'c d' gives the
                // two words ab and c d.
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\'')
                    token.Text += line[i++];
                // "teh:" becomes "teh" and ":", while a lone ":" stays one word, which is what
                // follows a quoted word as in 'a b':. A caption that itself ends in a colon has to
                // be quoted to stay whole.
                if (token.Text.size() > 1 && token.Text.back() == ':') {
                    token.Text.pop_back();
                    tokens.push_back(std::move(token));
                    token = TToken{":"};
                }
            }
            tokens.push_back(std::move(token));
        }
        return tokens;
    }

private:
    std::string FFileName;
    int FLine;
};

struct TKeyName {
    std::string_view Name;
    WORD Key;
};

// Looked up without regard to case, before single characters and function keys are tried.
constexpr TKeyName KeyNames[] = {
    {"Enter", VK_RETURN},  {"Return", VK_RETURN}, {"Esc", VK_ESCAPE},     {"Escape", VK_ESCAPE},
    {"Tab", VK_TAB},       {"Space", VK_SPACE},   {"Backspace", VK_BACK}, {"Delete", VK_DELETE},
    {"Del", VK_DELETE},    {"Insert", VK_INSERT}, {"Ins", VK_INSERT},     {"Home", VK_HOME},
    {"End", VK_END},       {"PgUp", VK_PRIOR},    {"PageUp", VK_PRIOR},   {"PgDn", VK_NEXT},
    {"PageDown", VK_NEXT}, {"Up", VK_UP},         {"Down", VK_DOWN},      {"Left", VK_LEFT},
    {"Right", VK_RIGHT}};

// "Ctrl+Shift+Home", "Alt+S", "F1", "a"; none when it names no key.
std::optional<std::pair<WORD, TShiftState>> ParseKey(std::string_view text) {
    TShiftState shift = 0;
    // Takes one modifier off the front per turn: "Ctrl+Shift+Home" adds ssCtrl, then ssShift, and
    // leaves "Home". A '+' at the very end is not a separator, so the rest of the text is never
    // empty because of it.
    for (size_t plus; (plus = text.find('+')) != std::string_view::npos && plus + 1 < text.size();
         text.remove_prefix(plus + 1)) {
        std::string_view modifier = text.substr(0, plus);
        if (SameText(modifier, "Shift"))
            shift |= ssShift;
        else if (SameText(modifier, "Ctrl"))
            shift |= ssCtrl;
        else if (SameText(modifier, "Alt"))
            shift |= ssAlt;
        else
            return std::nullopt;
    }
    for (const TKeyName& name : KeyNames)
        if (SameText(text, name.Name))
            return std::pair{name.Key, shift};
    // Letter and digit keys have the code of the uppercase character, so "a" and "A" give the same
    // key; neither adds ssShift.
    if (text.size() == 1 && std::isalnum(static_cast<unsigned char>(text[0])))
        return std::pair{static_cast<WORD>(std::toupper(static_cast<unsigned char>(text[0]))),
                         shift};
    // A lone "F" has been taken as the letter above. "F12" gives VK_F1 + 11; "F0", "F13" and "Fx"
    // fall through to no key.
    if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f')) {
        int number = StrToIntDef(std::string(text.substr(1)), 0);
        if (number >= 1 && number <= 12)
            return std::pair{static_cast<WORD>(VK_F1 + number - 1), shift};
    }
    return std::nullopt;
}

using TAddTo = std::function<void(TScriptedUser&)>;

// An item of a list: an unquoted number is an index, anything else the item's text.
TAddTo SelectStep(const TLineReader& reader, const std::string& form, const std::string& control,
                  const TToken& item, bool doubleClick) {
    // Quoting decides between the two readings: 3 is the item at index 3, '3' the item whose text
    // is 3.
    if (!item.Quoted && !item.Text.empty() &&
        item.Text.find_first_not_of("0123456789") == std::string::npos) {
        // The digits are known to be valid, so the default of -1 shows only for a number that does
        // not convert, such as one too large.
        int index = StrToIntDef(item.Text, -1);
        if (index < 0)
            reader.Fail("no item " + item.Text);
        if (doubleClick)
            return [=](TScriptedUser& user) { user.DoubleClickItem(form, control, index); };
        return [=](TScriptedUser& user) { user.Select(form, control, index); };
    }
    if (doubleClick)
        reader.Fail("double-click takes an item by its index");
    // The closures capture copies, because they run after the words of the line are gone.
    return [=, text = item.Text](TScriptedUser& user) { user.Select(form, control, text); };
}

// Checks the word count of the verb and returns the action as a function; the words begin at the
// verb, with any condition already removed.
TAddTo ParseAction(const TLineReader& reader, const std::vector<TToken>& words) {
    if (words.empty())
        reader.Fail("a step is missing after ':'");
    const TToken& verb = words[0];
    // The number of arguments, without the verb; arg(1) is thus the first argument.
    const size_t count = words.size() - 1;
    auto arg = [&](size_t i) { return words[i].Text; };
    // The outer quotes are added here, which is why the form for "click" below holds only the
    // inner pair.
    auto expect = [&](bool ok, const std::string& form) {
        if (!ok)
            reader.Fail("expected '" + form + "'");
    };
    if (verb == "click") {
        expect(count == 1 || count == 2, "click FORM CONTROL' or 'click CAPTION");
        // One argument is a caption, two are a form and a control, so a caption with blanks must
        // be quoted.
        if (count == 1)
            return [caption = arg(1)](TScriptedUser& user) { user.ClickCaption(caption); };
        return
            [form = arg(1), control = arg(2)](TScriptedUser& user) { user.Click(form, control); };
    }
    if (verb == "double-click") {
        expect(count == 2 || count == 3, "double-click FORM CONTROL [ITEM]");
        if (count == 3)
            return SelectStep(reader, arg(1), arg(2), words[3], true);
        return [form = arg(1), control = arg(2)](TScriptedUser& user) {
            user.DoubleClick(form, control);
        };
    }
    if (verb == "type") {
        expect(count == 1, "type TEXT");
        return [text = arg(1)](TScriptedUser& user) { user.Type(text); };
    }
    if (verb == "press") {
        expect(count == 1, "press KEY");
        auto key = ParseKey(arg(1));
        if (!key)
            reader.Fail("no key " + arg(1));
        return [key = *key](TScriptedUser& user) { user.Press(key.first, key.second); };
    }
    if (verb == "select") {
        expect(count == 3, "select FORM CONTROL ITEM");
        return SelectStep(reader, arg(1), arg(2), words[3], false);
    }
    if (verb == "answer") {
        expect(count == 1, "answer CAPTION");
        return [caption = arg(1)](TScriptedUser& user) { user.Answer(caption); };
    }
    if (verb == "close") {
        expect(count == 1, "close FORM");
        return [form = arg(1)](TScriptedUser& user) { user.Close(form); };
    }
    // Fail does not return, so no value is needed after it.
    reader.Fail("no step '" + verb.Text + "'");
}

TQuestionAnswer ParseAnswer(const TLineReader& reader, const std::vector<TToken>& words) {
    // The four words are every, question, ":" and the answer; a missing or surplus word ends in
    // the error below.
    if (words.size() == 4) {
        if (words[3] == "skip")
            return TQuestionAnswer::Skip;
        if (words[3] == "replace")
            return TQuestionAnswer::Replace;
        if (words[3] == "add")
            return TQuestionAnswer::Add;
    }
    reader.Fail("expected 'every question: skip', 'replace' or 'add'");
}

} // namespace

TScript ParseScript(std::string_view text, std::string_view fileName) {
    TScript script;
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a line break; the whole rest is then removed, which ends the
        // loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank and comment lines are skipped, so that messages give the line's
        // place in the file.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Told before the words are read: a comment may hold a lone quote ("the add-in's").
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        TLineReader reader(fileName, number);
        std::vector<TToken> words = reader.Tokens(line);

        // The line has a character that is not a blank, so there is at least one word.
        if (words[0] == "every") {
            if (words.size() < 3 || !(words[1] == "question") || !(words[2] == ":"))
                reader.Fail("expected 'every question: skip', 'replace' or 'add'");
            // Rules hold for the whole script wherever they stand, and a later rule of the same
            // kind replaces the earlier one.
            script.Rules.Every = ParseAnswer(reader, words);
            continue;
        }
        if (words[0] == "cancel") {
            // A missing or unreadable number becomes 0, which is refused below because 0 means no
            // cancelling.
            int n = words.size() == 4 ? StrToIntDef(words[3].Text, 0) : 0;
            if (!(words.size() == 4 && words[1] == "at" && words[2] == "question") || n < 1)
                reader.Fail("expected 'cancel at question N' with N from 1");
            script.Rules.CancelAt = n;
            continue;
        }

        TScriptStep step;
        step.Line = number;
        // Keeps the condition too, since the words are cut down below.
        step.Text = std::string(line.substr(line.find_first_not_of(" \t")));
        if (words[0] == "when") {
            // For "when asked teh: press Esc" the words are when, asked, teh, ":", press, Esc. The
            // colon must be the unquoted separator, not a quoted text.
            if (words.size() < 4 || words[3].Text != ":" || words[3].Quoted)
                reader.Fail("expected 'when asked WORD: STEP' or 'when showing FORM: STEP'");
            if (words[1] == "asked")
                step.Condition = {TStepCondition::Asked, words[2].Text};
            else if (words[1] == "showing")
                step.Condition = {TStepCondition::Showing, words[2].Text};
            else
                reader.Fail("no condition '" + words[1].Text + "'; expected asked or showing");
            // Leaves the verb in front for ParseAction, which reports a line that ends at the
            // colon.
            words.erase(words.begin(), words.begin() + 4);
        }
        step.AddTo = ParseAction(reader, words);
        script.Steps.push_back(std::move(step));
    }
    return script;
}

TScript ReadScript(std::string_view fileName) {
    // Controls take code page 1252; a script written in UTF-8 is turned into it, one written in
    // code page 1252 is taken as it is.
    std::string text = ReadFileBytes(fileName);
    // Plain ASCII passes this test as well and comes through the conversion unchanged.
    if (IsValidUtf8(text)) {
        std::optional<std::string> ansi = Utf8ToAnsi(text);
        if (!ansi)
            throw EScriptError(std::string(fileName) +
                               ": the script has characters that code page 1252 lacks");
        text = std::move(*ansi);
    }
    return ParseScript(text, fileName);
}
