// The keyboard model: function keys open a side panel, Esc goes back to the box the
// player came from, and only the place that has the player's attention is enabled.
#pragma once

#include "ui/ids.h"
#include "ui/keys.h"

namespace lanyu {

class Game;

enum class PanelInfo { clear, keep }; // what opening a panel does to its info box

// Opens the side panel of a list and its info box, coming from the box `from`.
void open_panel(Game& game, ControlId from, ControlId list, ControlId info, PanelInfo info_text);
// Esc in a panel: the panel is put away and the recorded box gets the focus back.
void return_to_box(Game& game);
void disable_action_buttons(Game& game);

// Key-down handlers of the scene box, the battle box and the side panels.
void scene_key_down(Game& game, KeyPress key);
// The battle box's function keys (the rest of its keys belong to the battle).
void battle_panel_key(Game& game, KeyPress key);
void panel_key_down(Game& game, KeyPress key);

bool is_panel_control(ControlId control);

} // namespace lanyu
