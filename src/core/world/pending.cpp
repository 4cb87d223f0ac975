// Exploring, the plot box and the game set-up not yet built: each handler here does
// nothing until it moves to the file of its own subsystem.
#include "content/content.h"
#include "game.h"
#include "story/plot.h"
#include "ui/creation.h"
#include "ui/setup.h"
#include "world/events.h"
#include "world/exploration.h"
#include "world/riddles.h"
#include "world/scene.h"

namespace lanyu {

void refresh_scene(Game&) {
}
void on_scene_char(Game&, char32_t) {
}
void act_on_object(Game&, int) {
}
void arrive_on_square(Game&, int) {
}
void refill_tick(Game&, TimerId) {
}
void ask_riddle(Game&, int) {
}
void open_plot(Game&, std::span<const std::string>, int) {
}
void plot_key_down(Game&, KeyPress) {
}
void story_follow_up(Game&, int) {
}
void story_battle_follow_up(Game&, int) {
}
void start_new_game(Game&) {
}
void clear_chapter(Game&) {
}
void reset_party(Game&) {
}
void init_settings(Game&) {
}
void setup_game(Game&) {
}
void creation_window_created(Game&) {
}
void creation_window_closed(Game&) {
}
void creation_click(Game&, ControlId) {
}
void show_creation_box(Game&) {
}
void load_chapter_content(Game&) {
}
void open_chapter(Game&) {
}

} // namespace lanyu
