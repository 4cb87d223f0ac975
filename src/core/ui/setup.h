// Starting a game: the new-game reset, the fixed settings and the set-up that every
// new game, load and next chapter ends in.
#pragma once

#include <string_view>

namespace lanyu {

class Game;
struct GameState;

// The hero's name for sex 0..1 and race 0..3.
std::string_view hero_name_for(int sex, int race);

// Whether a game is under way (a new game was confirmed or a game loaded).
bool game_running(const GameState& state);
// 进入新游戏(&N): asks whether to give up a running game, then opens the creation
// window. Nothing of the running game changes before 确定.
void start_new_game(Game& game);
// The reset a confirmed new game begins with: whatever the running game had open is put
// away, then the chapter, the party and the settings are cleared.
void reset_for_new_game(Game& game);
// Ends a fight, closes the story pages and a side panel of the game that is being
// replaced (by a new game or a load).
void put_away_running_game(Game& game);
void clear_chapter(Game& game);
void reset_party(Game& game);
void init_settings(Game& game);
// Loads the chapter's content, rebuilds the catalogs, derives the stats, refills the
// lists, starts the timers and gives the scene box the focus.
void setup_game(Game& game);
// The four pieces of battle music every chapter fights to (the simulator and the battle
// tests set them up without a whole set-up).
void write_battle_music(GameState& state);

} // namespace lanyu
