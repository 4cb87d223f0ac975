// lanyu-tty: the game in a terminal, as a transcript read by eye, by a console screen
// reader or on a braille display, locally or over SSH.
#include "audio_player.h"
#include "curses_screen.h"
#include "data_folder.h"
#include "game.h"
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
#include <iostream>
#include <langinfo.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* usage = R"(用法：lanyu-tty [选项]
在终端里玩岚域。

  --plain      不控制屏幕，每一行新文字只写一次（供读屏软件和盲文点显器读取文字流）
  --no-sound   不放声音和音乐
  --sound      通过 SSH 连接时也放声音（默认只在本机放）
  --seed N     固定随机数（重现一局游戏）
  --help       显示这段说明
)";

struct Options {
    bool plain = false;
    std::optional<bool> sound;
    std::optional<std::uint64_t> seed;
};

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--plain") {
            options.plain = true;
        } else if (argument == "--no-sound") {
            options.sound = false;
        } else if (argument == "--sound") {
            options.sound = true;
        } else if (argument == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            options.seed = std::strtoull(argv[++i], &end, 10);
            if (!end || *end != '\0') return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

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
bool sound_wanted(const Options& options) {
    if (options.sound) return *options.sound;
    return !std::getenv("SSH_CONNECTION") && !std::getenv("SSH_TTY");
}

} // namespace

int main(int argc, char** argv) {
    using namespace lanyu;
    const auto options = parse(argc, argv);
    if (!options || (argc == 2 && std::strcmp(argv[1], "--help") == 0)) {
        (options ? std::cout : std::cerr) << usage;
        return options ? 0 : 2;
    }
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
    if (sound_wanted(*options)) audio.emplace(data, quiet);
    tty::TtyHost host(folder, data, players_folder(folder), audio ? &*audio : nullptr);
    Game game(host, options->seed);

    std::unique_ptr<tty::CursesScreen> curses;
    if (!options->plain) curses = tty::CursesScreen::open(signals);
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
