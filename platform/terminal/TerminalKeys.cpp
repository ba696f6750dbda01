/*
 * Turns one terminal input into the event the controls receive, by two routes. A named or keypad
 * key is looked up as a virtual key, and a named key's character is then worked out from that key
 * and its shift state. A typed character goes the other way, from the character to the key that
 * types it, with control characters split off first. Nothing is kept between calls here, and input
 * that maps to nothing gives an empty result.
 */
#include "platform/terminal/TerminalKeys.h"

#include "platform/CodePages.h"

namespace {

TShiftState ShiftOf(const TTerminalInput& input) {
    TShiftState shift = 0;
    if (input.Shift)
        shift |= ssShift;
    if (input.Ctrl)
        shift |= ssCtrl;
    if (input.Alt)
        shift |= ssAlt;
    return shift;
}

WORD VirtualKeyOf(const TTerminalInput& input) {
    switch (input.Key) {
    case TTerminalKey::Up:
        return VK_UP;
    case TTerminalKey::Down:
        return VK_DOWN;
    case TTerminalKey::Left:
        return VK_LEFT;
    case TTerminalKey::Right:
        return VK_RIGHT;
    case TTerminalKey::Home:
        return VK_HOME;
    case TTerminalKey::End:
        return VK_END;
    case TTerminalKey::PageUp:
        return VK_PRIOR;
    case TTerminalKey::PageDown:
        return VK_NEXT;
    case TTerminalKey::Insert:
        return VK_INSERT;
    case TTerminalKey::Delete:
        return VK_DELETE;
    case TTerminalKey::Backspace:
        return VK_BACK;
    case TTerminalKey::Enter:
        return VK_RETURN;
    case TTerminalKey::Tab:
        return VK_TAB;
    case TTerminalKey::Escape:
        return VK_ESCAPE;
    case TTerminalKey::Function:
        // Numbers count from 1: 5 gives VK_F1 + 4, which is F5. Any other number gives 0, which
        // KeyEventOf takes as no key.
        if (input.Number >= 1 && input.Number <= 12)
            return static_cast<WORD>(VK_F1 + input.Number - 1);
        return 0;
    case TTerminalKey::Keypad:
        // VK_NUMPAD0..VK_NUMPAD9, then VK_MULTIPLY, VK_ADD, VK_SEPARATOR, VK_SUBTRACT,
        // VK_DECIMAL and VK_DIVIDE, in that order.
        if (input.Number >= 0 && input.Number <= 15)
            return static_cast<WORD>(VK_NUMPAD0 + input.Number);
        return 0;
    }
    return 0;
}

TInputEvent Stroke(WORD key, TShiftState shift, char character) {
    TInputEvent event;
    event.Kind = TInputEvent::KeyStroke;
    event.Key = key;
    event.Shift = shift;
    event.Character = character;
    return event;
}

TInputEvent NamedKey(WORD key, TShiftState shift) {
    return Stroke(key, shift, CharOfKey(key, shift));
}

// A control character as the key it stands for.
std::optional<TInputEvent> ControlCharacter(char32_t c, TShiftState shift) {
    // These codes must be tested before the letter range below, which also covers 8, 9, 10 and 13:
    // 8 is Backspace here, not Ctrl+H.
    switch (c) {
    case 8:
    case 127:
        return NamedKey(VK_BACK, shift);
    case '\t':
        return NamedKey(VK_TAB, shift);
    case '\r':
    case '\n':
        return NamedKey(VK_RETURN, shift);
    case 27:
        return NamedKey(VK_ESCAPE, shift);
    default:
        break;
    }
    // 3 gives 'A' + 2, so C with ssCtrl. 0 and 28 to 31 match nothing and give no event.
    if (c >= 1 && c <= 26)
        return NamedKey(static_cast<WORD>('A' + c - 1), shift | ssCtrl);
    return std::nullopt;
}

} // namespace

std::optional<TInputEvent> KeyEventOf(const TTerminalInput& input) {
    if (input.Kind == TTerminalInput::tiKey) {
        WORD key = VirtualKeyOf(input);
        if (key == 0)
            return std::nullopt;
        // The keypad's character comes from the terminal's own input instead of CharOfKey, cut to
        // seven bits.
        if (input.Key == TTerminalKey::Keypad)
            return Stroke(key, ShiftOf(input), static_cast<char>(input.Character & 0x7F));
        return NamedKey(key, ShiftOf(input));
    }
    if (input.Kind != TTerminalInput::tiCharacter)
        return std::nullopt;
    const char32_t c = input.Character;
    if (c < 0x20 || c == 127)
        return ControlCharacter(c, ShiftOf(input));
    std::optional<std::string> ansi = Utf8ToAnsi(Utf8Of(c));
    if (!ansi || ansi->size() != 1)
        return std::nullopt;
    const char character = (*ansi)[0];
    TKeyOfChar key = KeyOfChar(character);
    // The shift state is the one KeyOfChar finds for the character, not the terminal's flags; only
    // ssAlt is added to it.
    if (input.Alt)
        return Stroke(key.Key, key.Shift | ssAlt, character);
    if (key.Key == 0) {
        TInputEvent event;
        event.Kind = TInputEvent::Char;
        event.Character = character;
        return event;
    }
    return Stroke(key.Key, key.Shift, character);
}
