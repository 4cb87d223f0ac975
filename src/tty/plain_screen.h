// The game as a stream of lines, for speech and braille that read a stream: each new
// line written once, with no screen control at all.
#pragma once

#include "input_reader.h"
#include "screen.h"

#include <cstdio>
#include <termios.h>

namespace lanyu::tty {

class PlainScreen final : public Screen {
public:
    // Keys come from `input_fd` (a terminal is put in raw mode, so that a letter acts as
    // it is typed; a pipe is read a line at a time), lines go to `out`.
    PlainScreen(int input_fd, std::FILE* out, Signals& signals);
    ~PlainScreen() override;

    void show(const Frame& frame) override;
    Input next(std::optional<Clock::time_point> deadline) override;
    int text_width() const override { return 0; }
    int text_height() const override { return 20; }
    bool reads_lines() const override { return true; }
    std::optional<std::string> read_line() override;

private:
    void write(std::string_view line);

    InputReader reader_;
    std::FILE* out_;
    bool terminal_ = false;
    termios saved_{};
    std::size_t written_ = 0; // transcript lines written
    std::string status_;
    unsigned question_ = 0;
    bool line_has_keys_ = false;
};

} // namespace lanyu::tty
