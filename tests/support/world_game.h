// A game exploring the test chapter: the hero on a square of it, the scene box in hand.
#pragma once

#include "game.h"
#include "support/fixture_chapter.h"
#include "support/recording_host.h"
#include "ui/windows.h"
#include "world/scene.h"

#include <gtest/gtest.h>

namespace lanyu::testing {

class WorldGame : public ::testing::Test {
protected:
    explicit WorldGame(std::uint64_t seed = 7) : game(host, seed) {
        game.start();
        game.window_activated(WindowId::MainWindow);
        GameState& state = game.state;
        state.chapter = 1;
        state.party_size = 1;
        state.gold = 100;
        state.hero.name = "风云";
        state.hero.level = 1;
        state.hero.hp = state.hero.max_hp = 200;
        state.hero.mp = state.hero.max_mp = 100;
        fixture::load(state);
        for (TrapDef& trap : state.trap_table) trap.armed = 1;
        for (TreasureDef& treasure : state.treasure_table) treasure.available = 1;
        game.ui.set_enabled(ControlId::文字编辑框, true);
        game.ui.set_menu_enabled(MenuId::保存游戏, true);
        game.ui.set_menu_enabled(MenuId::另存游戏, true);
        host.music.clear();
    }

    // The hero stands on (x, y, z) facing `facing` (0 = never turned yet).
    void stand(int x, int y, int z, int facing = 0) {
        GameState& state = game.state;
        state.pos_x = x;
        state.pos_y = y;
        state.pos_z = z;
        state.hero.facing = facing;
        static constexpr const char* texts[] = {"", "东", "西", "南", "北"};
        state.hero.facing_text = texts[facing];
        refresh_scene(game);
        host.sounds.clear();
        host.messages.clear();
    }

    // Types each character into the scene box; false when the box refused one.
    bool type(std::u32string_view keys) {
        bool all = true;
        for (char32_t c : keys) all = game.character(ControlId::文字编辑框, c) && all;
        return all;
    }
    bool esc() { return game.key_down(ControlId::情节编辑框, {key::escape, no_modifier}); }

    std::array<int, 3> position() const {
        return {game.state.pos_x, game.state.pos_y, game.state.pos_z};
    }
    const std::string& scene() const { return game.ui.control(ControlId::文字编辑框).content; }
    const std::string& plot() const { return game.ui.control(ControlId::情节编辑框).content; }
    bool enabled(ControlId id) const { return game.ui.control(id).enabled; }
    ControlId focused() const { return game.ui.focus().control; }

    RecordingHost host;
    Game game;
};

} // namespace lanyu::testing
