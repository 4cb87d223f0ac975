// The window program as a whole: sound, the host, the game and its windows, put
// together the same way for the game and for the start-up measurement.
#pragma once

#include "announcer.h"
#include "audio_player.h"
#include "game.h"
#include "game_view.h"
#include "qt_host.h"
#include "story_log_window.h"
#include "view_options.h"

#include <filesystem>
#include <memory>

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
    // The game itself, for the probes that set a game up as the script driver's hooks do.
    Game& game() { return game_; }
    Announcer& announcer() { return *announcer_; }
    StoryLogWindow& story_log() { return *story_log_; }
    ViewOptions& view_options() { return *view_options_; }

private:
    std::filesystem::path program_folder_;
    std::filesystem::path data_folder_;
    audio::AudioPlayer audio_;
    QtHost host_;
    Game game_;
    GameView view_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<StoryLogWindow> story_log_;
    std::unique_ptr<ViewOptions> view_options_;
};

} // namespace lanyu::qt
