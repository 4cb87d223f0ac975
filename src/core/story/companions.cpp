// Companions joining the party, the walk around the four corners, the endings of the
// three chapters and the move to the next chapter or the end of the game.
#include "story/companions.h"

#include "content/content.h"
#include "game.h"
#include "party/lists.h"
#include "save/save.h"
#include "state/titles.h"
#include "story/growth.h"
#include "ui/setup.h"
#include "ui/sound.h"
#include "ui/windows.h"

#include <array>
#include <string>

namespace lanyu {

namespace {

void notice(Game& game, const std::string& text) {
    game.host.message_box(text, "提示", MessageButtons::ok);
}

enum class PartySize { grows, becomes_two };

struct Joining {
    int code;
    int slot;
    int level;
    PartySize party;
    const char* sound;
    const char* before_hero; // the message is this + the hero's name + "并肩作战了！"
    bool gear_list;          // whether the gear panel is refilled
};

// clang-format off
// code slot level  party size              sound            message before the hero's name  gear list
constexpr std::array joinings{
    Joining{1,  1, 5,  PartySize::grows,       "babylaugh",     "小比决定和",                   true},
    Joining{2,  1, 11, PartySize::becomes_two, "yangmanlaugh",  "新佑卫门准备与",               false},
    Joining{33, 1, 17, PartySize::grows,       "tallmanhey",    "裴奕风决定和",                 true},
    Joining{34, 2, 18, PartySize::grows,       "yangmanhey",    "张剑风决定和",                 true},
};

// The walk puzzle's corners in the order they are visited, twice round.
struct Corner { int x, y; };
constexpr std::array<Corner, 4> walk_corners{{{21, 25}, {21, 23}, {23, 23}, {23, 25}}};
// clang-format on
constexpr int walk_steps = 8;

void join(Game& game, const Joining& who) {
    GameState& state = game.state;
    Character& companion = state.companions[who.slot];
    // Someone already in the party does not join a second time.
    if (in_party(companion)) return;
    if (who.party == PartySize::grows)
        state.party_size += 1;
    else
        state.party_size = 2;
    companion.level = who.level;
    derive_stats(game, companion);
    companion.hp = companion.max_hp;
    companion.mp = companion.max_mp;
    fill_party_list(game);
    if (who.gear_list) fill_gear_list(game);
    update_mood(companion);
    play_sound(game, who.sound);
    notice(game, who.before_hero + state.hero.name + "并肩作战了！");
}

// One pillar stepped on: the walk goes on when it is the next corner, else it starts again.
// True when it went on.
bool walk_step(GameState& state) {
    const Corner expected = walk_corners[state.walk_sequence % 4];
    if (state.walk_sequence >= 0 && state.walk_sequence < walk_steps && state.pos_x == expected.x &&
        state.pos_y == expected.y) {
        state.walk_sequence += 1;
        return true;
    }
    state.walk_sequence = 0;
    return false;
}

// A wrong pillar, or the gate walked through with pillars sunk: every sunk pillar rises
// again, and the player hears and reads it (a right pillar only sinks).
void pillars_spring_back(Game& game) {
    play_sound(game, "kala");
    notice(game, "咔啦一声，沉下去的石柱一齐弹回了原处。");
}

void chapter1_ending(Game& game) {
    const int level = game.state.companions[1].level;
    if (level > 7) innate_raise(game, 4);
    if (level > 8) innate_raise(game, 7);
}

void chapter2_ending(Game& game) {
    GameState& state = game.state;
    const std::string& hero = state.hero.name;
    const int level = state.companions[1].level;
    if (level > 13) {
        raise_weapon_level(game);
        raise_shield_level(game);
    }
    if (level > 14) innate_raise(game, 1);
    const auto answer = game.host.message_box(
        "将军又拍拍" + hero +
            "的肩膀，笑道：小英雄，你立此大功，我决定再赏赐给你黄金百两，你看如何？",
        "请选择", MessageButtons::ok_cancel);
    if (answer == MessageAnswer::ok) {
        state.gold += 100;
        notice(game, "将军赏赐给" + hero + "一百枚金币！");
        return;
    }
    notice(game,
           "将军见" + hero + "不为金钱所动，不禁大为赞赏，连声说道：好！好！好！" +
               "转身从内室取出一只锦盒，打开来，里面是一颗龙眼大小、通体碧绿的丹药。将军道：" +
               "此乃宫中秘制的九转灵丹，服之可以脱胎换骨，今日便赠予" + hero + "。" + hero +
               "推辞不过，只得双手接过，当即服了下去。");
    innate_raise(game, 7);
}

void chapter3_ending(Game& game) {
    GameState& state = game.state;
    const std::string& hero = state.hero.name;
    if (state.companions[1].level > 19) innate_raise(game, 2);
    if (state.companions[2].level > 19) innate_raise(game, 3);
    if (state.companions[2].level > 20) {
        GearDef& sword = state.gear_catalog[23]; // 朱雀剑
        sword.level = 3;
        fill_gear_list(game);
        play_sound(game, "prize");
        notice(game,
               "张剑风为了报答" + hero +
                   "的大恩，将随身配带的朱雀剑双手捧上，恭恭敬敬地递到他手中，将之赠送于他。\r\n" +
                   hero + "得到了" + sword.name);
    }
}

} // namespace

void party_story_code(Game& game, int code) {
    GameState& state = game.state;
    for (const Joining& who : joinings)
        if (who.code == code) return join(game, who);
    if (code == 31) {
        if (!walk_step(state)) pillars_spring_back(game);
        if (state.walk_sequence == walk_steps) {
            play_sound(game, "shuala");
            // The sound alone does not say what slid: the line tells the listener (and the
            // story log) that the way down is open.
            game.speech.say("冢顶的石板哗啦一声滑向一边，露出了一道向下的石阶。");
            state.progress_7 = 1;
            state.progress_2 = 5;
            state.walk_sequence = 0;
        } else {
            state.progress_2 = 3;
        }
    } else if (code == 32) {
        if (state.walk_sequence > 0) pillars_spring_back(game);
        state.walk_sequence = 0;
        state.progress_2 = 3;
    }
}

void chapter_ending(Game& game, int chapter) {
    switch (chapter) {
    case 1:
        chapter1_ending(game);
        break;
    case 2:
        chapter2_ending(game);
        break;
    case 3:
        chapter3_ending(game);
        break;
    default:
        return; // the later chapters have no ending of their own
    }
    next_chapter(game);
}

void next_chapter(Game& game) {
    GameState& state = game.state;
    state.party_size = 1;
    clear_chapter(game);
    state.chapter += 1;
    if (state.chapter <= state.chapter_count) {
        setup_game(game);
        // The new chapter's tables are written by its loaders, so its treasures and
        // traps are made ready only once they are there.
        for (TreasureDef& treasure : state.treasure_table) treasure.available = 1;
        for (TrapDef& trap : state.trap_table) trap.armed = 1;
        state.hero.hp = state.hero.max_hp;
        state.hero.mp = state.hero.max_mp;
        open_chapter(game);
        return;
    }
    notice(game, "游戏过关!\r\n尽请期待最新版本的岚域,谢谢!");
    state.game_finished = 1;
    save_game_as(game);
    close_window(game, WindowId::MainWindow);
}

} // namespace lanyu
