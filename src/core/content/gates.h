// The story's gates held against every move. A chapter is played forward in outline:
// from each step, every event the hero can reach that moves a progress counter on (a
// scene in its turn, a riddle answered, a story or battle event whose trigger holds, a
// fight won, the next quest tool of a chain) gives a next step. At every step, the
// squares that walking reaches only through a gate still shut must be out of reach of
// every other move too: a leap or a jump over a gate would let the player skip the story.
#pragma once

#include "content/checker.h"

#include <array>
#include <vector>

namespace lanyu {

using Progress = std::array<int, 7>; // progress_1 .. progress_7

// A move that lands on a square walking reaches only through a gate still shut.
struct GateCrossing {
    SquareAt from;
    SquareAt to;
    char key;   // the scene box's command: f s c e (steps), x w (down, up), g r v (leaps)
    int facing; // 1 东, 2 西, 3 南, 4 北; 0 for x and w
};

// One step of the story and how far the hero gets in it.
struct StoryStep {
    Progress progress{};
    int walked = 0;  // squares the hero walks to: steps, stairs, ladders and ropes
    int reached = 0; // squares every move reaches, leaps and jumps included
    int behind = 0;  // of those, squares walking reaches only through a gate still shut
    std::vector<GateCrossing> crossings; // the moves that get there
};

// Every step of the chapter loaded into `state`, the start first, in the order the
// outline reaches them. A chapter whose outline runs past `step_limit` steps is cut off
// there (its counters would then be running away).
std::vector<StoryStep> story_steps(const GameState& state, const ChapterPromises& promises,
                                   std::size_t step_limit = 20000);

} // namespace lanyu
