// The random-input soak: long runs of everything a player can do, careless or not, sent
// to a game through the calls a window makes, with the game's invariants checked after
// every event.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lanyu::soak {

// What the random player is after: anything at all, or fights (half the events are then
// steps in the scene box and blows in the battle box).
enum class Hunt { anything, fights };

// Where a run begins: a new game, the set-up of a chapter, a fight, or a saved game.
struct Start {
    std::string name;
    std::vector<std::string> script; // how the game gets there, as lanyu-script lines
    Hunt hunt = Hunt::anything;
};

// The starting points: a new game, each chapter's set-up as the game reaches it (a new
// game, then the move to the next chapter as often as it takes), a fight, a shop and a
// riddle in each chapter, a hunt for fights where each chapter's encounters are, and
// every save file found in `saves` (loaded through the load command).
std::vector<Start> starts(const std::filesystem::path& saves);

struct Tally {
    long events = 0;
    long accepted = 0; // events the game took (the rest were refused as a window refuses)
    long battles = 0;
    long battle_events = 0; // events that left a fight on
    long shops = 0;
    long plots = 0;
    long riddles = 0;
    long saves = 0;
    long failed_saves = 0;
    long loads = 0;
    long refused_loads = 0;
    long setups = 0;   // chapter set-ups: new games, loads, next chapters
    long restarts = 0; // the game ended (quit, defeat, the end) and began again
    long dialogs = 0;
    double slowest_ms = 0;

    void add(const Tally& other);
};

struct Outcome {
    Tally tally;
    std::string failure; // empty when every invariant held
};

struct Options {
    std::uint64_t seed = 1;
    long events = 1000;
    std::filesystem::path folder; // where the run's files go (made empty first)
    std::filesystem::path saves;  // the frozen saves, offered to the load dialog
    double event_limit_ms = 2000; // an event that takes longer is a failure
    // Where the game that failed or crashed is written as a lanyu-script, from its start
    // to the event that broke it (none: not written).
    std::filesystem::path trail;
};

Outcome run(const Start& start, const Options& options);

} // namespace lanyu::soak
