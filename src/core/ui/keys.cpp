/*
 * Converts between the key notation of menus and scripts and KeyPress values, and between key
 * presses and the characters they type. parse_key strips modifier prefixes, then passes the rest
 * to parse_key_code, which tries named keys, F1 to F12 and single letters or digits. key_text
 * builds the same notation back from the same two tables. typed_character and key_typing map
 * letters, digits and Space both ways, with the Shift bit deciding the case. mnemonic_letter reads
 * a caption's accelerator letter.
 */
#include "ui/keys.h"

#include <array>
#include <utility>

namespace lanyu {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 5> named_keys{{
    {"Esc", key::escape},
    {"Enter", key::enter},
    {"Backspace", key::backspace},
    {"Space", key::space},
    {"Tab", key::tab},
}};

constexpr std::array<std::pair<std::string_view, Modifier>, 3> modifier_names{{
    {"Shift+", shift},
    {"Ctrl+", ctrl},
    {"Alt+", alt},
}};

std::optional<int> parse_key_code(std::string_view name) {
    for (const auto& [text, code] : named_keys)
        if (name == text) return code;
    // A lone "F" has one character and falls through to the single-letter case, so it parses as
    // the F letter key; "F0", "F13" and "F1x" all fail.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12) return key::function(n);
        return std::nullopt;
    }
    if (name.size() == 1) {
        char c = name[0];
        // Letter codes are stored upper case, so "u" and "U" both give code 'U' with no Shift bit.
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    }
    return std::nullopt;
}

} // namespace

std::optional<KeyPress> parse_key(std::string_view text) {
    KeyPress press;
    bool more = true;
    // Passes repeat until none strips anything, so prefixes may come in any order, as in
    // "Alt+Ctrl+S"; the size check leaves "Ctrl+" alone unstripped, and parse_key_code then
    // rejects it.
    while (more) {
        more = false;
        for (const auto& [prefix, bit] : modifier_names) {
            if (text.size() > prefix.size() && text.substr(0, prefix.size()) == prefix) {
                press.modifiers |= bit;
                text.remove_prefix(prefix.size());
                more = true;
            }
        }
    }
    auto code = parse_key_code(text);
    if (!code) return std::nullopt;
    press.code = *code;
    // A lower-case letter in a script means the letter key without Shift; the case of
    // the character it types is decided by the Shift bit, as on a keyboard.
    return press;
}

std::string key_text(KeyPress press) {
    std::string text;
    for (const auto& [prefix, bit] : modifier_names)
        if (press.modifiers & bit) text += prefix;
    for (const auto& [name, code] : named_keys)
        if (press.code == code) return text + std::string(name);
    if (press.code >= key::f1 && press.code <= key::f12)
        return text + "F" + std::to_string(press.code - key::f1 + 1);
    // Letter and digit codes equal their ASCII characters, so the code itself is the key's text.
    return text + static_cast<char>(press.code);
}

char32_t typed_character(KeyPress press) {
    // Any press with Ctrl or Alt types nothing; below, shifted digits type nothing either.
    if (press.modifiers & (ctrl | alt)) return 0;
    if (press.code == key::space) return U' ';
    if (press.code >= 'A' && press.code <= 'Z')
        return (press.modifiers & shift) ? char32_t(press.code) : char32_t(press.code - 'A' + 'a');
    if (press.code >= '0' && press.code <= '9' && !(press.modifiers & shift))
        return char32_t(press.code);
    return 0;
}

std::optional<KeyPress> key_typing(char32_t ch) {
    if (ch >= U'a' && ch <= U'z') return KeyPress{static_cast<int>(ch - U'a' + 'A'), no_modifier};
    if (ch >= U'A' && ch <= U'Z') return KeyPress{static_cast<int>(ch), shift};
    if (ch >= U'0' && ch <= U'9') return KeyPress{static_cast<int>(ch), no_modifier};
    if (ch == U' ') return KeyPress{key::space, no_modifier};
    return std::nullopt;
}

char mnemonic_letter(std::string_view caption) {
    // Stopping at i + 1 < size means a trailing lone '&' is ignored, since no letter follows it.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        const char next = caption[i + 1];
        if (next == '&') {
            ++i; // "&&" is a plain ampersand
            continue;
        }
        if (next >= 'a' && next <= 'z') return static_cast<char>(next - 'a' + 'A');
        if ((next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9')) return next;
        return 0;
    }
    return 0;
}

} // namespace lanyu
