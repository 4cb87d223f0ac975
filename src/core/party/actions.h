// The action buttons: using a skill, taking an item, equipping, dropping, binding.
#pragma once

#include "ui/ids.h"

#include <optional>
#include <string>
#include <string_view>

namespace lanyu {

class Game;
struct GameState;

void use_skill(Game& game);
void take_item(Game& game);
void equip_gear(Game& game);
void drop_selected(Game& game);
void bind_battle_key(Game& game);

// The open panel after its button acted: its list as it now is, the player's row still
// chosen (or the one in its place), and the focus on the list.
void show_after_action(Game& game, ControlId list);

// The hero puts down a held weapon or shield: its mark goes and his hands are empty.
void unequip(GameState& state, int gear);

// A notice the player can switch off in the settings menu (prompt switch 1..6); the
// action it reports happens either way.
void notify(Game& game, int prompt_switch, std::string_view text);
// A message box with no title of its own.
void tell(Game& game, std::string_view text);
// The whole number the player typed; anything else (nothing, letters, a number too
// large to hold) reads as 0, which every range check then refuses.
int whole_number(std::string_view text);
int answer_number(const std::optional<std::string>& answer);

} // namespace lanyu
