/*
 * Thin wrappers that pass sound and music requests to the host, plus the music switch.
 * state.music_now holds the music of the moment set by change_music and play_title_music, and the
 * 游戏音乐 check mark decides whether it actually plays.
 */
#include "ui/sound.h"

#include "game.h"

namespace lanyu {

void play_sound(Game& game, std::string_view name, SoundRepeat repeat) {
    game.host.play_sound(name, repeat);
}

void play_music(Game& game, std::string_view name) {
    game.host.play_music(name);
}

void stop_music(Game& game) {
    game.host.stop_music();
}

bool music_enabled(const Game& game) {
    return game.ui.menu(MenuId::游戏音乐).checked;
}

void change_music(Game& game, std::string_view name) {
    game.state.music_now = name;
    if (music_enabled(game)) play_music(game, name);
}

void toggle_music(Game& game) {
    if (music_enabled(game)) {
        stop_music(game);
        game.ui.set_checked(MenuId::游戏音乐, false);
    } else {
        // Switching music back on restarts whatever music_now holds from its beginning.
        play_music(game, game.state.music_now);
        game.ui.set_checked(MenuId::游戏音乐, true);
    }
}

void play_title_music(Game& game) {
    game.state.music_now = "begin";
    game.state.music_before = "begin";
    play_music(game, "begin");
}

void play_exit_sound(Game& game) {
    play_sound(game, "exit");
}

} // namespace lanyu
