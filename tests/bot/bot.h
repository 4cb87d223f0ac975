// An autoplay bot: plays chapter 1 from a new game through the game's own handlers, as
// a patient player would, and reports how it went.
#pragma once

#include "walkthrough.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace lanyu {
class Game;
}

namespace lanyu::bot {

struct Outcome {
    std::uint64_t seed = 0;
    bool finished = false; // the chapter reward ran and chapter 2 opened
    int commands = 0;      // keys typed, buttons clicked, rows selected, boxes closed
    int battles = 0;
    int deaths = 0;                    // games lost (the run stops at the first)
    std::vector<int> boss_levels;      // the hero's level at each story battle
    std::vector<int> companion_levels; // 小比's at each (0 before she joins)
    std::string stopped_at;            // the step it could not get past, when it did not finish
};

// Plays `route` with the game's random source fixed by `seed`; gives up after
// `command_limit` commands.
// Someone watching the bot play (a screenshot tool): `start` starts the game in place of
// the bot (to show it in a window first), `look` is called after every step and every
// blow of the party.
struct Watcher {
    std::function<void(Game&)> start;
    std::function<void(Game&)> look;
};

// With `trace`, each step is reported on the standard error as it begins.
Outcome play(std::uint64_t seed, std::span<const Step> route, int command_limit, bool trace = false,
             const Watcher* watcher = nullptr);

} // namespace lanyu::bot
