// Where the game finds its sounds, music, icons and help files.
#pragma once

#include <filesystem>

namespace lanyu::qt {

// Beside the program when they are there (a build tree), otherwise in the installed
// share folder next to the program's bin folder: <prefix>/share/lanyu.
std::filesystem::path data_folder(const std::filesystem::path& program_folder);

} // namespace lanyu::qt
