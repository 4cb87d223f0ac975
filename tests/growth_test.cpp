// Levels, derived stats, innate raises, companions joining, the walk puzzle and the
// chapter endings.
#include "story/companions.h"
#include "story/growth.h"
#include "support/arena.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace lanyu {
namespace {

using testing::Arena;

TEST(Growth, DerivedStatsFollowLevelAndInnateValues) {
    Arena a;
    Character p;
    p.level = 1;
    p.race = 1;
    p.innate_physique = 10;
    p.innate_agility = 8;
    p.innate_insight = 6;
    p.innate_spirit = 4;
    derive_stats(a.game, p);
    EXPECT_EQ(p.max_hp, 150);
    EXPECT_EQ(p.max_mp, 120);
    EXPECT_EQ(p.phys_attack, 39);   // ((10 + 4) × 1 + 30) × 9 \ 10
    EXPECT_EQ(p.phys_defense, 38);  // ((10 + 3) + 30) × 9 \ 10
    EXPECT_EQ(p.spell_attack, 34);  // ((4 + 4) + 30) × 9 \ 10
    EXPECT_EQ(p.spell_defense, 33); // ((4 + 3) + 30)
    EXPECT_EQ(p.agility, 36);       // ((8 + 2) + 30)
    EXPECT_EQ(p.speed, 38);         // ((8 + 5) + 30)
    EXPECT_EQ(p.wisdom, 35);        // ((6 × 3 \ 2) + 30)
    EXPECT_EQ(p.exp_next, 40);
    EXPECT_EQ(p.title, "幼兽");
    // Only the level changes before the second call, so the title is shown to follow the level
    // alone.
    p.level = 99;
    derive_stats(a.game, p);
    EXPECT_EQ(p.title, "万兽之王");
    EXPECT_EQ(p.hp, 0); // 体力 and 法力 are left alone
}

// level_up_check keeps taking exp_next off exp while exp covers it. From 1000 it takes 40, 90,
// 160, 250 and 360 (900 in all), which leaves 100 and a next threshold of 490.
TEST(Growth, SeveralLevelsInOneCheck) {
    Arena a;
    Character& hero = a.state.hero;
    hero.level = 1;
    hero.exp_next = 40;
    hero.exp = 1000; // 40, 90, 160, 250 and 360 come off in turn
    level_up_check(a.game, hero);
    EXPECT_EQ(hero.level, 6);
    EXPECT_EQ(hero.exp, 100);
    EXPECT_EQ(hero.exp_next, 490);
    // Each level gained plays its own "upgrade" sound and shows its own message, so five levels
    // give five of each, not one per call.
    EXPECT_EQ(std::count(a.host.sounds.begin(), a.host.sounds.end(), "upgrade"), 5);
    EXPECT_TRUE(a.said("林风升级了！\r\n目前等级为6"));
    EXPECT_EQ(a.host.messages.size(), 5u);

    // At level 99 the surplus experience is not spent: the level stays and exp is held at 99999.
    Character top;
    top.level = 99;
    top.exp_next = 10;
    top.exp = 250000;
    level_up_check(a.game, top);
    EXPECT_EQ(top.level, 99);
    EXPECT_EQ(top.exp, 99999);
}

// Each case names the two innate values a kind may raise, given the hero's race and sex. When both
// options point at the same member, only that one can rise.
TEST(Growth, InnateRaisesByKind) {
    struct Case {
        int kind, race, sex;
        int Character::*options[2]; // what it may raise
    };
    using C = Character;
    const Case cases[] = {
        {1, 0, 0, {&C::innate_physique, &C::innate_physique}},
        {4, 0, 0, {&C::innate_agility, &C::innate_agility}},
        {5, 0, 0, {&C::innate_insight, &C::innate_agility}},
        {5, 1, 0, {&C::innate_physique, &C::innate_agility}},
        {5, 2, 0, {&C::innate_insight, &C::innate_spirit}},
        {5, 3, 0, {&C::innate_physique, &C::innate_spirit}},
        {6, 0, 0, {&C::innate_insight, &C::innate_physique}},
        {6, 0, 1, {&C::innate_spirit, &C::innate_agility}},
    };
    for (const Case& c : cases) {
        // Each round uses a fresh arena, and every round must add exactly one point to one of the
        // two options.
        for (int round = 0; round < 6; ++round) {
            Arena a;
            a.state.hero.race = c.race;
            a.state.hero.sex = c.sex;
            const Character before = a.state.hero;
            innate_raise(a.game, c.kind);
            const Character& after = a.state.hero;
            // The second difference is counted only when the options differ, so one member named
            // twice is not counted twice.
            const int raised =
                (after.*c.options[0] - before.*c.options[0]) +
                (c.options[0] != c.options[1] ? after.*c.options[1] - before.*c.options[1] : 0);
            EXPECT_EQ(raised, 1) << "kind " << c.kind << " race " << c.race << " sex " << c.sex;
            EXPECT_TRUE(a.played("congradulations"));
        }
    }
}

// The cap holds at 50, but the congratulation is still shown. Kinds 0 and 8 do nothing and show no
// message, so only one message is seen.
TEST(Growth, InnateValuesStopAtFifty) {
    Arena a;
    a.state.hero.innate_physique = 50;
    innate_raise(a.game, 1);
    EXPECT_EQ(a.state.hero.innate_physique, 50);
    EXPECT_TRUE(a.said("林风的先天体格得到了提高!\r\n恭喜恭喜!"));
    innate_raise(a.game, 0);
    innate_raise(a.game, 8);
    EXPECT_EQ(a.host.messages.size(), 1u);
}

// Kind 7 asks the player which value to raise. "9", "abc" and an empty answer are each refused
// with an error message and sound. " 3 " is accepted despite its spaces and raises 先天 spirit.
TEST(Growth, TheChosenRaiseAsksUntilValidAndCancelEndsIt) {
    Arena a;
    a.host.input_answers = {"9", "abc", "", " 3 "};
    innate_raise(a.game, 7);
    EXPECT_EQ(a.state.hero.innate_spirit, 1);
    EXPECT_EQ(std::count(a.host.messages.begin(), a.host.messages.end(), "提示|错误，请重新输入！"),
              3);
    EXPECT_EQ(std::count(a.host.sounds.begin(), a.host.sounds.end(), "error"), 3);

    // A host that cancels every box: the question ends with the first choice.
    Arena b;
    // This host has no answers queued, so the question is cancelled, and the raise falls to the
    // first choice, physique.
    innate_raise(b.game, 7);
    EXPECT_EQ(b.state.hero.innate_physique, 1);
    EXPECT_TRUE(b.said("林风的先天体格得到了提高!"));
}

// The held weapon's catalog entry keeps the same level as the hero's weapon_level. Level 9 is the
// top, so the second raise changes nothing and adds no message.
TEST(Growth, StoryUpgradesOfWeaponAndShield) {
    Arena a;
    a.state.hero.weapon = 2;
    a.state.hero.weapon_level = 8;
    raise_weapon_level(a.game);
    EXPECT_EQ(a.state.hero.weapon_level, 9);
    EXPECT_EQ(a.state.gear_catalog[2].level, 9);
    EXPECT_TRUE(a.said("林风的青虹剑升级了！\r\n目前兵器等级为9！"));
    raise_weapon_level(a.game);
    EXPECT_EQ(a.state.hero.weapon_level, 9);
    // A shield of 0 means none is held, so there is no raise and no message.
    raise_shield_level(a.game); // no shield held
    EXPECT_EQ(a.host.messages.size(), 1u);
}

// The chapter's people waiting in their slots, as the people loader leaves them.
void seat(Character& c, const char* name, int physique, int insight, int spirit, int agility) {
    // Only the name and the four innate values are set; level, hp and mood are left for the join
    // to fill in.
    c.name = name;
    c.innate_physique = physique;
    c.innate_insight = insight;
    c.innate_spirit = spirit;
    c.innate_agility = agility;
}

// Each code names a slot and a joining level. max_hp follows physique × level × 5 + 100, so 小比 at
// level 5 with physique 11 gets 375, and hp starts full.
TEST(Companions, JoiningTable) {
    struct Case {
        int code, slot, level, party_size;
        const char* sound;
        const char* message;
    };
    const Case cases[] = {
        {1, 1, 5, 2, "babylaugh", "小比决定和林风并肩作战了！"},
        {2, 1, 11, 2, "yangmanlaugh", "新佑卫门准备与林风并肩作战了！"},
        {33, 1, 17, 2, "tallmanhey", "裴奕风决定和林风并肩作战了！"},
        {34, 2, 18, 2, "yangmanhey", "张剑风决定和林风并肩作战了！"},
    };
    // The names follow the order of the cases, so the case at i sits a person named names[i + 1]
    // in its slot.
    const char* names[] = {"", "小比", "新佑卫门", "裴奕风", "张剑风"};
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        Arena a;
        seat(a.state.companions[c.slot], names[i + 1], 11, 23, 22, 24);
        party_story_code(a.game, c.code);
        const Character& joined = a.state.companions[c.slot];
        EXPECT_EQ(joined.level, c.level) << c.code;
        EXPECT_EQ(a.state.party_size, c.party_size) << c.code;
        EXPECT_EQ(joined.hp, joined.max_hp) << c.code;
        EXPECT_EQ(joined.max_hp, 11 * c.level * 5 + 100) << c.code;
        EXPECT_EQ(joined.mood, "神彩奕奕") << c.code;
        EXPECT_TRUE(a.played(c.sound)) << c.code;
        EXPECT_TRUE(a.said(c.message)) << c.code;
    }

    // 新佑卫门 makes the party two whatever it was; the chapter 3 pair make it three.
    Arena b;
    // Code 2 sets the party size to two outright, even when it was three.
    b.state.party_size = 3;
    party_story_code(b.game, 2);
    EXPECT_EQ(b.state.party_size, 2);
    Arena c;
    party_story_code(c.game, 34);
    party_story_code(c.game, 33);
    // A companion already in the party does not raise the size again, and the unknown code 99 is
    // ignored.
    party_story_code(c.game, 33); // already in the party: nothing more
    EXPECT_EQ(c.state.party_size, 3);
    party_story_code(c.game, 99);
    EXPECT_EQ(c.state.party_size, 3);
}

// Code 31 reads the hero's square. The corners must be stepped on in the order (21,25), (21,23),
// (23,23), (23,25), and any wrong step returns walk_sequence to 0.
TEST(Companions, TheWalkPuzzle) {
    Arena a;
    auto step = [&](int x, int y) {
        a.state.pos_x = x;
        a.state.pos_y = y;
        party_story_code(a.game, 31);
    };
    // A wrong first step still sets progress_2 to 3.
    step(21, 23); // the wrong corner first
    EXPECT_EQ(a.state.walk_sequence, 0);
    EXPECT_EQ(a.state.progress_2, 3);
    step(21, 25);
    step(21, 23);
    step(21, 25); // out of order: back to the start
    EXPECT_EQ(a.state.walk_sequence, 0);

    const std::string slab = "冢顶的石板哗啦一声滑向一边，露出了一道向下的石阶。";
    auto heard = [&] { return std::ranges::count(a.host.said, slab); };
    // One full round does not open the slab: heard() is still 0 before the last step of the second
    // round. Only the eighth correct step opens it, then resets the sequence and moves progress_2
    // to 5.
    for (int round = 0; round < 2; ++round) {
        step(21, 25);
        step(21, 23);
        step(23, 23);
        EXPECT_EQ(heard(), 0) << "round " << round;
        step(23, 25);
    }
    EXPECT_EQ(heard(), 1); // the sound of the slab has its line
    EXPECT_EQ(a.state.progress_7, 1);
    EXPECT_EQ(a.state.progress_2, 5);
    EXPECT_EQ(a.state.walk_sequence, 0);
    EXPECT_TRUE(a.played("shuala"));

    // Code 32 clears the sequence mid-walk and sets progress_2 back to 3.
    a.state.walk_sequence = 5;
    party_story_code(a.game, 32);
    EXPECT_EQ(a.state.walk_sequence, 0);
    EXPECT_EQ(a.state.progress_2, 3);
}

// The chapter 1 reward gives gold, experience and gear, then innate raises that depend on the
// first companion's level: 7 gives none, 8 gives one and 9 gives two.
TEST(ChapterEnd, RewardThenRaisesByCompanionLevel) {
    struct Case {
        int level;
        int raises;
        bool asked;
    };
    const Case cases[] = {{7, 0, false}, {8, 1, false}, {9, 2, true}};
    for (const Case& c : cases) {
        Arena a;
        a.state.chapter_count = 3;
        a.state.hero.level = 1;
        a.state.hero.exp_next = 40;
        ChapterEnd& end = a.state.chapter_end_table[1];
        end.gold_reward = 50;
        end.exp_reward = 200;
        // Gear 12 is the one named 银盾 in the reward message.
        end.gear_rewards[12] = 1;
        a.state.companions[1].level = c.level;
        a.state.gold = 10;
        chapter_reward(a.game);
        EXPECT_EQ(a.state.gold, 60);
        EXPECT_TRUE(a.said("林风得到了50枚金币！"));
        EXPECT_TRUE(a.said("林风获得了200点经验值！"));
        EXPECT_TRUE(a.said("林风得到了银盾"));
        // Of the 200 experience, 40 and 90 are spent on two levels, leaving 70, below the next
        // threshold of 160.
        EXPECT_EQ(a.state.hero.level, 3); // 40 and 90 of the 200
        const int raised = a.state.hero.innate_agility + a.state.hero.innate_physique;
        EXPECT_EQ(raised, c.raises) << c.level;
        // The first raise always goes to agility; the second goes to physique.
        EXPECT_EQ(a.state.hero.innate_agility, c.raises > 0 ? 1 : 0) << c.level;
        EXPECT_EQ(a.said("提高"), c.raises > 0);
        // Then the next chapter: the companions leave and chapter 2 begins.
        EXPECT_EQ(a.state.chapter, 2);
        EXPECT_EQ(a.state.party_size, 1);
    }
}

// In chapter 2 the general offers a hundred gold. Accepting adds it (10 becomes 110); refusing
// keeps the gold and raises insight by one instead.
TEST(ChapterEnd, TheGeneralsOfferBothWays) {
    for (MessageAnswer answer : {MessageAnswer::ok, MessageAnswer::cancel}) {
        Arena a;
        a.state.chapter = 2;
        a.state.chapter_count = 3;
        a.state.gold = 10;
        a.state.companions[1].level = 11;
        // The first answer closes the experience message; the second is the reply to the offer.
        a.host.message_answers = {MessageAnswer::ok, answer}; // the experience, then the offer
        a.host.input_answers = {"2"};
        chapter_reward(a.game);
        ASSERT_TRUE(a.said("将军又拍拍林风的肩膀，笑道：小英雄，你立此大功，我决定再赏赐给你黄金百"
                           "两，你看如何？"));
        if (answer == MessageAnswer::ok) {
            EXPECT_EQ(a.state.gold, 110);
            EXPECT_TRUE(a.said("将军赏赐给林风一百枚金币！"));
            EXPECT_EQ(a.state.hero.innate_insight, 0);
        } else {
            EXPECT_EQ(a.state.gold, 10);
            EXPECT_TRUE(a.said("将军见林风不为金钱所动，"));
            EXPECT_EQ(a.state.hero.innate_insight, 1);
        }
        EXPECT_EQ(a.state.chapter, 3);
    }
}

// In chapter 2, with the first companion at level 15, weapon and shield each rise one level and
// physique rises by one.
TEST(ChapterEnd, ChapterTwoUpgradesAndChapterThreeGivesTheSword) {
    Arena a;
    a.state.chapter = 2;
    a.state.chapter_count = 3;
    a.state.hero.weapon = 2;
    a.state.hero.weapon_level = 2;
    a.state.hero.shield = 12;
    a.state.hero.shield_level = 1;
    a.state.companions[1].level = 15;
    chapter_reward(a.game);
    EXPECT_EQ(a.state.hero.weapon_level, 3);
    EXPECT_EQ(a.state.hero.shield_level, 2);
    EXPECT_EQ(a.state.hero.innate_physique, 1);

    struct Case {
        int level_2;
        bool sword;
    };
    // In chapter 3 the sword is given only when the second companion is above level 20; spirit
    // rises either way.
    for (const Case c : {Case{20, false}, Case{21, true}}) {
        Arena b;
        b.state.chapter = 3;
        b.state.chapter_count = 3;
        b.state.companions[2].level = c.level_2;
        chapter_reward(b.game);
        EXPECT_EQ(b.state.hero.innate_spirit, 1) << c.level_2;
        EXPECT_EQ(b.state.gear_catalog[23].level, c.sword ? 3 : 0) << c.level_2;
        EXPECT_EQ(b.said("张剑风为了报答林风的大恩"), c.sword) << c.level_2;
    }
}

// Moving past the last chapter sets game_finished and stops the game instead of loading a fourth
// chapter.
TEST(ChapterEnd, AfterTheLastChapterTheGameIsWon) {
    Arena a;
    a.state.chapter = 3;
    a.state.chapter_count = 3;
    next_chapter(a.game);
    EXPECT_TRUE(a.said("游戏过关!\r\n尽请期待最新版本的岚域,谢谢!"));
    EXPECT_EQ(a.state.game_finished, 1);
    EXPECT_FALSE(a.game.running());
}

} // namespace
} // namespace lanyu

namespace lanyu {
namespace {

// Moving from chapter 0 loads chapter 1's tables fresh. Every treasure is available and every trap
// armed, the party drops to one, the chapter's companion waits at level 0 and the hero's hp is
// refilled to max_hp.
TEST(ChapterEnd, TheNextChapterStartsWithItsTreasuresAndTrapsReady) {
    testing::Arena a;
    a.state.chapter = 0; // moving on lands in chapter 1, whose home holds a cupboard
    a.state.chapter_count = 3;
    a.state.party_size = 2;
    a.state.companions[1].level = 5;
    a.state.hero.hp = 1;
    next_chapter(a.game);
    EXPECT_EQ(a.state.chapter, 1);
    EXPECT_EQ(a.state.party_size, 1);
    EXPECT_EQ(a.state.treasure_table[1].name, "橱柜");
    for (const TreasureDef& treasure : a.state.treasure_table) EXPECT_EQ(treasure.available, 1);
    for (const TrapDef& trap : a.state.trap_table) EXPECT_EQ(trap.armed, 1);
    // The chapter's own people wait to join; the hero starts rested.
    EXPECT_EQ(a.state.companions[1].name, "小比");
    EXPECT_EQ(a.state.companions[1].level, 0);
    EXPECT_EQ(a.state.hero.hp, a.state.hero.max_hp);
    EXPECT_EQ(a.state.enemy_catalog[15].name, "巴菲迪");
    EXPECT_TRUE(a.game.ui.control(ControlId::情节编辑框).enabled);
}

} // namespace
} // namespace lanyu
