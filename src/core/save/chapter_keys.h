// The chapter's treasures and traps in a save file.
//
// Keys 34..37 hold, one digit each, which treasures of the chapter still hold something
// (34: treasures 1..10, 35: 11..20) and which traps are armed (36: traps 1..10, 37:
// 11..20), in the packed form of keys 1..33: a leading 1, then ten digits 0 or 1. Key 38
// is a check value over those four keys and key 49, so the flags belong to the one game
// the file holds: pasted from another save or edited, they are not taken.
//
// The keys lie among those older programs keep as they read them and leave out of the
// check values of keys 49 and 50, so a file with them loads in an older program, and a
// file without them (an older save, or one whose reserved keys another program filled)
// loads under the old rule: every treasure empty, every one-shot trap quiet, until the
// refill timers tick.
#pragma once

#include "save/save.h"

#include <array>
#include <cstdint>
#include <optional>

namespace lanyu {

struct GameState;

inline constexpr int first_flag_key = 34;
inline constexpr int flag_check_key = 38;

struct ChapterFlags {
    std::array<int, 20> treasures{}; // `available` of treasures 1..20
    std::array<int, 20> traps{};     // `armed` of traps 1..20
    friend bool operator==(const ChapterFlags&, const ChapterFlags&) = default;
};

ChapterFlags chapter_flags(const GameState& state);
void apply_chapter_flags(GameState& state, const ChapterFlags& flags);

// Keys 34..38 from the flags, bound to the lines' key 49, which must already be
// written. Keys that hold something else (another program's data) are left as they are.
void write_chapter_keys(SaveLines& lines, const ChapterFlags& flags);
// The flags the lines hold, when all five keys are there, in their form, and the check
// value is right; otherwise nothing, and the load keeps the old rule.
std::optional<ChapterFlags> read_chapter_keys(const SaveLines& lines);
// The check value of keys 34..37 and 49 as they stand in the lines.
std::int64_t chapter_check_value(const SaveLines& lines);

} // namespace lanyu
