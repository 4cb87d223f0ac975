// The autosave: the game writes itself to one fixed file in the player's folder at the
// moments a player would want to come back to (a chapter begun, a story battle won, a
// riddle solved) and when the system closes the program. It is a save like any other
// and never the file 保存游戏(&S) writes to; nothing asks, and a failure is said once,
// never in a box that stops play.
#pragma once

#include <filesystem>
#include <string_view>

namespace lanyu {

class Game;

// The autosave's name in the player's save folder.
inline constexpr std::string_view autosave_file_name = "自动存档.gsav";

// What the game remembers about its autosave; not part of the game state.
struct Autosave {
    bool after_opening_pages = false; // a chapter's first pages are open: save when they close
    bool game_over = false;           // the hero has fallen: the autosave is kept as it was
    bool failing = false;             // the last try failed and the player has been told
};

enum class Autosaved { written, not_now, failed };

// Whether the player wants it: the check mark of 设置 → 基本设置 → 自动存档(&Z).
bool autosave_enabled(const Game& game);
// A front end sets the switch as the player left it in an earlier run.
void set_autosave_enabled(Game& game, bool on);
// 自动存档(&Z): turns the autosave off or on again.
void toggle_autosave(Game& game);

// Writes the autosave when there is a game to save and the player could save it now (no
// fight, no story pages between an event and its end, no creation window, no fallen
// hero), and the switch is on. Every front end calls this before the system ends the
// program; the game calls it at its own moments. A failure is said to a listener and
// shown in the status line, once until a later autosave succeeds.
Autosaved write_autosave(Game& game);

// The story's moments: a chapter's first pages are shown (the autosave follows when they
// close), and the pages closed back in the scene box.
void autosave_after_opening_pages(Game& game);
void opening_pages_closed(Game& game);

// The hero has fallen; the game-over page is shown.
void autosave_game_over(Game& game);
// After the game-over page: asks whether to go on from the autosave, when there is one,
// and loads it on OK. False when the player declined or there is none to go on from.
bool continue_from_autosave(Game& game);

// What the status line says of the autosave: empty unless the last try failed.
std::string_view autosave_status(const Game& game);

} // namespace lanyu
