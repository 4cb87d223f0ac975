// The status line under the three boxes: which keys act where the player is now. It is
// no control of the window; a front end shows it and nothing reads it back.
#pragma once

#include <string>

namespace lanyu {

class Game;

// The keys that act in the window and box that hold the focus, in the game's words:
// "Enter 翻页　Backspace 前页　Esc 合上" in the plot box, "Space 让敌人行动" when the
// party's turn is spent. Empty where no key does anything. While the autosave cannot be
// written, the line begins by saying so.
std::string status_line(const Game& game);

} // namespace lanyu
