// The battle: who fights, whose turn it is, and how a fight ends.
#pragma once

#include "ui/keys.h"

namespace lanyu {

class Game;
struct Character;

// Draws formation n's chance and, when it comes up, starts the fight.
void start_encounter(Game& game, int formation);
// The end of every action: the waiting values grow and the next one acts.
void hand_over_turn(Game& game);
void draw_battle_box(Game& game);

// The battle box's typed keys (a digit aims, u i o j k l strike) and key downs
// (panels, flight, Space).
void battle_key_typed(Game& game, char32_t typed);
void battle_key_down(Game& game, KeyPress key);

// A person whose 体力 reached 0 is knocked out (the revival item may save him).
void knock_out_check(Game& game, Character& person);

void victory(Game& game);
void party_defeat(Game& game);
void prepare_game_over_text(Game& game);

} // namespace lanyu
