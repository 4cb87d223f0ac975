#include "plain_screen.h"

#include <unistd.h>

namespace lanyu::tty {

namespace {

// A key acts when it is pressed, is not echoed, and Ctrl+C is a key the game asks about
// rather than a signal that ends it.
termios raw_modes(termios modes) {
    modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
    modes.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL));
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

} // namespace

PlainScreen::PlainScreen(int input_fd, std::FILE* out, Signals& signals)
    : reader_(input_fd, signals), out_(out) {
    terminal_ = isatty(input_fd) && tcgetattr(input_fd, &saved_) == 0;
    if (!terminal_) return;
    const termios raw = raw_modes(saved_);
    tcsetattr(input_fd, TCSANOW, &raw);
}

PlainScreen::~PlainScreen() {
    if (terminal_) tcsetattr(reader_.fd(), TCSANOW, &saved_);
    std::fflush(out_);
}

void PlainScreen::write(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
}

void PlainScreen::show(const Frame& frame) {
    const Transcript& transcript = *frame.transcript;
    if (written_ < transcript.first_kept()) written_ = transcript.first_kept();
    for (; written_ < transcript.size(); ++written_) write(transcript.line(written_));
    const bool asked = frame.question != question_;
    question_ = frame.question;
    if (asked && frame.page)
        for (const std::string& row : *frame.page) write(row);
    if ((asked || frame.status != status_) && !frame.status.empty()) write(frame.status);
    status_ = frame.status;
    if (asked && !frame.input_label.empty() && frame.input_label != frame.status)
        write(frame.input_label + frame.input_text);
    std::fflush(out_);
}

Input PlainScreen::next(std::optional<Clock::time_point> deadline) {
    for (;;) {
        Input input = reader_.next(deadline);
        if (input.kind != Input::Kind::key || terminal_) return input;
        // From a pipe every line is the keys typed on it: its line break is no key,
        // and an empty line is Enter.
        if (input.key.name == TermKey::Name::enter) {
            const bool had_keys = line_has_keys_;
            line_has_keys_ = false;
            if (had_keys) continue;
        } else {
            line_has_keys_ = true;
        }
        return input;
    }
}

std::optional<std::string> PlainScreen::read_line() {
    if (!terminal_) return reader_.read_line();
    // The terminal edits the line itself (and shows it) while it is typed.
    termios lines = saved_;
    lines.c_lflag |= ICANON | ECHO;
    lines.c_lflag &= static_cast<tcflag_t>(~ISIG);
    tcsetattr(reader_.fd(), TCSANOW, &lines);
    auto line = reader_.read_line();
    const termios raw = raw_modes(saved_);
    tcsetattr(reader_.fd(), TCSANOW, &raw);
    return line;
}

} // namespace lanyu::tty
