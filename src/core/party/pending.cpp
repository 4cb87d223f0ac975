// The side panels, the shop and saving not yet built: each handler here does nothing
// until it moves to the file of its own subsystem.
#include "game.h"
#include "party/actions.h"
#include "party/lists.h"
#include "save/save.h"
#include "shop/shop.h"

namespace lanyu {

void fill_item_list(Game&) {
}
void fill_skill_list(Game&) {
}
void fill_gear_list(Game&) {
}
void fill_tool_list(Game&) {
}
void on_party_selected(Game&) {
}
void on_item_selected(Game&) {
}
void on_skill_selected(Game&) {
}
void on_gear_selected(Game&) {
}
void on_tool_selected(Game&) {
}
void on_enemy_selected(Game&) {
}
void show_own_status(Game&) {
}
void show_enemy_status(Game&) {
}
void use_skill(Game&) {
}
void take_item(Game&) {
}
void equip_gear(Game&) {
}
void drop_selected(Game&) {
}
void bind_battle_key(Game&) {
}
void open_shop(Game&, int) {
}
void shop_window_created(Game&) {
}
void shop_window_closed(Game&) {
}
void on_goods_selected(Game&) {
}
void buy(Game&) {
}
void sell(Game&) {
}
void save_game(Game&) {
}
void save_game_as(Game&) {
}
void load_game(Game&) {
}

} // namespace lanyu
