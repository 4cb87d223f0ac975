#include "system_close.h"

#include "game.h"
#include "game_view.h"
#include "save/autosave.h"
#include "settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lanyu::qt {

namespace {

std::array<int, 2> signal_pipe{-1, -1};

void caught(int signal) {
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto ignored = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
}

const QString autosave_key = QStringLiteral("game/autosave");

} // namespace

SystemClose::SystemClose(Game& game, GameView& view, QObject* parent)
    : QObject(parent), game_(game) {
    // The switch as the player left it; on until turned off.
    set_autosave_enabled(game_, game_settings().value(autosave_key, true).toBool());
    view.sync();
    if (QAction* item = view.action(MenuId::自动存档)) {
        // Queued: the game has turned the switch by the time it is written down.
        connect(
            item, &QAction::triggered, this,
            [this] { game_settings().setValue(autosave_key, autosave_enabled(game_)); },
            Qt::QueuedConnection);
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe.data()) ==
        0) {
        notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { signal_arrived(); });
        struct sigaction action {};
        action.sa_handler = caught;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Logging out or shutting down: the session manager asks for the game's data.
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { save_before_the_end(); });
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { save_before_the_end(); });
    }
}

SystemClose::~SystemClose() {
    if (!notifier_) return;
    for (int signal : {SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    for (int& end : signal_pipe) {
        ::close(end);
        end = -1;
    }
}

void SystemClose::signal_arrived() {
    char byte = 0;
    int signal = 0;
    while (::read(signal_pipe[0], &byte, 1) == 1) signal = byte;
    if (signal == 0) return;
    // Whatever the player was doing, even a dialog open over a handler of the game: the
    // game as it stands is saved, then every event loop is left and the program ends.
    save_before_the_end();
    QCoreApplication::exit(128 + signal);
}

void SystemClose::save_before_the_end() {
    // Not in a fight, the creation window, after the hero's fall or once the player has
    // closed the game: write_autosave itself says where a save would be wrong.
    write_autosave(game_);
}

} // namespace lanyu::qt
