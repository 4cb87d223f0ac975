// Saving and loading without the disk: the lines built and checked, and a file's text
// read, checked and applied.
#include "game.h"
#include "new_game.h"
#include "save/save.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace lanyu::bench {

namespace {

// A game of chapter 1 with something in the inventory and a companion.
std::unique_ptr<Game> game_under_way(QuietHost& host) {
    auto game = new_game(host);
    GameState& s = game->state;
    s.gold = 1234;
    s.item_catalog[1].quantity = 12;
    s.gear_catalog[2].level = 3;
    s.hero.weapon = 2;
    s.companions[1].level = 5;
    s.companions[1].hp = 80;
    s.party_size = 2;
    return game;
}

// 保存游戏 without the writing: every packed key, the check values, and the check a
// reader makes of them.
void save_lines(benchmark::State& run) {
    QuietHost host;
    auto game = game_under_way(host);
    for (auto _ : run) {
        const SaveLines lines = build_save_lines(game->state);
        benchmark::DoNotOptimize(verify_save_lines(lines, 3));
    }
}
BENCHMARK(save_lines);

// 继续以前的游戏 without the reading and the chapter's set-up: the file's text parsed,
// checked and applied to the game.
void load_lines(benchmark::State& run) {
    QuietHost host;
    auto game = game_under_way(host);
    const std::string text = save_file_text(build_save_lines(game->state));
    for (auto _ : run) {
        auto lines = read_save_file(text);
        if (!lines || !verify_save_lines(*lines, 3)) {
            run.SkipWithError("the save was refused");
            break;
        }
        apply_save_lines(game->state, *lines);
        benchmark::DoNotOptimize(game->state.gold);
    }
}
BENCHMARK(load_lines);

} // namespace

} // namespace lanyu::bench
