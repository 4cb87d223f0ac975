// lanyu-tty: the game in a terminal, as a transcript read by eye, by a console screen
// reader or on a braille display, locally or over SSH.
#include "audio_player.h"
#include "curses_screen.h"
#include "data_folder.h"
#include "game.h"
#include "options.h"
#include "plain_screen.h"
#include "players_folder.h"
#include "session.h"
#include "signals.h"
#include "tty_host.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// Chinese needs a UTF-8 locale; a session that has none (LANG=C over SSH) gets the one
// every system has.
void use_utf8_locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::filesystem::path program_folder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : self.parent_path();
}

// Over SSH a sound card, if there is one, is in the other room: silent unless asked.
bool sound_wanted(const lanyu::tty::Options& options) {
    if (options.sound) return *options.sound;
    return !std::getenv("SSH_CONNECTION") && !std::getenv("SSH_TTY");
}

} // namespace

int main(int argc, char** argv) {
    using namespace lanyu;
    tty::Options options;
    const CommandLine line = tty::read_options(
        std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), options);
    if (const auto exit_code = answer_command_line(line, tty::usage_text())) return *exit_code;
    // First, before the sound starts a thread of its own: the signals become events.
    tty::Signals signals;
    std::signal(SIGPIPE, SIG_IGN);
    use_utf8_locale();

    // Nothing the sound library or its drivers say may land in the middle of the screen:
    // on a terminal the error stream is silenced (a file it was sent to still gets it).
    const int saved_errors = dup(STDERR_FILENO);
    if (isatty(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }

    const std::filesystem::path folder = program_folder();
    const std::filesystem::path data = data_folder(folder);
    std::ostream quiet(nullptr);
    std::optional<audio::AudioPlayer> audio;
    if (sound_wanted(options)) audio.emplace(data, quiet);
    tty::TtyHost host(folder, data, players_folder(folder), audio ? &*audio : nullptr);
    Game game(host, options.seed);

    std::unique_ptr<tty::CursesScreen> curses;
    if (!options.plain) curses = tty::CursesScreen::open(signals);
    std::unique_ptr<tty::PlainScreen> plain;
    if (!curses) plain = std::make_unique<tty::PlainScreen>(STDIN_FILENO, stdout, signals);
    tty::Screen& screen = curses ? static_cast<tty::Screen&>(*curses) : *plain;

    tty::Session session(game, screen);
    host.attach(session);
    session.run();

    // The terminal is the player's again before anything else.
    curses.reset();
    plain.reset();
    if (!session.hung_up() && audio && audio->available())
        audio->wait_for_sound(std::chrono::milliseconds(2000));
    if (saved_errors >= 0) dup2(saved_errors, STDERR_FILENO);
    return 0;
}
