// The saves a player can go back to, as the programs that play the game list them when
// the player chooses to continue an earlier game.
#pragma once

#include "save/save.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lanyu {

struct SaveEntry {
    std::filesystem::path path;
    std::time_t saved = 0;              // when the file was last written
    std::optional<SaveSummary> summary; // nothing: the game would refuse to load it
};

// Every NAME.gsav in the folders (each folder once, however it is named), newest first;
// a folder that is missing or cannot be read adds nothing. `chapter_count`: the chapters
// this program has, as a load checks them.
std::vector<SaveEntry> list_saves(const std::vector<std::filesystem::path>& folders,
                                  int chapter_count);

// One entry as a list shows it, column by column, and as a listener hears it.
struct SaveRow {
    std::string file;    // the file's name
    std::string chapter; // "第二章"; "已通关"; "无法读取" for a file the game would refuse
    std::string place;   // where the hero stands
    std::string level;   // "12级"
    std::string saved;   // "2026-12-14 10:51", local time
};
SaveRow save_row(const SaveEntry& entry);
// "旅途.gsav，第二章，京城，12级，2026-12-14 10:51", leaving out the empty fields.
std::string spoken_save_row(const SaveRow& row);

} // namespace lanyu
