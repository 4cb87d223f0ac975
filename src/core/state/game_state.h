// The one game in memory: every table and value of the running game.
//
// Every table is created here with its final size and never grows, shrinks or gets
// replaced; starting a game, loading one and moving to the next chapter only change
// contents. A slot is cleared by copying the blank record of its kind.
#pragma once

#include "state/catalog_records.h"
#include "state/chapter_records.h"
#include "state/character.h"
#include "ui/ids.h"
#include "util/table.h"

#include <string>

namespace lanyu {

inline constexpr int skill_slots = 1000;
inline constexpr int item_slots = 40;
inline constexpr int gear_slots = 40;
inline constexpr int tool_slots = 40;
inline constexpr int companion_slots = 5;
inline constexpr int map_size_x = 100, map_size_y = 100, map_size_z = 15;

using WorldMap = Grid<MapCell, map_size_x, map_size_y, map_size_z>;

struct GameState {
    // The party and the progress of the game.
    Character hero;
    Table<Character, companion_slots> companions{"companions"};
    int party_size = 0;
    int gold = 0;
    int chapter = 0;
    int chapter_count = 0;
    int pos_x = 0, pos_y = 0, pos_z = 0;
    int saved_x = 0, saved_y = 0, saved_z = 0;
    int progress_1 = 0; // scenes seen
    int progress_2 = 0; // story events done
    int progress_3 = 0; // battle events done
    int progress_4 = 0; // quest tools of chain 0 .. chain 3
    int progress_5 = 0;
    int progress_6 = 0;
    int progress_7 = 0;
    int game_finished = 0;

    // Catalogs, rebuilt whenever a game starts or is loaded.
    Table<SkillDef, skill_slots> skill_catalog{"skill_catalog"};
    Table<ItemDef, item_slots> item_catalog{"item_catalog"};
    Table<GearDef, gear_slots> gear_catalog{"gear_catalog"};
    Table<ToolDef, tool_slots> tool_catalog{"tool_catalog"};
    Table<Table<std::string, 10>, 4> title_table{"title_table"}; // [race + 1][rank]
    Table<std::string, 6> battle_keys{"battle_keys"};
    int max_level = 0;

    // Content of the current chapter.
    WorldMap world_map{"world_map"};
    Table<EnemyDef, 20> enemy_catalog{"enemy_catalog"};
    Table<FormationDef, 20> formation_table{"formation_table"};
    Table<TrapDef, 20> trap_table{"trap_table"};
    Table<TreasureDef, 20> treasure_table{"treasure_table"};
    Table<InnDef, 20> inn_table{"inn_table"};
    Table<StoryDef, 20> story_table{"story_table"};
    Table<StoryDef, 20> talk_table{"talk_table"};
    Table<PuzzleDef, 20> puzzle_table{"puzzle_table"};
    Table<ShopDef, 20> shop_table{"shop_table"};
    Table<ChapterDef, 50> chapter_table{"chapter_table"};
    Table<ChapterEnd, 50> chapter_end_table{"chapter_end_table"};
    Table<Pages5, 20> dialogue_texts{"dialogue_texts"};
    Table<Pages5, 20> sign_texts{"sign_texts"};
    Table<LaterDetail, 40> later_details{"later_details"};
    Table<std::string, 20> area_music{"area_music"};
    Table<std::string, 50> plot_sounds{"plot_sounds"};
    std::string chapter_music;
    Table<std::string, 10> battle_music{"battle_music"};
    Table<std::string, 5> game_over_texts{"game_over_texts"};

    // The running battle.
    int in_battle = 0;
    int party_turn = 0;
    Character battle_actor;
    int acting_companion = 0;
    Table<EnemyDef, 6> battle_enemies{"battle_enemies"};
    FormationDef battle_formation;
    int battle_result = 0;
    Table<std::string, 7> battle_lines{"battle_lines"};
    Table<int, 6> wait_sort{"wait_sort"};
    SkillDef skill_in_use;

    // The plot box and the events.
    Table<std::string, 10> plot_pages{"plot_pages"};
    int plot_page = 0;
    int plot_after = 0;
    int event_index = 0;
    int plot_flag = 0;
    int walk_sequence = 0;

    // The user interface.
    WindowId focus_list_window = WindowId::none;
    ControlId focus_list_control = ControlId::none;
    WindowId focus_info_window = WindowId::none;
    ControlId focus_info_control = ControlId::none;
    WindowId return_window = WindowId::none;
    ControlId return_control = ControlId::none;
    int list_selection = 0;
    int skill_owner = 0; // 0 the hero, k companion k, for the selected skill row
    Table<int, 20> prompt_flags{"prompt_flags"};
    // The creation window's own hero and points: the running game stays whole until
    // the new one is confirmed.
    Character creation_hero;
    int creation_points_left = 0;
    Table<int, 4> creation_race_bonus{"creation_race_bonus"};
    Table<int, 4> creation_sex_bonus{"creation_sex_bonus"};
    Table<int, 4> creation_spent{"creation_spent"};
    std::string music_now;
    std::string music_before;
    Table<std::string, 50> save_lines{"save_lines"};

    // The blank records, the only source used to clear a slot.
    const Character blank_character{};
    const ItemDef blank_item{};
    const MapCell blank_cell{};
    const EnemyDef blank_enemy{};
    const FormationDef blank_formation{};
    const InnDef blank_inn{};
    const TrapDef blank_trap{};
    const TreasureDef blank_treasure{};
    const StoryDef blank_story{};
    const StoryDef blank_talk{};
    const PuzzleDef blank_puzzle{};
    const ShopDef blank_shop{};
    const ToolDef blank_tool{};
    const LaterDetail blank_later_detail{};
};

} // namespace lanyu
