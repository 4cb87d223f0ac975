// The player's own folder for the game, where saves go unless the player picks another.
#pragma once

#include <filesystem>

namespace lanyu {

// $XDG_DATA_HOME/lanyu, else ~/.local/share/lanyu (the folder the window's save dialogs
// first open in too), made when it does not exist yet; `fallback` when there is no home
// to put it in or it cannot be made.
std::filesystem::path players_folder(const std::filesystem::path& fallback);

} // namespace lanyu
