// lanyu-script: runs a script of player actions against a fresh game and logs what
// the game did as JSON lines. Used for tests, replays, bug reports and benchmarks.
#include "closing.h"
#include "script.h"
#include "util/files.h"

#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: lanyu-script [SCRIPT]   (the script is read from standard input "
                     "when no file is given)\n";
        return 2;
    }
    std::string text;
    if (argc == 2) {
        auto file = lanyu::read_whole_file(argv[1]);
        if (!file) {
            std::cerr << "lanyu-script: cannot read " << argv[1] << '\n';
            return 2;
        }
        text = std::move(*file);
    } else {
        std::ostringstream input;
        input << std::cin.rdbuf();
        text = std::move(input).str();
    }

    auto parsed = lanyu::script::parse_script(text);
    if (auto* error = std::get_if<lanyu::script::ScriptError>(&parsed)) {
        std::cerr << "lanyu-script: line " << error->line << ": " << error->message << '\n';
        return 2;
    }
    lanyu::script::watch_closing_signals();
    const int code =
        lanyu::script::run_script(std::get<lanyu::script::Script>(parsed), std::cout, std::cerr);
    std::cout.flush();
    if (int signal = lanyu::script::closing_signal()) lanyu::script::end_by_signal(signal);
    return code;
}
