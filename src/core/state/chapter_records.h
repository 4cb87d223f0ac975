// The records a chapter's content fills: squares, enemies, events, riddles, shops, tools.
#pragma once

#include "util/table.h"

#include <string>

namespace lanyu {

using Pages5 = Table<std::string, 5>;
using Pages6 = Table<std::string, 6>;
using Counts40 = Table<int, 40>;

// One square of the chapter map. An empty name is empty space.
struct MapCell {
    std::string name;
    std::string detail;
    int event_code = 0;
    int block = 0;     // 0 walkable, 1 impassable, 2 object that answers the act key
    int area_code = 0; // music zone, climb kind, vertical exits, door zone as four digits
    int min_progress_1 = 0;
    int min_progress_2 = 0;
    int min_progress_3 = 0;
    int min_progress_4 = 0;
    int min_progress_5 = 0;
    int min_progress_6 = 0;
    int min_progress_7 = 0;

    friend bool operator==(const MapCell&, const MapCell&) = default;
};

// A square's detail from a step of the story on: once every progress counter has reached
// its minimum, the scene reads this detail in place of the square's own, so a place the
// story has changed no longer reads as it was.
struct LaterDetail {
    int x = 0, y = 0, z = 0;
    int min_progress_1 = 0;
    int min_progress_2 = 0;
    int min_progress_3 = 0;
    int min_progress_4 = 0;
    int min_progress_5 = 0;
    int min_progress_6 = 0;
    int min_progress_7 = 0;
    std::string detail;

    friend bool operator==(const LaterDetail&, const LaterDetail&) = default;
};

struct EnemyDef {
    std::string name;
    std::string description;
    std::string race_text;
    int level = 0; // 0 marks an empty field slot
    int hp = 0;
    int max_hp = 0;
    int mp = 0;
    int max_mp = 0;
    int phys_attack = 0;
    int phys_defense = 0;
    int spell_attack = 0;
    int spell_defense = 0;
    int agility = 0;
    int speed = 0;
    int wisdom = 0;
    int wait = 0;
    int poison_strength = 0;
    int poison_turns = 0;
    int immobilized_turns = 0;
    std::string weapon_text;
    Table<int, 10> skills{"skills"};
    int skill_count = 0;
    int magic_tier = 0;
    int is_boss = 0;
    int gold_reward = 0;
    int slot = 0;
    std::string voice;

    friend bool operator==(const EnemyDef&, const EnemyDef&) = default;
};

struct FormationDef {
    int alive_count = 0;
    Table<int, 6> members{"members"};
    int gold_total = 0;
    Counts40 item_rewards{"item_rewards"};
    Counts40 gear_rewards{"gear_rewards"};
    int weapon_upgrade = 0;
    int shield_upgrade = 0;
    int innate_reward = 0;
    int tool_reward = 0;
    int chance = 0;
    int story_battle = 0;
    Pages5 after_pages{"after_pages"};
    std::string terrain;
    std::string music;
    std::string after_sound;

    friend bool operator==(const FormationDef&, const FormationDef&) = default;
};

// A bed, an inn or a healer.
struct InnDef {
    std::string name;
    int price = 0;
    std::string message;
    int restore_hp = 0;
    int restore_mp = 0;
    int cure_poison = 0;
    int cure_immobile = 0;
    int is_healer = 0;
    std::string sound;

    friend bool operator==(const InnDef&, const InnDef&) = default;
};

struct TrapDef {
    std::string name;
    std::string message;
    int armed = 0;
    int rearm_class = 0;
    std::string sound;
    int hp_loss = 0;
    int mp_loss = 0;
    int gold_loss = 0;
    int poison_strength = 0;
    int poison_turns = 0;
    int immobilized_turns = 0;
    int drop_bonuses = 0;
    int one_shot = 0;

    friend bool operator==(const TrapDef&, const TrapDef&) = default;
};

struct TreasureDef {
    std::string name;
    std::string message;
    int gold = 0;
    int exp = 0;
    Counts40 items{"items"};
    Counts40 gear{"gear"};
    int available = 0;
    int refill_class = 0;
    std::string sound;

    friend bool operator==(const TreasureDef&, const TreasureDef&) = default;
};

// A story event (story_table) or a battle event (talk_table). The two kinds use
// different fields after the triggers: story events have an after-action and may
// give a tool, battle events name the formation fought when their pages close.
struct StoryDef {
    Pages5 fire_pages{"fire_pages"};
    Pages5 wait_pages{"wait_pages"};
    Pages5 done_pages{"done_pages"};
    int trigger_1 = 0;
    int trigger_2 = 0;
    int trigger_3 = 0;
    int trigger_4 = 0;
    int trigger_5 = 0;
    int trigger_6 = 0;
    int trigger_7 = 0;
    int after_action = 0; // story events only
    int tool_reward = 0;  // story events only
    int teleport_x = 0;
    int teleport_y = 0;
    int teleport_z = 0;
    int formation = 0; // battle events only
    int chance = 0;
    std::string sound;

    friend bool operator==(const StoryDef&, const StoryDef&) = default;
};

struct PuzzleDef {
    std::string title;
    std::string prompt;
    std::string initial;
    Table<std::string, 10> answers{"answers"};
    int answer_count = 0;
    int input_mode = 0; // 1 any text, 2 whole number
    std::string right_text;
    std::string wrong_text;
    std::string sound;

    friend bool operator==(const PuzzleDef&, const PuzzleDef&) = default;
};

struct ShopDef {
    std::string name;
    std::string keeper;
    Counts40 items_offered{"items_offered"};
    Counts40 gear_offered{"gear_offered"};

    friend bool operator==(const ShopDef&, const ShopDef&) = default;
};

// A quest tool (通关道具).
struct ToolDef {
    std::string name;
    std::string description;
    std::string place;
    // A tool the story uses up leaves the list once progress counter `used_up_counter`
    // (1..7; 0 never) reaches `used_up_at`.
    int used_up_counter = 0;
    int used_up_at = 0;

    friend bool operator==(const ToolDef&, const ToolDef&) = default;
};

struct ChapterDef {
    Pages6 opening_pages{"opening_pages"};
    int start_x = 0;
    int start_y = 0;
    int start_z = 0;
    std::string music;

    friend bool operator==(const ChapterDef&, const ChapterDef&) = default;
};

// The chapter exit's requirement (note the order of the first three counters,
// which is the order the exit tests them in), its rewards and its ending.
struct ChapterEnd {
    int need_progress_1 = 0;
    int need_progress_3 = 0;
    int need_progress_2 = 0;
    int need_progress_4 = 0;
    int need_progress_5 = 0;
    int need_progress_6 = 0;
    int need_progress_7 = 0;
    int gold_reward = 0;
    int exp_reward = 0;
    Counts40 item_rewards{"item_rewards"};
    Counts40 gear_rewards{"gear_rewards"};
    int weapon_upgrade = 0;
    int shield_upgrade = 0;
    int innate_reward = 0;
    Pages6 ending_pages{"ending_pages"};
    std::string ending_sound;
    std::string ending_music;

    friend bool operator==(const ChapterEnd&, const ChapterEnd&) = default;
};

} // namespace lanyu
