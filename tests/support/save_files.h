// Save files in tests: a folder of the test's own, and a fresh run of the program that
// loads a file as a player starting the game would.
#pragma once

#include "game.h"
#include "support/recording_host.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace lanyu::testing {

// A folder of the test's own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path path;
};

// The program started anew, its window shown, and 继续以前的游戏 answered with `file`.
struct FreshLoad {
    explicit FreshLoad(const std::filesystem::path& file, std::uint64_t seed = 1)
        : game(host, seed) {
        game.start();
        game.window_activated(WindowId::MainWindow);
        host.file_answers.push_back(file.string());
        game.choose(MenuId::继续以前的游戏);
    }
    RecordingHost host;
    Game game;
};

} // namespace lanyu::testing
