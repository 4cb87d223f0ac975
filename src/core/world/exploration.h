// The scene box's typed commands: walking, climbing, leaping and acting.
#pragma once

namespace lanyu {

class Game;

// A character typed into the scene box; only the ten command letters do anything.
void on_scene_char(Game& game, char32_t typed);

} // namespace lanyu
