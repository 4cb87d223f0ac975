/*
 * Picks and creates the per-user folder for players' files under XDG_DATA_HOME, or under
 * HOME/.local/share when that is unset or relative. It returns the caller's fallback when neither
 * variable helps or the folder cannot be made.
 */
#include "players_folder.h"

#include <cstdlib>
#include <system_error>

namespace lanyu {

namespace {

std::filesystem::path environment_path(const char* name) {
    const char* value = std::getenv(name);
    // The base directory rules ignore a relative path as if it were unset.
    if (!value || value[0] != '/') return {};
    return value;
}

} // namespace

std::filesystem::path players_folder(const std::filesystem::path& fallback) {
    std::filesystem::path base = environment_path("XDG_DATA_HOME");
    if (base.empty()) {
        const std::filesystem::path home = environment_path("HOME");
        if (home.empty()) return fallback;
        base = home / ".local" / "share";
    }
    const std::filesystem::path folder = base / "lanyu";
    std::error_code error;
    // Failures are reported into error, not thrown; the directory check decides.
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error) ? folder : fallback;
}

} // namespace lanyu
