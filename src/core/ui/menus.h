// The menu commands of the main window that belong to no other part of the game:
// quitting, the six notice switches, the help documents and the about window.
#pragma once

#include "ui/ids.h"

namespace lanyu {

class Game;

// Asks "是否真的要退出游戏?"; OK closes the main window, which ends the program.
void quit_game(Game& game);

// The notice switches of 设置 → 高级设置: which prompt_flags slot each item governs.
int prompt_slot(MenuId item); // 0 for an item that is not a switch
void toggle_prompt(Game& game, MenuId item, int slot);
void set_all_prompts(Game& game, bool on);

void open_help_document(Game& game, const char* name);
void fill_about_box(Game& game);

} // namespace lanyu
