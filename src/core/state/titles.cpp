/*
 * Copies a constant grid of ten ranks by four races into the state's title table, and looks titles
 * up by race and level from that table. It also picks each character's mood word by comparing 体力
 * and 法力 with their maxima. fill_title_table must run before title_for, because title_for reads
 * only the state's table, which is indexed from 1 for both race and rank. mood_tick applies
 * update_mood to the hero and to each companion who has a level and hp.
 */
#include "state/titles.h"

#include <algorithm>

namespace lanyu {

namespace {

constexpr int ranks = 10;

// clang-format off
// Rank (levels)   人族      兽族        仙族        妖族
constexpr std::array<std::array<std::string_view, 4>, ranks> title_rows{{
    /* 1  (1-9)   */ {"平民",   "幼兽",     "仙童",     "小妖"},
    /* 2  (10-19) */ {"士兵",   "野兽",     "神仙",     "妖精"},
    /* 3  (20-29) */ {"将军",   "猛兽",     "飞仙",     "魔鬼"},
    /* 4  (30-39) */ {"元帅",   "巨兽",     "大仙",     "妖王"},
    /* 5  (40-49) */ {"剑客",   "怪兽",     "龙神",     "魔王"},
    /* 6  (50-59) */ {"大侠",   "超兽",     "",         "天妖"},  // the immortals have no title here
    /* 7  (60-69) */ {"英雄",   "魔兽",     "海神",     "天魔"},
    /* 8  (70-79) */ {"霸王",   "圣兽",     "天神",     "巨灵"},
    /* 9  (80-89) */ {"大帝",   "神兽",     "宇宙神",   "幽冥王"},
    /* 10 (90-99) */ {"救世主", "万兽之王", "众神之主", "魔界至尊"},
}};
// clang-format on

} // namespace

// Race 0..3 goes into title_table[race + 1][rank], so row and column 0 of the table are never
// written.
void fill_title_table(GameState& state) {
    for (int rank = 1; rank <= ranks; ++rank)
        for (int race = 0; race < 4; ++race)
            state.title_table[race + 1][rank] = std::string(title_rows[rank - 1][race]);
}

// A race outside 0..3 gives an empty string. Level 35 gives 35 / 10 + 1 = 4, which for race 0 is
// 元帅. An immortal at levels 50–59 gets the empty title of rank 6.
std::string title_for(const GameState& state, int race, int level) {
    if (race < 0 || race > 3) return {};
    // Level 99 is rank 10; anything above the cap stays at the top rank.
    const int rank = std::clamp(level / 10 + 1, 1, ranks);
    return state.title_table[race + 1][rank];
}

// Low is below a third of the maximum, found by integer division: with max_hp 100 the third is 33,
// so hp 32 is low. The low tests come before the full tests, and both full values together give
// 神彩奕奕.
void update_mood(Character& person) {
    const int third_hp = person.max_hp / 3;
    const int third_mp = person.max_mp / 3;
    const bool low_hp = person.hp < third_hp;
    const bool low_mp = person.mp < third_mp;
    const bool full_hp = person.hp == person.max_hp;
    const bool full_mp = person.mp == person.max_mp;
    std::string_view mood;
    if (low_hp && low_mp)
        mood = "萎靡不正";
    else if (low_hp)
        mood = "愤怒";
    else if (low_mp)
        mood = "焦虑";
    else if (full_hp && full_mp)
        mood = "神彩奕奕";
    else if (full_hp)
        mood = "愉快";
    else if (full_mp)
        mood = "兴奋";
    else
        mood = "一般";
    person.mood = std::string(mood);
}

// The hero is updated even at 0 hp, while companions need a level and hp of at least 1.
void mood_tick(GameState& state) {
    update_mood(state.hero);
    // A fallen companion keeps the mood it fell with.
    for (Character& companion : state.companions)
        if (companion.level >= 1 && companion.hp >= 1) update_mood(companion);
}

} // namespace lanyu
