// Titles by level and race, and moods at the boundaries of a third.
#include "state/titles.h"

#include <gtest/gtest.h>
#include <memory>

namespace lanyu {
namespace {

TEST(Titles, RankFollowsLevelWithinRace) {
    auto state = std::make_unique<GameState>();
    // title_for reads the table this fills, so each test fills it on its own fresh state first.
    fill_title_table(*state);
    struct Case {
        int race, level;
        const char* title;
    };
    // Race 2 expects an empty title at levels 50 and 59 yet 海神 at 60, so a range of levels can
    // carry no title; race 3 is checked out of level order.
    const Case cases[] = {
        {0, 1, "平民"},  {0, 9, "平民"},      {0, 10, "士兵"},   {0, 99, "救世主"},
        {1, 45, "怪兽"}, {1, 90, "万兽之王"}, {2, 49, "龙神"},   {2, 50, ""},
        {2, 59, ""},     {2, 60, "海神"},     {3, 85, "幽冥王"}, {3, 20, "魔鬼"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(title_for(*state, c.race, c.level), c.title)
            << "race " << c.race << " level " << c.level;
}

TEST(Titles, LevelsBeyondTheCapAndUnknownRacesAreSafe) {
    auto state = std::make_unique<GameState>();
    fill_title_table(*state);
    // Level 100, past the table's 99, still yields the top title, and races 4 and -1 yield an
    // empty title rather than failing.
    EXPECT_EQ(title_for(*state, 0, 100), "救世主");
    EXPECT_EQ(title_for(*state, 4, 10), "");
    EXPECT_EQ(title_for(*state, -1, 10), "");
}

// Only the four pools are set; every other field keeps its default.
Character person(int hp, int max_hp, int mp, int max_mp) {
    Character c;
    c.hp = hp;
    c.max_hp = max_hp;
    c.mp = mp;
    c.max_mp = max_mp;
    return c;
}

TEST(Moods, FirstMatchingRuleWins) {
    struct Case {
        int hp, max_hp, mp, max_mp;
        const char* mood;
    };
    // The rows fix the order of the rules: both pools low gives 萎靡不正 ahead of the single-pool
    // moods 愤怒 (hp low) and 焦虑 (mp low).
    const Case cases[] = {
        {32, 100, 32, 100, "萎靡不正"}, // both below a third
        {33, 100, 33, 100, "一般"},     // 100 \ 3 = 33 is not below
        {32, 100, 100, 100, "愤怒"},
        {100, 100, 10, 100, "焦虑"},
        {100, 100, 100, 100, "神彩奕奕"},
        {100, 100, 50, 100, "愉快"},
        {50, 100, 100, 100, "兴奋"},
        {0, 0, 0, 0, "神彩奕奕"}, // nothing to lose: full of nothing
    };
    for (const Case& c : cases) {
        Character p = person(c.hp, c.max_hp, c.mp, c.max_mp);
        update_mood(p);
        EXPECT_EQ(p.mood, c.mood) << c.hp << "/" << c.max_hp << " " << c.mp << "/" << c.max_mp;
    }
}

TEST(Moods, TheClockSkipsAbsentAndFallenCompanions) {
    auto state = std::make_unique<GameState>();
    // The hero at 0 hp still gets a mood, so only companions are skipped when fallen; companion 3
    // keeps its default level, which the test treats as not joined.
    state->hero = person(0, 100, 0, 100);
    state->companions[1] = person(100, 100, 100, 100);
    state->companions[1].level = 5;
    state->companions[2] = person(0, 100, 100, 100); // fallen: keeps its mood
    state->companions[2].level = 5;
    state->companions[2].mood = "愉快";
    state->companions[3] = person(100, 100, 100, 100); // not joined
    mood_tick(*state);
    EXPECT_EQ(state->hero.mood, "萎靡不正");
    EXPECT_EQ(state->companions[1].mood, "神彩奕奕");
    EXPECT_EQ(state->companions[2].mood, "愉快");
    EXPECT_EQ(state->companions[3].mood, "");
}

} // namespace
} // namespace lanyu
