// The chapter map: looking up squares, what a square allows, and the two writers the
// chapter loaders fill it with.
#pragma once

#include "state/game_state.h"

#include <string_view>

namespace lanyu {

// The square at (x, y, z). Anything outside the grid is empty space: a blank square
// that cannot be entered and carries no event.
const MapCell& cell_at(const GameState& state, int x, int y, int z);

// No square here: it cannot be entered and is the gap that leaps and jumps need.
inline bool is_void(const MapCell& cell) {
    return cell.name.empty();
}
inline bool can_enter(const MapCell& cell) {
    return cell.block == 0 && !cell.name.empty();
}
inline bool is_object(const MapCell& cell) {
    return cell.block >= 2;
}
// Locked while any progress counter is below the square's minimum for it.
bool is_locked(const GameState& state, const MapCell& cell);

// The sentence under a square's name as the story stands: its own detail, or the last of
// its later details (`later_details`) whose step the story has reached.
const std::string& detail_of(const GameState& state, int x, int y, int z);

// The four digits of a square's area code.
struct Zone {
    int music_zone;     // thousands: area_music[music_zone + 1] plays here
    int climb_kind;     // hundreds: 1 stairs, 2 ladder or rope, 0 none
    int vertical_exits; // tens: 1 down, 2 up, 3 both, 5 the pawnshop (neither)
    int door_zone;      // units: crossing into another plays the door sound
};
Zone zone_of(const MapCell& cell);
// Whether the square has a way down (dz = -1) or up (dz = +1).
inline bool has_way(const MapCell& cell, int dz) {
    const int exits = zone_of(cell).vertical_exits;
    return dz < 0 ? (exits == 1 || exits == 3) : (exits == 2 || exits == 3);
}

// The three jumps, by the squares each looks at. A leap (g) passes over the square ahead
// when it is open ground or a gap and lands on the one beyond; a jump up (r) needs
// nothing overhead; a jump down (v) drops into the gap ahead to the square below it.
// The scene key, the where-am-I line and the gate checker all ask these.
inline bool can_leap(const MapCell& over, const MapCell& to) {
    return (over.block < 1 || is_void(over)) && can_enter(to);
}
inline bool can_jump_up(const MapCell& overhead, const MapCell& to) {
    return is_void(overhead) && can_enter(to);
}
inline bool can_jump_down(const MapCell& ahead, const MapCell& to) {
    return is_void(ahead) && can_enter(to);
}

// Every square becomes empty space.
void clear_map(GameState& state);

// The fields a loader writes.
enum class CellText { name, detail };
enum class CellNumber {
    event_code,
    block,
    area_code,
    min_progress_1,
    min_progress_2,
    min_progress_3,
    min_progress_4,
    min_progress_5,
    min_progress_6,
    min_progress_7,
};

// An inclusive box of squares.
struct Box {
    int x1, x2, y1, y2, z1, z2;
};

// Set one field of one square, or over a box of squares; later writes win.
void set_cell(GameState& state, int x, int y, int z, CellText field, std::string_view value);
void set_cell(GameState& state, int x, int y, int z, CellNumber field, int value);
void set_box(GameState& state, Box box, CellText field, std::string_view value);
void set_box(GameState& state, Box box, CellNumber field, int value);

} // namespace lanyu
