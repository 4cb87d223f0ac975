// `call NAME ARGS`: game operations a test can run directly, like a wizard mode.
#pragma once

#include "game.h"

#include <optional>
#include <string>
#include <string_view>

namespace lanyu::script {

// Checks that NAME is a known operation and that ARGS suit it. Returns an error text.
std::optional<std::string> check_operation(std::string_view name, std::string_view args);
// Runs a checked operation.
void run_operation(Game& game, std::string_view name, std::string_view args);

} // namespace lanyu::script
