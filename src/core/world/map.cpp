/*
 * Reads and writes the chapter map held in the game state. Reads go through cell_at, which turns
 * any coordinate off the 1-based grid into the state's blank cell. Writes set one named field on
 * one square, or on each square of an inclusive box. Locks compare the seven progress counters
 * with a record's seven minimums, and the same test picks which later detail replaces a square's
 * own.
 */
#include "world/map.h"

namespace lanyu {

namespace {

// Bounds are 1-based and inclusive on every axis, so (1,1,1) and (map_size_x, map_size_y,
// map_size_z) are both inside.
bool inside(int x, int y, int z) {
    return x >= 1 && x <= map_size_x && y >= 1 && y <= map_size_y && z >= 1 && z <= map_size_z;
}

// Maps the enum to the square's int member; min_progress_7, and any value outside the listed
// cases, falls out of the switch to the last return.
int& number_field(MapCell& cell, CellNumber field) {
    switch (field) {
    case CellNumber::event_code:
        return cell.event_code;
    case CellNumber::block:
        return cell.block;
    case CellNumber::area_code:
        return cell.area_code;
    case CellNumber::min_progress_1:
        return cell.min_progress_1;
    case CellNumber::min_progress_2:
        return cell.min_progress_2;
    case CellNumber::min_progress_3:
        return cell.min_progress_3;
    case CellNumber::min_progress_4:
        return cell.min_progress_4;
    case CellNumber::min_progress_5:
        return cell.min_progress_5;
    case CellNumber::min_progress_6:
        return cell.min_progress_6;
    case CellNumber::min_progress_7:
        break;
    }
    return cell.min_progress_7;
}

std::string& text_field(MapCell& cell, CellText field) {
    return field == CellText::name ? cell.name : cell.detail;
}

// Visits z outermost and x innermost; a box with any low bound above its high bound writes
// nothing.
template <typename Write> void over_box(Box box, Write write) {
    for (int z = box.z1; z <= box.z2; ++z)
        for (int y = box.y1; y <= box.y2; ++y)
            for (int x = box.x1; x <= box.x2; ++x) write(x, y, z);
}

} // namespace

const MapCell& cell_at(const GameState& state, int x, int y, int z) {
    if (!inside(x, y, z)) return state.blank_cell;
    return state.world_map.at(x, y, z);
}

namespace {

// Whether any progress counter is still below the record's minimum for it.
template <typename Gated> bool below(const GameState& state, const Gated& gate) {
    // Works on any record with the seven min_progress fields, so squares and later details share
    // one gate.
    return state.progress_1 < gate.min_progress_1 || state.progress_2 < gate.min_progress_2 ||
           state.progress_3 < gate.min_progress_3 || state.progress_4 < gate.min_progress_4 ||
           state.progress_5 < gate.min_progress_5 || state.progress_6 < gate.min_progress_6 ||
           state.progress_7 < gate.min_progress_7;
}

} // namespace

bool is_locked(const GameState& state, const MapCell& cell) {
    return below(state, cell);
}

const std::string& detail_of(const GameState& state, int x, int y, int z) {
    // Starts from the square's own detail, which is the blank cell's for a square off the grid;
    // the result is a reference into the state, not a copy.
    const std::string* detail = &cell_at(state, x, y, z).detail;
    // The last of a square's later details whose step the story has reached wins.
    for (const LaterDetail& later : state.later_details)
        if (later.x == x && later.y == y && later.z == z && !below(state, later))
            detail = &later.detail;
    return *detail;
}

Zone zone_of(const MapCell& cell) {
    const int code = cell.area_code;
    // Splits the four decimal digits: area code 2315 gives music zone 2, climb kind 3, vertical
    // exits 1 and door zone 5.
    return {code / 1000, code % 1000 / 100, code % 100 / 10, code % 10};
}

void clear_map(GameState& state) {
    state.world_map.clear();
}

// Writes outside the grid are a fault of the chapter's data: the grid aborts naming
// itself, so the content checker catches them before a player could.
void set_cell(GameState& state, int x, int y, int z, CellText field, std::string_view value) {
    text_field(state.world_map.at(x, y, z), field) = value;
}

void set_cell(GameState& state, int x, int y, int z, CellNumber field, int value) {
    number_field(state.world_map.at(x, y, z), field) = value;
}

void set_box(GameState& state, Box box, CellText field, std::string_view value) {
    over_box(box, [&](int x, int y, int z) { set_cell(state, x, y, z, field, value); });
}

void set_box(GameState& state, Box box, CellNumber field, int value) {
    over_box(box, [&](int x, int y, int z) { set_cell(state, x, y, z, field, value); });
}

} // namespace lanyu
