/*
 * Checks how KeyEventOf turns decoded terminal input into the input event the application works
 * with. Small helpers build the input as a character, a named key or a keypad key. One test runs a
 * table of inputs and compares the kind, key code, shift state and character of each result; the
 * other lists inputs that must give an empty optional. Nothing is dispatched and the cases share
 * no state, so rows can be added in whatever order reads best.
 */
#include "platform/terminal/TerminalKeys.h"

#include <gtest/gtest.h>

namespace {

// Leaves Kind at its default, which KeyEventOf has to read as a typed character. There is no shift
// parameter because shift must come out of the character itself: 'A' is expected with ssShift.
TTerminalInput Char(char32_t c, bool alt = false) {
    TTerminalInput input;
    input.Character = c;
    input.Alt = alt;
    return input;
}

// The number matters only for Function and Keypad keys, where it tells the keys of one group
// apart; the other keys leave it 0.
TTerminalInput Key(TTerminalKey key, bool shift = false, bool ctrl = false, int number = 0) {
    TTerminalInput input;
    input.Kind = TTerminalInput::tiKey;
    input.Key = key;
    input.Shift = shift;
    input.Ctrl = ctrl;
    input.Number = number;
    return input;
}

// Carries both a key number and the character it types, since the event needs both. The expected
// code is 96 plus the number: 5 gives 101, 10 gives 106 and 15 gives 111.
TTerminalInput Keypad(int number, char32_t character) {
    TTerminalInput input = Key(TTerminalKey::Keypad, false, false, number);
    input.Character = character;
    return input;
}

} // namespace

TEST(TerminalKeysTest, EveryKeyBecomesTheEventTheScriptedUserSendsForIt) {
    const struct {
        const char* What;
        TTerminalInput Input;
        // Char is expected where a character has no plain key of its own, as for '!' and the euro
        // sign; Key is 0 then.
        TInputEvent::TKind Kind;
        // Letters use their capital as the code in either case, and control characters map back to
        // their letter, so 1 becomes 'A' with ssCtrl. Backspace, tab, enter and escape are also
        // control codes but must stay keys of their own.
        WORD Key;
        TShiftState Shift;
        // One byte in the Windows code page, not Unicode: the euro sign is 0x80. Keys that type
        // nothing, such as arrows, have 0.
        char Character;
    } cases[] = {
        {"letter", Char(U'a'), TInputEvent::KeyStroke, 'A', 0, 'a'},
        {"capital", Char(U'A'), TInputEvent::KeyStroke, 'A', ssShift, 'A'},
        {"digit", Char(U'7'), TInputEvent::KeyStroke, '7', 0, '7'},
        {"blank", Char(U' '), TInputEvent::KeyStroke, VK_SPACE, 0, ' '},
        {"sign without a plain key", Char(U'!'), TInputEvent::Char, 0, 0, '!'},
        {"accented letter", Char(U'é'), TInputEvent::KeyStroke, NationalKeys | 0xE9, 0, '\xE9'},
        {"euro sign", Char(U'€'), TInputEvent::Char, 0, 0, '\x80'},
        {"backspace as DEL", Char(127), TInputEvent::KeyStroke, VK_BACK, 0, '\b'},
        {"backspace as BS", Char(8), TInputEvent::KeyStroke, VK_BACK, 0, '\b'},
        {"enter as CR", Char(U'\r'), TInputEvent::KeyStroke, VK_RETURN, 0, '\r'},
        {"enter as LF", Char(U'\n'), TInputEvent::KeyStroke, VK_RETURN, 0, '\r'},
        {"tab", Char(U'\t'), TInputEvent::KeyStroke, VK_TAB, 0, '\t'},
        {"escape", Char(27), TInputEvent::KeyStroke, VK_ESCAPE, 0, '\x1b'},
        {"ctrl+a", Char(1), TInputEvent::KeyStroke, 'A', ssCtrl, '\x01'},
        {"alt+r", Char(U'r', true), TInputEvent::KeyStroke, 'R', ssAlt, 'r'},
        {"alt+R", Char(U'R', true), TInputEvent::KeyStroke, 'R', ssAlt | ssShift, 'R'},
        {"shift+tab", Key(TTerminalKey::Tab, true), TInputEvent::KeyStroke, VK_TAB, ssShift, '\t'},
        {"enter key", Key(TTerminalKey::Enter), TInputEvent::KeyStroke, VK_RETURN, 0, '\r'},
        {"escape key", Key(TTerminalKey::Escape), TInputEvent::KeyStroke, VK_ESCAPE, 0, '\x1b'},
        {"backspace key", Key(TTerminalKey::Backspace), TInputEvent::KeyStroke, VK_BACK, 0, '\b'},
        {"delete", Key(TTerminalKey::Delete), TInputEvent::KeyStroke, VK_DELETE, 0, 0},
        {"up", Key(TTerminalKey::Up), TInputEvent::KeyStroke, VK_UP, 0, 0},
        {"shift+down", Key(TTerminalKey::Down, true), TInputEvent::KeyStroke, VK_DOWN, ssShift, 0},
        {"ctrl+up", Key(TTerminalKey::Up, false, true), TInputEvent::KeyStroke, VK_UP, ssCtrl, 0},
        {"ctrl+down", Key(TTerminalKey::Down, false, true), TInputEvent::KeyStroke, VK_DOWN, ssCtrl,
         0},
        {"left", Key(TTerminalKey::Left), TInputEvent::KeyStroke, VK_LEFT, 0, 0},
        {"right", Key(TTerminalKey::Right), TInputEvent::KeyStroke, VK_RIGHT, 0, 0},
        {"home", Key(TTerminalKey::Home), TInputEvent::KeyStroke, VK_HOME, 0, 0},
        {"end", Key(TTerminalKey::End), TInputEvent::KeyStroke, VK_END, 0, 0},
        {"page up", Key(TTerminalKey::PageUp), TInputEvent::KeyStroke, VK_PRIOR, 0, 0},
        {"page down", Key(TTerminalKey::PageDown), TInputEvent::KeyStroke, VK_NEXT, 0, 0},
        {"F1", Key(TTerminalKey::Function, false, false, 1), TInputEvent::KeyStroke, VK_F1, 0, 0},
        {"F10", Key(TTerminalKey::Function, false, false, 10), TInputEvent::KeyStroke, VK_F10, 0,
         0},
        {"F11", Key(TTerminalKey::Function, false, false, 11), TInputEvent::KeyStroke, 122, 0, 0},
        {"keypad 5", Keypad(5, U'5'), TInputEvent::KeyStroke, 101, 0, '5'},
        {"keypad *", Keypad(10, U'*'), TInputEvent::KeyStroke, 106, 0, '*'},
        {"keypad /", Keypad(15, U'/'), TInputEvent::KeyStroke, 111, 0, '/'},
    };
    for (const auto& c : cases) {
        std::optional<TInputEvent> event = KeyEventOf(c.Input);
        // Has to be fatal, because the lines below dereference the optional; the rows after a
        // missing event are then not run.
        ASSERT_TRUE(event) << c.What;
        EXPECT_EQ(event->Kind, c.Kind) << c.What;
        EXPECT_EQ(event->Key, c.Key) << c.What;
        EXPECT_EQ(event->Shift, c.Shift) << c.What;
        EXPECT_EQ(event->Character, c.Character) << c.What;
    }
}

TEST(TerminalKeysTest, WhatCannotBeTypedOrIsNoKeyGivesNoEvent) {
    // The character has no single-byte form, so there is nothing an event could carry.
    EXPECT_FALSE(KeyEventOf(Char(U'中')));
    EXPECT_FALSE(KeyEventOf(Char(0)));
    EXPECT_FALSE(KeyEventOf(Key(TTerminalKey::Function, false, false, 13)));
    // One past 15, the highest keypad number in the table above; a character alone does not make
    // it a key.
    EXPECT_FALSE(KeyEventOf(Keypad(16, U'?')));
    TTerminalInput click;
    click.Kind = TTerminalInput::tiMouseDown;
    EXPECT_FALSE(KeyEventOf(click));
}
