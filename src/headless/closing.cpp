/*
 * Records SIGTERM and SIGHUP for the script driver. The handler stores the signal number and
 * writes one byte to a nonblocking pipe, which wakes the poll in wait_for_closing_signal.
 * closing_signal reports the stored number so the script can act on it between commands.
 */
#include "closing.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace lanyu::script {

namespace {

std::array<int, 2> pipe_ends{-1, -1};
volatile std::sig_atomic_t pending = 0;

void caught(int signal) {
    const int saved = errno;
    pending = signal;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto ignored = ::write(pipe_ends[1], &byte, 1);
    errno = saved;
}

} // namespace

void watch_closing_signals() {
    if (pipe_ends[0] >= 0) return;
    if (::pipe2(pipe_ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = caught;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int closing_signal() {
    return pending;
}

void wait_for_closing_signal(int seconds) {
    if (pipe_ends[0] < 0 || pending != 0) return;
    pollfd watched{pipe_ends[0], POLLIN, 0};
    // Polls again, with the full timeout, only when a handler interrupted the wait without setting
    // pending; data on the pipe, the timeout or any other error ends the wait.
    while (::poll(&watched, 1, seconds * 1000) < 0 && errno == EINTR && pending == 0) {
    }
}

void end_by_signal(int signal) {
    std::signal(signal, SIG_DFL);
    ::raise(signal);
    std::_Exit(128 + signal);
}

} // namespace lanyu::script
