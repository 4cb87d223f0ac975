// An autoplay bot: plays the game from a new game through the game's own handlers, chapter
// after chapter, as a patient player would, and reports how each chapter went.
#pragma once

#include "walkthrough.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace lanyu {
class Game;
}

namespace lanyu::bot {

// How one chapter of a run went.
struct ChapterOutcome {
    int chapter = 0;
    bool finished = false; // the chapter's end ran and the next chapter opened
    int commands = 0;      // keys typed, buttons clicked, rows selected, boxes closed
    int battles = 0;
    int deaths = 0; // games lost (the run stops at the first)
    int loads = 0;  // saves loaded by a fresh program (with reloads)
    // The party's levels at each story battle: the hero's first, then each companion's
    // (0 for one who has not joined).
    std::vector<std::vector<int>> story_levels;
    std::string stopped_at; // the step it could not get past, when it did not finish
};

struct Outcome {
    std::uint64_t seed = 0;
    std::vector<ChapterOutcome> chapters; // one per chapter begun
};

struct Options {
    int command_limit = 60000; // per chapter
    bool trace = false;        // each step reported on the standard error as it begins
    // The last chapter is played without its training steps: how far does a player get
    // who only follows the story?
    bool train_last = true;
    // Chapters from this one on are played without their training steps (0: none): the
    // levels a player reaches who explores and never stops to fight for experience.
    int untrained_from = 0;
    // When set, the folder the run's saves are written to: SEED-chapterN-start.gsav once
    // each chapter after the first has opened, SEED-chapterN-end.gsav where a walkthrough
    // saves before its last step, and SEED-finished.gsav from the game's own save at the end
    // of the last chapter.
    std::filesystem::path save_dir;
    // A player who stops and comes back: when set, the bot saves through the game's own
    // save dialog at every chapter's start and, where a player would stop, once this many
    // commands have passed since the last save; a fresh program then loads that save and
    // plays on. The run stops when what comes back differs from what was saved.
    int reload_every = 0;
};

// Someone watching the bot play (a screenshot tool): `start` starts the game in place of
// the bot (to show it in a window first), `look` is called after every step and every
// blow of the party.
struct Watcher {
    std::function<void(Game&)> start;
    std::function<void(Game&)> look;
};

// Plays `routes` in order, each chapter from the state the one before it ended in, with
// the game's random source fixed by `seed`; stops at the first chapter not finished.
Outcome play(std::uint64_t seed, std::span<const Route> routes, const Options& options,
             const Watcher* watcher = nullptr);

} // namespace lanyu::bot
