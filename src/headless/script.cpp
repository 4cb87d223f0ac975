/*
 * Parses lanyu-script text into commands and runs them against a game. parse_script reads the text
 * line by line and turns each line into a Command through the verb table. It takes seed and dir
 * out into the Script itself rather than keeping them as commands. run_script builds the host and
 * game in the chosen folder or a temporary one, then checks every set and call line against the
 * fresh state. It then starts the game and feeds each command to run_command, logs refusals, and
 * stops with an autosave once a closing signal has arrived.
 */
#include "script.h"

#include "closing.h"
#include "game.h"
#include "keyboard.h"
#include "numbers.h"
#include "operations.h"
#include "state_json.h"
#include "ui/ui_model.h"

#include <cstdlib>
#include <filesystem>

namespace lanyu::script {

namespace {

struct VerbForm {
    std::string_view word;
    Verb verb;
    // Zero means no argument; call's -1 marks a verb whose arguments are split separately.
    int arguments; // the last argument takes the rest of the line
};

// clang-format off
constexpr std::array<VerbForm, 16> verb_forms{{
    {"seed", Verb::seed, 1},     {"dir", Verb::dir, 1},         {"answer", Verb::answer, 1},
    {"menu", Verb::menu, 1},     {"click", Verb::click, 1},     {"key", Verb::key, 2},
    {"menu-key", Verb::menu_key, 1}, {"type", Verb::type, 2},   {"select", Verb::select, 2},
    {"tick", Verb::tick, 1},     {"close", Verb::close, 1},     {"dump", Verb::dump, 0},
    {"cell", Verb::cell, 3},     {"set", Verb::set, 2},         {"call", Verb::call, -1},
    {"focus", Verb::focus, 1},
}};
// clang-format on

struct LineError {
    std::string message;
};

// Splits off `count` arguments separated by single spaces; the last takes the rest.
std::vector<std::string_view> split_arguments(std::string_view rest, int count) {
    std::vector<std::string_view> args;
    // With count 2, "name_box Enter" gives ["name_box", "Enter"] and "box hello world" gives
    // ["box", "hello world"]; too few spaces yield fewer arguments, which the caller reports.
    for (int i = 0; i < count - 1; ++i) {
        auto space = rest.find(' ');
        if (space == std::string_view::npos) break;
        args.push_back(rest.substr(0, space));
        rest.remove_prefix(space + 1);
    }
    // An empty remainder adds no argument, so "type box" is one short. A count of 0 drops whatever
    // follows, so "dump anything" still parses.
    if (count > 0 && !rest.empty()) args.push_back(rest);
    return args;
}

// Failed lookups throw LineError, which parse_script catches and turns into a ScriptError for the
// current line.
ControlId control_arg(std::string_view name) {
    if (auto id = control_by_name(name)) return *id;
    throw LineError{"unknown control " + std::string(name)};
}

KeyPress key_arg(std::string_view text) {
    if (auto key = parse_key(text)) return *key;
    throw LineError{"unknown key " + std::string(text)};
}

Answer answer_arg(std::string_view text) {
    if (text == "ok") return {Answer::Kind::ok, {}};
    if (text == "cancel") return {Answer::Kind::cancel, {}};
    if (text.starts_with("text:")) return {Answer::Kind::text, std::string(text.substr(5))};
    if (text.starts_with("file:")) return {Answer::Kind::file, std::string(text.substr(5))};
    throw LineError{"an answer is ok, cancel, text:TEXT or file:PATH"};
}

Command parse_command(std::string_view line, const UiModel& forms) {
    auto space = line.find(' ');
    // With no space, the whole line is the verb and the rest is empty.
    std::string_view word = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    const VerbForm* form = nullptr;
    for (const VerbForm& f : verb_forms)
        if (f.word == word) form = &f;
    if (!form) throw LineError{"unknown command " + std::string(word)};

    Command command;
    command.verb = form->verb;
    if (form->verb == Verb::call) {
        // call keeps everything after the operation name as one string, so "call derive_stats
        // companion 2" yields name derive_stats and value "companion 2"; check_operation judges
        // that value later.
        auto args = split_arguments(rest, 2);
        if (args.empty()) throw LineError{"call needs an operation"};
        command.name = args[0];
        if (args.size() > 1) command.value = args[1];
        return command;
    }
    auto args = split_arguments(rest, form->arguments);
    if (static_cast<int>(args.size()) != form->arguments)
        throw LineError{std::string(word) + " takes " + std::to_string(form->arguments) +
                        " argument(s)"};

    switch (form->verb) {
    case Verb::seed:
        if (!parse_number<std::uint64_t>(args[0])) throw LineError{"seed needs a whole number"};
        command.name = args[0];
        break;
    case Verb::dir:
        command.name = args[0];
        break;
    case Verb::answer:
        command.answer = answer_arg(args[0]);
        break;
    case Verb::menu:
        // Menu items are matched by caption in the UiModel that parse_script builds for parsing,
        // not in a running game.
        if (auto item = forms.menu_by_caption(args[0]))
            command.menu = *item;
        else
            throw LineError{"no menu item " + std::string(args[0])};
        break;
    case Verb::click:
    case Verb::focus:
        command.control = control_arg(args[0]);
        break;
    case Verb::key:
        command.control = control_arg(args[0]);
        command.key = key_arg(args[1]);
        break;
    case Verb::menu_key:
        command.key = key_arg(args[0]);
        break;
    case Verb::type:
        command.control = control_arg(args[0]);
        command.value = args[1];
        break;
    case Verb::select:
        command.control = control_arg(args[0]);
        if (auto row = parse_number<int>(args[1]))
            command.numbers[0] = *row;
        else
            throw LineError{"select needs a row number"};
        break;
    case Verb::tick:
        if (auto timer = timer_by_name(args[0]))
            command.timer = *timer;
        else
            throw LineError{"unknown timer " + std::string(args[0])};
        break;
    case Verb::close:
        if (auto window = window_by_name(args[0]))
            command.window = *window;
        else
            throw LineError{"unknown window " + std::string(args[0])};
        break;
    case Verb::dump:
        break;
    case Verb::cell:
        for (int i = 0; i < 3; ++i) {
            auto n = parse_number<int>(args[static_cast<std::size_t>(i)]);
            if (!n) throw LineError{"cell needs three whole numbers"};
            command.numbers[static_cast<std::size_t>(i)] = *n;
        }
        break;
    case Verb::set:
        command.name = args[0];
        command.value = args[1];
        break;
    case Verb::call:
        break;
    }
    return command;
}

// Decodes UTF-8 one code point at a time; a broken byte stands for itself.
std::vector<char32_t> code_points(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Lead bytes 110xxxxx, 1110xxxx and 11110xxx give 2, 3 and 4 bytes; any other byte, a
        // stray continuation byte among them, is taken alone.
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 1;
        // A sequence cut off by the end of the text is taken as single bytes rather than read past
        // the end.
        if (i + static_cast<std::size_t>(length) > text.size()) length = 1;
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2 to 4. For
        // E4 B8 80, 0x04 becomes 0x138 and then 0x4E00.
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        // Continuation bytes are not checked; only their low six bits are used.
        for (int k = 1; k < length; ++k)
            point = (point << 6) |
                    (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

} // namespace

bool run_command(Game& game, Console& console, const Command& c) {
    switch (c.verb) {
    case Verb::seed:
    case Verb::dir:
        return true;
    case Verb::answer:
        console.queue(c.answer);
        return true;
    case Verb::menu:
        return game.choose(c.menu);
    case Verb::click:
        return game.click(c.control);
    case Verb::focus:
        return game.focus_moved(c.control);
    case Verb::key:
        return press_key(game, c.control, c.key);
    case Verb::menu_key:
        return game.shortcut(WindowId::MainWindow, c.key);
    case Verb::type:
        // Number boxes take the whole text at once through type_number; other controls get one
        // character per code point, and typing stops at the first character the game refuses.
        if (game.ui.control(c.control).kind == ControlKind::number_box)
            return type_number(game, c.control, c.value);
        for (char32_t ch : code_points(c.value))
            if (!type_character(game, c.control, ch)) return false;
        return true;
    case Verb::select:
        return game.select(c.control, c.numbers[0]);
    case Verb::tick:
        return game.tick(c.timer);
    case Verb::close:
        return game.close_box(c.window);
    case Verb::dump:
        // dump and cell write their JSON line to the console and never count as refused.
        console.emit(json_line(dump_game(game)));
        return true;
    case Verb::cell:
        console.emit(json_line(dump_cell(game.state, c.numbers[0], c.numbers[1], c.numbers[2])));
        return true;
    case Verb::set:
        set_field(game.state, c.name, c.value);
        return true;
    case Verb::call:
        run_operation(game, c.name, c.value);
        return true;
    }
    return true;
}

namespace {

// A folder of our own for a run without `dir`, removed again afterwards.
class TemporaryFolder {
public:
    // mkdtemp fills in the XXXXXX in place and creates the folder; on failure path_ stays empty,
    // and run_script then uses that empty path as the folder.
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lanyu-script-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // Removal errors go into an error code so the destructor cannot throw; an empty path means
        // no folder was made.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

std::variant<Script, ScriptError> parse_script(std::string_view text) {
    const UiModel forms;
    Script script;
    bool leading = true; // seed and dir come before anything else
    int number = 0;
    while (!text.empty()) {
        // Line numbers count blank and comment lines too, so an error points at the line as it
        // stands in the file.
        ++number;
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        try {
            Command command = parse_command(line, forms);
            command.line = number;
            command.text = line;
            if (command.verb == Verb::seed || command.verb == Verb::dir) {
                // A seed or dir after any other command is an error; repeated ones at the top
                // overwrite earlier ones.
                if (!leading)
                    return ScriptError{number, command.text + ": must come before anything else"};
                if (command.verb == Verb::seed)
                    script.seed = parse_number<std::uint64_t>(command.name);
                else
                    script.folder = command.name;
                continue;
            }
            leading = false;
            script.commands.push_back(std::move(command));
        } catch (const LineError& error) {
            // The first bad line ends parsing, and the message repeats that line as written.
            return ScriptError{number, std::string(line) + ": " + error.message};
        }
    }
    return script;
}

int run_script(const Script& script, std::ostream& out, std::ostream& err) {
    TemporaryFolder temporary;
    // Without a dir line, the game works in the temporary folder, which is removed when run_script
    // returns.
    std::filesystem::path folder =
        script.folder ? std::filesystem::path(*script.folder) : temporary.path();
    ScriptHost host(out, folder);
    Game game(host, script.seed);

    // Paths and operations are checked against the real state before anything runs,
    // so a bad script prints nothing but its error.
    for (const Command& c : script.commands) {
        std::optional<std::string> error;
        // set runs as a dry run against the state the new game starts with, so a bad path is
        // caught before the game starts.
        if (c.verb == Verb::set) error = set_field(game.state, c.name, c.value, /*dry_run=*/true);
        if (c.verb == Verb::call) error = check_operation(c.name, c.value);
        if (error) {
            err << "lanyu-script: line " << c.line << ": " << c.text << ": " << *error << '\n';
            return 2;
        }
    }

    // The game starts and the main window is activated only after every line has passed these
    // checks.
    game.start();
    game.window_activated(WindowId::MainWindow);
    for (const Command& c : script.commands) {
        // The system ends the driver between two commands, never inside one: a save
        // being written is finished, and the game saves itself before the end.
        if (int signal = closing_signal()) {
            write_autosave(game);
            return 128 + signal;
        }
        // A refused command does not stop the script; it is logged as {"refused": line}, and the
        // next command runs.
        if (!run_command(game, host, c)) host.emit(json_line(Json{{"refused", c.text}}));
    }
    // A signal that arrived during the last command is caught here, so the exit code still reports
    // it after the autosave.
    if (int signal = closing_signal()) {
        write_autosave(game);
        return 128 + signal;
    }
    return 0;
}

} // namespace lanyu::script
