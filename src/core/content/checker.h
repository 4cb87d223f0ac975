// The content checker: a chapter's map and records, loaded, checked as a whole.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace lanyu {

struct GameState;

using SquareAt = std::array<int, 3>; // x, y, z

// What a chapter promises besides its map: where it starts, and the squares its
// constants name (the teleport item's destination is read from the state).
struct ChapterPromises {
    SquareAt start;
    std::vector<SquareAt> named; // walk-puzzle corners and the like
    int scenes_at_start = 0;     // progress_1 as the chapter opens: its first scene is read
};

// The promises of chapter 1..3 as the game keeps them.
ChapterPromises chapter_promises(const GameState& state, int chapter);

// Every fault of the chapter loaded into `state`, as one line of text each: event codes
// that name no record or run past their tables, codes ending in 00, objects that are not
// block 2, named squares that cannot be entered, gates no counter can open, and squares
// the story needs that the hero cannot reach from the start under the real movement
// rules (gates taken as opened, teleports followed), and at every step of the story the
// moves that land behind a gate still shut (content/gates.h).
std::vector<std::string> check_chapter(const GameState& state, const ChapterPromises& promises);

} // namespace lanyu
