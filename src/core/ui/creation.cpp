/*
 * Builds the player's hero in the creation window from a sex row and a race row of base innate
 * values, plus eight points spent by hand. Three shared tables in the state hold the race bonus,
 * the sex bonus and the points spent. recompute_hero sums them attribute by attribute, renames the
 * hero, and rewrites and speaks the box after every change. Clicks arrive through creation_click:
 * 重置 restores the defaults, and 确定 starts a new game with the hero as made, opening the prologue
 * in the plot box.
 */
#include "ui/creation.h"

#include "game.h"
#include "story/plot.h"
#include "ui/setup.h"
#include "ui/sound.h"
#include "ui/windows.h"

#include <array>
#include <string>

namespace lanyu {

namespace {

using C = ControlId;
using Innate = std::array<int, 4>; // physique, insight, spirit, agility

// One choice button of the window, with its label and the four base values it gives.
struct RaceRow {
    ControlId button;
    std::string_view text;
    Innate innate;
};
struct SexRow {
    ControlId button;
    std::string_view text;
    Innate innate;
};

// clang-format off
// button      race     physique insight spirit agility
constexpr std::array<RaceRow, 4> races{{
    {C::人按钮, "人族", {10, 17, 8,  13}},
    {C::兽按钮, "兽族", {18, 7,  7,  16}},
    {C::仙按钮, "仙族", {8,  14, 18, 8}},
    {C::妖按钮, "妖族", {15, 9,  14, 10}},
}};
// An attribute is the race's base plus the sex's: 人族 with 男性 starts at physique 20, insight 23,
// spirit 12 and agility 17.
constexpr std::array<SexRow, 2> sexes{{
    {C::男按钮, "男性", {10, 6, 4, 4}},
    {C::女按钮, "女性", {4,  6, 7, 7}},
}};
// clang-format on
constexpr std::array<ControlId, 4> point_buttons{C::体格按钮, C::悟性按钮, C::灵性按钮,
                                                 C::身法按钮};
// Points to spend, each raising one attribute by 1. None can be taken back except by 重置, which
// restores all eight.
constexpr int creation_points = 8;

// The tables are numbered from 1 and the rows from 0, so table slot k takes row element k - 1.
void set_values(Table<int, 4>& table, const Innate& values) {
    for (int k = 1; k <= 4; ++k) table[k] = values[static_cast<std::size_t>(k - 1)];
}

void focus_creation_box(Game& game) {
    focus_window(game, WindowId::CreationWindow);
    focus_control(game, C::注册编辑框);
}

void write_creation_box(Game& game) {
    const GameState& state = game.state;
    const Character& hero = state.creation_hero;
    const std::string text =
        "姓名：" + hero.name + "\r\n性别：" + hero.sex_text + "；种族：" + hero.race_text +
        "\r\n先天体格：" + std::to_string(hero.innate_physique) + "；先天悟性：" +
        std::to_string(hero.innate_insight) + "；\r\n先天灵性：" +
        std::to_string(hero.innate_spirit) + "；先天身法：" + std::to_string(hero.innate_agility) +
        "。\r\n剩余先天点数：" + std::to_string(state.creation_points_left);
    game.ui.set_content(C::注册编辑框, text);
    game.speech.say(hero.name + "，" + hero.sex_text + hero.race_text + "。体格" +
                    std::to_string(hero.innate_physique) + "，悟性" +
                    std::to_string(hero.innate_insight) + "，灵性" +
                    std::to_string(hero.innate_spirit) + "，身法" +
                    std::to_string(hero.innate_agility) + "。剩余点数" +
                    std::to_string(state.creation_points_left) + "。");
}

void recompute_hero(Game& game) {
    GameState& state = game.state;
    Character& hero = state.creation_hero;
    // The name is chosen again from sex and race on every change, so it follows the current
    // choice.
    hero.name = hero_name_for(hero.sex, hero.race);
    // Each attribute is race base plus sex base plus points spent, so switching race or sex keeps
    // the spent points. For example, 2 points on 体格 with 人族 and 男性 give physique 22 and leave 6
    // points.
    const auto value = [&](int k) {
        return state.creation_race_bonus[k] + state.creation_sex_bonus[k] + state.creation_spent[k];
    };
    hero.innate_physique = value(1);
    hero.innate_insight = value(2);
    hero.innate_spirit = value(3);
    hero.innate_agility = value(4);
    write_creation_box(game);
}

void reset_creation(Game& game) {
    GameState& state = game.state;
    Character& hero = state.creation_hero;
    // Starting from the blank character clears anything set by an earlier creation; 男性 and 人族 are
    // the default rows.
    hero = state.blank_character;
    hero.sex = 0;
    hero.sex_text = sexes[0].text;
    hero.race = 0;
    hero.race_text = races[0].text;
    state.creation_points_left = creation_points;
    set_values(state.creation_sex_bonus, sexes[0].innate);
    set_values(state.creation_race_bonus, races[0].innate);
    state.creation_spent.fill(0);
    recompute_hero(game);
    focus_creation_box(game);
}

void add_point(Game& game, int attribute) {
    GameState& state = game.state;
    // With no points left nothing changes and a message says so; there is no cap per attribute.
    if (state.creation_points_left <= 0) {
        game.host.message_box("剩余先天点数不足！", "", MessageButtons::ok);
        return;
    }
    ++state.creation_spent[attribute];
    --state.creation_points_left;
    play_sound(game, "button");
    recompute_hero(game);
}

// The hero the player made, into the party the new-game reset has just emptied.
void take_created_hero(GameState& state) {
    // Only identity and innate values are copied; every other field stays as the new-game reset
    // left it.
    const Character& made = state.creation_hero;
    Character& hero = state.hero;
    hero.name = made.name;
    hero.sex = made.sex;
    hero.sex_text = made.sex_text;
    hero.race = made.race;
    hero.race_text = made.race_text;
    hero.innate_physique = made.innate_physique;
    hero.innate_insight = made.innate_insight;
    hero.innate_spirit = made.innate_spirit;
    hero.innate_agility = made.innate_agility;
}

void confirm_creation(Game& game) {
    GameState& state = game.state;
    play_sound(game, "ok");
    // The order is required: the reset comes first so it cannot wipe the copied hero, and
    // setup_game runs after the copy so it works on the new hero.
    reset_for_new_game(game);
    take_created_hero(state);
    setup_game(game);
    Character& hero = state.hero;
    // Health and mana are filled from the maxima as they stand after setup_game.
    hero.hp = hero.max_hp;
    hero.mp = hero.max_mp;
    hero.mood = "神彩奕奕";
    // For the new game every treasure is made available again and every trap is armed.
    for (TreasureDef& treasure : state.treasure_table) treasure.available = 1;
    for (TrapDef& trap : state.trap_table) trap.armed = 1;

    // The prologue is the first dialogue's five pages, and closing it takes the after_explore
    // path.
    const Pages5& prologue = state.dialogue_texts[1];
    const std::array<std::string, 5> pages{prologue[1], prologue[2], prologue[3], prologue[4],
                                           prologue[5]};
    open_plot(game, pages, after_explore);
    // The prologue is chapter 1's opening: the game saves itself once it is read.
    autosave_after_opening_pages(game);
    state.progress_1 = 1;
    play_content_sound(game, state.plot_sounds[1]);
    // The current and previous music are both set to the same area track before it plays.
    state.music_now = state.area_music[2];
    state.music_before = state.area_music[2];
    play_music(game, state.area_music[2]);

    close_window(game, WindowId::CreationWindow);
    // The main window takes the player back on the prologue's first page.
    focus_window(game, WindowId::MainWindow);
    focus_control(game, C::情节编辑框);
}

} // namespace

void creation_window_created(Game& game) {
    reset_creation(game);
}

void creation_window_closed(Game&) {
    // Closed without 确定 nothing happens: a running game goes on as it was, and
    // without one there is still nothing to play or save.
}

void creation_click(Game& game, ControlId button) {
    GameState& state = game.state;
    // Sex buttons are matched first, then race buttons, then the four point buttons. A button that
    // is none of these, nor 重置 or 确定, does nothing.
    for (std::size_t s = 0; s < sexes.size(); ++s) {
        if (button != sexes[s].button) continue;
        state.creation_hero.sex = static_cast<int>(s);
        state.creation_hero.sex_text = sexes[s].text;
        set_values(state.creation_sex_bonus, sexes[s].innate);
        play_sound(game, "button");
        recompute_hero(game);
        return;
    }
    for (std::size_t r = 0; r < races.size(); ++r) {
        if (button != races[r].button) continue;
        state.creation_hero.race = static_cast<int>(r);
        state.creation_hero.race_text = races[r].text;
        set_values(state.creation_race_bonus, races[r].innate);
        play_sound(game, "button");
        recompute_hero(game);
        return;
    }
    for (std::size_t k = 0; k < point_buttons.size(); ++k) {
        if (button != point_buttons[k]) continue;
        // Button k maps to attribute k + 1: 体格 1, 悟性 2, 灵性 3 and 身法 4.
        add_point(game, static_cast<int>(k) + 1);
        return;
    }
    if (button == C::重置按钮) {
        reset_creation(game);
        // The cancel sound plays only after the reset has rewritten the box.
        play_sound(game, "cancel");
    } else if (button == C::确定按钮) {
        confirm_creation(game);
    }
}

void show_creation_box(Game& game) {
    // Rewrites the box from the current values without recomputing them.
    write_creation_box(game);
    focus_creation_box(game);
}

} // namespace lanyu
