// The menu commands of the main window that belong to no other part of the game:
// quitting, the six notice switches, the help documents and the about window.
#pragma once

#include "ui/ids.h"

#include <string_view>

namespace lanyu {

class Game;

// Asks "是否真的要退出游戏?"; OK closes the main window, which ends the program.
void quit_game(Game& game);

// The notice switches of 设置 → 高级设置: which prompt_flags slot each item governs.
int prompt_slot(MenuId item); // 0 for an item that is not a switch
void toggle_prompt(Game& game, MenuId item, int slot);
void set_all_prompts(Game& game, bool on);
// A notice its switch governs: a message box while the switch is on; with it off the
// line is only said to a listener, who would otherwise never learn the result.
void switchable_notice(Game& game, int slot, std::string_view text, std::string_view title = "");

void open_help_document(Game& game, const char* name);
void fill_about_box(Game& game);

} // namespace lanyu
