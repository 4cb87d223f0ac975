/*
 * Soaks the game with random player input and checks it after every event. run replays a start's
 * script, then keeps asking Player for a random command and runs it through the script layer. It
 * tests each result with broken_invariant and, after a load, with load_mismatch, while SoakHost
 * answers every dialog the command opens and checks each save as it is written. Player and
 * SoakHost draw from one shared engine, so the order of their calls decides every later pick.
 * Answers and commands are kept as a trail of script lines, written out on failure or abort, and
 * starts builds the list of beginnings run can take.
 */
#include "soak.h"

#include "game.h"
#include "keyboard.h"
#include "quiet_host.h"
#include "save/save.h"
#include "script.h"
#include "state/catalog_records.h"
#include "util/files.h"
#include "world/map.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fstream>
#include <random>
#include <variant>

namespace lanyu::soak {

namespace {

namespace fs = std::filesystem;
using C = ControlId;
using script::Answer;
using script::Command;
using script::Verb;

// ---- the player's answers to dialogs ----

// The files a dialog may be answered with, relative to the run's folder: saves the run
// writes, a file that is no save, a folder, a path in a folder that does not exist, and
// the copies of the frozen saves.
constexpr std::array<const char*, 2> own_saves{"a.gsav", "b.gsav"};
// prepare_folder makes folder.gsav a directory and writes junk.gsav as a file that only begins
// like a save. Nothing creates the missing folder, so missing/x.gsav can never be written or read.
constexpr const char* junk_file = "junk.gsav";
constexpr const char* folder_file = "folder.gsav";
constexpr const char* missing_file = "missing/x.gsav";

// Answers every dialog at random, as a careless player would, and writes down each
// answer as the script line that gives it again. A start's own answers come first.
class SoakHost final : public Host, public script::Console {
public:
    // The engine is held by reference and shared with Player. frozen holds the names of the copied
    // saves, already sorted.
    SoakHost(std::mt19937_64& random, fs::path folder, std::vector<std::string> frozen)
        : random_(random), folder_(std::move(folder)), frozen_(std::move(frozen)) {}

    // run sets this right after the Game is built. Until then riddle_titled finds nothing, and
    // every written save counts as a failure.
    const GameState* state = nullptr;
    std::vector<std::string> answered; // this event's answers, as script lines
    int dialogs = 0;                   // this event's dialogs
    bool riddle = false;               // this event asked a riddle
    bool refused = false;              // this event refused a file (its error sound)
    std::optional<std::string> opened; // the file this event's load dialog chose
    int setups = 0;                    // set-ups begun (their first sound)
    // Unlike the per-event fields above, these are not reset by begin_event; run adds them to the
    // tally once a game ends. failure, too, stays set once written, and run reads it after each
    // event.
    long saves = 0, failed_saves = 0;
    std::string failure; // a save the game wrote that it would refuse to load

    // run calls this before each event, so the flags and answers describe that event alone.
    void begin_event() {
        answered.clear();
        dialogs = 0;
        riddle = false;
        refused = false;
        opened.reset();
    }

    // Answers from the script layer, as a start's answer lines give them, wait here in order and
    // are used before any random answer.
    void queue(Answer answer) override { given_.push_back(std::move(answer)); }
    void emit(const std::string&) override {}

    // A box with only an OK button always gets OK, even when a given answer or the 25% roll said
    // cancel. The recorded line then says ok, so a replay does the same.
    MessageAnswer message_box(std::string_view, std::string_view, MessageButtons buttons) override {
        ++dialogs;
        bool cancel = false;
        if (auto given = take())
            cancel = given->kind == Answer::Kind::cancel;
        else
            cancel = chance(25);
        if (buttons == MessageButtons::ok) cancel = false;
        answered.push_back(cancel ? "answer cancel" : "answer ok");
        return cancel ? MessageAnswer::cancel : MessageAnswer::ok;
    }

    // A given ok keeps the shown text, a given text answer supplies its value, and any other given
    // kind cancels. An empty text is recorded as a bare "answer text:", so a replay types nothing
    // rather than cancelling.
    std::optional<std::string> input_box(std::string_view, std::string_view title,
                                         std::string_view initial, InputKind) override {
        ++dialogs;
        const PuzzleDef* puzzle = riddle_titled(title);
        riddle = riddle || puzzle;
        std::optional<std::string> text;
        if (auto given = take()) {
            if (given->kind == Answer::Kind::ok) text = std::string(initial);
            if (given->kind == Answer::Kind::text) text = given->value;
        } else {
            text = careless_text(initial, puzzle);
        }
        answered.push_back(text ? (text->empty() ? "answer text:" : "answer text:" + *text)
                                : "answer cancel");
        return text;
    }

    // Only a given file answer chooses a file; any other given kind cancels. Only open dialogs set
    // opened, which run uses to check the load that follows.
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override {
        ++dialogs;
        std::optional<std::string> file;
        if (auto given = take()) {
            if (given->kind == Answer::Kind::file) file = given->value;
        } else {
            file = careless_file(request.kind);
        }
        answered.push_back(file ? "answer file:" + *file : "answer cancel");
        if (file && request.kind == FileDialogKind::open) opened = *file;
        return file;
    }

    // The host learns of set-ups and refused files only from these two sounds.
    void play_sound(std::string_view name, SoundRepeat) override {
        if (name == "initialize") ++setups;
        if (name == "error") refused = true;
    }
    void play_music(std::string_view) override {}
    void stop_music() override {}
    void open_document(std::string_view) override {}
    fs::path program_folder() const override { return folder_; }

    // Every save the game writes must load again: it is checked as the load checks it.
    bool write_file(const fs::path& path, std::string_view contents) override {
        // Files ending in .bak are passed through without being counted or checked.
        const bool backup = path.extension() == ".bak";
        const bool written = Host::write_file(path, contents);
        if (backup) return written;
        // A failed write is counted and reported to the game as failed, but it is not a finding.
        if (!written) {
            ++failed_saves;
            return false;
        }
        ++saves;
        // The contents are parsed and verified as a load would check them. A refusal is only
        // recorded, and true is still returned, so the game goes on until run reads failure after
        // the event.
        const auto lines = read_save_file(contents);
        if (!lines || !state || !verify_save_lines(*lines, state->chapter_count))
            failure = "the game wrote a save it refuses to load: " + path.string();
        return true;
    }

private:
    // pick draws 0..count-1 by modulo, so count must be positive. chance(25) is true for draws
    // 0..24, one time in four.
    bool chance(int percent) { return pick(100) < percent; }
    int pick(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }

    // First in, first out, in the order the script queued the answers.
    std::optional<Answer> take() {
        if (given_.empty()) return std::nullopt;
        Answer answer = given_.front();
        given_.pop_front();
        return answer;
    }

    // Matches the dialog title against the puzzle table. An empty title or a missing state never
    // matches, so ordinary inputs are not taken for riddles.
    const PuzzleDef* riddle_titled(std::string_view title) const {
        if (!state || title.empty()) return nullptr;
        for (const PuzzleDef& puzzle : state->puzzle_table)
            if (puzzle.title == title) return &puzzle;
        return nullptr;
    }

    // Numbers in and out of every range the game asks for, empty and non-numeric text,
    // the text shown, a cancel; a riddle's right answer now and then.
    std::optional<std::string> careless_text(std::string_view initial, const PuzzleDef* puzzle) {
        static constexpr std::array<const char*, 22> texts{
            "1",   "2",  "3",   "4",   "5",          "6",           "10",          "99",
            "0",   "-1", "7",   "100", "2147483647", "-2147483648", "99999999999", "",
            "abc", "一", "1.5", " 3",  "3x",         "，"};
        // Of 100 rolls, 0..11 cancel and 12..23 keep the shown text. Rolls 24..49 give a riddle
        // answer when the riddle asked has answers. The rest, or every roll from 24 on for other
        // inputs, pick one of the texts above.
        const int roll = pick(100);
        if (roll < 12) return std::nullopt;
        if (roll < 24) return std::string(initial);
        // Answers are indexed from 1, and only the first ten are ever drawn. With answer_count 3,
        // pick(3) gives 0..2 and so answers[1]..answers[3].
        if (puzzle && roll < 50 && puzzle->answer_count >= 1)
            return puzzle->answers[1 + pick(std::clamp(puzzle->answer_count, 1, 10))];
        return std::string(texts[static_cast<std::size_t>(pick(texts.size()))]);
    }

    std::optional<std::string> careless_file(FileDialogKind kind) {
        // Of 100 rolls, 0..14 cancel and 15..54 pick one of the run's own saves. Rolls 55..74 pick
        // a frozen copy for open dialogs when copies exist. Everything else, including 55..74 for
        // other dialogs, picks one of the unusable names below.
        const int roll = pick(100);
        if (roll < 15) return std::nullopt;
        if (roll < 55) return std::string(own_saves[static_cast<std::size_t>(pick(2))]);
        if (kind == FileDialogKind::open && roll < 75 && !frozen_.empty())
            return frozen_[static_cast<std::size_t>(pick(static_cast<int>(frozen_.size())))];
        // prepare_folder never creates never-written.gsav, so opening it finds no file unless an
        // earlier save dialog of the run chose that name.
        static constexpr std::array<const char*, 4> others{junk_file, folder_file, missing_file,
                                                           "never-written.gsav"};
        return std::string(others[static_cast<std::size_t>(pick(others.size()))]);
    }

    std::mt19937_64& random_;
    fs::path folder_;
    std::vector<std::string> frozen_;
    std::deque<Answer> given_;
};

// ---- the events ----

Command command(Verb verb, std::string text) {
    // Fills only the verb and the script text. Callers set the control, key, numbers, menu, timer
    // or window the verb needs.
    Command c;
    c.verb = verb;
    c.text = std::move(text);
    return c;
}

// Encodes a code point as UTF-8 in one to three bytes and has no four-byte form, so callers pass
// only code points below 0x10000. For example, U+FF0C, the full-width comma, gives 0xEF 0xBC 0x8C.
std::string utf8(char32_t ch) {
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

// Makes one random event, aimed mostly where the player's attention is and sometimes
// anywhere at all. A player who hunts fights gives every other event to the box in front
// of him: steps in the scene box, blows and Space in the battle box.
class Player {
public:
    // Reads the game only through its UI model and draws from the same engine SoakHost uses.
    Player(const Game& game, std::mt19937_64& random, Hunt hunt)
        : game_(game), random_(random), hunt_(hunt) {}

    Command next() {
        // A hunting player spends half the events on the box in front of him. When hunting has
        // nothing to do, the event falls through to the random mix below.
        if (hunt_ == Hunt::fights && pick(2) == 0)
            if (auto command = hunting()) return *command;
        // Of 100 rolls: 34 typed characters, 22 keys, 10 clicks, 9 list selections, 5 menu items,
        // 2 menu shortcuts, 6 timer ticks, 2 window closes, 5 focus moves and 5 quantity entries.
        const int roll = pick(100);
        if (roll < 34) return typed();
        if (roll < 56) return key();
        if (roll < 66) return click();
        if (roll < 75) return select();
        if (roll < 80) return menu();
        if (roll < 82) return menu_key();
        if (roll < 88) return tick();
        if (roll < 90) return close();
        if (roll < 95) return focus();
        return number();
    }

private:
    int pick(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }
    template <typename T, std::size_t N> T any(const std::array<T, N>& from) {
        return from[static_cast<std::size_t>(pick(static_cast<int>(N)))];
    }

    // The focused control most of the time, else an enabled one, else any.
    ControlId target(std::optional<ControlKind> kind = std::nullopt) {
        const auto fits = [&](const Control& c) { return !kind || c.kind == *kind; };
        const ControlId focused = game_.ui.focus().control;
        // Rolls 0..59 take the focused control when it fits. Rolls 60..84 choose among fitting
        // controls that accept input, and 85..99 among all fitting ones. When no fitting control
        // accepts input, any fitting one is taken, so the UI must hold at least one control of the
        // asked kind.
        const int roll = pick(100);
        if (roll < 60 && focused != C::none && fits(game_.ui.control(focused))) return focused;
        std::vector<ControlId> choices;
        for (const Control& c : game_.ui.controls())
            if (fits(c) && (roll >= 85 || game_.ui.accepts_input(c.id))) choices.push_back(c.id);
        if (choices.empty())
            for (const Control& c : game_.ui.controls())
                if (fits(c)) choices.push_back(c.id);
        return choices[static_cast<std::size_t>(pick(static_cast<int>(choices.size())))];
    }

    static std::string name(ControlId id) { return std::string(control_name(id)); }

    static Command key_on(ControlId control, KeyPress pressed) {
        Command c = command(Verb::key, "key " + name(control) + " " + key_text(pressed));
        c.control = control;
        c.key = pressed;
        return c;
    }

    static Command typed_into(ControlId control, std::string text) {
        Command c = command(Verb::type, "type " + name(control) + " " + text);
        c.control = control;
        c.value = std::move(text);
        return c;
    }

    std::optional<Command> hunting() {
        const ControlId focused = game_.ui.focus().control;
        std::string_view commands;
        // These are the scene box's letters and the battle box's letters. The battle string ends
        // in two spaces, so Space comes up 2 times in 11.
        if (focused == C::文字编辑框) commands = "fscefscegrvxw";
        if (focused == C::战斗编辑框) commands = "uiojkl123  ";
        // With no focus there is no box in front of the player, and hunting gives up this event.
        if (focused == C::none) return std::nullopt;
        // Out of a panel or a page, back to the box.
        if (commands.empty() && game_.ui.control(focused).window == WindowId::MainWindow)
            return key_on(focused, KeyPress{key::escape, no_modifier});
        // Focus in another window leaves nothing to hunt with.
        if (commands.empty()) return std::nullopt;
        const char ch = commands[static_cast<std::size_t>(pick(static_cast<int>(commands.size())))];
        if (ch == ' ') return key_on(focused, KeyPress{key::space, no_modifier});
        return typed_into(focused, std::string(1, ch));
    }

    // Repeated letters weight the draw: f, s, c, e, d and u each appear twice among the 52.
    Command typed() {
        // Commands of the scene and battle boxes, digits, other letters, Chinese and
        // punctuation.
        static constexpr std::array<char32_t, 52> characters{
            U'f', U's', U'c',  U'e',  U'g',  U'r',  U'v',  U'w', U'x', U'd', U'f', U's', U'c',
            U'e', U'd', U'u',  U'i',  U'o',  U'j',  U'k',  U'l', U'u', U'0', U'1', U'2', U'3',
            U'4', U'5', U'6',  U'7',  U'8',  U'9',  U'F',  U'S', U'C', U'E', U'a', U'b', U'h',
            U'q', U'z', U'你', U'龙', U'岚', U'，', U'。', U'.', U',', U'!', U'?', U'/', U'~'};
        const ControlId control = target();
        const char32_t ch = any(characters);
        return typed_into(control, utf8(ch));
    }

    Command key() {
        // Escape, Enter and Space are listed twice so they come up more often.
        static constexpr std::array<int, 17> codes{
            key::escape,      key::escape,      key::enter,       key::enter,
            key::backspace,   key::space,       key::space,       key::tab,
            key::function(1), key::function(2), key::function(3), key::function(4),
            key::function(5), key::function(6), key::function(7), key::function(12),
            key::function(9)};
        // Five of the eight entries are no modifier, so a key comes plain five times in eight.
        static constexpr std::array<unsigned, 8> modifiers{
            no_modifier, no_modifier, no_modifier, no_modifier, no_modifier, shift, ctrl, alt};
        const KeyPress pressed{any(codes), any(modifiers)};
        const ControlId control = target();
        return key_on(control, pressed);
    }

    Command click() {
        const ControlId control = target(ControlKind::button);
        Command c = command(Verb::click, "click " + name(control));
        c.control = control;
        return c;
    }

    Command select() {
        const ControlId control = target(ControlKind::list_box);
        const int rows = static_cast<int>(game_.ui.control(control).rows.size());
        // With 4 rows, pick(7) gives 0..6 and so rows -1..5. That is one row before the list and
        // two past its end.
        const int row = pick(rows + 3) - 1; // -1 .. rows + 1
        Command c = command(Verb::select, "select " + name(control) + " " + std::to_string(row));
        c.control = control;
        c.numbers[0] = row;
        return c;
    }

    Command menu() {
        std::vector<MenuId> items;
        // One menu event in five chooses among all items, enabled or not; the rest choose only
        // among items that accept input. 关于 is used when none does.
        const bool any_item = pick(100) < 20;
        for (const MenuItem& item : game_.ui.menus())
            if (any_item || game_.ui.menu_accepts_input(item.id)) items.push_back(item.id);
        if (items.empty()) items.push_back(MenuId::关于);
        MenuId item = items[static_cast<std::size_t>(pick(static_cast<int>(items.size())))];
        // Quitting ends the run's game: rarely, so that a run gets somewhere.
        if (item == MenuId::退出游戏 && pick(10) != 0) item = MenuId::显示个人基本状态;
        Command c = command(Verb::menu, "menu " + game_.ui.menu(item).caption);
        c.menu = item;
        return c;
    }

    Command menu_key() {
        static constexpr std::array<KeyPress, 8> keys{KeyPress{'N', ctrl},
                                                      KeyPress{'C', ctrl},
                                                      KeyPress{'S', ctrl},
                                                      KeyPress{'A', ctrl},
                                                      KeyPress{'X', ctrl},
                                                      KeyPress{key::f1, shift},
                                                      KeyPress{key::function(2), shift},
                                                      KeyPress{'E', ctrl}};
        KeyPress pressed = any(keys);
        // Now and then the shortcut of a real menu item.
        std::vector<KeyPress> shortcuts;
        for (const MenuItem& item : game_.ui.menus())
            if (item.shortcut) shortcuts.push_back(*item.shortcut);
        if (!shortcuts.empty() && pick(2) == 0)
            pressed = shortcuts[static_cast<std::size_t>(pick(static_cast<int>(shortcuts.size())))];
        Command c = command(Verb::menu_key, "menu-key " + key_text(pressed));
        c.key = pressed;
        return c;
    }

    Command tick() {
        // Any of the timer_count timers may tick; nothing checks whether it is running.
        const auto timer = static_cast<TimerId>(pick(timer_count));
        Command c = command(Verb::tick, "tick " + std::string(timer_name(timer)));
        c.timer = timer;
        return c;
    }

    Command close() {
        // The main window's close box ends the game when its question is answered OK:
        // rarely, so that a run gets somewhere.
        const auto window = pick(50) == 0 ? WindowId::MainWindow
                                          : static_cast<WindowId>(1 + pick(window_count - 1));
        // Apart from the rare main window, the window ids 1 to window_count - 1 are drawn with
        // equal chance.
        Command c = command(Verb::close, "close " + std::string(window_name(window)));
        c.window = window;
        return c;
    }

    Command focus() {
        const ControlId control = target();
        Command c = command(Verb::focus, "focus " + name(control));
        c.control = control;
        return c;
    }

    Command number() {
        static constexpr std::array<const char*, 10> texts{"1",   "2",  "5",   "99",          "0",
                                                           "100", "-3", "abc", "99999999999", "7"};
        const std::string text = any(texts);
        // Always aims at the quantity box, shown or not, with counts in and out of range and
        // non-numbers.
        return typed_into(C::数量编辑框, text);
    }

    const Game& game_;
    std::mt19937_64& random_;
    Hunt hunt_;
};

// ---- the invariants ----

std::string person_problem(const Character& person, const std::string& who, bool upkeep_done) {
    // An empty result means no problem. 体力 must lie in 0..max_hp at all times, while 法力 only needs
    // to be non-negative once upkeep_done.
    if (person.hp < 0 || person.hp > person.max_hp)
        return who + " 体力 " + std::to_string(person.hp) + " outside 0.." +
               std::to_string(person.max_hp);
    if (upkeep_done && person.mp < 0)
        return who + " 法力 " + std::to_string(person.mp) + " below 0";
    return {};
}

// The two arrays are paired by index: each side panel's list and its info box must be enabled
// together.
constexpr std::array<ControlId, 6> side_lists{C::个人列表框, C::物品列表框, C::技能列表框,
                                              C::武器列表框, C::工具列表框, C::敌人列表框};
constexpr std::array<ControlId, 6> side_infos{C::个人编辑框, C::物品编辑框, C::技能编辑框,
                                              C::武器编辑框, C::工具编辑框, C::敌人编辑框};

// What the game promises after every event; the first promise broken, or nothing.
std::string broken_invariant(const Game& game) {
    const GameState& s = game.state;
    const UiModel& ui = game.ui;
    // A game that has stopped running promises nothing, so every check below is skipped.
    if (!game.running()) return {};
    // Item slots 1 to item_slots are checked, and each count must be within 0..99.
    for (int i = 1; i <= item_slots; ++i)
        if (s.item_catalog[i].quantity < 0 || s.item_catalog[i].quantity > 99)
            return "item " + std::to_string(i) + " quantity " +
                   std::to_string(s.item_catalog[i].quantity);
    if (s.gold < 0) return "gold " + std::to_string(s.gold);
    // 法力 may run below zero during a fight until the party's upkeep evens it out.
    const bool upkeep_done = s.in_battle == 0;
    if (s.hero.level > 0) {
        if (auto problem = person_problem(s.hero, "hero", upkeep_done); !problem.empty())
            return problem;
    }
    for (int k = 1; k <= companion_slots; ++k)
        if (in_party(s.companions[k]))
            if (auto problem =
                    person_problem(s.companions[k], "companion " + std::to_string(k), upkeep_done);
                !problem.empty())
                return problem;
    // party_size must count the hero and every companion with a level. For example, two joined
    // companions need party_size 3.
    int joined = 0;
    for (const Character& companion : s.companions) joined += companion.level > 0 ? 1 : 0;
    if (s.hero.level > 0 && s.party_size != 1 + joined)
        return "party_size " + std::to_string(s.party_size) + " with " + std::to_string(joined) +
               " companions";
    // The level cap applies only once max_level is above zero.
    if (s.hero.level > s.max_level && s.max_level > 0)
        return "hero level " + std::to_string(s.hero.level);
    // What the hero holds is a weapon and a shield that he owns, marked as held.
    for (const auto& [held, kind] : {std::pair{s.hero.weapon, 0}, std::pair{s.hero.shield, 1}}) {
        if (held == 0) continue;
        const GearDef& gear = s.gear_catalog[held];
        if (gear.gear_kind != kind || gear.level < 1 || gear.equipped_mark != "OK")
            return "the hero holds gear " + std::to_string(held) + " of kind " +
                   std::to_string(gear.gear_kind) + ", level " + std::to_string(gear.level) +
                   ", mark '" + gear.equipped_mark + "'";
    }
    // OK marks are counted per kind over the whole catalogue: kind 1 as shields, any other kind as
    // weapons. At most one of each may be marked.
    std::array<int, 2> marked{};
    for (const GearDef& gear : s.gear_catalog)
        if (gear.equipped_mark == "OK") ++marked[gear.gear_kind == 1 ? 1 : 0];
    if (marked[0] > 1 || marked[1] > 1) return "more than one weapon or shield marked OK";

    if (s.in_battle != 0 && s.in_battle != 1) return "in_battle " + std::to_string(s.in_battle);
    // Which place holds the player.
    int places = 0;
    for (ControlId box : {C::文字编辑框, C::战斗编辑框, C::情节编辑框})
        if (ui.control(box).enabled) ++places;
    bool panel_from_battle = false;
    for (std::size_t p = 0; p < side_lists.size(); ++p) {
        const bool list = ui.control(side_lists[p]).enabled;
        if (list != ui.control(side_infos[p]).enabled)
            return std::string(control_name(side_lists[p])) + " and its info box differ";
        if (list) {
            ++places;
            // Records whether the panel was opened from the battle box, so the fight check below
            // still sees a fight under it.
            panel_from_battle = s.return_control == C::战斗编辑框;
        }
    }
    // No game is on when Save As is disabled, there is no fight and no plot pages show.
    const bool no_game = !ui.menu(MenuId::另存游戏).enabled && s.in_battle == 0 &&
                         !ui.control(C::情节编辑框).enabled;
    // While the main window is enabled, exactly one place must hold the player, or none when no
    // game is on. While it is disabled, only more than one place is wrong.
    if (ui.window(WindowId::MainWindow).enabled && !(no_game && places == 0) && places != 1)
        return std::to_string(places) + " places hold the player";
    if (places > 1) return std::to_string(places) + " places hold the player";
    // Whenever a game is on and the chapter is in range, the hero's square must have a name and
    // must not be blocked.
    if (!no_game && s.chapter >= 1 && s.chapter <= s.chapter_count) {
        const MapCell& square = cell_at(s, s.pos_x, s.pos_y, s.pos_z);
        if (square.name.empty() || square.block != 0)
            return "the hero stands on " + std::to_string(s.pos_x) + "," + std::to_string(s.pos_y) +
                   "," + std::to_string(s.pos_z) + ", where nobody can stand";
    }
    const Focus focus = ui.focus();
    if (focus.control != C::none) {
        const Control& c = ui.control(focus.control);
        if (!c.enabled || !ui.window(c.window).open)
            return "the focus is on " + std::string(control_name(focus.control)) +
                   ", which cannot take it";
    }
    const bool fighting = ui.control(C::战斗编辑框).enabled || panel_from_battle;
    // A lost fight stays on the field under the pages that end the game.
    const bool defeat_pages = ui.control(C::情节编辑框).enabled && s.plot_after == 4;
    // Outside the defeat pages, in_battle must be 1 exactly when the battle box, or a panel opened
    // from it, is up.
    if (ui.window(WindowId::MainWindow).enabled && !defeat_pages && (s.in_battle == 1) != fighting)
        return "in_battle " + std::to_string(s.in_battle) +
               (fighting ? " while a fight is on" : " with no fight on");
    if (s.in_battle == 1 &&
        (ui.menu(MenuId::保存游戏).enabled || ui.menu(MenuId::另存游戏).enabled))
        return "the save items are enabled in a fight";
    return {};
}

// After a load the game holds what the file holds: saving it again gives the same keys.
std::string load_mismatch(const Game& game, const fs::path& file) {
    const auto text = read_whole_file(file);
    // A file that cannot be read or parsed gives no finding; only a save that parses is compared.
    if (!text) return {};
    const auto lines = read_save_file(*text);
    if (!lines) return {};
    // For a finished game, the state after loading is not compared.
    if ((*lines)[14].size() == 11 && (*lines)[14][10] != '0') return {}; // a finished game
    // Keys 1 to packed_key_count of a freshly built save must equal the file's, and the first
    // difference is reported.
    const SaveLines now = build_save_lines(game.state);
    for (int k = 1; k <= packed_key_count; ++k)
        if (now[k] != (*lines)[k])
            return "after loading " + file.filename().string() + " key " + std::to_string(k) +
                   " is " + now[k] + ", the file holds " + (*lines)[k];
    return {};
}

// ---- a run ----

std::vector<std::string>* current_trail = nullptr;
// Signal handlers take no arguments, so run hands the trail and its path over through these
// globals. It clears current_trail before the trail goes away.
std::string trail_file; // a plain copy: the abort handler reads it

// A crash (a table index out of bounds, a sanitizer's report) aborts: the trail that
// led there is written first, so the run can be replayed as a script.
extern "C" void write_trail_on_abort(int) {
    // Nothing is written unless run has installed a trail and a path.
    if (current_trail && !trail_file.empty()) {
        if (std::FILE* out = std::fopen(trail_file.c_str(), "w")) {
            for (const std::string& line : *current_trail) std::fprintf(out, "%s\n", line.c_str());
            std::fclose(out);
        }
    }
    // The default action is restored before re-raising, so the process still ends by SIGABRT
    // instead of entering this handler again.
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

void prepare_folder(const Options& options, std::vector<std::string>& frozen) {
    std::error_code ignored;
    // Each run starts from an empty folder, so saves from an earlier run cannot be loaded.
    fs::remove_all(options.folder, ignored);
    // create_directories makes the run folder and, inside it, folder.gsav as a directory.
    fs::create_directories(options.folder / folder_file);
    std::ofstream(options.folder / junk_file, std::ios::binary)
        << "[GAME]\n1=abc\n\x01\x02 not a save";
    // Without a saves folder no copies are made and frozen stays empty, so open dialogs never pick
    // one.
    if (options.saves.empty() || !fs::is_directory(options.saves)) return;
    for (const auto& entry : fs::directory_iterator(options.saves)) {
        if (entry.path().extension() != ".gsav") continue;
        // Copies, so that a save over a loaded file never touches the originals.
        fs::copy_file(entry.path(), options.folder / entry.path().filename(),
                      fs::copy_options::overwrite_existing, ignored);
        frozen.push_back(entry.path().filename().string());
    }
    // Sorting makes an index drawn by careless_file name the same file whatever order the
    // directory listed them in.
    std::sort(frozen.begin(), frozen.end());
}

struct Watch {
    int in_battle = 0;
    bool shop = false;
    bool plot = false;

    // Counts only changes from off to on, so a fight, shop or plot lasting many events counts
    // once. run calls it after the start and after every event.
    void see(const Game& game, Tally& tally) {
        if (game.state.in_battle == 1 && in_battle == 0) ++tally.battles;
        const bool shop_now = game.ui.window(WindowId::ShopWindow).open;
        if (shop_now && !shop) ++tally.shops;
        const bool plot_now = game.ui.control(C::情节编辑框).enabled;
        if (plot_now && !plot) ++tally.plots;
        in_battle = game.state.in_battle;
        shop = shop_now;
        plot = plot_now;
    }
};

// Answers a start's commands when a start is looked at before it runs: no log, no answers.
class NullConsole final : public script::Console {
public:
    void queue(Answer) override {}
    void emit(const std::string&) override {}
};

struct Place {
    int x, y, z;
};

// Where a wandering party meets the most fights in the game that `lines` makes: the open
// square with the most encounter squares on it and beside it. Random steps seldom find
// the few squares of a chapter that hold encounters; from here almost every step does.
std::optional<Place> encounter_ground(const std::vector<std::string>& lines) {
    // Replays the start in a throwaway QuietHost game, with a console that ignores answers. A
    // start that does not parse gives no place.
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    const auto parsed = script::parse_script(text);
    if (!std::holds_alternative<script::Script>(parsed)) return std::nullopt;
    QuietHost host;
    Game game(host, 1);
    game.start();
    game.window_activated(WindowId::MainWindow);
    NullConsole console;
    for (const Command& c : std::get<script::Script>(parsed).commands)
        script::run_command(game, console, c);
    const GameState& s = game.state;
    const auto open = [&](int x, int y, int z) {
        const MapCell& cell = cell_at(s, x, y, z);
        return can_enter(cell) && !is_locked(s, cell);
    };
    const auto fights = [&](int x, int y, int z) {
        const int code = cell_at(s, x, y, z).event_code;
        // An encounter square is open, holds an event code 1..20, and has a formation whose first
        // member slot is filled.
        return open(x, y, z) && code >= 1 && code <= 20 && s.formation_table[code].members[1] >= 1
                   ? 1
                   : 0;
    };
    std::optional<Place> best;
    int best_score = 0;
    // The scan keeps x and y within 2..99 so the neighbours at ±1 stay within 1..100. Each score
    // is 0..5: the square and its four neighbours. Because the test is strict >, the first best
    // square in z, y, x order wins, and nothing is returned when no open square scores.
    for (int z = 1; z <= 15; ++z)
        for (int y = 2; y <= 99; ++y)
            for (int x = 2; x <= 99; ++x) {
                if (!open(x, y, z)) continue;
                const int score = fights(x, y, z) + fights(x + 1, y, z) + fights(x - 1, y, z) +
                                  fights(x, y + 1, z) + fights(x, y - 1, z);
                if (score > best_score) {
                    best_score = score;
                    best = Place{x, y, z};
                }
            }
    return best;
}

} // namespace

void Tally::add(const Tally& o) {
    events += o.events;
    accepted += o.accepted;
    battles += o.battles;
    battle_events += o.battle_events;
    shops += o.shops;
    plots += o.plots;
    riddles += o.riddles;
    saves += o.saves;
    failed_saves += o.failed_saves;
    loads += o.loads;
    refused_loads += o.refused_loads;
    setups += o.setups;
    restarts += o.restarts;
    dialogs += o.dialogs;
    // Counts add up across runs, while slowest_ms keeps the single slowest event.
    slowest_ms = std::max(slowest_ms, o.slowest_ms);
}

std::vector<Start> starts(const fs::path& saves) {
    const std::vector<std::string> new_game{
        "menu 进入新游戏(&N)", "click 体格按钮", "click 体格按钮", "click 悟性按钮",
        "click 灵性按钮",      "click 身法按钮", "click 身法按钮", "click 身法按钮",
        "click 体格按钮",      "click 确定按钮"};
    std::vector<Start> list{{"new game", new_game}};
    // Each chapter's set-up as the game reaches it: the reward at the end of the chapter
    // before moves the party on. A new chapter joins by raising this number.
    constexpr int chapters = 3;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        // For chapter 3 this is the new game and Esc on the opening plot, then two rounds of
        // chapter_reward and Esc for chapters 1 and 2.
        std::vector<std::string> lines = new_game;
        lines.push_back("key 情节编辑框 Esc");
        for (int c = 1; c < chapter; ++c) {
            lines.push_back("call chapter_reward");
            lines.push_back("key 情节编辑框 Esc");
        }
        list.push_back({"chapter " + std::to_string(chapter), lines});
        // Wandering where the chapter's encounters are, as a player who goes looking for
        // fights does.
        if (const auto ground = encounter_ground(lines)) {
            std::vector<std::string> there = lines;
            for (const auto& [axis, value] :
                 {std::pair{"x", ground->x}, std::pair{"y", ground->y}, std::pair{"z", ground->z}})
                there.push_back("set pos_" + std::string(axis) + " " + std::to_string(value));
            there.push_back("call refresh_scene");
            list.push_back(
                {"encounters in chapter " + std::to_string(chapter), there, Hunt::fights});
        }
        // The first story fight of the chapter, its first shop and its first riddle, as
        // the squares that hold them start them.
        const std::string in_chapter = " in chapter " + std::to_string(chapter);
        // Each chapter also yields a battle, a shop and a riddle start, built on the same lines as
        // its plain start.
        for (const auto& [name, line] :
             {std::pair{"battle", "call start_encounter 11"}, std::pair{"shop", "call open_shop 1"},
              std::pair{"riddle", "call ask_riddle 1"}}) {
            std::vector<std::string> there = lines;
            there.push_back(line);
            list.push_back({name + in_chapter, there});
        }
    }
    std::vector<std::string> files;
    if (fs::is_directory(saves))
        for (const auto& entry : fs::directory_iterator(saves))
            if (entry.path().extension() == ".gsav")
                files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    // A save start queues the file answer before choosing Continue, so the load dialog that this
    // menu opens takes that file.
    for (const std::string& file : files)
        list.push_back({"save " + file, {"answer file:" + file, "menu 继续以前的游戏(&C)"}});
    return list;
}

Outcome run(const Start& start, const Options& options) {
    Outcome out;
    Tally& tally = out.tally;
    std::vector<std::string> frozen;
    prepare_folder(options, frozen);
    // The engine seed mixes the run's seed with the start's name, so every start draws its own
    // stream. std::hash may differ between standard libraries.
    std::mt19937_64 random(options.seed * 7919 + std::hash<std::string>{}(start.name));

    std::string start_text;
    for (const std::string& line : start.script) start_text += line + "\n";
    const auto parsed = script::parse_script(start_text);
    // A start that fails to parse is reported as a failure before any game is played.
    if (const auto* error = std::get_if<script::ScriptError>(&parsed)) {
        out.failure = "the start " + start.name + " does not parse: " + error->message;
        return out;
    }
    const auto& start_commands = std::get<script::Script>(parsed).commands;

    std::vector<std::string> trail;
    current_trail = &trail;
    trail_file = options.trail.string();
    // The abort handler is installed only when there is a path to write the trail to.
    if (!trail_file.empty()) std::signal(SIGABRT, write_trail_on_abort);

    for (int game_number = 0; tally.events < options.events && out.failure.empty(); ++game_number) {
        // Each game of the run gets its own seed, recorded as the trail's first line. For example,
        // seed 2's third game is 2002.
        const std::uint64_t seed = options.seed * 1000 + static_cast<std::uint64_t>(game_number);
        SoakHost host(random, options.folder, frozen);
        Game game(host, seed);
        host.state = &game.state;
        // The trail starts afresh for every game, so it replays only the game that failed, along
        // with the folder its files live in.
        trail = {"seed " + std::to_string(seed), "dir " + options.folder.string()};
        game.start();
        game.window_activated(WindowId::MainWindow);
        for (const Command& c : start_commands) {
            // Start commands go through the host as console, so their answer lines queue into it.
            script::run_command(game, host, c);
            trail.push_back(c.text);
        }
        // Counts each game after the first, begun because the previous one stopped running.
        if (game_number > 0) ++tally.restarts;
        if (host.riddle) ++tally.riddles;
        Watch watch;
        watch.see(game, tally);
        // Set-ups are taken from the host and zeroed, so each is counted once.
        tally.setups += host.setups;
        host.setups = 0;
        if (auto broken = broken_invariant(game); !broken.empty()) {
            out.failure = "at the start " + start.name + ": " + broken;
            break;
        }

        // A start that ends the game (the finished game's save) has nothing more to play.
        if (!game.running()) break;
        Player player(game, random, start.hunt);
        while (game.running() && tally.events < options.events) {
            const Command event = player.next();
            // Resetting before the event means the dialogs and sounds recorded belong to this
            // event alone.
            host.begin_event();
            const auto began = std::chrono::steady_clock::now();
            const bool accepted = script::run_command(game, host, event);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                    .count();
            ++tally.events;
            if (accepted) ++tally.accepted;
            if (game.state.in_battle == 1) ++tally.battle_events;
            tally.slowest_ms = std::max(tally.slowest_ms, ms);
            tally.dialogs += host.dialogs;
            tally.setups += host.setups;
            host.setups = 0;
            if (host.riddle) ++tally.riddles;
            // Answers go before the event's text because a replay must queue them before the
            // command that opens the dialogs.
            trail.insert(trail.end(), host.answered.begin(), host.answered.end());
            trail.push_back(event.text);
            watch.see(game, tally);

            // The checks run in order and stop at the first finding. First comes a bad save. Next,
            // a chosen file with no error sound, while the game still runs, counts as a load and
            // must match what it loaded. Then come the invariants, the time limit and the dialog
            // cap.
            std::string broken = host.failure;
            if (host.opened) {
                if (host.refused) {
                    ++tally.refused_loads;
                } else if (game.running()) {
                    ++tally.loads;
                    if (broken.empty()) broken = load_mismatch(game, options.folder / *host.opened);
                }
            }
            if (broken.empty()) broken = broken_invariant(game);
            if (broken.empty() && ms > options.event_limit_ms)
                broken = "the event took " + std::to_string(ms) + " ms";
            if (broken.empty() && host.dialogs > 1000) broken = "an event opened over 1000 dialogs";
            if (!broken.empty()) {
                out.failure = "event " + std::to_string(tally.events) + " (" + event.text +
                              ") of a game from " + start.name + ": " + broken;
                break;
            }
        }
        // Saves are added once per game, since the host lives only as long as its game.
        tally.saves += host.saves;
        tally.failed_saves += host.failed_saves;
    }
    if (!trail_file.empty()) {
        std::signal(SIGABRT, SIG_DFL);
        // The trail file is written only on failure. Because the loop breaks at once, the last
        // game's trail is the failing one.
        if (!out.failure.empty()) {
            std::ofstream file(options.trail);
            for (const std::string& line : trail) file << line << '\n';
        }
    }
    // Cleared while the trail is still in scope, so a later abort cannot read it after it is gone.
    current_trail = nullptr;
    return out;
}

} // namespace lanyu::soak
