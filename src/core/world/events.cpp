/*
 * Carries out the event a map square holds, chosen by an event code in 1..1000. dispatch reads the
 * code's hundreds band to pick the kind of event and n = code % 100 to pick the record in that
 * kind's table of the game state; the two public entry points differ only in whether the hero
 * acted on the square or arrived on it. Events read and advance the shared progress counters
 * progress_1..progress_7 and change gold, the party and the tables' availability flags;
 * refill_tick later makes treasures available and traps armed again, class by class, from timer
 * ticks.
 */
#include "world/events.h"

#include "battle/battle.h"
#include "game.h"
#include "party/lists.h"
#include "shop/shop.h"
#include "story/growth.h"
#include "story/plot.h"
#include "ui/sound.h"
#include "ui/windows.h"
#include "world/scene.h"

#include <array>
#include <string>

namespace lanyu {

namespace {

using C = ControlId;

// Whether the hero used the act key on an object ahead or ended a move on the square; only the
// note and shop bands react differently to it.
enum class Way { act, arrive };

void show_pages(Game& game, const Pages5& pages, int after) {
    // The five pages, read at 1..5, are copied into a std::array for open_plot.
    const std::array<std::string, 5> texts{pages[1], pages[2], pages[3], pages[4], pages[5]};
    open_plot(game, texts, after);
}

void message(Game& game, const std::string& text, std::string_view title = "") {
    game.host.message_box(text, title, MessageButtons::ok);
}

void show_note(Game& game, int n) {
    show_pages(game, game.state.sign_texts[n], after_explore);
    play_sound(game, "note");
}

void show_scene(Game& game, int n, int after) {
    GameState& state = game.state;
    // Scenes play strictly in order.
    if (state.progress_1 != n - 1) return;
    // Scene n plays only when progress_1 is n - 1: with progress_1 at 2, scene 3 plays, while
    // scene 2 or scene 4 does nothing.
    show_pages(game, state.dialogue_texts[n], after);
    // A riddle scene records itself in plot_flag and leaves progress_1 as it was, so the same
    // riddle scene can play again.
    if (after == after_riddle)
        state.plot_flag = n;
    else
        state.progress_1 = n;
    play_content_sound(game, state.plot_sounds[n]);
}

void use_inn(Game& game, int n) {
    GameState& state = game.state;
    const InnDef& inn = state.inn_table[n];
    // Entry needs the price for every head, even at a healer where each revival then costs the
    // price once: price 10 with three in the party needs 30 gold.
    if (inn.price * state.party_size > state.gold) {
        message(game, "钱不够了！");
        return;
    }
    if (inn.is_healer != 0) {
        for (Character& companion : state.companions) {
            // Only companions in the party at 0 hp or below are offered, and offers stop once gold
            // falls below one fee.
            if (!in_party(companion) || companion.hp > 0 || state.gold < inn.price) continue;
            const std::string ask = "确定要花" + std::to_string(inn.price) + "枚金币为" +
                                    companion.name + "恢复生命力吗？";
            if (game.host.message_box(ask, "", MessageButtons::ok_cancel) != MessageAnswer::ok)
                continue;
            // Integer division: a companion with 47 max hp comes back with 9.
            companion.hp = companion.max_hp / 5;
            state.gold -= inn.price;
            play_sound(game, "reborn");
            message(game, companion.name + "恢复了生命力！");
            game.speech.say("还有" + std::to_string(state.gold) + "枚金币。");
        }
        return;
    }
    state.gold -= inn.price * state.party_size;
    play_content_sound(game, inn.sound);
    const auto rest = [&](Character& person) {
        // Each inn flag above zero restores or cures one thing; a flag of zero leaves it as it is.
        if (inn.restore_hp > 0) person.hp = person.max_hp;
        if (inn.restore_mp > 0) person.mp = person.max_mp;
        if (inn.cure_poison > 0) {
            person.poison_strength = 0;
            person.poison_turns = 0;
        }
        if (inn.cure_immobile > 0) person.immobilized_turns = 0;
    };
    rest(state.hero);
    // The hero always rests; a companion rests only if in the party with at least 1 hp, so a
    // knocked-out companion stays down.
    for (Character& companion : state.companions)
        if (in_party(companion) && companion.hp >= 1) rest(companion);
    message(game, inn.message, inn.name);
    const int paid = inn.price * state.party_size;
    game.speech.say(
        (paid > 0 ? "付了" + std::to_string(paid) + "枚金币，" : std::string("没花钱，")) + "还有" +
        std::to_string(state.gold) + "枚金币。");
}

void spring_trap(Game& game, int n) {
    GameState& state = game.state;
    TrapDef& trap = state.trap_table[n];
    // A trap fires when armed or when it is not one-shot; a one-shot trap disarms itself on firing
    // until a refill tick of its rearm class arms it again.
    if (trap.armed == 1 || trap.one_shot == 0) {
        if (trap.one_shot == 1) trap.armed = 0;
        play_content_sound(game, trap.sound);
        message(game, trap.message, trap.name);
        // Gold is floored at zero; hp and mp below are not floored, and knock_out_check judges
        // what is left.
        state.gold = std::max(0, state.gold - trap.gold_loss);
        const auto hurt = [&](Character& person) {
            person.hp -= trap.hp_loss;
            person.mp -= trap.mp_loss;
            if (trap.poison_strength > 0) {
                person.poison_strength = trap.poison_strength;
                person.poison_turns = trap.poison_turns;
            }
            if (trap.immobilized_turns > 0) person.immobilized_turns = trap.immobilized_turns;
            if (trap.drop_bonuses > 0) {
                person.phys_attack_bonus = 0;
                person.phys_defense_bonus = 0;
                person.spell_attack_bonus = 0;
                person.spell_defense_bonus = 0;
                person.agility_bonus = 0;
                person.speed_bonus = 0;
                person.wisdom_bonus = 0;
            }
        };
        hurt(state.hero);
        for (Character& companion : state.companions) {
            // Companions already down are skipped, so the trap does not push them further below
            // zero.
            if (!in_party(companion) || companion.hp <= 0) continue;
            hurt(companion);
            knock_out_check(game, companion);
        }
        knock_out_check(game, state.hero);
    }
    // This check runs whether or not the trap fired.
    if (state.battle_result == -1) party_defeat(game);
}

void open_treasure(Game& game, int n) {
    GameState& state = game.state;
    TreasureDef& treasure = state.treasure_table[n];
    if (treasure.available != 1) {
        // An emptied chest gives no sound and no box; the scene box says so to the eye,
        // and a listener hears it.
        const std::string empty = treasure.name + "里什么也没有。";
        show_scene_note(game, empty);
        game.speech.say(empty);
        return;
    }
    // Emptied before the rewards are given; only a refill tick of the chest's refill class makes
    // it available again.
    treasure.available = 0;
    play_content_sound(game, treasure.sound);
    message(game, treasure.message, treasure.name);
    state.gold += treasure.gold;
    state.hero.exp += treasure.exp;
    level_up_check(game, state.hero);
    // Each conscious companion in the party gets the full experience, not a share of it.
    for (Character& companion : state.companions) {
        if (!in_party(companion) || companion.hp <= 0) continue;
        companion.exp += treasure.exp;
        level_up_check(game, companion);
    }
    for (int k = 1; k <= state.item_catalog.size; ++k) {
        if (treasure.items[k] < 1) continue;
        int& carried = state.item_catalog[k].quantity;
        // Quantities stop at 99: carrying 95 and finding 10 leaves 99.
        carried = std::min(99, carried + treasure.items[k]);
        fill_item_list(game);
    }
    for (int k = 1; k <= state.gear_catalog.size; ++k) {
        // Gear already held at level 1 or above keeps its level; newly found gear starts at level
        // 1.
        if (treasure.gear[k] < 1 || state.gear_catalog[k].level > 0) continue;
        state.gear_catalog[k].level = 1;
        fill_gear_list(game);
    }
}

// Story events (5xx, counted by progress_2) and battle events (6xx, progress_3) share
// their rules: fire once in order, else tell the reader to wait or that it is done.
void run_event(Game& game, int n, bool battle) {
    GameState& state = game.state;
    // A battle event reads talk_table and counts with progress_3; a story event reads story_table
    // and counts with progress_2.
    const StoryDef& event = battle ? state.talk_table[n] : state.story_table[n];
    int& counter = battle ? state.progress_3 : state.progress_2;
    // Once the counter has reached n the event is done: only its done pages show, if it has any.
    if (counter >= n) {
        if (!event.done_pages[1].empty()) show_pages(game, event.done_pages, after_explore);
        return;
    }
    // One matching trigger is enough, and each must equal its counter exactly: trigger_1 = 4
    // matches only while progress_1 is 4.
    const bool triggered =
        event.trigger_1 == state.progress_1 || event.trigger_2 == state.progress_2 ||
        event.trigger_3 == state.progress_3 || event.trigger_4 == state.progress_4 ||
        event.trigger_5 == state.progress_5 || event.trigger_6 == state.progress_6 ||
        event.trigger_7 == state.progress_7;
    // A chance of 0 or less always passes; otherwise random(0, chance) must come up 0, so chance 3
    // gives one draw in four.
    const bool lucky = event.chance <= 0 || game.rng.random(0, event.chance) == 0;
    if (!(triggered && lucky)) {
        if (!event.wait_pages[1].empty()) show_pages(game, event.wait_pages, after_explore);
        return;
    }
    show_pages(game, event.fire_pages, battle ? after_talk : after_story);
    // The scene box is rewritten where the hero lands when the pages close.
    if (event.teleport_x > 0) {
        state.pos_x = event.teleport_x;
        state.pos_y = event.teleport_y;
        state.pos_z = event.teleport_z;
    }
    if (!battle) fill_skill_list(game);
    state.event_index = n;
    // Both save menu entries are disabled when an event fires, as they are at the chapter's end.
    game.ui.set_menu_enabled(MenuId::保存游戏, false);
    game.ui.set_menu_enabled(MenuId::另存游戏, false);
    // The counter goes up by one, not to n: firing event 5 with the counter at 2 leaves it at 3,
    // still below 5, so event 5 can fire again.
    ++counter;
    play_content_sound(game, event.sound);
}

void pick_up_tool(Game& game, int n) {
    GameState& state = game.state;
    // 23 is chain 2, step 3: it is counted by progress_6 and can be taken only while that counter
    // is 2.
    const int chain = n / 10, step = n % 10;
    int* counters[] = {&state.progress_4, &state.progress_5, &state.progress_6, &state.progress_7};
    int& counter = *counters[chain];
    const ToolDef& tool = state.tool_catalog[n];
    if (counter == step - 1) {
        counter = step;
        play_sound(game, "get");
        fill_tool_list(game);
        message(game, state.hero.name + "在" + tool.place + "找到了" + tool.name);
    } else if (counter < step - 1) {
        message(game, state.hero.name + "暂时无法在" + tool.place + "得到任何东西。");
    } else {
        message(game, tool.place + "已经没有什么东西可拿的了。");
    }
}

void leave_chapter(Game& game) {
    GameState& state = game.state;
    const ChapterEnd& end = state.chapter_end_table[state.chapter];
    // Every progress counter must reach the chapter's requirement; falling short of any one
    // returns without a word.
    if (state.progress_1 < end.need_progress_1 || state.progress_3 < end.need_progress_3 ||
        state.progress_2 < end.need_progress_2 || state.progress_4 < end.need_progress_4 ||
        state.progress_5 < end.need_progress_5 || state.progress_6 < end.need_progress_6 ||
        state.progress_7 < end.need_progress_7)
        return;
    const std::array<std::string, 6> pages{end.ending_pages[1], end.ending_pages[2],
                                           end.ending_pages[3], end.ending_pages[4],
                                           end.ending_pages[5], end.ending_pages[6]};
    game.ui.set_menu_enabled(MenuId::保存游戏, false);
    game.ui.set_menu_enabled(MenuId::另存游戏, false);
    open_plot(game, pages, after_chapter_end);
    play_content_sound(game, end.ending_sound);
    state.music_now = end.ending_music;
    play_music(game, end.ending_music);
}

void dispatch(Game& game, int code, Way way) {
    // n is the record within the band: 305 is trap 5, while 300 gives n = 0 and is ignored.
    const int n = code % 100;
    // Codes ending in 00 and record numbers beyond the 20-slot tables are not content;
    // the content checker rejects them, and here they do nothing.
    const bool in_a_table = code <= 700 || (code > 800 && code <= 900);
    if (code < 1 || code > 1000 || (code < 1000 && n == 0) || (in_a_table && n > 20)) return;
    if (code == 1000) {
        leave_chapter(game);
    } else if (code <= 100) {
        // A code in 1..100 starts encounter n when walked onto and shows note n only when acted
        // on.
        if (way == Way::arrive)
            start_encounter(game, n);
        else
            show_note(game, n);
    } else if (code <= 200) {
        // In the shop band the act key opens shop n, while arriving plays scene n in order.
        if (way == Way::act)
            open_shop(game, n);
        else
            show_scene(game, n, after_explore);
    } else if (code <= 300) {
        // Inns, traps, treasures and events do the same whichever way the hero met them.
        use_inn(game, n);
    } else if (code <= 400) {
        spring_trap(game, n);
    } else if (code <= 500) {
        open_treasure(game, n);
    } else if (code <= 600) {
        run_event(game, n, false);
    } else if (code <= 700) {
        run_event(game, n, true);
    } else if (code <= 800) {
        // Chains 0..3, steps 1..9.
        if (n / 10 <= 3 && n % 10 >= 1) pick_up_tool(game, n);
    } else if (code <= 900) {
        show_scene(game, n, after_riddle);
    }
}

} // namespace

void act_on_object(Game& game, int code) {
    dispatch(game, code, Way::act);
}

void arrive_on_square(Game& game, int code) {
    dispatch(game, code, Way::arrive);
}

void refill_tick(Game& game, TimerId timer) {
    GameState& state = game.state;
    // The timer ids are taken as consecutive: five treasure timers from 奖新时钟1 and five trap timers
    // from 机新时钟1, so the third treasure timer refills class 3.
    const int first_treasure = static_cast<int>(TimerId::奖新时钟1);
    const int first_trap = static_cast<int>(TimerId::机新时钟1);
    const int id = static_cast<int>(timer);
    if (id >= first_treasure && id < first_treasure + 5) {
        const int refill_class = id - first_treasure + 1;
        for (TreasureDef& treasure : state.treasure_table)
            if (treasure.refill_class == refill_class && treasure.available == 0)
                treasure.available = 1;
    } else if (id >= first_trap && id < first_trap + 5) {
        const int rearm_class = id - first_trap + 1;
        for (TrapDef& trap : state.trap_table)
            if (trap.rearm_class == rearm_class && trap.armed == 0) trap.armed = 1;
    }
}

} // namespace lanyu
