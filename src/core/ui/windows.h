// Opening, closing and focusing the game's windows and controls.
#pragma once

#include "ui/ids.h"
#include "ui/keys.h"

namespace lanyu {

class Game;

// Opens a window (never modal) and runs its created handler.
void open_window(Game& game, WindowId window);
// Runs the window's about-to-be-destroyed handler and closes it. Closing the main
// window ends the program.
void close_window(Game& game, WindowId window);

// Gives the keyboard focus to a control and runs its got-focus handler. A control
// that cannot take input does not take the focus either.
void focus_control(Game& game, ControlId control);
// Gives the focus to a window itself (no control inside it).
void focus_window(Game& game, WindowId window);

// A key down in a control of a window other than the main one: Esc leaves the shop and
// the about window as their close boxes do.
void window_key_down(Game& game, ControlId control, KeyPress key);

// The got-focus handlers: returning to a box puts the action buttons away.
void on_got_focus(Game& game, ControlId control);

} // namespace lanyu
