// What a keyboard sends to the game for one key or one typed character, shared by the
// script driver and the random-input soak so that a soak's trail replays as a script.
#pragma once

#include "ui/ids.h"
#include "ui/keys.h"

#include <string_view>

namespace lanyu {
class Game;
}

namespace lanyu::script {

// A key down, and the character it types if it types one, as a keyboard sends them.
bool press_key(Game& game, ControlId control, KeyPress key);
// A typed character: the key down of its key (if it has one), then the character.
bool type_character(Game& game, ControlId control, char32_t ch);
// A one-line number box: the player clicks into it, selects what it shows and types
// over it; the box lets only a whole number through, so other characters are lost.
bool type_number(Game& game, ControlId control, std::string_view typed);

} // namespace lanyu::script
