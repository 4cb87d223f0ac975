// SIGTERM and SIGHUP for lanyu-script: the system ending the driver while a game runs.
// The handler only writes the signal's number into a pipe; the script notices it between
// two commands, so the command running (a save among them) finishes first, and the game
// saves itself before the driver ends.
#pragma once

namespace lanyu::script {

// Starts catching SIGTERM and SIGHUP. Without it no signal is ever pending.
void watch_closing_signals();
// The signal caught and not yet taken, or 0.
int closing_signal();
// Waits up to `seconds` for one (the test hook `call wait_for_signal`); the signal stays
// pending for the script to take.
void wait_for_closing_signal(int seconds);
// Ends the program by the signal, as it would have ended without a handler.
[[noreturn]] void end_by_signal(int signal);

} // namespace lanyu::script
