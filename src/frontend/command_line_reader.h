// What a program of the game makes of its command line: each takes a few options of its
// own and answers --help and --version on the terminal before it opens anything.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lanyu {

// An option a program takes, written "--name" or "-name".
struct KnownOption {
    enum class Value {
        none,     // alone
        required, // "--name=value" or "--name value"
        attached, // alone or "--name=value", never the next argument
    };
    std::string_view name;
    Value value = Value::none;
};

enum class CommandLineAction { play, show_usage, show_version, refuse };

struct CommandLine {
    CommandLineAction action = CommandLineAction::play;
    // For `refuse`: what was wrong, one line starting with the program's name.
    std::string error;
    // The options given, by name without dashes, with their values, in order.
    std::vector<std::pair<std::string, std::string>> options;

    bool has(std::string_view name) const;
    // The value given last for the option.
    std::optional<std::string> value(std::string_view name) const;
    // Refuses the line after a look at an option's value: "PROGRAM：what".
    void refuse(std::string_view program, std::string_view what);
};

// Reads the arguments after the program's name: -h and --help, -v and --version, and the
// program's own options; anything else is refused with a line that names it.
CommandLine read_command_line(std::span<const char* const> arguments, std::string_view program,
                              std::span<const KnownOption> options);

// The one line shown for --version, the same for every program of the game.
std::string version_text();

// Answers a command line that is not a plain start of the game on the terminal: the
// exit code (0 after the usage or the version, 2 after an error and the usage), or
// nothing when the game is to start.
std::optional<int> answer_command_line(const CommandLine& line, std::string_view usage);

} // namespace lanyu
