#include "world/scene.h"

#include "game.h"
#include "ui/windows.h"
#include "world/map.h"

#include <array>
#include <string>

namespace lanyu {

namespace {

struct Neighbour {
    const char* label;
    int dx, dy, dz;
};

constexpr std::array<Neighbour, 6> neighbours{{
    {"\r\n东，", 1, 0, 0},
    {"\r\n西，", -1, 0, 0},
    {"\r\n南，", 0, -1, 0},
    {"\r\n北，", 0, 1, 0},
    {"\r\n上，", 0, 0, 1},
    {"\r\n下，", 0, 0, -1},
}};

} // namespace

std::string scene_text(const GameState& state) {
    const int x = state.pos_x, y = state.pos_y, z = state.pos_z;
    const MapCell& here = cell_at(state, x, y, z);
    std::string text = here.name + "：";
    if (!here.detail.empty()) text += "\r\n" + here.detail;
    for (const Neighbour& n : neighbours) {
        const MapCell& cell = cell_at(state, x + n.dx, y + n.dy, z + n.dz);
        if (!is_void(cell)) {
            text += n.label;
            text += cell.name;
        }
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

} // namespace lanyu
