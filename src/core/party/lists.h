// The side lists of the main window, filled from the game state, and what selecting a
// row shows.
#pragma once

#include "ui/ids.h"

#include <string>

namespace lanyu {

class Game;
struct GameState;
struct ItemDef;

// 个人列表框: the party's money and every member's 体力 and 法力.
void fill_party_list(Game& game);
// 敌人列表框: the enemies still standing on the field.
void fill_enemy_list(Game& game);
// 物品列表框, 技能列表框, 武器列表框, 工具列表框: each empties its info box and puts the
// six action buttons away. Filling the weapon list also grows the held gear's effects.
void fill_item_list(Game& game);
void fill_skill_list(Game& game);
void fill_gear_list(Game& game);
void fill_tool_list(Game& game);
// After a button acted on the open panel: its list is filled anew and the player's row
// stays chosen (or, when it is gone, the row now in its place), shown as it is now.
void refill_keeping_choice(Game& game, ControlId list);
// After every event: each side list that no longer shows what the party is, knows or
// holds is filled anew, whether its panel is open or not.
void refresh_lists(Game& game);

void on_party_selected(Game& game);
void on_item_selected(Game& game);
void on_skill_selected(Game& game);
void on_gear_selected(Game& game);
void on_tool_selected(Game& game);
void on_enemy_selected(Game& game);

// 显示个人基本状态(&P) and 显示当前敌人状态(&E).
void show_own_status(Game& game);
void show_enemy_status(Game& game);

// The value of the row selected in a side list, or 0 when the list is not the open
// panel or its header is selected: a button acts only on what the player sees chosen.
int chosen_in(const Game& game, ControlId list);

// Whether the party may spend a turn now: outside battle always, in battle on its turn.
bool may_act(const GameState& state);
// Whether the hero stands on the pawnshop square, where the side panels sell.
bool at_pawnshop(const GameState& state);
// An item's effects and prices, from "恢复体力：" to its description; the item panel and
// the shopkeeper describe items alike.
std::string item_details(const ItemDef& item);
// The row text of a carried item: its place in the list, its name and how many.
std::string item_row(int place, const ItemDef& item);

} // namespace lanyu
