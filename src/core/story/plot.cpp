/*
 * Runs the plot box, where the player reads story pages and whose closing sets off the story's
 * next step. open_plot loads up to plot_pages.size pages into the shared page slots, records
 * plot_after, and disables the scene and battle boxes. plot_key_down then turns pages with Enter
 * and Backspace; on Esc it re-enables the save menus and dispatches on plot_after. The follow-ups
 * read the current segment through event_index, hand out its quest tool, pass party codes on, and
 * return the player to the scene box.
 */
#include "story/plot.h"

#include "battle/battle.h"
#include "game.h"
#include "party/lists.h"
#include "story/companions.h"
#include "story/growth.h"
#include "ui/sound.h"
#include "ui/windows.h"
#include "world/riddles.h"
#include "world/scene.h"

namespace lanyu {

namespace {

using C = ControlId;

// An index outside 1..size reads the caller's blank record instead of the table.
const StoryDef& event_record(const Table<StoryDef, 20>& table, int index, const StoryDef& blank) {
    return index >= 1 && index <= table.size ? table[index] : blank;
}

// Maps a tool number to the counter of its series: 1 to 10 use progress_4, 11 to 20 progress_5, 21
// to 30 progress_6, and anything higher progress_7. For example, tool 15 raises progress_5.
int& series_counter(GameState& state, int tool) {
    if (tool <= 10) return state.progress_4;
    if (tool <= 20) return state.progress_5;
    if (tool <= 30) return state.progress_6;
    return state.progress_7;
}

} // namespace

void play_content_sound(Game& game, std::string_view name) {
    if (!name.empty()) play_sound(game, name);
}

void open_plot(Game& game, std::span<const std::string> pages, int after) {
    GameState& state = game.state;
    // Every slot is emptied first: a shorter book must not end in the pages of a longer
    // one read before it.
    state.plot_pages.fill({});
    int page = 1;
    for (const std::string& text : pages) {
        // Pages beyond the slot count are dropped; slots are numbered from 1.
        if (page > state.plot_pages.size) break;
        state.plot_pages[page++] = text;
    }
    state.plot_page = 1;
    state.plot_after = after;
    game.ui.set_enabled(C::文字编辑框, false);
    game.ui.set_enabled(C::战斗编辑框, false);
    game.ui.set_enabled(C::情节编辑框, true);
    show_plot_page(game, 1);
}

void show_plot_page(Game& game, int page) {
    // There is no range check here; the callers keep page within 1..plot_pages.size.
    game.ui.set_content(C::情节编辑框, game.state.plot_pages[page]);
    game.speech.say(game.state.plot_pages[page]);
    focus_window(game, WindowId::MainWindow);
    focus_control(game, C::情节编辑框);
}

void back_to_scene_box(Game& game) {
    game.ui.set_enabled(C::情节编辑框, false);
    game.ui.set_enabled(C::文字编辑框, true);
    focus_window(game, WindowId::MainWindow);
    focus_control(game, C::文字编辑框);
}

void plot_key_down(Game& game, KeyPress key) {
    // Keys with Shift, Ctrl or Alt are ignored, and only Esc carries on past the switch below.
    if (!key.plain()) return;
    GameState& state = game.state;
    switch (key.code) {
    case key::enter: {
        const int next = state.plot_page + 1;
        // The book ends at the first empty slot, even if a later slot holds text.
        if (next <= state.plot_pages.size && !state.plot_pages[next].empty()) {
            state.plot_page = next;
            show_plot_page(game, next);
        } else {
            // The page stays as it is; a listener would not know the book has ended.
            game.speech.say("这是最后一页，按Esc合上。");
        }
        return;
    }
    case key::backspace:
        // On page 1 Backspace does nothing.
        if (state.plot_page >= 2) {
            --state.plot_page;
            show_plot_page(game, state.plot_page);
        }
        return;
    case key::escape:
        break;
    default:
        return;
    }
    game.ui.set_menu_enabled(MenuId::保存游戏, true);
    game.ui.set_menu_enabled(MenuId::另存游戏, true);
    game.ui.set_enabled(C::情节编辑框, false);
    // Any unlisted value, after_explore included, falls to the default branch and returns to the
    // scene box.
    switch (state.plot_after) {
    case after_story:
        story_follow_up(
            game,
            event_record(state.story_table, state.event_index, state.blank_story).after_action);
        break;
    case after_talk:
        // A battle event that moves the party (into a den, onto a ledge) shows where the
        // fight takes place before it starts.
        refresh_scene(game);
        start_encounter(
            game, event_record(state.talk_table, state.event_index, state.blank_talk).formation);
        // A fight that did not start (a formation the chapter never wrote) must not
        // leave the player with no box to type in.
        if (state.in_battle == 0) back_to_scene_box(game);
        break;
    case after_story_battle:
        story_battle_follow_up(game, state.battle_formation.story_battle);
        break;
    case after_game_over:
        game.host.message_box("游戏结束！", "", MessageButtons::ok);
        // When no autosave can be continued, the main window is closed.
        if (!continue_from_autosave(game)) close_window(game, WindowId::MainWindow);
        break;
    case after_chapter_end:
        chapter_reward(game);
        break;
    case after_riddle:
        ask_riddle(game, state.plot_flag);
        break;
    default:
        back_to_scene_box(game);
        // Character creation opens the prologue with after_explore, so closing the prologue ends
        // here.
        opening_pages_closed(game);
        break;
    }
}

void give_story_tool(Game& game, int tool) {
    GameState& state = game.state;
    // A tool outside 1..tool_catalog.size gives nothing, changes no counter and shows no message.
    if (tool < 1 || tool > state.tool_catalog.size) return;
    ++series_counter(state, tool);
    play_sound(game, "get");
    fill_tool_list(game);
    game.host.message_box(state.hero.name + "得到了" + state.tool_catalog[tool].name, "",
                          MessageButtons::ok);
}

void story_follow_up(Game& game, int code) {
    GameState& state = game.state;
    // The segment's tool reward is given before its code runs, whatever the code is.
    give_story_tool(
        game, event_record(state.story_table, state.event_index, state.blank_story).tool_reward);
    switch (code) {
    case 1:
    case 31:
    case 32:
    case 33:
    case 34:
        party_story_code(game, code);
        break;
    default:
        break;
    }
    // The scene box is enabled and redrawn here without moving the focus, as back_to_scene_box
    // would.
    game.ui.set_enabled(C::情节编辑框, false);
    game.ui.set_enabled(C::文字编辑框, true);
    refresh_scene(game);
}

void story_battle_follow_up(Game& game, int code) {
    GameState& state = game.state;
    // The reward is read before the formation is replaced by the blank one on the next line.
    give_story_tool(game, state.battle_formation.tool_reward);
    state.battle_formation = state.blank_formation;
    if (code == 2) party_story_code(game, code);
    if (code == 31) {
        state.progress_3 -= 1;
        state.progress_6 = 1;
    }
    back_to_scene_box(game);
    // The autosave comes last, after the formation is cleared and any tool or party change is
    // made.
    write_autosave(game);
}

} // namespace lanyu
