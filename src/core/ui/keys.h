// Keys as the game's handlers see them: a virtual key code and the modifiers held.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanyu {

namespace key {
inline constexpr int backspace = 0x08;
inline constexpr int tab = 0x09;
inline constexpr int enter = 0x0D;
inline constexpr int escape = 0x1B;
inline constexpr int space = 0x20;
inline constexpr int f1 = 0x70; // F2..F12 follow in order up to 0x7B
inline constexpr int f12 = 0x7B;
inline constexpr int function(int n) {
    return f1 + n - 1;
}
} // namespace key

enum Modifier : unsigned { no_modifier = 0, shift = 1, ctrl = 2, alt = 4 };

struct KeyPress {
    int code = 0;           // virtual key code; letters and digits are their upper-case ASCII
    unsigned modifiers = 0; // Modifier bits

    bool plain() const { return modifiers == no_modifier; }
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// "Ctrl+S", "Shift+F1", "Esc", "Space", "F12", "u": the notation of menus and scripts.
std::optional<KeyPress> parse_key(std::string_view text);
std::string key_text(KeyPress key);

// The character a key types when pressed without Ctrl or Alt, or 0 for keys that
// type nothing (function keys, Esc, Enter, Backspace, Tab).
char32_t typed_character(KeyPress key);
// The other way round: the key a character is typed with, for the characters that
// have a key of their own (letters, digits, Space).
std::optional<KeyPress> key_typing(char32_t ch);

// The letter after '&' in a caption, in upper case ("服用(&F)" → 'F'); 0 when the
// caption has none.
char mnemonic_letter(std::string_view caption);

} // namespace lanyu
