// Setting up a new game of chapter 1, and one step through the world.
#include "game.h"
#include "new_game.h"
#include "ui/setup.h"
#include "world/exploration.h"
#include "world/map.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace lanyu::bench {

namespace {

using Layer = std::array<MapCell, static_cast<std::size_t>(map_size_x) * map_size_y>;

// The levels of the map that hold at least one square, copied out as plain memory.
std::vector<Layer> used_levels(const GameState& state) {
    std::vector<Layer> levels;
    for (int z = 1; z <= map_size_z; ++z) {
        Layer layer;
        bool used = false;
        for (int y = 1; y <= map_size_y; ++y)
            for (int x = 1; x <= map_size_x; ++x) {
                const MapCell& cell = cell_at(state, x, y, z);
                layer[static_cast<std::size_t>((y - 1) * map_size_x + x - 1)] = cell;
                used = used || !is_void(cell);
            }
        if (used) levels.push_back(std::move(layer));
    }
    return levels;
}

// The whole set-up a new game, a load and a chapter change end in.
void new_game_setup(benchmark::State& run) {
    QuietHost host;
    auto game = new_game(host);
    for (auto _ : run) {
        clear_chapter(*game);
        setup_game(*game);
        benchmark::DoNotOptimize(game->state.world_map.at(4, 3, 6));
    }
}
BENCHMARK(new_game_setup)->Unit(benchmark::kMicrosecond);

// The yardstick for the set-up: copying as much map memory as chapter 1 fills.
void plain_map_copy(benchmark::State& run) {
    QuietHost host;
    auto game = new_game(host);
    const std::vector<Layer> source = used_levels(game->state);
    run.counters["levels"] = static_cast<double>(source.size());
    for (auto _ : run) {
        std::vector<Layer> copy = source;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(plain_map_copy)->Unit(benchmark::kMicrosecond);

// One exploration command with its scene refresh: a step east and a step back west.
void exploration_step(benchmark::State& run) {
    QuietHost host;
    auto game = new_game(host);
    game->character(ControlId::文字编辑框, U'e'); // out onto the street
    bool east = true;
    for (auto _ : run) {
        on_scene_char(*game, east ? U'f' : U's');
        east = !east;
    }
}
BENCHMARK(exploration_step);

} // namespace

} // namespace lanyu::bench
