// The game every benchmark starts from: chapter 1 just past the creation window and the
// prologue, the hero on the start square, nobody watching.
#pragma once

#include "game.h"
#include "quiet_host.h"

#include <memory>

namespace lanyu::bench {

inline std::unique_ptr<Game> new_game(QuietHost& host) {
    auto game = std::make_unique<Game>(host, 1);
    game->start();
    game->window_activated(WindowId::MainWindow);
    game->choose(MenuId::进入新游戏);
    game->click(ControlId::确定按钮);
    game->key_down(ControlId::情节编辑框, {key::escape, no_modifier});
    return game;
}

} // namespace lanyu::bench
