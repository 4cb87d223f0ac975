// The signals the terminal program answers, read as events from a file descriptor
// (signalfd), so that nothing of the game runs inside a signal handler; and the one
// thing a fatal signal may still do: give the terminal back as it was.
#pragma once

#include <chrono>
#include <optional>

namespace lanyu::tty {

class Signals {
public:
    enum class Kind { hang_up, interrupt, resized, resumed };

    // Blocks SIGHUP, SIGTERM, SIGINT, SIGWINCH and SIGCONT for the calling thread and
    // every thread started after it (the sound's), and reads them from a descriptor.
    // Made first thing in main, before any thread exists.
    Signals();
    ~Signals();
    Signals(const Signals&) = delete;
    Signals& operator=(const Signals&) = delete;

    int fd() const { return fd_; }
    // The next signal that came, if one did.
    std::optional<Kind> take();

private:
    int fd_ = -1;
};

// What waiting found: input on the descriptor, a signal, or the time ran out.
enum class Woken { input, signal, timeout };
Woken wait_for(int input_fd, const Signals& signals,
               std::optional<std::chrono::steady_clock::time_point> deadline);

// Remembers the terminal's modes now and, should the program die of a fatal signal
// (an abort, a crash), puts them back and leaves the alternate screen before it dies:
// no raw mode is ever left behind. `leave_screen` is what the screen sends on leaving.
void guard_terminal(int fd, const char* leave_screen);

} // namespace lanyu::tty
