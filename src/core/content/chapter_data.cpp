/*
 * Copies a chapter's constexpr rows, declared in chapter_data.h, into the tables of GameState.
 * Each writer walks its rows and uses the row's number or slot directly as the table index, so a
 * repeated number overwrites the earlier row. The writers set only the fields their rows carry.
 * write_companions is the one that resets the whole entry first, while write_pages and a few
 * fields (gear rewards, riddle answers) are cleared before they are filled. Story and battle
 * events share write_event for their seven triggers.
 */
#include "content/chapter_data.h"

#include "state/game_state.h"

namespace lanyu {

namespace {

// These are indexed by the Sex and Race values cast to size_t, so the order of each list must
// follow those enumerators' values.
constexpr std::array<std::string_view, 2> sex_texts{"男性", "女性"};
constexpr std::array<std::string_view, 4> race_texts{"人族", "兽族", "仙族", "妖族"};

} // namespace

void write_companions(GameState& state, std::span<const CompanionRow> rows) {
    for (const CompanionRow& row : rows) {
        // Copying blank_character first wipes whatever the slot held, so every field a row does
        // not list comes from the blank character.
        Character& person = state.companions[row.slot];
        person = state.blank_character;
        person.name = row.name;
        person.sex = static_cast<int>(row.sex);
        person.sex_text = sex_texts[static_cast<std::size_t>(row.sex)];
        person.race = static_cast<int>(row.race);
        person.race_text = race_texts[static_cast<std::size_t>(row.race)];
        person.exp_next = row.exp_next;
        person.innate_physique = row.innate[0];
        person.innate_insight = row.innate[1];
        person.innate_spirit = row.innate[2];
        person.innate_agility = row.innate[3];
        // Skill keys are numbered 1 to 6 while the row's array starts at 0: for 张剑风, skills {1,
        // 515, 516, 24, 31, 526} give battle_skills[2] = 515 and battle_skills[6] = 526.
        for (int k = 1; k <= 6; ++k)
            person.battle_skills[k] = row.skills[static_cast<std::size_t>(k - 1)];
        person.weapon = row.weapon;
        person.weapon_level = row.weapon_level;
        person.shield = row.shield;
        person.shield_level = row.shield_level;
        person.voice = row.voice;
    }
}

void write_tools(GameState& state, std::span<const ToolRow> rows) {
    for (const ToolRow& row : rows) {
        // Only the five listed fields are written. A row that gives no used_up keeps its default
        // {0, 0}.
        ToolDef& tool = state.tool_catalog[row.number];
        tool.name = row.name;
        tool.place = row.place;
        tool.description = row.description;
        tool.used_up_counter = row.used_up.counter;
        tool.used_up_at = row.used_up.value;
    }
}

// The item is always number 19 with a fixed name and sound; only its position, prices and texts
// come from the row. Chapter 3 puts it at 23, 12, 6, buying at 20 and selling at 10.
void write_teleport_item(GameState& state, const TeleportRow& row) {
    ItemDef& item = state.item_catalog[19];
    item.name = "乾坤散";
    item.sound = "move";
    item.teleport_x = row.x;
    item.teleport_y = row.y;
    item.teleport_z = row.z;
    item.buy_price = row.buy_price;
    item.sell_price = row.sell_price;
    item.use_message = row.use_message;
    item.description = row.description;
}

void write_music(GameState& state, std::span<const std::string_view> area_music,
                 std::string_view chapter_music) {
    // Zone names fill slots from 1: chapter 3's {"lyu5", "lyu2", "lyu3"} go to slots 1, 2 and 3.
    // Slots past the list are not touched.
    int slot = 1;
    for (std::string_view name : area_music) state.area_music[slot++] = name;
    state.chapter_music = chapter_music;
}

void write_chapter_end(GameState& state, int chapter, const ChapterEndRow& row) {
    ChapterEnd& end = state.chapter_end_table[chapter];
    end.need_progress_1 = row.need_progress_1;
    end.need_progress_2 = row.need_progress_2;
    end.need_progress_3 = row.need_progress_3;
    end.need_progress_4 = row.need_progress_4;
    end.need_progress_5 = row.need_progress_5;
    end.need_progress_6 = row.need_progress_6;
    end.need_progress_7 = row.need_progress_7;
    end.gold_reward = row.gold;
    end.exp_reward = row.exp;
    // Gear rewards are cleared before marking, and a gear number of 0 means none and is skipped.
    end.gear_rewards.fill(0);
    for (int gear : row.gear)
        if (gear != 0) end.gear_rewards[gear] = 1;
    // The sound is always copied, even when empty, while an empty music string keeps the ending
    // music already set. Chapter 3 leaves the sound empty and sets "over2".
    end.ending_sound = row.sound;
    if (!row.music.empty()) end.ending_music = row.music;
}

void write_plot_sounds(GameState& state, std::span<const NumberedSound> sounds) {
    for (const NumberedSound& entry : sounds) state.plot_sounds[entry.number] = entry.sound;
}

void write_story_sounds(GameState& state, std::span<const NumberedSound> sounds) {
    for (const NumberedSound& entry : sounds) state.story_table[entry.number].sound = entry.sound;
}

void write_talk_sounds(GameState& state, std::span<const NumberedSound> sounds) {
    for (const NumberedSound& entry : sounds) state.talk_table[entry.number].sound = entry.sound;
}

void write_riddles(GameState& state, std::span<const RiddleRow> rows, std::string_view sound) {
    for (const RiddleRow& row : rows) {
        PuzzleDef& riddle = state.puzzle_table[row.number];
        riddle.title = row.title;
        riddle.prompt = row.prompt;
        riddle.initial = row.initial;
        riddle.input_mode = static_cast<int>(row.input);
        // Answers are packed from index 1 with empty entries skipped, so chapter 3's single answer
        // lands in answers[1] and answer_count ends at 1. The right-answer text is not written
        // here.
        riddle.answer_count = 0;
        for (std::string_view answer : row.answers)
            if (!answer.empty()) riddle.answers[++riddle.answer_count] = answer;
        riddle.wrong_text = row.wrong_text;
        riddle.sound = sound;
    }
}

namespace {

// Never reached by a progress counter: a trigger that must not match.
constexpr int never = 99;

// All seven triggers are first set to never, then only the one named by when.counter gets the
// value. The counter must lie in 1 to 7, since it indexes triggers at counter - 1. Example: when =
// {3, 5} leaves trigger_3 = 5 and the other six at 99.
void write_event(StoryDef& event, const EventRow& row) {
    event.trigger_1 = event.trigger_2 = event.trigger_3 = event.trigger_4 = never;
    event.trigger_5 = event.trigger_6 = event.trigger_7 = never;
    int* triggers[] = {&event.trigger_1, &event.trigger_2, &event.trigger_3, &event.trigger_4,
                       &event.trigger_5, &event.trigger_6, &event.trigger_7};
    *triggers[row.when.counter - 1] = row.when.value;
    event.teleport_x = row.teleport[0];
    event.teleport_y = row.teleport[1];
    event.teleport_z = row.teleport[2];
}

} // namespace

void write_story_events(GameState& state, std::span<const EventRow> rows) {
    for (const EventRow& row : rows) {
        // Story events live in story_table and add after_action and a tool reward to the shared
        // trigger and teleport fields.
        StoryDef& event = state.story_table[row.number];
        write_event(event, row);
        event.after_action = row.after_action;
        event.tool_reward = row.tool;
    }
}

void write_battle_events(GameState& state, std::span<const EventRow> rows) {
    for (const EventRow& row : rows) {
        // Battle events live in talk_table and add the formation fought.
        StoryDef& event = state.talk_table[row.number];
        write_event(event, row);
        event.formation = row.formation;
    }
}

void write_shops(GameState& state, std::span<const ShopRow> rows) {
    for (const ShopRow& row : rows) {
        ShopDef& shop = state.shop_table[row.number];
        shop.name = row.name;
        shop.keeper = row.keeper;
        // Offered flags are set to 1 only for positive numbers, and none is cleared here.
        for (int item : row.items)
            if (item > 0) shop.items_offered[item] = 1;
        for (int gear : row.gear)
            if (gear > 0) shop.gear_offered[gear] = 1;
    }
}

void write_inns(GameState& state, std::span<const InnRow> rows) {
    for (const InnRow& row : rows) {
        InnDef& inn = state.inn_table[row.number];
        inn.name = row.name;
        inn.price = row.price;
        // A healer gets only its name, price and flag: continue skips the restore fields and the
        // "sleep" sound, which every bed and inn gets.
        inn.is_healer = row.kind == Lodging::healer ? 1 : 0;
        if (row.kind == Lodging::healer) continue;
        inn.restore_hp = inn.restore_mp = 1;
        inn.cure_poison = inn.cure_immobile = 1;
        inn.sound = "sleep";
    }
}

void write_traps(GameState& state, std::span<const TrapRow> rows) {
    for (const TrapRow& row : rows) {
        TrapDef& trap = state.trap_table[row.number];
        trap.name = row.name;
        trap.sound = row.sound;
        trap.hp_loss = row.hp_loss;
        trap.mp_loss = row.mp_loss;
        trap.gold_loss = row.gold_loss;
        trap.poison_strength = row.poison_strength;
        trap.poison_turns = row.poison_turns;
        trap.rearm_class = row.rearm_class;
        // one_shot is set for every trap whatever the row says; setting a trap again is left to
        // its rearm_class.
        trap.one_shot = 1;
    }
}

void write_treasures(GameState& state, std::span<const TreasureRow> rows) {
    for (const TreasureRow& row : rows) {
        TreasureDef& treasure = state.treasure_table[row.number];
        treasure.name = row.name;
        treasure.gold = row.gold;
        treasure.exp = row.exp;
        // Item entries with number 0 are skipped. A positive number stores its count, and a
        // positive gear number gets a flag of 1.
        for (const Prize& item : row.items)
            if (item.number > 0) treasure.items[item.number] = item.count;
        if (row.gear > 0) treasure.gear[row.gear] = 1;
        treasure.refill_class = row.refill_class;
    }
}

void write_pages(Table<std::string, 5>& pages, std::initializer_list<std::string> texts) {
    // Every page is emptied before the list is copied in from page 1, so two texts fill pages 1
    // and 2 and leave 3 to 5 empty. The list must hold at most five texts.
    pages.fill({});
    int page = 1;
    for (const std::string& text : texts) pages[page++] = text;
}

} // namespace lanyu
