#include "operations.h"

#include "party/lists.h"
#include "state/catalogs.h"
#include "state/titles.h"

#include <array>
#include <functional>

namespace lanyu::script {

namespace {

struct Operation {
    std::string_view name;
    std::function<void(Game&)> run;
};

// Operations take no arguments yet; those that need a number or a person come with
// the parts of the game they belong to.
const std::array<Operation, 8> operations{{
    {"build_skill_catalog", [](Game& g) { build_skill_catalog(g.state); }},
    {"build_item_catalog", [](Game& g) { build_item_catalog(g.state); }},
    {"build_gear_catalog", [](Game& g) { build_gear_catalog(g.state); }},
    {"update_held_gear_effects", [](Game& g) { update_held_gear_effects(g.state); }},
    {"fill_title_table", [](Game& g) { fill_title_table(g.state); }},
    {"mood_tick", [](Game& g) { mood_tick(g.state); }},
    {"fill_party_list", [](Game& g) { fill_party_list(g); }},
    {"fill_enemy_list", [](Game& g) { fill_enemy_list(g); }},
}};

const Operation* find(std::string_view name) {
    for (const Operation& op : operations)
        if (op.name == name) return &op;
    return nullptr;
}

} // namespace

std::optional<std::string> check_operation(std::string_view name, std::string_view args) {
    if (!find(name)) return "unknown operation " + std::string(name);
    if (!args.empty()) return std::string(name) + " takes no arguments";
    return std::nullopt;
}

void run_operation(Game& game, std::string_view name, std::string_view /*args*/) {
    if (const Operation* op = find(name)) op->run(game);
}

} // namespace lanyu::script
