#include "ui/focus.h"

#include "game.h"
#include "party/lists.h"
#include "ui/windows.h"

#include <array>
#include <optional>

namespace lanyu {

namespace {

using C = ControlId;

struct Panel {
    int function_key; // F1..F6
    ControlId list;
    ControlId info;
};

// clang-format off
// key  list          info box      (F12 opens the party panel as F1 does)
constexpr std::array panels{
    Panel{1, C::个人列表框, C::个人编辑框},
    Panel{2, C::物品列表框, C::物品编辑框},
    Panel{3, C::技能列表框, C::技能编辑框},
    Panel{4, C::武器列表框, C::武器编辑框},
    Panel{5, C::工具列表框, C::工具编辑框},
    Panel{6, C::敌人列表框, C::敌人编辑框}, // from the battle box only
};

constexpr std::array action_buttons{
    C::服用按钮, C::激发按钮, C::使用按钮, C::装备按钮, C::卖出按钮, C::丢弃按钮};
// clang-format on

std::optional<Panel> panel_for_key(KeyPress key, int last_function_key) {
    if (!key.plain()) return std::nullopt;
    const int code = key.code == key::f12 ? key::f1 : key.code;
    for (const Panel& panel : panels)
        if (panel.function_key <= last_function_key && code == key::function(panel.function_key))
            return panel;
    return std::nullopt;
}

void remember_return_box(Game& game, ControlId box) {
    game.state.return_window = WindowId::MainWindow;
    game.state.return_control = box;
}

} // namespace

bool is_panel_control(ControlId control) {
    for (const Panel& panel : panels)
        if (control == panel.list || control == panel.info) return true;
    for (ControlId button : action_buttons)
        if (control == button) return true;
    return false;
}

void disable_action_buttons(Game& game) {
    for (ControlId button : action_buttons) game.ui.set_enabled(button, false);
}

void open_panel(Game& game, ControlId from, ControlId list, ControlId info, PanelInfo info_text) {
    game.ui.set_enabled(from, false);
    game.state.focus_list_window = WindowId::MainWindow;
    game.state.focus_list_control = list;
    game.state.focus_info_window = WindowId::MainWindow;
    game.state.focus_info_control = info;
    game.ui.set_enabled(list, true);
    game.ui.set_enabled(info, true);
    // The party and the enemies change between openings; the other lists are kept
    // up to date by whatever changes them.
    if (list == C::个人列表框) fill_party_list(game);
    if (list == C::敌人列表框) fill_enemy_list(game);
    if (info_text == PanelInfo::clear) game.ui.set_content(info, "");
    game.ui.select_row(list, 0);
    focus_control(game, list);
}

void return_to_box(Game& game) {
    GameState& state = game.state;
    if (state.focus_list_control != C::none) game.ui.set_enabled(state.focus_list_control, false);
    if (state.focus_info_control != C::none) game.ui.set_enabled(state.focus_info_control, false);
    if (state.return_control == C::none) return;
    game.ui.set_enabled(state.return_control, true);
    focus_control(game, state.return_control);
    // Back in a fight from a panel: whose turn it still is.
    if (state.return_control == C::战斗编辑框) game.speech.say(state.battle_lines[7]);
}

void scene_key_down(Game& game, KeyPress key) {
    // Keys with Shift, Ctrl or Alt are left to the menus and to the typed commands.
    if (!key.plain()) return;
    remember_return_box(game, C::文字编辑框);
    if (auto panel = panel_for_key(key, 5))
        open_panel(game, C::文字编辑框, panel->list, panel->info, PanelInfo::clear);
}

void battle_panel_key(Game& game, KeyPress key) {
    // The panels open only while the party may act: the enemies' turn waits for Space.
    if (!key.plain() || game.state.party_turn != 1) return;
    remember_return_box(game, C::战斗编辑框);
    // In battle the info boxes keep what they showed, so the player can compare.
    if (auto panel = panel_for_key(key, 6))
        open_panel(game, C::战斗编辑框, panel->list, panel->info, PanelInfo::keep);
}

void panel_key_down(Game& game, KeyPress key) {
    GameState& state = game.state;
    if (key.code == key::escape && key.plain()) {
        return_to_box(game);
        return;
    }
    // Another panel's key opens that panel in this one's place, as it would from the box.
    const ControlId box = state.return_control;
    const bool from_battle = box == C::战斗编辑框;
    if (box != C::文字编辑框 && !from_battle) return;
    if (from_battle && state.party_turn != 1) return;
    const auto panel = panel_for_key(key, from_battle ? 6 : 5);
    if (!panel || panel->list == state.focus_list_control) return;
    if (state.focus_list_control != C::none) game.ui.set_enabled(state.focus_list_control, false);
    if (state.focus_info_control != C::none) game.ui.set_enabled(state.focus_info_control, false);
    open_panel(game, box, panel->list, panel->info,
               from_battle ? PanelInfo::keep : PanelInfo::clear);
}

} // namespace lanyu
