// Experience, levels and the stats that follow from them.
#pragma once

namespace lanyu {

class Game;
struct Character;

void derive_stats(Game& game, Character& person);
void level_up_check(Game& game, Character& person);
// Innate growth of kind 1..7 (7 lets the player choose the attribute).
void innate_raise(Game& game, int kind);
void raise_weapon_level(Game& game);
void raise_shield_level(Game& game);
// Closing the chapter's last pages: the reward, the ending, the next chapter.
void chapter_reward(Game& game);

} // namespace lanyu
