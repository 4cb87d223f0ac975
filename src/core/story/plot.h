// The plot box: story pages read with Enter and Backspace, closed with Esc, and what
// closing them leads to.
#pragma once

#include "ui/keys.h"

#include <span>
#include <string>
#include <string_view>

namespace lanyu {

class Game;

// What Esc on the plot box leads to.
enum PlotAfter {
    after_explore = 0,      // back to the scene box
    after_story = 1,        // story_follow_up with the segment's code
    after_talk = 2,         // the talk segment's battle
    after_story_battle = 3, // story_battle_follow_up with the formation's code
    after_game_over = 4,    // "游戏结束！" and the window closes
    after_chapter_end = 5,  // chapter_reward
    after_riddle = 6,       // ask_riddle with plot_flag
};

// Opens the plot box on page 1 of `pages` (every other page slot is emptied first),
// with the scene and battle boxes disabled until Esc runs `after`.
void open_plot(Game& game, std::span<const std::string> pages, int after);

void plot_key_down(Game& game, KeyPress key);
// Shows page `page` of the open book in the plot box and gives it the focus.
void show_plot_page(Game& game, int page);
void story_follow_up(Game& game, int code);
void story_battle_follow_up(Game& game, int code);

// A sound named by the chapter's content; a slot the chapter left empty plays nothing
// (an empty name would cut off the sound playing).
void play_content_sound(Game& game, std::string_view name);
// Quest tool t (1..40) given by the story: the next tool of its series.
void give_story_tool(Game& game, int tool);
// Back from the plot box to the scene box, which takes the focus.
void back_to_scene_box(Game& game);

} // namespace lanyu
