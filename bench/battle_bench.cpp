// One action of a battle: a blow typed into the battle box and the enemy's answer to it.
#include "battle/battle.h"
#include "game.h"
#include "new_game.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace lanyu::bench {

namespace {

// A new game of chapter 1 facing the 无名老者 by the lake, with 长拳 on the u key and
// both sides too strong to fall.
std::unique_ptr<Game> game_in_battle(QuietHost& host) {
    auto game = new_game(host);
    GameState& s = game->state;
    s.hero.battle_skills[1] = 1;
    s.hero.max_hp = s.hero.hp = 1000000;
    start_encounter(*game, 11);
    return game;
}

// 'u' on the party's turn, then Space: the enemy's upkeep and its blow.
void battle_action(benchmark::State& run) {
    QuietHost host;
    auto game = game_in_battle(host);
    GameState& s = game->state;
    if (s.in_battle != 1) {
        run.SkipWithError("the battle did not start");
        return;
    }
    for (auto _ : run) {
        s.battle_enemies[1].hp = s.battle_enemies[1].max_hp;
        s.hero.hp = s.hero.max_hp;
        if (s.party_turn == 1) game->character(ControlId::战斗编辑框, U'u');
        game->key_down(ControlId::战斗编辑框, {key::space, no_modifier});
        benchmark::DoNotOptimize(s.battle_lines[1].data());
    }
    if (s.in_battle != 1) run.SkipWithError("the battle ended");
}
BENCHMARK(battle_action);

} // namespace

} // namespace lanyu::bench
