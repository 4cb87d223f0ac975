// Saving and loading without the disk: the lines built and checked, and a file's text
// read, checked and applied. Then the autosave as the player meets it: one written to
// the disk, beside an event where nothing happens, the least a key costs.
#include "game.h"
#include "new_game.h"
#include "save/autosave.h"
#include "save/save.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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

// A host that keeps its autosave in a folder of its own under the system's temporary
// folder, removed afterwards.
class AutosavingHost final : public QuietHost {
public:
    AutosavingHost() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lanyu-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
    }
    ~AutosavingHost() override {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    AutosavingHost(const AutosavingHost&) = delete;
    AutosavingHost& operator=(const AutosavingHost&) = delete;
    std::filesystem::path autosave_file() const override {
        return folder_.empty() ? folder_ : folder_ / std::string(autosave_file_name);
    }

private:
    std::filesystem::path folder_;
};

// An event at rest: the mood timer's tick on the scene box, with nothing to change.
void event_at_rest(benchmark::State& run) {
    QuietHost host;
    auto game = game_under_way(host);
    for (auto _ : run) benchmark::DoNotOptimize(game->tick(TimerId::情绪时钟));
}
BENCHMARK(event_at_rest)->Unit(benchmark::kMicrosecond);

// One autosave: the lines built, the previous autosave copied to its backup, the new one
// written, flushed to the disk and renamed into place.
void autosave(benchmark::State& run) {
    AutosavingHost host;
    auto game = game_under_way(host);
    for (auto _ : run) {
        if (write_autosave(*game) != Autosaved::written) {
            run.SkipWithError("the autosave was not written");
            break;
        }
    }
}
BENCHMARK(autosave)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace lanyu::bench
