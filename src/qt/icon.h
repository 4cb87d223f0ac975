// The game's icon, found among its data.
#pragma once

#include <QIcon>
#include <filesystem>

namespace lanyu::qt {

// The drawn icon where Qt can read it, else the painted sizes: beside the other data in a
// build tree, in the desktop's icon folders when installed. Null when there is none.
QIcon game_icon(const std::filesystem::path& data_folder);

} // namespace lanyu::qt
