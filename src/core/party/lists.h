// The side lists of the main window, filled from the game state.
#pragma once

namespace lanyu {

class Game;

// 个人列表框: the party's money and every member's 体力 and 法力.
void fill_party_list(Game& game);
// 敌人列表框: the enemies still standing on the field.
void fill_enemy_list(Game& game);

} // namespace lanyu
