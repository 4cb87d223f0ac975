// The game core: all state, all rules, and the events a front end reports to it.
#pragma once

#include "battle/fight_record.h"
#include "host.h"
#include "save/autosave.h"
#include "state/game_state.h"
#include "ui/speech.h"
#include "ui/ui_model.h"
#include "util/random.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace lanyu {

class Game {
    std::unique_ptr<GameState> state_; // first: `state` below refers to it
    // The front end's host, with every message box kept in the story log: `host` below.
    std::unique_ptr<Host> logging_host_;

public:
    // Allocates every table of the game state with its final size. With a seed the
    // random generator is fixed (replays, tests); without one it follows the clock.
    explicit Game(Host& host, std::optional<std::uint64_t> seed = std::nullopt);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Every way out of the game: the front end's host, through the story log.
    Host& host;
    GameState& state;
    UiModel ui;
    Random rng;
    // What the skill list was last checked against (a digest of the hero, the chapter's
    // progress and the companions): the refresh after every event scans the thousand
    // skills again only when it changed. Memory of the view, not of the game.
    std::uint64_t skill_list_inputs = 0;
    // What the player hears; not part of the game state (never saved, never dumped).
    Speech speech;
    // The gains of the fight under way, for the line that tells its victory.
    FightRecord fight_record;
    // When the game next saves itself, and whether the last try failed.
    Autosave autosave;

    // Creates and shows the main window. No game exists until the player starts one.
    void start();
    // The program runs while its main window is open.
    bool running() const;

    // Events a front end reports, one call per thing the player did. Each runs the
    // game's handler to its end. An event aimed at a control that is disabled, hidden
    // or in a window that is closed or disabled is refused, as a real window refuses
    // it: the call returns false and nothing happens.
    bool window_activated(WindowId window);
    bool close_box(WindowId window);
    bool key_down(ControlId control, KeyPress key);
    bool character(ControlId control, char32_t typed);
    bool click(ControlId control);
    bool select(ControlId control, int row);
    bool choose(MenuId item);
    // A menu shortcut pressed anywhere in a window: chooses the item it belongs to.
    bool shortcut(WindowId window, KeyPress key);
    bool tick(TimerId timer);
    // The front end moved the focus itself (Tab, a click into a control).
    bool focus_moved(ControlId control);
    // The player edited the text of a one-line box; the box itself lets only whole
    // numbers through. The model keeps the text for the handlers that read it.
    bool text_changed(ControlId control, std::string_view text);

private:
    // The handler of a button's click, for a click and for Alt with its letter.
    void press(ControlId button);
};

} // namespace lanyu
