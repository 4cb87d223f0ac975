// The window program as a whole: sound, the host, the game and its windows, put
// together the same way for the game and for the start-up measurement.
#pragma once

#include "audio_player.h"
#include "game.h"
#include "game_view.h"
#include "qt_host.h"

#include <filesystem>

class QApplication;

namespace lanyu::qt {

// The application's look: the Chinese font, and no quitting behind the game's back.
void configure_application(QApplication& app);

class Program {
public:
    // Creates everything, starts the game and shows the main window. When the game
    // closes its main window the exit sound is given time to finish and the
    // application quits.
    Program();

    GameView& view() { return view_; }

private:
    std::filesystem::path program_folder_;
    std::filesystem::path data_folder_;
    audio::AudioPlayer audio_;
    QtHost host_;
    Game game_;
    GameView view_;
};

} // namespace lanyu::qt
