#include "world/scene.h"

#include "game.h"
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

} // namespace

std::string place_line(const GameState& state, PlaceDetail detail) {
    const MapCell& here = cell_at(state, state.pos_x, state.pos_y, state.pos_z);
    std::string line = sentence(here.name);
    const std::string& said = detail_of(state, state.pos_x, state.pos_y, state.pos_z);
    if (detail == PlaceDetail::always ||
        said != detail_of(state, state.saved_x, state.saved_y, state.saved_z))
        line += sentence(said);
    const int facing = state.hero.facing;
    if (facing >= 1 && facing <= 4) {
        const MapCell& ahead = neighbour(state, neighbours[static_cast<std::size_t>(facing - 1)]);
        line += is_void(ahead) ? "前方无路。" : "前方是" + ahead.name + "。";
    }
    std::string ways;
    for (const Neighbour& n : neighbours) {
        const MapCell& cell = neighbour(state, n);
        if (n.dz != 0 && !has_way(here, n.dz)) continue;
        if (!can_enter(cell) || is_locked(state, cell)) continue;
        ways += (ways.empty() ? "" : "、") + std::string(n.direction);
    }
    return line + (ways.empty() ? "无路可走。" : "可去" + ways + "。");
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
