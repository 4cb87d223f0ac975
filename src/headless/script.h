// The script language of lanyu-script: one command per line, run against a fresh game.
#pragma once

#include "script_host.h"
#include "ui/ids.h"
#include "ui/keys.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace lanyu {
class Game;
}

namespace lanyu::script {

enum class Verb {
    seed,
    dir,
    answer,
    menu,
    click,
    key,
    menu_key,
    type,
    select,
    tick,
    close,
    dump,
    cell,
    set,
    call,
    focus
};

struct Command {
    int line = 0;     // 1-based line number in the script
    std::string text; // the line as written, for the refusal log
    Verb verb = Verb::dump;
    ControlId control = ControlId::none;
    MenuId menu = MenuId::none;
    WindowId window = WindowId::none;
    TimerId timer = TimerId::none;
    KeyPress key;
    Answer answer;
    std::array<int, 3> numbers{};
    std::string name;  // set: the path; call: the operation; dir: the folder
    std::string value; // set: the value; call: the arguments; type: the text
};

struct Script {
    std::optional<std::uint64_t> seed;
    std::optional<std::string> folder;
    std::vector<Command> commands;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

std::variant<Script, ScriptError> parse_script(std::string_view text);

// Runs one command on a running game: its answers queue at the console and its log
// lines go there. False when the game refused the event, as a window would.
bool run_command(Game& game, Console& console, const Command& command);

// Runs the script against a new game, writing the log to `out`. Returns the exit
// code: 0 when the script ran to its end, 2 when a line turned out unusable (the
// error, naming the line, goes to `err`), 128 + the signal when SIGTERM or SIGHUP ended
// it (see closing.h) once the game had saved itself.
int run_script(const Script& script, std::ostream& out, std::ostream& err);

} // namespace lanyu::script
