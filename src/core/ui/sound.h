// Sound effects and background music, and the music switch of the settings menu.
#pragma once

#include "host.h"

#include <string_view>

namespace lanyu {

class Game;

// "sounds/NAME.wav": one effect at a time, a new one replaces the one playing.
void play_sound(Game& game, std::string_view name, SoundRepeat repeat = SoundRepeat::once);
// "music/NAME.mp3", looping, in place of any music playing, whatever the switch shows.
void play_music(Game& game, std::string_view name);
void stop_music(Game& game);

// Whether the player wants music: the check mark of 游戏音乐(&M).
bool music_enabled(const Game& game);
// Music of exploring, battles and game over: it becomes the music of the moment,
// but only sounds while the switch is on.
void change_music(Game& game, std::string_view name);

// 游戏音乐(&M): stops the music, or starts the music of the moment from its beginning.
void toggle_music(Game& game);

// The title music, when the main window is first activated.
void play_title_music(Game& game);
void play_exit_sound(Game& game);

} // namespace lanyu
