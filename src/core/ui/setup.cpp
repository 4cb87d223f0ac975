#include "ui/setup.h"

#include "battle/battle.h"
#include "content/content.h"
#include "game.h"
#include "party/lists.h"
#include "state/catalogs.h"
#include "state/titles.h"
#include "story/growth.h"
#include "ui/focus.h"
#include "ui/sound.h"
#include "ui/windows.h"
#include "world/map.h"
#include "world/scene.h"

#include <array>

namespace lanyu {

namespace {

using C = ControlId;

// The hero's name follows from sex and race: [sex][race].
constexpr std::array<std::array<std::string_view, 4>, 2> hero_names{{
    {"风云", "风狼", "风神", "风魔"},
    {"风儿", "风鹿", "风仙", "风魅"},
}};
constexpr std::array<std::string_view, 4> race_texts{"人族", "兽族", "仙族", "妖族"};
constexpr std::array<std::string_view, 4> facing_texts{"东", "西", "南", "北"};

struct TimerPeriod {
    TimerId timer;
    int period; // milliseconds
};

// clang-format off
constexpr std::array timer_periods{
    TimerPeriod{TimerId::情绪时钟,  900'000},
    TimerPeriod{TimerId::机新时钟1, 10'000},    TimerPeriod{TimerId::奖新时钟1, 900'000},
    TimerPeriod{TimerId::机新时钟2, 30'000},    TimerPeriod{TimerId::奖新时钟2, 1'800'000},
    TimerPeriod{TimerId::机新时钟3, 60'000},    TimerPeriod{TimerId::奖新时钟3, 3'600'000},
    TimerPeriod{TimerId::机新时钟4, 300'000},   TimerPeriod{TimerId::奖新时钟4, 7'200'000},
    TimerPeriod{TimerId::机新时钟5, 600'000},   TimerPeriod{TimerId::奖新时钟5, 14'400'000},
};
// clang-format on
static_assert(timer_periods.size() == timer_count);

void set_save_menus(Game& game, bool enabled) {
    game.ui.set_menu_enabled(MenuId::保存游戏, enabled);
    game.ui.set_menu_enabled(MenuId::另存游戏, enabled);
}

void clear_battle_box(Game& game) {
    game.state.battle_lines.fill("");
    game.ui.set_content(C::战斗编辑框, "");
}

} // namespace

std::string_view hero_name_for(int sex, int race) {
    if (sex < 0 || sex > 1 || race < 0 || race > 3) return hero_names[0][0];
    return hero_names[static_cast<std::size_t>(sex)][static_cast<std::size_t>(race)];
}

bool game_running(const GameState& state) {
    // Only a confirmed new game, a load or a chapter change sets a chapter.
    return state.chapter >= 1;
}

void start_new_game(Game& game) {
    // A running game is given up only when the player says so, and even then it goes
    // on untouched until 确定: closing the creation window returns to it as it was.
    if (game_running(game.state) &&
        game.host.message_box("是否真的要放弃当前的游戏，重新开始?", "提示",
                              MessageButtons::ok_cancel) != MessageAnswer::ok)
        return;
    game.ui.set_window_enabled(WindowId::MainWindow, false);
    open_window(game, WindowId::CreationWindow);
    focus_control(game, C::注册编辑框);
}

void reset_for_new_game(Game& game) {
    put_away_running_game(game);
    clear_chapter(game);
    reset_party(game);
    init_settings(game);
    // A new game has no file of its own yet: its first 保存 asks for a name instead of
    // writing over the game that was loaded before it.
    game.ui.set_content(C::存取通用对话框, "");
}

void put_away_running_game(Game& game) {
    GameState& state = game.state;
    if (state.in_battle != 0) {
        state.in_battle = 0;
        state.party_turn = 0;
        state.battle_result = 0;
        state.acting_companion = 0;
        state.battle_enemies.fill(state.blank_enemy);
        state.battle_formation = state.blank_formation;
        clear_battle_box(game);
        game.ui.set_enabled(C::战斗编辑框, false);
        fill_enemy_list(game);
        game.ui.set_content(C::敌人编辑框, "");
        game.ui.set_menu_enabled(MenuId::显示当前敌人状态, false);
    }
    state.plot_after = 0;
    game.autosave.game_over = false;
    game.autosave.after_opening_pages = false;
    game.ui.set_enabled(C::情节编辑框, false);
    if (state.focus_list_control != C::none) game.ui.set_enabled(state.focus_list_control, false);
    if (state.focus_info_control != C::none) game.ui.set_enabled(state.focus_info_control, false);
    disable_action_buttons(game);
}

void clear_chapter(Game& game) {
    GameState& state = game.state;
    // The last fight belongs to the chapter (or the game) that is ending: a new chapter,
    // a new game and a loaded one open with an empty battle box.
    clear_battle_box(game);
    state.item_catalog[19] = state.blank_item;
    clear_map(state);
    state.progress_1 = state.progress_2 = state.progress_3 = state.progress_4 = 0;
    state.progress_5 = state.progress_6 = state.progress_7 = 0;
    state.companions.fill(state.blank_character);
    state.enemy_catalog.fill(state.blank_enemy);
    state.formation_table.fill(state.blank_formation);
    state.inn_table.fill(state.blank_inn);
    state.trap_table.fill(state.blank_trap);
    state.treasure_table.fill(state.blank_treasure);
    state.story_table.fill(state.blank_story);
    state.talk_table.fill(state.blank_talk);
    state.puzzle_table.fill(state.blank_puzzle);
    state.shop_table.fill(state.blank_shop);
    state.area_music.fill({});
    state.dialogue_texts.fill({});
    state.sign_texts.fill({});
    state.later_details.fill(state.blank_later_detail);
    // A chapter's scene sounds go with it, so a later chapter never plays an earlier
    // one's sound in a slot it leaves empty.
    state.plot_sounds.fill({});
    state.tool_catalog.fill(state.blank_tool);
}

void reset_party(Game& game) {
    GameState& state = game.state;
    set_save_menus(game, true);
    game.ui.set_menu_enabled(MenuId::显示当前敌人状态, false);
    state.hero = state.blank_character;
    state.chapter = 1;
    state.party_size = 1;
    state.hero.level = 1;
    state.hero.exp_next = 40;
    state.pos_x = 4;
    state.pos_y = 3;
    state.pos_z = 6;
    state.gold = 10;
    state.progress_1 = state.progress_2 = state.progress_3 = state.progress_4 = 0;
    state.progress_5 = state.progress_6 = state.progress_7 = 0;
    state.companions.fill(state.blank_character);
    // Nothing of the old game's gear stays marked as worn: the hero holds nothing now.
    for (GearDef& gear : state.gear_catalog) {
        gear.level = 0;
        gear.equipped_mark.clear();
    }
    for (ItemDef& item : state.item_catalog) item.quantity = 0;
    for (SkillDef& skill : state.skill_catalog) skill.bound_key.clear();
}

void init_settings(Game& game) {
    GameState& state = game.state;
    state.max_level = 99;
    state.prompt_flags.fill(1);
    int slot = 1;
    for (const char* key : {"u", "i", "o", "j", "k", "l"}) state.battle_keys[slot++] = key;
    fill_title_table(state);
}

void write_battle_music(GameState& state) {
    int slot = 1;
    for (const char* music : {"zd1", "zd2", "zd3", "zd4"}) state.battle_music[slot++] = music;
}

void setup_game(Game& game) {
    GameState& state = game.state;
    Character& hero = state.hero;
    play_sound(game, "initialize", SoundRepeat::loop);

    if (hero.facing >= 1 && hero.facing <= 4)
        hero.facing_text = facing_texts[static_cast<std::size_t>(hero.facing - 1)];
    const bool female = hero.sex == 1;
    hero.sex_text = female ? "女性" : "男性";
    hero.address_polite = female ? "姑娘" : "兄弟";
    hero.address_casual = female ? "丫头" : "小子";
    hero.voice = female ? "huangrong" : "yangguo";
    if (hero.race >= 0 && hero.race <= 3)
        hero.race_text = race_texts[static_cast<std::size_t>(hero.race)];
    hero.name = hero_name_for(hero.sex, hero.race);

    state.chapter_table[2].start_x = 8;
    state.chapter_table[2].start_y = 3;
    state.chapter_table[2].start_z = 6;
    state.chapter_table[3].start_x = 6;
    state.chapter_table[3].start_y = 3;
    state.chapter_table[3].start_z = 6;

    load_chapter_content(game);
    build_item_catalog(state);
    build_skill_catalog(state);
    build_gear_catalog(state);

    write_battle_music(state);
    state.chapter_end_table[1].ending_music = "over1";
    state.chapter_table[2].music = "lyu1";
    state.chapter_table[3].music = "lyu5";
    for (TreasureDef& treasure : state.treasure_table) treasure.sound = "gain";

    prepare_game_over_text(game);
    derive_stats(game, hero);
    for (Character& companion : state.companions)
        if (in_party(companion)) derive_stats(game, companion);
    fill_item_list(game);
    fill_skill_list(game);
    fill_gear_list(game);
    fill_tool_list(game);
    for (const TimerPeriod& timer : timer_periods)
        game.ui.set_timer_period(timer.timer, timer.period);

    play_sound(game, "finish");
    set_save_menus(game, true);
    game.ui.set_menu_enabled(MenuId::显示当前敌人状态, false);
    game.ui.set_window_enabled(WindowId::MainWindow, true);
    game.ui.set_enabled(C::文字编辑框, true);
    refresh_scene(game);
}

} // namespace lanyu
