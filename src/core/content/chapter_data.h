// The shapes a chapter's constants are written in: one row per companion, quest tool
// and so on, so each chapter's miscellany reads as tables.
#pragma once

#include "state/character.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace lanyu {

struct GameState;

// The hero as a chapter's texts name him or her, taken when the texts load.
struct Voice {
    explicit Voice(const Character& who)
        : hero(who.name), polite(who.address_polite), casual(who.address_casual) {}
    std::string hero;   // 风云, 风魅 ...
    std::string polite; // 兄弟 / 姑娘
    std::string casual; // 小子 / 丫头
};

// A companion as the chapter brings him; he joins (level above 0) when the story says.
struct CompanionRow {
    int slot;
    std::string_view name;
    Sex sex;
    Race race;
    int exp_next;
    std::array<int, 4> innate; // physique, insight, spirit, agility
    std::array<int, 6> skills; // on the keys u i o j k l
    int weapon, weapon_level;
    int shield, shield_level;
    std::string_view voice;
};
void write_companions(GameState& state, std::span<const CompanionRow> rows);

// A progress counter (1..7) and a value of it: when a story or battle event may fire (the
// other six triggers are then set where no counter reaches), when a tool is used up.
struct Trigger {
    int counter;
    int value;
};

struct ToolRow {
    int number;
    std::string_view name;
    std::string_view place; // where it is found, for the pick-up messages
    std::string_view description;
    Trigger used_up = {0, 0}; // the tool leaves the list once this counter reaches the value
};
void write_tools(GameState& state, std::span<const ToolRow> rows);

// The chapter's 乾坤散 (item 19): back to the chapter's centre.
struct TeleportRow {
    int x, y, z;
    int buy_price, sell_price;
    std::string_view use_message;
    std::string_view description;
};
void write_teleport_item(GameState& state, const TeleportRow& row);

// Exploration music by zone (zone k plays area_music[k + 1]) and the chapter's own.
void write_music(GameState& state, std::span<const std::string_view> area_music,
                 std::string_view chapter_music);

// What the chapter exit asks and what the chapter's end gives.
struct ChapterEndRow {
    int need_progress_1 = 0, need_progress_2 = 0, need_progress_3 = 0, need_progress_4 = 0;
    int need_progress_5 = 0, need_progress_6 = 0, need_progress_7 = 0;
    int gold = 0;
    int exp = 0;
    std::array<int, 2> gear = {}; // gear numbers given, 0 = none
    std::string_view sound = {};
    std::string_view music = {};
};
void write_chapter_end(GameState& state, int chapter, const ChapterEndRow& row);

// Sounds by number: scene sounds (plot_sounds), story and battle event sounds.
struct NumberedSound {
    int number;
    std::string_view sound;
};
void write_plot_sounds(GameState& state, std::span<const NumberedSound> sounds);
void write_story_sounds(GameState& state, std::span<const NumberedSound> sounds);
void write_talk_sounds(GameState& state, std::span<const NumberedSound> sounds);

// A riddle asked when the pages of scene `number` close; its answers are compared whole,
// letter case and all. The right-answer text is written apart, in the asker's voice.
enum class Input { text = 1, number = 2 };
struct RiddleRow {
    int number;
    std::string_view title;
    Input input;
    std::string_view initial;
    std::array<std::string_view, 10> answers;
    std::string_view prompt;
    std::string_view wrong_text;
};
void write_riddles(GameState& state, std::span<const RiddleRow> rows, std::string_view sound);

// A story event (story_table) or a battle event (talk_table): it fires once, when its
// trigger holds and its own counter (progress_2 or progress_3) is still below its number.
struct EventRow {
    int number;
    Trigger when;
    int formation = 0;                // battle events: the story formation fought
    int after_action = 0;             // story events: a companion joins, a step of the walk
    std::array<int, 3> teleport = {}; // where the party stands when the pages close
    int tool = 0;                     // story events: the quest tool given when the pages close
};
void write_story_events(GameState& state, std::span<const EventRow> rows);
void write_battle_events(GameState& state, std::span<const EventRow> rows);

// A shop: what it sells (item numbers, gear numbers; 0 = none).
struct ShopRow {
    int number;
    std::string_view name;
    std::string_view keeper;
    std::array<int, 10> items;
    std::array<int, 6> gear;
};
void write_shops(GameState& state, std::span<const ShopRow> rows);

// A bed or an inn (a night's sleep mends everything) or a healer (revives the fallen).
enum class Lodging { bed, healer };
struct InnRow {
    int number;
    std::string_view name;
    int price; // per person, or per revival
    Lodging kind;
};
void write_inns(GameState& state, std::span<const InnRow> rows);

// A trap, sprung once and set again by its class's timer (other classes: never).
struct TrapRow {
    int number;
    std::string_view name;
    std::string_view sound;
    int hp_loss, mp_loss, gold_loss;
    int rearm_class;
    int poison_strength = 0;
    int poison_turns = 0;
};
void write_traps(GameState& state, std::span<const TrapRow> rows);

// A quantity of one item (or a prize of one piece of gear).
struct Prize {
    int number = 0;
    int count = 0;
};

// A treasure, refilled by its class's timer (other classes: never).
struct TreasureRow {
    int number;
    std::string_view name;
    int gold;
    int exp;
    std::array<Prize, 2> items;
    int refill_class;
    int gear = 0; // a piece of gear found, 0 = none
};
void write_treasures(GameState& state, std::span<const TreasureRow> rows);

// Five pages from a list of up to five.
void write_pages(Table<std::string, 5>& pages, std::initializer_list<std::string> texts);

} // namespace lanyu
