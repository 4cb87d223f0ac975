// The character creation window: sex, race, eight innate points, and 确定.
#pragma once

#include "ui/ids.h"

namespace lanyu {

class Game;

void creation_window_created(Game& game);
void creation_window_closed(Game& game);
// A button of the creation window was clicked.
void creation_click(Game& game, ControlId button);
// 回到编辑框(&H): back to the creation box.
void show_creation_box(Game& game);

} // namespace lanyu
