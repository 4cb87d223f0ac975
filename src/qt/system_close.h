// The system ending the window program while a game runs: the player logging out, the
// machine shutting down, SIGTERM or SIGHUP. The game saves itself first, then the program
// ends. A signal's handler only writes its number into a pipe, which the event loop reads
// (QSocketNotifier); the session manager's request to save comes as Qt's own signal.
// Also keeps the 自动存档 switch between runs.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace lanyu {
class Game;
}

namespace lanyu::qt {

class GameView;

class SystemClose final : public QObject {
public:
    // Made once, in the program; it owns the process's SIGTERM and SIGHUP.
    SystemClose(Game& game, GameView& view, QObject* parent);
    ~SystemClose() override;

private:
    void signal_arrived();
    void save_before_the_end();

    Game& game_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace lanyu::qt
