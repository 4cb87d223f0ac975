// Building the fixed catalogs, and the rules that read them.
#pragma once

#include "state/game_state.h"

namespace lanyu {

// Skills 1..32 (the hero's), 501..526 (enemies' and companions'); 501..700 hidden.
void build_skill_catalog(GameState& state);
// Items 1..23 except slot 19, which the chapter writes; quantities are kept.
void build_item_catalog(GameState& state);
// Weapons 1..6, shields 11..16, the special pieces 21..23; levels and marks are kept.
void build_gear_catalog(GameState& state);

// Whether the hero knows skill `number` at this moment: it follows from the hero's
// level, sex, race and stats and from the story progress, and is never stored.
bool hero_knows(const GameState& state, int number);

// The growth of the hero's held weapon and shield from their levels.
void update_held_gear_effects(GameState& state);

} // namespace lanyu
