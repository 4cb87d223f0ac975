// What the party has won in the fight under way, so that a victory is told as one line:
// memory of the telling, not of the game (never saved, never dumped).
#pragma once

#include <array>
#include <vector>

namespace lanyu {

struct FightRecord {
    // Index 0 the hero, 1..5 the companions' slots.
    std::array<int, 6> exp_gained{};
    std::array<int, 6> level_before{};
    std::vector<bool> hero_knew; // by skill number, at the fight's start
};

} // namespace lanyu
