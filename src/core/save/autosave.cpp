#include "save/autosave.h"

#include "game.h"
#include "save/save.h"
#include "story/plot.h"
#include "ui/setup.h"

#include <string>
#include <system_error>

namespace lanyu {

namespace {

using C = ControlId;

// Whether the game stands where a save of it is one the player could have made: a game
// is running in the main window, no creation window is open, the hero has not fallen,
// no fight is on, and no event is between its start and its end (an event that has fired
// turns saving off until its pages close; a file written then would hold the event as
// done without its follow-up).
bool could_save_now(const Game& game) {
    const GameState& state = game.state;
    if (!game.running() || !game_running(state)) return false;
    if (game.ui.window(WindowId::CreationWindow).open || game.autosave.game_over) return false;
    if (state.in_battle != 0 || !game.ui.menu(MenuId::保存游戏).enabled) return false;
    return !game.ui.control(C::情节编辑框).enabled || state.plot_after == after_explore;
}

} // namespace

bool autosave_enabled(const Game& game) {
    return game.ui.menu(MenuId::自动存档).checked;
}

void set_autosave_enabled(Game& game, bool on) {
    game.ui.set_checked(MenuId::自动存档, on);
}

void toggle_autosave(Game& game) {
    const bool on = !autosave_enabled(game);
    set_autosave_enabled(game, on);
    game.speech.say(on ? "自动存档已打开。" : "自动存档已关闭。");
}

Autosaved write_autosave(Game& game) {
    const std::filesystem::path path = game.host.autosave_file();
    if (path.empty() || !autosave_enabled(game) || !could_save_now(game)) return Autosaved::not_now;
    // The player's folder is made the first time it is needed.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    if (write_save_file(game, path, build_save_lines(game.state)) == Written::failed) {
        if (!game.autosave.failing) game.speech.say("自动存档未能写入：" + path.string());
        game.autosave.failing = true;
        return Autosaved::failed;
    }
    game.autosave.failing = false;
    return Autosaved::written;
}

void autosave_after_opening_pages(Game& game) {
    game.autosave.after_opening_pages = true;
}

void opening_pages_closed(Game& game) {
    if (!game.autosave.after_opening_pages) return;
    game.autosave.after_opening_pages = false;
    write_autosave(game);
}

void autosave_game_over(Game& game) {
    game.autosave.game_over = true;
    game.autosave.after_opening_pages = false;
}

bool continue_from_autosave(Game& game) {
    const std::filesystem::path path = game.host.autosave_file();
    if (path.empty() || !autosave_enabled(game)) return false;
    if (!game.host.read_file(path)) return false;
    if (game.host.message_box("是否从自动存档继续游戏？", "提示", MessageButtons::ok_cancel) !=
        MessageAnswer::ok)
        return false;
    // The file 保存游戏 writes to stays the player's own.
    return load_game_from(game, path, false);
}

std::string_view autosave_status(const Game& game) {
    return game.autosave.failing ? "自动存档未能写入" : "";
}

} // namespace lanyu
