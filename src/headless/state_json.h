// The whole observable game as JSON, and setting one field of the state by its path.
#pragma once

#include "game.h"
#include "json.h"

#include <optional>
#include <string>
#include <string_view>

namespace lanyu::script {

Json dump_game(const Game& game);
Json dump_cell(const GameState& state, int x, int y, int z);

// `set PATH VALUE`: "gold", "hero.level", "hero.battle_skills.1", "companions.1.level",
// "item_catalog.20.quantity". Tables count from 1. Returns an error text, or nothing
// when it worked. With `dry_run` the path and value are checked but nothing changes.
std::optional<std::string> set_field(GameState& state, std::string_view path,
                                     std::string_view value, bool dry_run = false);

} // namespace lanyu::script
