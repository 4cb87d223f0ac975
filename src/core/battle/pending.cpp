// The battle and the story's growth not yet built: each handler here does nothing (the
// battle box keeps its function keys) until it moves to the file of its own subsystem.
#include "battle/battle.h"
#include "game.h"
#include "story/companions.h"
#include "story/growth.h"
#include "ui/focus.h"

namespace lanyu {

void start_encounter(Game&, int) {
}
void hand_over_turn(Game&) {
}
void draw_battle_box(Game&) {
}
void battle_key_typed(Game&, char32_t) {
}
void battle_key_down(Game& game, KeyPress key) {
    battle_panel_key(game, key);
}
void knock_out_check(Game&, Character&) {
}
void victory(Game&) {
}
void party_defeat(Game&) {
}
void prepare_game_over_text(Game&) {
}
void derive_stats(Game&, Character&) {
}
void level_up_check(Game&, Character&) {
}
void innate_raise(Game&, int) {
}
void raise_weapon_level(Game&) {
}
void raise_shield_level(Game&) {
}
void chapter_reward(Game&) {
}
void party_story_code(Game&, int) {
}
void next_chapter(Game&) {
}

} // namespace lanyu
