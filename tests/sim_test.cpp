// The battle simulator fights through the game's own rules.
#include "simulator.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace lanyu::sim
