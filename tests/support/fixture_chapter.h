// A tiny chapter for the tests: one lane of squares for each rule of walking, and one
// square for each kind of event. Coordinates are named below so tests read as walks.
#pragma once

#include "content/map_format.h"

namespace lanyu {
struct GameState;
}

namespace lanyu::fixture {

// The chapter's drawn map.
const ChapterMap& map();
// Loads it as a chapter's loaders would: the map, the table of squares and every record
// the squares name, into chapter 1's slots. The hero's name is used as it stands.
void load(GameState& state);

} // namespace lanyu::fixture
