// The action buttons: using a skill, taking an item, equipping, dropping, binding.
#pragma once

namespace lanyu {

class Game;

void use_skill(Game& game);
void take_item(Game& game);
void equip_gear(Game& game);
void drop_selected(Game& game);
void bind_battle_key(Game& game);

} // namespace lanyu
