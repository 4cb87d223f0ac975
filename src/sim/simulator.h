// The battle simulator: fights one formation many times with a party set up by hand and
// a fixed simple policy, through the game's own battle rules, and sums up the outcome.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lanyu::sim {

struct PartySetup {
    int chapter = 1;
    int level = 1;
    int race = 0; // 0 人族, 1 兽族, 2 仙族, 3 妖族
    int sex = 0;  // 0 male, 1 female
    // 先天体格, 悟性, 灵性, 身法; empty: the race's and sex's values with the eight
    // points spread two to each.
    std::vector<int> innate;
    int weapon = 0, weapon_level = 0;
    int shield = 0, shield_level = 0;
    std::vector<int> skills; // on the keys u i o j k l; empty: the strongest the hero knows
    std::vector<std::pair<int, int>> companions; // slot, level: the chapter's people who join
    int revival_items = 0;                       // 人参果 carried
};

struct FightResult {
    bool won = false;
    int party_moves = 0; // moves the party made, given-up turns included
    int enemy_moves = 0;
    int hero_hp_left = 0;
    int hero_max_hp = 0;
};

struct Summary {
    int fights = 0;
    int wins = 0;
    double party_moves = 0;   // average over all fights
    double hp_left_share = 0; // the hero's 体力 left after a win, average share of the maximum
};

// One fight of `formation` with a fixed seed. An error (a companion the chapter does not
// have, a formation that is empty) is reported in `error` and nothing is fought.
FightResult simulate_fight(const PartySetup& setup, int formation, std::uint64_t seed,
                           std::string* error = nullptr);
Summary simulate(const PartySetup& setup, int formation, int fights, std::uint64_t seed,
                 std::string* error = nullptr);

// The names of a formation's enemies, "巴菲迪、魔蟾、妖蝠".
std::string formation_members(int chapter, int formation);

} // namespace lanyu::sim
