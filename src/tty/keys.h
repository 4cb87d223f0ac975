// The keys of a terminal: the bytes a terminal sends for each key, read back as keys.
//
// Both screens read the keyboard through this decoder (the curses screen draws with
// ncurses but reads the bytes itself), so a key means the same with and without screen
// control, and the decoding is tested without a terminal.
#pragma once

#include "ui/keys.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lanyu::tty {

struct TermKey {
    enum class Name {
        character, // `ch` typed; with ctrl or alt it is the letter held with them
        function,  // F`number`
        enter,
        escape,
        backspace,
        tab,
        up,
        down,
        left,
        right,
        page_up,
        page_down,
        home,
        end,
        delete_key,
    };
    Name name = Name::character;
    char32_t ch = 0;
    int number = 0;
    unsigned modifiers = no_modifier; // lanyu::Modifier bits

    bool plain() const { return modifiers == no_modifier; }
    friend bool operator==(const TermKey&, const TermKey&) = default;
};

// Reads keys from the bytes a terminal sends: UTF-8 characters, control characters
// (Ctrl+letter, Enter, Tab, Backspace), and the escape sequences of xterm, its kin and
// the Linux console (function keys, arrows, paging keys, with Shift, Alt and Ctrl).
class KeyDecoder {
public:
    void feed(std::string_view bytes) { pending_ += bytes; }
    // The next whole key. A lone Esc at the end of what was fed may be the start of a
    // sequence still on its way: it is held back unless `no_more_coming`.
    std::optional<TermKey> next(bool no_more_coming = false);
    bool holding() const { return !pending_.empty(); }
    // The bytes fed and not yet read as keys, given back (a line read whole takes them).
    std::string take_pending() { return std::exchange(pending_, {}); }

private:
    std::optional<TermKey> escape_sequence(bool no_more_coming);
    std::string pending_;
};

// The key of the game a terminal key stands for, if it has one: letters and digits as
// their upper-case ASCII, F1..F12, Esc, Enter, Backspace, Space and Tab. A full-width
// letter typed through an input method counts as its ASCII letter.
std::optional<KeyPress> game_key(const TermKey& key);
// The character a key types into a box, or 0: printable characters without Ctrl or Alt,
// full-width letters, digits and signs as their ASCII ones.
char32_t typed_char(const TermKey& key);

} // namespace lanyu::tty
