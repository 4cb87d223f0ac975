/*
 * Chooses between the program folder and the installed share folder by probing for two known
 * entries.
 */
#include "data_folder.h"

namespace lanyu {

std::filesystem::path data_folder(const std::filesystem::path& program_folder) {
    // Errors count as absent.
    std::error_code error;
    if (std::filesystem::exists(program_folder / "sounds", error) ||
        std::filesystem::exists(program_folder / "readme.txt", error))
        return program_folder;
    return (program_folder / ".." / "share" / "lanyu").lexically_normal();
}

} // namespace lanyu
