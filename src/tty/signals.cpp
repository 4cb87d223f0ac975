/*
 * Blocks five signals and reads them one at a time from a signalfd descriptor. wait_for polls that
 * descriptor and the input descriptor together until one is ready or an optional deadline passes.
 * guard_terminal saves the terminal's modes and installs handlers for fatal signals. Those
 * handlers restore the modes, write the leave sequence, then re-raise the signal under its
 * previous disposition.
 */
#include "signals.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

namespace lanyu::tty {

namespace {

sigset_t answered_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGHUP, SIGTERM, SIGINT, SIGWINCH, SIGCONT}) sigaddset(&set, signal);
    return set;
}

} // namespace

Signals::Signals() {
    const sigset_t set = answered_signals();
    // The signals must be blocked so they stay pending for the signalfd to read, rather than
    // running their default action.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
}

Signals::~Signals() {
    if (fd_ >= 0) close(fd_);
}

std::optional<Signals::Kind> Signals::take() {
    signalfd_siginfo info;
    // The descriptor is nonblocking, so the loop ends once nothing is pending, and a signal not in
    // the switch is skipped.
    while (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        switch (info.ssi_signo) {
        case SIGHUP:
        case SIGTERM:
            return Kind::hang_up;
        case SIGINT:
            return Kind::interrupt;
        case SIGWINCH:
            return Kind::resized;
        case SIGCONT:
            return Kind::resumed;
        default:
            break;
        }
    }
    return std::nullopt;
}

Woken wait_for(int input_fd, const Signals& signals,
               std::optional<std::chrono::steady_clock::time_point> deadline) {
    pollfd fds[2] = {{signals.fd(), POLLIN, 0}, {input_fd, POLLIN, 0}};
    for (;;) {
        int timeout = -1;
        if (deadline) {
            // Rounding up keeps poll from waking a millisecond early and looping; a deadline
            // already past clamps to 0, an immediate check.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                *deadline - std::chrono::steady_clock::now());
            timeout = static_cast<int>(std::clamp<long long>(left.count(), 0, 1 << 30));
        }
        const int ready = poll(fds, 2, timeout);
        if (ready < 0) continue; // interrupted by a signal nobody blocked: wait again
        if (ready == 0) return Woken::timeout;
        // A signal outranks input when both are ready.
        if (fds[0].revents) return Woken::signal;
        return Woken::input; // readable, or closed: the read says which
    }
}

namespace {

termios saved_modes;
int saved_fd = -1;
char leave_sequence[256];
struct sigaction previous[32];

void restore_and_die(int signal) {
    // Only async-signal-safe calls here: the terminal's modes and a write.
    tcsetattr(saved_fd, TCSANOW, &saved_modes);
    const ssize_t ignored = write(saved_fd, leave_sequence, strlen(leave_sequence));
    (void)ignored;
    // Reinstalling the earlier action before raise lets the signal end the process as it would
    // have without this handler.
    sigaction(signal, &previous[signal], nullptr);
    raise(signal);
}

} // namespace

void guard_terminal(int fd, const char* leave_screen) {
    if (tcgetattr(fd, &saved_modes) != 0) return;
    saved_fd = fd;
    // The last byte is never written and starts zero, so the copy is always terminated.
    std::strncpy(leave_sequence, leave_screen ? leave_screen : "", sizeof leave_sequence - 1);
    struct sigaction action {};
    action.sa_handler = restore_and_die;
    sigemptyset(&action.sa_mask);
    // Resetting to the default on entry stops a fault inside the handler from re-entering it.
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGQUIT})
        sigaction(signal, &action, &previous[signal]);
}

} // namespace lanyu::tty
