/*
 * Turns one key or character into the events a keyboard would send. Between events it checks that
 * the control still accepts input, because a key's handler can move the player elsewhere.
 */
#include "keyboard.h"

#include "game.h"

#include <string>

namespace lanyu::script {

bool press_key(Game& game, ControlId control, KeyPress key) {
    if (!game.key_down(control, key)) return false;
    if (char32_t ch = typed_character(key); ch != 0 && game.ui.accepts_input(control))
        game.character(control, ch);
    return true;
}

bool type_character(Game& game, ControlId control, char32_t ch) {
    if (auto key = key_typing(ch)) {
        if (!game.key_down(control, *key)) return false;
        // The key's own handler may have moved the player elsewhere.
        if (!game.ui.accepts_input(control)) return true;
    }
    return game.character(control, ch);
}

bool type_number(Game& game, ControlId control, std::string_view typed) {
    if (!game.focus_moved(control)) return false;
    std::string text;
    for (char ch : typed)
        if ((ch >= '0' && ch <= '9') || (ch == '-' && text.empty())) text += ch;
    return game.text_changed(control, text);
}

} // namespace lanyu::script
