// Looking up squares of the chapter map.
#pragma once

#include "state/game_state.h"

namespace lanyu {

// The square at (x, y, z). Anything outside the grid is empty space: a blank square
// that cannot be entered and carries no event.
const MapCell& cell_at(const GameState& state, int x, int y, int z);

} // namespace lanyu
