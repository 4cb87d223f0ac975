#include "world/scene.h"

#include "content/content.h"
#include "game.h"
#include "ui/setup.h"
#include "ui/speech.h"
#include "ui/windows.h"
#include "world/map.h"

#include <array>
#include <string>

namespace lanyu {

namespace {

struct Neighbour {
    const char* direction;
    int dx, dy, dz;
};

// The first four are also the facings 1..4.
constexpr std::array<Neighbour, 6> neighbours{{
    {"东", 1, 0, 0},
    {"西", -1, 0, 0},
    {"南", 0, -1, 0},
    {"北", 0, 1, 0},
    {"上", 0, 0, 1},
    {"下", 0, 0, -1},
}};

const MapCell& neighbour(const GameState& state, const Neighbour& n) {
    return cell_at(state, state.pos_x + n.dx, state.pos_y + n.dy, state.pos_z + n.dz);
}

// The squares a step reaches: the four sides, and up and down where stairs lead.
std::string walking_exits(const GameState& state) {
    const MapCell& here = cell_at(state, state.pos_x, state.pos_y, state.pos_z);
    std::string ways;
    for (const Neighbour& n : neighbours) {
        const MapCell& cell = neighbour(state, n);
        if (n.dz != 0 && !has_way(here, n.dz)) continue;
        if (!can_enter(cell) || is_locked(state, cell)) continue;
        ways += (ways.empty() ? "" : "、") + std::string(n.direction);
    }
    return ways.empty() ? "无路可走。" : "可去" + ways + "。";
}

std::string ahead_words(const GameState& state) {
    const int facing = state.hero.facing;
    if (facing < 1 || facing > 4) return "";
    const MapCell& ahead = neighbour(state, neighbours[static_cast<std::size_t>(facing - 1)]);
    return is_void(ahead) ? "前方无路。" : "前方是" + ahead.name + "。";
}

std::string position_words(const GameState& state) {
    return "X" + std::to_string(state.pos_x - 2) + "，Y" + std::to_string(state.pos_y - 2) + "，Z" +
           std::to_string(state.pos_z - 6);
}

// "南，兵器店" in a list of what stands beside the hero; "（门）" where a door leads there.
void add_neighbour(std::string& beside, const Neighbour& n, const MapCell& cell,
                   const MapCell& here) {
    beside += (beside.empty() ? "" : "；") + std::string(n.direction) + "，" + cell.name;
    if (can_enter(cell) && zone_of(cell).door_zone != zone_of(here).door_zone) beside += "（门）";
}

bool has_stairs(const MapCell& cell) {
    return has_way(cell, +1) || has_way(cell, -1);
}

// What stands beside the hero after a move that did not stand beside the square he came
// from: a shop or a door to one side, stairs here.
std::string beside_changes(const GameState& state) {
    const int facing = state.hero.facing;
    const MapCell& here = cell_at(state, state.pos_x, state.pos_y, state.pos_z);
    std::string beside;
    if (facing >= 1 && facing <= 4) {
        // The two sides across the way the hero faces: 东/西 face 南 and 北, and back.
        const std::size_t first_side = facing <= 2 ? 2 : 0;
        for (std::size_t side = first_side; side < first_side + 2; ++side) {
            const Neighbour& n = neighbours[side];
            const MapCell& cell = neighbour(state, n);
            const MapCell& before =
                cell_at(state, state.saved_x + n.dx, state.saved_y + n.dy, state.saved_z);
            if (is_void(cell) || cell.name == here.name || cell.name == before.name) continue;
            add_neighbour(beside, n, cell, here);
        }
    }
    if (!beside.empty()) beside += "。";
    const MapCell& came_from = cell_at(state, state.saved_x, state.saved_y, state.saved_z);
    if (has_stairs(here) && !has_stairs(came_from)) beside += "这里有楼梯。";
    return beside;
}

// Where a leap (g) over a gap or a jump up (r) or down (v) lands from here, facing each
// side in turn, for the sides a step does not reach: the heights a listener cannot see.
std::string jump_exits(const GameState& state) {
    const int x = state.pos_x, y = state.pos_y, z = state.pos_z;
    std::string exits;
    const auto add = [&](const char* how, const Neighbour& n, const MapCell& to) {
        if (is_locked(state, to)) return;
        exits += (exits.empty() ? "" : "；") + std::string(how) + n.direction + "到" + to.name;
    };
    for (std::size_t side = 0; side < 4; ++side) {
        const Neighbour& n = neighbours[side];
        const MapCell& next = cell_at(state, x + n.dx, y + n.dy, z);
        if (can_enter(next)) continue;
        const MapCell& up = cell_at(state, x + n.dx, y + n.dy, z + 1);
        const MapCell& down = cell_at(state, x + n.dx, y + n.dy, z - 1);
        const MapCell& beyond = cell_at(state, x + 2 * n.dx, y + 2 * n.dy, z);
        if (can_jump_up(cell_at(state, x, y, z + 1), up))
            add("跳上可向", n, up);
        else if (can_jump_down(next, down))
            add("跳下可向", n, down);
        else if (can_leap(next, beyond))
            add("跳远可向", n, beyond);
    }
    return exits.empty() ? "" : exits + "。";
}

} // namespace

std::string where_line(const Game& game) {
    const GameState& state = game.state;
    if (!game_running(state)) return "还没有开始游戏：按Alt+F打开文件菜单，进入新游戏。";
    const MapCell& here = cell_at(state, state.pos_x, state.pos_y, state.pos_z);
    std::string line =
        chapter_title(state.chapter) + "。" + here.name + "，" + position_words(state);
    line += state.hero.facing >= 1 && state.hero.facing <= 4
                ? "，面向" + state.hero.facing_text + "。"
                : "，还没有面向哪一方。";
    line += ahead_words(state);
    std::string beside;
    for (const Neighbour& n : neighbours) {
        const MapCell& cell = neighbour(state, n);
        if (is_void(cell) || cell.name == here.name) continue;
        // Above and below count only where stairs lead there.
        if (n.dz != 0 && !(has_way(here, n.dz) && can_enter(cell))) continue;
        add_neighbour(beside, n, cell, here);
    }
    if (!beside.empty()) line += beside + "。";
    if (has_stairs(here)) line += "这里有楼梯。";
    return line + walking_exits(state) + jump_exits(state);
}

std::string place_line(const GameState& state, PlaceDetail detail) {
    const MapCell& here = cell_at(state, state.pos_x, state.pos_y, state.pos_z);
    std::string line = sentence(here.name);
    const std::string& said = detail_of(state, state.pos_x, state.pos_y, state.pos_z);
    if (detail == PlaceDetail::always ||
        said != detail_of(state, state.saved_x, state.saved_y, state.saved_z))
        line += sentence(said);
    line += ahead_words(state);
    if (detail == PlaceDetail::when_new) line += beside_changes(state);
    return line + walking_exits(state);
}

std::string position_line(const GameState& state) {
    return "坐标" + position_words(state) + "。";
}

std::string scene_text(const GameState& state) {
    const int x = state.pos_x, y = state.pos_y, z = state.pos_z;
    const MapCell& here = cell_at(state, x, y, z);
    std::string text = here.name + "：";
    if (const std::string& detail = detail_of(state, x, y, z); !detail.empty())
        text += "\r\n" + detail;
    for (const Neighbour& n : neighbours) {
        const MapCell& cell = cell_at(state, x + n.dx, y + n.dy, z + n.dz);
        if (!is_void(cell)) text += "\r\n" + std::string(n.direction) + "，" + cell.name;
    }
    text += "\r\n面向" + state.hero.facing_text + "；\r\n坐标：X" + std::to_string(x - 2) + "；Y" +
            std::to_string(y - 2) + "；Z" + std::to_string(z - 6) + "。";
    return text;
}

void refresh_scene(Game& game) {
    game.ui.set_content(ControlId::文字编辑框, scene_text(game.state));
    // While the plot box or a battle holds the player the text changes but the focus
    // stays where it is.
    if (!game.ui.accepts_input(ControlId::文字编辑框)) return;
    focus_window(game, WindowId::MainWindow);
    focus_control(game, ControlId::文字编辑框);
}

void show_scene_note(Game& game, const std::string& note) {
    game.ui.set_content(ControlId::文字编辑框, note + "\r\n" + scene_text(game.state));
}

} // namespace lanyu
