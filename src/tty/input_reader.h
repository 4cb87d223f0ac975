// Keys from the terminal's input: bytes read as they come, decoded, with the signals
// that also wake the program.
#pragma once

#include "keys.h"
#include "screen.h"
#include "signals.h"

namespace lanyu::tty {

class InputReader {
public:
    InputReader(int fd, Signals& signals) : fd_(fd), signals_(signals) {}

    // The next key, resize or signal, at most until `deadline`. The end of the input
    // counts as a hang-up: nobody is left to play.
    Input next(std::optional<Clock::time_point> deadline);
    // A whole line, for a stream whose terminal edits lines itself; nothing at the end of
    // the input or on a hang-up.
    std::optional<std::string> read_line();

    int fd() const { return fd_; }
    bool ended() const { return ended_; }

private:
    bool fill(std::optional<Clock::time_point> deadline, Input& woken);

    int fd_;
    Signals& signals_;
    KeyDecoder decoder_;
    bool ended_ = false;
};

} // namespace lanyu::tty
