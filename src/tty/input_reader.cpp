/*
 * Turns the bytes of one input descriptor into keys, signals and timeouts. fill waits on the
 * descriptor and the signals together, reads up to 256 bytes into the decoder, and when it returns
 * false says why through `woken`; next and read_line both loop over it. Once a read gives end of
 * input or fails, ended_ stays set, and every later call to next answers with a hang-up at once.
 */
#include "input_reader.h"

#include <unistd.h>

namespace lanyu::tty {

namespace {

// How long the rest of an escape sequence may take to arrive after its Esc.
constexpr auto sequence_wait = std::chrono::milliseconds(30);

// A resume is reported as a resize, so the screen reading it draws itself whole again.
Input of_signal(Signals::Kind kind) {
    Input input;
    switch (kind) {
    case Signals::Kind::hang_up:
        input.kind = Input::Kind::hang_up;
        break;
    case Signals::Kind::interrupt:
        input.kind = Input::Kind::interrupt;
        break;
    case Signals::Kind::resized:
    case Signals::Kind::resumed:
        input.kind = Input::Kind::resized;
        break;
    }
    return input;
}

} // namespace

bool InputReader::fill(std::optional<Clock::time_point> deadline, Input& woken) {
    switch (wait_for(fd_, signals_, deadline)) {
    case Woken::timeout:
        woken.kind = Input::Kind::timeout;
        return false;
    case Woken::signal:
        if (auto signal = signals_.take()) {
            woken = of_signal(*signal);
            return false;
        }
        woken.kind = Input::Kind::resized; // nothing after all: look again
        return false;
    case Woken::input:
        break;
    }
    char buffer[256];
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    // Zero (end of input) and an error both end the input for good.
    if (got <= 0) {
        ended_ = true;
        woken.kind = Input::Kind::hang_up;
        return false;
    }
    decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
    return true;
}

Input InputReader::next(std::optional<Clock::time_point> deadline) {
    Input woken;
    if (ended_) {
        woken.kind = Input::Kind::hang_up;
        return woken;
    }
    for (;;) {
        if (auto key = decoder_.next()) {
            woken.kind = Input::Kind::key;
            woken.key = *key;
            return woken;
        }
        if (decoder_.holding()) {
            // An Esc alone so far: a key of its own unless a sequence follows at once.
            Input later;
            // A timeout here only ends the short wait for the rest of a sequence; a signal or a
            // hang-up is handed back at once.
            if (!fill(Clock::now() + sequence_wait, later) && later.kind != Input::Kind::timeout)
                return later;
            // With the wait over, the held bytes are read as they stand, so a lone Esc becomes the
            // Escape key; if more bytes came instead, the loop decodes them together.
            if (later.kind == Input::Kind::timeout) {
                if (auto key = decoder_.next(true)) {
                    woken.kind = Input::Kind::key;
                    woken.key = *key;
                    return woken;
                }
            }
            continue;
        }
        if (!fill(deadline, woken)) return woken;
    }
}

std::optional<std::string> InputReader::read_line() {
    // Bytes already fed as keys belong to the line too; what follows the line break goes back to
    // the decoder, so "ab\r\ncd" gives "ab" and leaves "cd" for later.
    std::string line = decoder_.take_pending();
    for (;;) {
        if (const auto end = line.find_first_of("\r\n"); end != std::string::npos) {
            std::string rest = line.substr(end + 1);
            if (line[end] == '\r' && !rest.empty() && rest.front() == '\n') rest.erase(0, 1);
            line.resize(end);
            decoder_.feed(rest);
            // Esc on its own line gives the question up.
            if (line == "\x1b") return std::nullopt;
            return line;
        }
        Input woken;
        if (fill(std::nullopt, woken)) {
            line += decoder_.take_pending();
            continue;
        }
        // With no deadline a timeout cannot come; a resize just waits again.
        if (woken.kind == Input::Kind::hang_up) {
            ended_ = true;
            return std::nullopt;
        }
        if (woken.kind == Input::Kind::interrupt) return std::nullopt;
    }
}

} // namespace lanyu::tty
