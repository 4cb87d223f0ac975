// The scene box: what the hero sees on the square he stands on.
#pragma once

#include <string>

namespace lanyu {

class Game;
struct GameState;

// The scene box's text for the hero's square.
std::string scene_text(const GameState& state);

// How much of the square a spoken place line describes: its detail sentence always,
// or only when it differs from the square the hero came from.
enum class PlaceDetail { always, when_new };

// The scene for the ear: the square's name, what stands ahead and where the hero can
// go, e.g. "街道。前方是风云的家。可去东、西、北。"
std::string place_line(const GameState& state, PlaceDetail detail);
// The hero's position as the scene box gives it, for the ear: "坐标X9，Y7，Z0。"
std::string position_line(const GameState& state);

// Where-am-I, asked for from any box: the chapter and the place, the position and the
// facing, what stands ahead, every neighbour unlike this square (doors marked), the
// stairs, where the hero can walk and where only a leap or a jump takes him.
std::string where_line(const Game& game);

// Rewrites the scene box for the hero's square, its neighbours, the facing and the
// position, then gives the main window and the scene box the focus.
void refresh_scene(Game& game);
// The scene box with a line of what just happened above the scene, where the eye is;
// the next step or turn rewrites the box without it.
void show_scene_note(Game& game, const std::string& note);

} // namespace lanyu
