// The battle simulator fights through the game's own rules.
#include "game.h"
#include "quiet_host.h"
#include "simulator.h"
#include "world/map.h"

#include <array>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace lanyu::sim {
namespace {

TEST(Simulator, StrongHeroesWinAndWeakOnesLose) {
    PartySetup setup;
    setup.level = 20;
    const Summary strong = simulate(setup, 1, 20, 1); // a lone 盗贼 of chapter 1
    EXPECT_EQ(strong.fights, 20);
    EXPECT_EQ(strong.wins, 20);
    EXPECT_GT(strong.party_moves, 0);
    EXPECT_GT(strong.hp_left_share, 0.9);

    setup.level = 1;
    const Summary weak = simulate(setup, 14, 20, 1); // 巴菲迪 and his two beasts
    EXPECT_EQ(weak.wins, 0);
}

TEST(Simulator, TheSameSeedFightsTheSameFight) {
    PartySetup setup;
    setup.level = 6;
    const FightResult one = simulate_fight(setup, 11, 7);
    const FightResult two = simulate_fight(setup, 11, 7);
    EXPECT_EQ(one.won, two.won);
    EXPECT_EQ(one.party_moves, two.party_moves);
    EXPECT_EQ(one.hero_hp_left, two.hero_hp_left);
}

TEST(Simulator, BadSetUpsAreReported) {
    PartySetup setup;
    std::string error;
    simulate(setup, 10, 5, 1, &error); // chapter 1 has no formation 10
    EXPECT_NE(error.find("formation 10"), std::string::npos);
    setup.companions = {{4, 5}};
    error.clear();
    simulate(setup, 1, 5, 1, &error);
    EXPECT_NE(error.find("slot 4"), std::string::npos);
    EXPECT_EQ(formation_members(1, 14), "巴菲迪、魔蟾、妖蝠");
}

// Whatever waits within eight steps of chapter 1's north gate, on every way out of it
// (the roads, the woods the old gatekeeper sends the hero into, the foot of the hills),
// a hero of level 2 who has bought nothing beats nearly every time; the harder bands
// stand farther out.
TEST(Simulator, EveryWayOutOfTheGateHoldsWhatALevelTwoHeroCanBeat) {
    QuietHost host;
    Game game(host, 1);
    game.start();
    game.choose(MenuId::进入新游戏);
    game.click(ControlId::确定按钮);
    const GameState& state = game.state;
    const std::array<int, 3> gate{12, 17, 6};
    constexpr int near = 8;
    // Steps, stairs and ropes out from the gate, never back into the town south of it.
    std::map<std::array<int, 3>, int> steps{{gate, 0}};
    std::deque<std::array<int, 3>> queue{gate};
    while (!queue.empty()) {
        const auto at = queue.front();
        queue.pop_front();
        const MapCell& here = cell_at(state, at[0], at[1], at[2]);
        std::vector<std::array<int, 3>> next{{at[0] + 1, at[1], at[2]},
                                             {at[0] - 1, at[1], at[2]},
                                             {at[0], at[1] + 1, at[2]},
                                             {at[0], at[1] - 1, at[2]}};
        if (has_way(here, +1)) next.push_back({at[0], at[1], at[2] + 1});
        if (has_way(here, -1)) next.push_back({at[0], at[1], at[2] - 1});
        for (const auto& to : next) {
            if (to[1] < gate[1] || steps.contains(to) ||
                !can_enter(cell_at(state, to[0], to[1], to[2])))
                continue;
            steps[to] = steps[at] + 1;
            if (steps[to] < near) queue.push_back(to);
        }
    }
    PartySetup setup;
    setup.level = 2;
    int squares = 0;
    for (const auto& [at, distance] : steps) {
        const int code = cell_at(state, at[0], at[1], at[2]).event_code;
        if (code < 1 || code > 100) continue;
        ++squares;
        const Summary fights = simulate(setup, code, 100, 1);
        EXPECT_GE(fights.wins, 90) << "formation " << code << " at " << at[0] << "," << at[1] << ","
                                   << at[2] << ", " << distance << " steps out";
    }
    EXPECT_GE(squares, 6);
}

// Chapter 3's ten story battles with the party the bot brings to each (the hero's level,
// gear and the two companions' levels as its whole-game runs reach them): each is won
// most of the time, the mansion beasts a little less often, and none is won without
// losing a good part of the hero's 体力.
TEST(Simulator, ChapterThreesStoryBattlesAreBeatableAndNoneTrivial) {
    struct Case {
        std::vector<int> formations;
        int level;
        int weapon, weapon_level, shield, shield_level;
        std::vector<std::pair<int, int>> companions;
        int revival_items;
        int least_wins; // of 100
    };
    const std::vector<Case> cases{
        {{11}, 13, 2, 2, 14, 1, {{1, 17}}, 0, 85},                  // 无名老道: 裴奕风 alone
        {{12, 13, 14}, 16, 2, 2, 14, 1, {{1, 18}, {2, 18}}, 0, 85}, // the three spirits
        {{15}, 17, 2, 2, 14, 1, {{1, 19}, {2, 19}}, 0, 85},         // 亢金妖龙 in the tunnel
        {{16, 17, 18}, 17, 4, 1, 14, 1, {{1, 19}, {2, 19}}, 0, 80}, // the other three beasts
        {{20}, 17, 4, 1, 14, 1, {{1, 19}, {2, 19}}, 0, 85},         // the flood dragons
        {{19}, 18, 4, 2, 14, 2, {{1, 20}, {2, 20}}, 2, 85}, // 柳土魔獐, after the dragons' prize
    };
    for (const Case& c : cases)
        for (int formation : c.formations) {
            PartySetup setup;
            setup.chapter = 3;
            setup.level = c.level;
            setup.innate = {26, 23, 12, 21}; // the bot's hero
            setup.weapon = c.weapon;
            setup.weapon_level = c.weapon_level;
            setup.shield = c.shield;
            setup.shield_level = c.shield_level;
            setup.companions = c.companions;
            setup.revival_items = c.revival_items;
            std::string error;
            const Summary fights = simulate(setup, formation, 100, 1, &error);
            ASSERT_EQ(error, "") << formation;
            EXPECT_GE(fights.wins, c.least_wins) << "formation " << formation;
            EXPECT_LT(fights.hp_left_share, 0.9) << "formation " << formation;
        }
}

} // namespace
} // namespace lanyu::sim
