// Writes into the transcript what the game's windows show that the player has not read
// yet: a box's new text, a window opening, a list when it comes to the player's hands
// (as numbered rows) and its rows and selection as they change, a switch of the menus
// turned, the control the focus moved to. It reads the window model and decides nothing.
#pragma once

#include "game.h"
#include "transcript.h"

#include <array>
#include <string>
#include <vector>

namespace lanyu::tty {

class Transcriber {
public:
    // What the model shows now counts as seen: only later changes are written.
    Transcriber(const Game& game, Transcript& transcript);

    // Writes what changed since the last call, in the order the game changed it.
    void update();

    // "服用(&F)" → "服用(F)"; "全部不选 (&X)" → "全部不选 (X)".
    static std::string caption_text(std::string_view caption);
    // A list's row with the number it is chosen by (the header is row 0), unless the
    // row begins with that number already.
    static std::string row_line(int row, const ListRow& text);

private:
    void write_window(const Window& window);
    void write_control(const Control& control);
    void write_list(const Control& list);
    void write_menu(const MenuItem& item);
    void write_focus(Focus focus);

    const Game& game_;
    Transcript& out_;
    std::array<unsigned, window_count> window_revisions_{};
    std::array<bool, window_count> window_open_{};
    std::array<unsigned, control_count> control_revisions_{};
    std::array<std::string, control_count> contents_;
    std::array<std::vector<ListRow>, control_count> rows_;
    std::array<int, control_count> selected_{};
    std::array<bool, control_count> active_{}; // a list the player can use now
    std::array<unsigned, menu_count> menu_revisions_{};
    std::array<bool, menu_count> checked_{};
    Focus focus_;
    std::vector<ControlId> written_; // controls written in this update
};

} // namespace lanyu::tty
