// What lanyu-tty takes on its command line.
#pragma once

#include "command_line_reader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace lanyu::tty {

struct Options {
    bool plain = false;
    std::optional<bool> sound; // unset: decided by where the player sits
    std::optional<std::uint64_t> seed;
};

// Reads the arguments after the program's name into `options`; the line says whether the
// game is to start or what to answer instead.
CommandLine read_options(std::span<const char* const> arguments, Options& options);

// The text shown for --help, and after the error of a refused command line.
std::string usage_text();

} // namespace lanyu::tty
