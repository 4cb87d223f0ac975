// Reading a whole file, and replacing one so that a crash never leaves half a save.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lanyu {

std::optional<std::string> read_whole_file(const std::filesystem::path& path);

// Writes a temporary file in the target's folder, flushes it to the disk and renames it
// over the target, so the target holds either its old or its new contents, never a mix.
// Returns false (and leaves the target untouched) when any step fails.
bool write_file_atomically(const std::filesystem::path& path, std::string_view contents);

} // namespace lanyu
