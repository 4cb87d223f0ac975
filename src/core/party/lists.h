// The side lists of the main window, filled from the game state, and what selecting a
// row shows.
#pragma once

namespace lanyu {

class Game;

// 个人列表框: the party's money and every member's 体力 and 法力.
void fill_party_list(Game& game);
// 敌人列表框: the enemies still standing on the field.
void fill_enemy_list(Game& game);
void fill_item_list(Game& game);
void fill_skill_list(Game& game);
void fill_gear_list(Game& game);
void fill_tool_list(Game& game);

void on_party_selected(Game& game);
void on_item_selected(Game& game);
void on_skill_selected(Game& game);
void on_gear_selected(Game& game);
void on_tool_selected(Game& game);
void on_enemy_selected(Game& game);

// 显示个人基本状态(&P) and 显示当前敌人状态(&E).
void show_own_status(Game& game);
void show_enemy_status(Game& game);

} // namespace lanyu
