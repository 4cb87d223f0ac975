// Companions joining, the walk puzzle, and moving on to the next chapter.
#pragma once

namespace lanyu {

class Game;

// A story follow-up code that changes the party: 1, 2, 33 and 34 make a companion
// join, 31 and 32 drive the walk puzzle. Other codes do nothing.
void party_story_code(Game& game, int code);
// The ending of chapter 1, 2 or 3 after its reward; other chapters have none.
void chapter_ending(Game& game, int chapter);
void next_chapter(Game& game);

} // namespace lanyu
