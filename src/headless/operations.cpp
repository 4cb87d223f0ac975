/*
 * Holds a fixed table of game operations that a script may call by name, each marked with the kind
 * of argument it accepts. check_operation looks up the name and parses the arguments to produce an
 * error text. run_operation repeats the same lookup and parse, then runs the entry, and does
 * nothing when either step fails. script.cpp checks every call line this way before the game
 * starts.
 */
#include "operations.h"

#include "battle/battle.h"
#include "closing.h"
#include "content/content.h"
#include "numbers.h"
#include "party/lists.h"
#include "shop/shop.h"
#include "state/catalogs.h"
#include "state/titles.h"
#include "story/companions.h"
#include "story/growth.h"
#include "ui/setup.h"
#include "world/events.h"
#include "world/riddles.h"
#include "world/scene.h"

#include <array>
#include <functional>

namespace lanyu::script {

namespace {

// What an operation takes after its name.
enum class Takes {
    nothing,
    number, // one whole number
    person, // "hero" or "companion K" with K 1..5
};

struct Operation {
    std::string_view name;
    Takes takes;
    // Every entry gets one int: 0 for operations that take nothing, the parsed number, or the
    // person index that person() resolves.
    std::function<void(Game&, int)> run; // the number, or the person (0 the hero, K companion K)
};

Character& person(Game& game, int who) {
    // Index 0 means the hero; any other value indexes companions directly, so "companion 2"
    // reaches companions[2].
    return who == 0 ? game.state.hero : game.state.companions[who];
}

// clang-format off
const std::array operations{
    Operation{"build_skill_catalog", Takes::nothing, [](Game& g, int) { build_skill_catalog(g.state); }},
    Operation{"build_item_catalog", Takes::nothing, [](Game& g, int) { build_item_catalog(g.state); }},
    Operation{"build_gear_catalog", Takes::nothing, [](Game& g, int) { build_gear_catalog(g.state); }},
    Operation{"update_held_gear_effects", Takes::nothing, [](Game& g, int) { update_held_gear_effects(g.state); }},
    Operation{"fill_title_table", Takes::nothing, [](Game& g, int) { fill_title_table(g.state); }},
    Operation{"mood_tick", Takes::nothing, [](Game& g, int) { mood_tick(g.state); }},
    Operation{"fill_party_list", Takes::nothing, [](Game& g, int) { fill_party_list(g); }},
    Operation{"fill_item_list", Takes::nothing, [](Game& g, int) { fill_item_list(g); }},
    Operation{"fill_skill_list", Takes::nothing, [](Game& g, int) { fill_skill_list(g); }},
    Operation{"fill_gear_list", Takes::nothing, [](Game& g, int) { fill_gear_list(g); }},
    Operation{"fill_tool_list", Takes::nothing, [](Game& g, int) { fill_tool_list(g); }},
    Operation{"fill_enemy_list", Takes::nothing, [](Game& g, int) { fill_enemy_list(g); }},
    Operation{"setup_game", Takes::nothing, [](Game& g, int) { setup_game(g); }},
    Operation{"open_chapter", Takes::nothing, [](Game& g, int) { open_chapter(g); }},
    Operation{"refresh_scene", Takes::nothing, [](Game& g, int) { refresh_scene(g); }},
    Operation{"start_new_game", Takes::nothing, [](Game& g, int) { start_new_game(g); }},
    Operation{"clear_chapter", Takes::nothing, [](Game& g, int) { clear_chapter(g); }},
    Operation{"load_chapter_content", Takes::nothing, [](Game& g, int) { load_chapter_content(g); }},
    Operation{"arrive_on_square", Takes::number, [](Game& g, int code) { arrive_on_square(g, code); }},
    Operation{"act_on_object", Takes::number, [](Game& g, int code) { act_on_object(g, code); }},
    Operation{"ask_riddle", Takes::number, [](Game& g, int n) { ask_riddle(g, n); }},
    Operation{"start_encounter", Takes::number, [](Game& g, int n) { start_encounter(g, n); }},
    Operation{"derive_stats", Takes::person, [](Game& g, int who) { derive_stats(g, person(g, who)); }},
    Operation{"level_up_check", Takes::person, [](Game& g, int who) { level_up_check(g, person(g, who)); }},
    Operation{"innate_raise", Takes::number, [](Game& g, int kind) { innate_raise(g, kind); }},
    Operation{"victory", Takes::nothing, [](Game& g, int) { victory(g); }},
    Operation{"party_defeat", Takes::nothing, [](Game& g, int) { party_defeat(g); }},
    Operation{"chapter_reward", Takes::nothing, [](Game& g, int) { chapter_reward(g); }},
    Operation{"next_chapter", Takes::nothing, [](Game& g, int) { next_chapter(g); }},
    Operation{"open_shop", Takes::number, [](Game& g, int n) { open_shop(g, n); }},
    // Stands still for up to N seconds, as a player away from the keys, until the system
    // sends SIGTERM or SIGHUP.
    Operation{"wait_for_signal", Takes::number, [](Game&, int seconds) { wait_for_closing_signal(seconds); }},
};
// clang-format on

const Operation* find(std::string_view name) {
    // A linear search over the table; the names are distinct, so the first match is the only one.
    for (const Operation& op : operations)
        if (op.name == name) return &op;
    return nullptr;
}

// The argument as the operation takes it, or nothing when it does not suit.
std::optional<int> argument(const Operation& op, std::string_view args) {
    switch (op.takes) {
    case Takes::nothing:
        // Zero is a placeholder, so an empty argument list still counts as suitable.
        return args.empty() ? std::optional<int>(0) : std::nullopt;
    case Takes::number:
        return parse_number<int>(args);
    case Takes::person:
        if (args == "hero") return 0;
        if (args.starts_with("companion ")) {
            // The text after "companion " must be digits only: "companion 3" gives 3, while
            // "companion  3" or "companion 3x" fail.
            auto k = parse_number<int>(args.substr(10));
            // K is bounded by companion_slots, so 0 or a number past the slots is rejected like
            // bad text.
            if (k && *k >= 1 && *k <= companion_slots) return k;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> check_operation(std::string_view name, std::string_view args) {
    const Operation* op = find(name);
    if (!op) return "unknown operation " + std::string(name);
    // Success uses the same parse that run_operation uses, so a checked line later runs with
    // exactly the value checked here.
    if (argument(*op, args)) return std::nullopt;
    // The message is chosen by the argument kind, not by what was wrong with the text.
    switch (op->takes) {
    case Takes::nothing:
        return std::string(name) + " takes no arguments";
    case Takes::number:
        return std::string(name) + " takes a whole number";
    case Takes::person:
        return std::string(name) + " takes hero or companion K (1..5)";
    }
    // Reached only for a kind outside the three listed.
    return std::nullopt;
}

void run_operation(Game& game, std::string_view name, std::string_view args) {
    const Operation* op = find(name);
    // An unknown name or unsuitable arguments make the call do nothing, and no error is reported
    // here.
    if (!op) return;
    if (auto value = argument(*op, args)) op->run(game, *value);
}

} // namespace lanyu::script
