// Saving and loading a game.
//
// A save file is an INI file with one section "GAME" and the keys "1".."50". Keys 1..33
// each pack a few numbers of the game into eleven decimal digits (a leading 1, then the
// fields at fixed places); keys 34..38 remember the chapter's treasures and traps
// (chapter_keys.h); keys 39..48 are reserved and written back as they were read; keys 49
// and 50 are check values over keys 1..33 that make an edited file fail to load.
#pragma once

#include "util/table.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lanyu {

class Game;
struct GameState;

inline constexpr int save_key_count = 50;
inline constexpr int packed_key_count = 33;
using SaveLines = Table<std::string, save_key_count>;
// A real save is under a kilobyte; anything far larger is not one.
inline constexpr std::size_t largest_save_file = 64 * 1024;

// 保存游戏(&S): to the file of the last load or save, else as 另存游戏(&A).
void save_game(Game& game);
// 另存游戏(&A): to a file the player chooses. Also writes the finished game's file.
void save_game_as(Game& game);
// 继续以前的游戏(&C). A file that is not a save written by the game is refused and
// leaves the running game, and the file name saves go to, exactly as they were.
void load_game(Game& game);

// The lines of a save of the running game: keys 1..33, the check values and the
// chapter's treasures and traps from the state, the other reserved keys as the last load
// read them (from state.save_lines).
SaveLines build_save_lines(const GameState& state);
// The file's text: section "GAME", keys "1".."50" in key order.
std::string save_file_text(const SaveLines& lines);
enum class Written { saved, saved_without_backup, failed };
// Writes the file atomically, keeping the file it replaces as NAME.bak. When the backup
// cannot be written the save is still made (the file it replaces stays whole until the
// new one is complete) and says so.
Written write_save_file(Game& game, const std::filesystem::path& path, const SaveLines& lines);
// The 50 keys of a save file's text; nothing when it is no INI file of the game's
// shape (binary, over-long lines, other sections or keys, a key twice). A key that is
// not there reads as empty.
std::optional<SaveLines> read_save_file(std::string_view text);
// What a list of saves shows of one file.
struct SaveSummary {
    int chapter = 0;
    std::string place; // the name of the square the hero stands on; empty in a finished game
    int hero_level = 0;
    bool finished = false; // the last chapter was done: loading it begins the next one
};
// The summary of a save file's text, read only from a save that passes every check a load
// makes; nothing for a file the game would refuse to load.
std::optional<SaveSummary> summarize_save(std::string_view text, int chapter_count);

// Whether the lines are a save the game wrote: every key in its form, both check
// values right, and every number one the game can hold (the chapter one this program
// has, unless the game was finished).
bool verify_save_lines(const SaveLines& lines, int chapter_count);
// Sets the saved part of the game from verified lines, and from it the battle-key
// labels of the skills and the marks of the held gear.
void apply_save_lines(GameState& state, const SaveLines& lines);

// The check values: a weighted sum of keys 1..33, and a value derived from it.
std::int64_t first_check_value(const SaveLines& lines);
std::int64_t second_check_value(std::int64_t first);

} // namespace lanyu
