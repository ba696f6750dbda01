#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/terminal/NcursesTerminal.h"

#include "platform/terminal/Colors.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// How long an Esc waits for the key that would make it an Alt+key.
constexpr int AltDelayMs = 25;
// The longest time from one click's release to the next press that makes a double click.
constexpr auto DoubleClickTime = std::chrono::milliseconds(500);
// xterm's button-event tracking: motion is reported while a button is held. ncurses asks only
// for presses and releases.
const char* const ButtonMotionOn = "\x1b[?1002h";
const char* const ButtonMotionOff = "\x1b[?1002l";

struct TNamedKey {
    TTerminalKey Key;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    int Number = 0;
    char32_t Character = 0;
};

constexpr TNamedKey Keypad(int number, char32_t character) {
    return {TTerminalKey::Keypad, false, false, false, number, character};
}

// Keys with modifiers, and the keys of the numeric keypad in the terminal's application mode,
// that terminals send as xterm's sequences but whose terminal description may lack them; each is
// defined as a key of our own unless the description has it.
struct TModifiedKey {
    const char* Capability; // the capability naming it, if any ("" for none)
    const char* Sequence;
    TNamedKey Key;
};

const TModifiedKey ModifiedKeys[] = {
    {"kUP5", "\x1b[1;5A", {TTerminalKey::Up, false, true}},
    {"kDN5", "\x1b[1;5B", {TTerminalKey::Down, false, true}},
    {"kRIT5", "\x1b[1;5C", {TTerminalKey::Right, false, true}},
    {"kLFT5", "\x1b[1;5D", {TTerminalKey::Left, false, true}},
    {"kHOM5", "\x1b[1;5H", {TTerminalKey::Home, false, true}},
    {"kEND5", "\x1b[1;5F", {TTerminalKey::End, false, true}},
    {"kUP", "\x1b[1;2A", {TTerminalKey::Up, true}},
    {"kDN", "\x1b[1;2B", {TTerminalKey::Down, true}},
    {"kUP3", "\x1b[1;3A", {TTerminalKey::Up, false, false, true}},
    {"kDN3", "\x1b[1;3B", {TTerminalKey::Down, false, false, true}},
    {"kpZRO", "\x1bOp", Keypad(0, U'0')},
    {"kc1", "\x1bOq", Keypad(1, U'1')},
    {"", "\x1bOr", Keypad(2, U'2')},
    {"kc3", "\x1bOs", Keypad(3, U'3')},
    {"", "\x1bOt", Keypad(4, U'4')},
    {"kb2", "\x1bOu", Keypad(5, U'5')},
    {"", "\x1bOv", Keypad(6, U'6')},
    {"ka1", "\x1bOw", Keypad(7, U'7')},
    {"", "\x1bOx", Keypad(8, U'8')},
    {"ka3", "\x1bOy", Keypad(9, U'9')},
    {"kpMUL", "\x1bOj", Keypad(10, U'*')},
    {"kpADD", "\x1bOk", Keypad(11, U'+')},
    {"kpCMA", "\x1bOl", Keypad(12, U',')},
    {"kpSUB", "\x1bOm", Keypad(13, U'-')},
    {"kpDOT", "\x1bOn", Keypad(14, U'.')},
    {"kpDIV", "\x1bOo", Keypad(15, U'/')},
};

class TNcursesTerminal : public TTerminal {
public:
    TNcursesTerminal() {
        if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
            throw Exception("The terminal display needs a terminal for its input and output.");
        // Only the character type: numbers keep printing the same way everywhere else.
        std::setlocale(LC_CTYPE, "");
        FUtf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
        FScreen = newterm(nullptr, stdout, stdin);
        if (!FScreen)
            throw Exception("The terminal cannot be used by the terminal display (TERM is " +
                            std::string(getenv("TERM") ? getenv("TERM") : "not set") + ").");
        set_term(FScreen);
        // Raw, not cbreak: Ctrl+C, Ctrl+Z and Ctrl+\ are the editor's keys (copy, undo), not
        // signals that stop or suspend the program.
        raw();
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        set_escdelay(AltDelayMs);
        curs_set(0);
        // Raw presses and releases: the clicks are recognised here, without a delay.
        mouseinterval(0);
        mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | REPORT_MOUSE_POSITION, nullptr);
        // The library's own request for the mouse goes out first (it would undo ours).
        refresh();
        SendToTerminal(ButtonMotionOn);
        SetUpColors();
        DefineModifiedKeys();
    }

    ~TNcursesTerminal() override {
        SendToTerminal(ButtonMotionOff);
        endwin();
        delscreen(FScreen);
    }

    TPoint Size() const override { return {COLS, LINES}; }

    void Show(const TCellGrid& grid) override {
        if (FShown && *FShown == grid)
            return;
        // After a change of size the grid and the terminal may differ for a while; only the cells
        // they share are drawn.
        const int rows = std::min(grid.Height(), LINES);
        const int columns = std::min(grid.Width(), COLS);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                PutCell(x, y, grid.At(x, y));
        // Comes after the cells, because writing each of them moves the cursor.
        if (grid.Caret()) {
            curs_set(grid.Caret()->Kind == ckBlock ? 2 : 1);
            move(grid.Caret()->Position.Y, grid.Caret()->Position.X);
        } else {
            curs_set(0);
        }
        refresh();
        // A copy, so that later changes to the caller's grid show up as a difference.
        FShown = std::make_unique<TCellGrid>(grid);
    }

    std::optional<TTerminalInput> Read(int timeoutMs) override {
        if (FPending) {
            std::optional<TTerminalInput> pending = FPending;
            FPending.reset();
            return pending;
        }
        timeout(timeoutMs);
        wint_t code = 0;
        int kind = get_wch(&code);
        if (kind == ERR)
            return std::nullopt;
        if (kind == KEY_CODE_YES)
            return FunctionKey(static_cast<int>(code), false);
        if (code != 27)
            return CharacterInput(static_cast<char32_t>(code), false);
        // Esc: the start of Alt+key when another key follows at once.
        timeout(AltDelayMs);
        wint_t next = 0;
        int nextKind = get_wch(&next);
        if (nextKind == ERR)
            return KeyInput({TTerminalKey::Escape});
        if (nextKind == KEY_CODE_YES)
            return FunctionKey(static_cast<int>(next), true);
        return CharacterInput(static_cast<char32_t>(next), true);
    }

private:
    // A control sequence the library does not send itself, at once.
    static void SendToTerminal(const char* sequence) {
        std::fputs(sequence, stdout);
        std::fflush(stdout);
    }

    void SetUpColors() {
        if (!has_colors())
            return;
        start_color();
        // Allows -1 as a colour number, meaning the terminal's own foreground or background.
        use_default_colors();
        FColors = true;
        // The flag query returns -1 for a name that is no flag and 0 for an absent one, so only a
        // positive answer counts.
        if (COLORS >= 0x1000000 && tigetflag(const_cast<char*>("RGB")) > 0)
            FDepth = cdDirect;
        else if (COLORS >= 256)
            FDepth = cdPalette256;
        else
            FDepth = cdBasic8;
    }

    void DefineModifiedKeys() {
        int ownCode = KEY_MAX + 1;
        for (const TModifiedKey& modified : ModifiedKeys) {
            std::vector<std::string> sequences;
            const char* described =
                *modified.Capability ? tigetstr(const_cast<char*>(modified.Capability)) : nullptr;
            if (described && described != reinterpret_cast<char*>(-1))
                sequences.emplace_back(described);
            sequences.emplace_back(modified.Sequence);
            for (const std::string& sequence : sequences) {
                int code = key_defined(sequence.c_str());
                if (code < 0)
                    continue; // a prefix of another key
                if (code == 0) {
                    code = ownCode++;
                    define_key(sequence.c_str(), code);
                }
                FModified.emplace(code, modified.Key);
            }
        }
    }

    std::optional<TTerminalInput> KeyInput(TNamedKey key) {
        TTerminalInput input;
        input.Kind = TTerminalInput::tiKey;
        input.Key = key.Key;
        input.Shift = key.Shift;
        input.Ctrl = key.Ctrl;
        input.Alt = key.Alt;
        input.Number = key.Number;
        input.Character = key.Character;
        return input;
    }

    // Control characters take this way too, such as 9 for Tab and 13 for Enter; telling them apart
    // is left to the caller.
    std::optional<TTerminalInput> CharacterInput(char32_t character, bool alt) {
        TTerminalInput input;
        input.Kind = TTerminalInput::tiCharacter;
        input.Character = character;
        input.Alt = alt;
        return input;
    }

    std::optional<TTerminalInput> FunctionKey(int code, bool alt) {
        if (code == KEY_RESIZE) {
            // The terminal's contents no longer match the copy, so even an equal grid must be
            // drawn again.
            FShown.reset();
            TTerminalInput input;
            input.Kind = TTerminalInput::tiResize;
            return input;
        }
        if (code == KEY_MOUSE)
            return Mouse();
        if (code >= KEY_F(1) && code <= KEY_F(12)) {
            TTerminalInput input;
            input.Kind = TTerminalInput::tiKey;
            input.Key = TTerminalKey::Function;
            // The codes are consecutive, so F5 gives KEY_F(5) - KEY_F(0) = 5.
            input.Number = code - KEY_F(0);
            input.Alt = alt;
            return input;
        }
        // Looked up before the fixed list, because a sequence the library already knew is recorded
        // here under the library's own code.
        auto modified = FModified.find(code);
        if (modified != FModified.end())
            return KeyInput(modified->second);
        std::optional<TNamedKey> key = NamedKey(code);
        // An unknown key looks to the caller like a wait that ran out.
        if (!key)
            return std::nullopt;
        key->Alt = key->Alt || alt;
        return KeyInput(*key);
    }

    static std::optional<TNamedKey> NamedKey(int code) {
        switch (code) {
        case KEY_UP:
            return TNamedKey{TTerminalKey::Up};
        case KEY_DOWN:
            return TNamedKey{TTerminalKey::Down};
        case KEY_LEFT:
            return TNamedKey{TTerminalKey::Left};
        case KEY_RIGHT:
            return TNamedKey{TTerminalKey::Right};
        // The library names these two after scrolling, but terminal descriptions commonly use them
        // for Shift with Up and Down.
        case KEY_SR:
            return TNamedKey{TTerminalKey::Up, true};
        case KEY_SF:
            return TNamedKey{TTerminalKey::Down, true};
        case KEY_SLEFT:
            return TNamedKey{TTerminalKey::Left, true};
        case KEY_SRIGHT:
            return TNamedKey{TTerminalKey::Right, true};
        case KEY_HOME:
            return TNamedKey{TTerminalKey::Home};
        case KEY_SHOME:
            return TNamedKey{TTerminalKey::Home, true};
        case KEY_END:
            return TNamedKey{TTerminalKey::End};
        case KEY_SEND:
            return TNamedKey{TTerminalKey::End, true};
        case KEY_PPAGE:
            return TNamedKey{TTerminalKey::PageUp};
        case KEY_NPAGE:
            return TNamedKey{TTerminalKey::PageDown};
        case KEY_IC:
            return TNamedKey{TTerminalKey::Insert};
        case KEY_DC:
            return TNamedKey{TTerminalKey::Delete};
        case KEY_BACKSPACE:
            return TNamedKey{TTerminalKey::Backspace};
        // This is the Enter of the keypad; the main one arrives as a character.
        case KEY_ENTER:
            return TNamedKey{TTerminalKey::Enter};
        case KEY_BTAB:
            return TNamedKey{TTerminalKey::Tab, true};
        default:
            return std::nullopt;
        }
    }

    std::optional<TTerminalInput> Mouse() {
        MEVENT event{};
        if (getmouse(&event) != OK)
            return std::nullopt;
        return Mouse(event, std::chrono::steady_clock::now());
    }

    std::optional<TTerminalInput> Mouse(const MEVENT& event,
                                        std::chrono::steady_clock::time_point now) {
        TTerminalInput input;
        input.Cell = {event.x, event.y};
        if (event.bstate & BUTTON1_PRESSED) {
            input.Kind = TTerminalInput::tiMouseDown;
            FPress = TPress{input.Cell, now, false};
            return input;
        }
        if ((event.bstate & BUTTON1_RELEASED) && !FPress) {
            // The library reports a press and release that come at once as the release alone.
            input.Kind = TTerminalInput::tiMouseDown;
            FPress = TPress{input.Cell, now, false};
            FPending = Mouse(event, now);
            return input;
        }
        if (!FPress)
            return std::nullopt;
        if (event.bstate & BUTTON1_RELEASED) {
            input.Kind = TTerminalInput::tiMouseUp;
            if (!FPress->Moved && input.Cell == FPress->Cell) {
                const bool second = FLastClick && FLastClick->Cell == input.Cell &&
                                    FPress->Time - FLastClick->Time <= DoubleClickTime;
                input.Clicks = second ? 2 : 1;
                // A third click starts over.
                FLastClick = second ? std::nullopt : std::optional<TPress>(TPress{input.Cell, now});
            }
            FPress.reset();
            return input;
        }
        if (event.bstate & REPORT_MOUSE_POSITION) {
            input.Kind = TTerminalInput::tiMouseMove;
            FPress->Moved = FPress->Moved || input.Cell != FPress->Cell;
            return input;
        }
        return std::nullopt;
    }

    // Frames and symbols in ASCII, for a terminal whose locale is not UTF-8.
    static wchar_t AsciiOf(char32_t c) {
        if (c < 0x80)
            return static_cast<wchar_t>(c);
        // Each replacement is a single character, so frames and columns stay aligned.
        switch (c) {
        case U'─':
        case U'═':
            return L'-';
        case U'│':
        case U'║':
            return L'|';
        case U'┌':
        case U'┐':
        case U'└':
        case U'┘':
        case U'╔':
        case U'╗':
        case U'╚':
        case U'╝':
            return L'+';
        case U'░':
            return L':';
        case U'█':
            return L'#';
        case U'«':
            return L'<';
        case U'»':
            return L'>';
        case U'▲':
            return L'^';
        case U'▼':
            return L'v';
        // Everything else, letters with accents included, becomes a question mark.
        default:
            return L'?';
        }
    }

    int PairOf(const TCellStyle& style) {
        if (!FColors)
            return 0;
        // The library keeps its pairs in a table of its own and reuses the oldest when the
        // terminal has no more.
        auto [fore, back] = TerminalColors(style.Fore, style.Back, FDepth);
        int pair = alloc_pair(fore, back);
        // Pair 0, the terminal's default colours, stands in when no pair can be had.
        return pair < 0 ? 0 : pair;
    }

    void PutCell(int x, int y, const TCell& cell) {
        const TCellStyle& style = cell.Style;
        attr_t attributes = A_NORMAL;
        if (style.Attributes & caBold)
            attributes |= A_BOLD;
        if (style.Attributes & caItalic)
            attributes |= A_ITALIC;
        if (style.Attributes & caUnderline)
            attributes |= A_UNDERLINE;
        if (style.Attributes & caDim)
            attributes |= A_DIM;
        if (style.Attributes & caReverse)
            attributes |= A_REVERSE;
        // Without colours the highlight (a dark background) shows in reverse video.
        if (!FColors && style.Back != DefaultColor && (ColorToRgb(style.Back) & 0xFF) < 0x80)
            attributes |= A_REVERSE;
        wchar_t text[2] = {FUtf8 ? static_cast<wchar_t>(cell.Character) : AsciiOf(cell.Character),
                           L'\0'};
        int pair = PairOf(style);
        cchar_t shown{};
        // The pair goes in through the last argument, since the short one before it could not hold
        // the high numbers that a terminal with many colours allows.
        setcchar(&shown, text, attributes, 0, &pair);
        // The row comes first here, unlike in the grid's calls.
        mvadd_wch(y, x, &shown);
    }

    SCREEN* FScreen = nullptr;
    bool FUtf8 = false;
    bool FColors = false;
    TColorDepth FDepth = cdBasic8;
    std::map<int, TNamedKey> FModified;
    std::unique_ptr<TCellGrid> FShown;
    // The button held, and the last click (to tell a double click).
    struct TPress {
        TPoint Cell;
        std::chrono::steady_clock::time_point Time;
        bool Moved = false;
    };
    std::optional<TPress> FPress;
    std::optional<TPress> FLastClick;
    // An input made from the same event as the last one, handed out next.
    std::optional<TTerminalInput> FPending;
};

} // namespace

std::unique_ptr<TTerminal> OpenNcursesTerminal() {
    // A failure to open leaves the constructor as an exception, so the pointer returned is never
    // null.
    return std::make_unique<TNcursesTerminal>();
}
