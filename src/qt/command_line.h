// What the window program makes of its command line: the game takes no arguments of its
// own beyond asking for its usage or its version, and lets Qt's standard options through.
#pragma once

#include "command_line_reader.h"

namespace lanyu::qt {

// Reads the arguments after the program's name. Decided before the window system is
// reached, so asking for the usage or the version needs no display.
CommandLine read_command_line(std::span<const char* const> arguments);

// The text shown for --help, and after the error of a refused command line.
std::string usage_text();

// Answers the command line on the terminal when it is not a plain start of the game:
// the exit code (0 after the usage or the version, 2 after an error and the usage), or
// -1 when the game is to start.
int answer_command_line(int argc, const char* const* argv);

} // namespace lanyu::qt
