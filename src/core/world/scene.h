// The scene box: what the hero sees on the square he stands on.
#pragma once

#include <string>

namespace lanyu {

class Game;
struct GameState;

// The scene box's text for the hero's square.
std::string scene_text(const GameState& state);

// Rewrites the scene box for the hero's square, its neighbours, the facing and the
// position, then gives the main window and the scene box the focus.
void refresh_scene(Game& game);

} // namespace lanyu
