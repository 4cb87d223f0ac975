/*
 * Builds the status line from where the focus is: key_hints picks by the focused window and, in
 * the main window, by the focused control, returning fixed text or text assembled from game state
 * such as the plot page, the battle turn and the buttons that take input now. Buttons are listed
 * through button_hint, which turns a caption into an Alt hint. status_line then puts any autosave
 * failure ahead of the hints.
 */
#include "ui/status_line.h"

#include "game.h"
#include "ui/focus.h"
#include "ui/setup.h"

#include <string_view>

namespace lanyu {

namespace {

using C = ControlId;

// A full-width space, the same separator the fixed hints use between keys; each button hint ends
// with one so the next part can follow directly.
constexpr std::string_view gap = "　";

// "服用(&F)" → "Alt+F 服用".
std::string button_hint(const Control& button) {
    std::string name;
    const std::string& caption = button.caption;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // An '&' with a character after it is dropped together with that character, so "服用(&F)"
        // becomes "服用()" before the bracket is cut.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            continue;
        }
        name += caption[i];
    }
    // Everything from the first '(' on is cut, leaving "服用".
    if (const auto open = name.find('('); open != std::string::npos) name.erase(open);
    const char letter = mnemonic_letter(caption);
    // A zero letter means no mnemonic, and the bare name is shown.
    return letter ? "Alt+" + std::string(1, letter) + " " + name : name;
}

// The buttons of a window that would answer their Alt letter now.
std::string enabled_buttons(const Game& game, WindowId window) {
    std::string hints;
    for (const Control& control : game.ui.controls())
        if (control.kind == ControlKind::button && control.window == window &&
            game.ui.accepts_input(control.id))
            hints += button_hint(control) + std::string(gap);
    return hints;
}

std::string plot_box_hint(const GameState& state) {
    const int next = state.plot_page + 1;
    // A next page counts only when its number is within plot_pages.size and its text is not empty;
    // e.g. on page 2 of 3 with page 3 written, Enter is offered.
    const bool more = next <= state.plot_pages.size && !state.plot_pages[next].empty();
    if (more) return "Enter 翻页　Backspace 前页　Esc 合上";
    // The last page waits for Esc: say so.
    return state.plot_page >= 2 ? "最后一页　Esc 合上　Backspace 前页" : "Esc 合上";
}

std::string battle_box_hint(const GameState& state) {
    // Behind the prize notices the fight is over: no battle key answers any more.
    if (state.in_battle != 1) return "";
    // Outside the party's turn, Space is the only key offered.
    if (state.party_turn != 1) return "Space 让敌人行动";
    // A story battle refuses flight, so Esc is not offered.
    const std::string flight = state.battle_formation.story_battle > 0 ? "" : "Esc 逃跑　";
    return "1～6 选敌　u i o j k l 出招　Space 放弃进攻　" + flight + "F1～F6 侧栏";
}

std::string panel_hint(const Game& game, ControlId focused) {
    std::string hint = game.ui.control(focused).kind == ControlKind::list_box ? "↑↓ 选择　" : "";
    hint += "Tab 切换　" + enabled_buttons(game, WindowId::MainWindow);
    // Esc goes back to the battle box only when return_control names it; any other value offers
    // the scene box.
    return hint +
           (game.state.return_control == C::战斗编辑框 ? "Esc 回到战斗框" : "Esc 回到场景框");
}

std::string main_window_hint(const Game& game, ControlId focused) {
    switch (focused) {
    case C::文字编辑框:
        return "e s c f 行走　w x 上下　g 跳远　r v 跳上跳下　d 动手　F1～F5 侧栏";
    case C::情节编辑框:
        return plot_box_hint(game.state);
    case C::战斗编辑框:
        return battle_box_hint(game.state);
    case C::none:
        // With nothing focused: no hint while a game runs, otherwise the File menu that starts or
        // continues one.
        return game_running(game.state) ? "" : "Alt+F 文件菜单：进入新游戏，或继续以前的游戏";
    default:
        return is_panel_control(focused) ? panel_hint(game, focused) : "";
    }
}

std::string key_hints(const Game& game) {
    const Focus focus = game.ui.focus();
    switch (focus.window) {
    case WindowId::MainWindow:
        return main_window_hint(game, focus.control);
    case WindowId::ShopWindow:
        return "↑↓ 选择商品　Tab 数量框　" + enabled_buttons(game, WindowId::ShopWindow) +
               "Esc 离开商店";
    case WindowId::CreationWindow:
        return "Alt+M／F 性别　Alt+H／B／X／Y 种族　Alt+T／W／L／S 加点　Alt+R 重置　Alt+O 确定";
    case WindowId::AboutWindow:
        return "Esc 关闭";
    case WindowId::none:
        break;
    }
    return "";
}

} // namespace

std::string status_line(const Game& game) {
    // An autosave that could not be written stays in sight until one is.
    const std::string_view autosave = autosave_status(game);
    const std::string hints = key_hints(game);
    if (autosave.empty()) return hints;
    return std::string(autosave) + (hints.empty() ? "" : "　" + hints);
}

} // namespace lanyu
