// Where the game finds its sounds, music, icons and help files, for every program that
// plays it (the window and the terminal).
#pragma once

#include <filesystem>

namespace lanyu {

// Beside the program when they are there (a build tree), otherwise in the installed
// share folder next to the program's bin folder: <prefix>/share/lanyu.
std::filesystem::path data_folder(const std::filesystem::path& program_folder);

} // namespace lanyu
