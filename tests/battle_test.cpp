// The battle: starting a fight, the party's blows, the enemy turn, statuses, the end.
#include "content/content.h"
#include "content/enemies.h"
#include "support/arena.h"
#include "ui/status_line.h"
#include "ui/windows.h"

#include <gtest/gtest.h>
#include <memory>

namespace lanyu {
namespace {

using C = ControlId;
using testing::Arena;
using testing::practice_blow;

// Both enemies come from kind 1's stats, so the opening box lists two identical lines for 体力 and
// 法力 and differs only in the names. The 土 terrain passed to fight appears as the box's last line.
TEST(Encounter, AFreshBattleShowsTheFieldTurnAndTerrain) {
    Arena a;
    a.kind(2) = a.kind(1);
    a.kind(2).name = "石人";
    a.fight({1, 2}, "土");
    EXPECT_EQ(a.state.in_battle, 1);
    EXPECT_EQ(a.state.party_turn, 1);
    EXPECT_EQ(a.box(),
              "敌人出现！\r\n林风准备进攻！\r\n1、木人：体力1000，法力0；\r\n2、石人：体力1000，"
              "法力0；\r\n面向木人\r\n战场地形：土");
    // Two slots filled, so two enemies count as alive. The gold total gathers what the formation's
    // members offer as a prize when the fight is won.
    EXPECT_EQ(a.state.battle_formation.alive_count, 2);
    EXPECT_EQ(a.state.battle_formation.gold_total, 6);
    // Saving is switched off for the length of the fight, while the enemy-status menu becomes
    // available. Typing moves from the scene box to the battle box.
    EXPECT_FALSE(a.game.ui.menu(MenuId::保存游戏).enabled);
    EXPECT_TRUE(a.game.ui.menu(MenuId::显示当前敌人状态).enabled);
    EXPECT_FALSE(a.game.ui.control(C::文字编辑框).enabled);
    EXPECT_EQ(a.game.ui.focus().control, C::战斗编辑框);
    // No music named: one of the first four battle pieces.
    EXPECT_EQ(a.state.music_now.substr(0, 2), "zd");
    // The chosen piece is also the last one handed to the host, so choosing and playing agree.
    EXPECT_EQ(a.host.music.back(), a.state.music_now);

    // With the music switched off the piece of the moment changes all the same.
    Arena quiet;
    // The music menu is unchecked before the encounter starts, to show that start_encounter still
    // records the formation's piece in music_now.
    quiet.game.ui.set_checked(MenuId::游戏音乐, false);
    FormationDef& band = quiet.state.formation_table[1];
    band.members[1] = 1;
    // Chance 1 is the value with which this formation is expected to start. ChanceAndTies shows
    // chance 2 starting only about half the time.
    band.chance = 1;
    band.music = "smallboss1";
    // The host's list is emptied first, so the emptiness checked below can come only from
    // start_encounter playing nothing.
    quiet.host.music.clear();
    start_encounter(quiet.game, 1);
    EXPECT_EQ(quiet.state.music_now, "smallboss1");
    EXPECT_TRUE(quiet.host.music.empty());
}

// A hero with no usable skill on a battle key is told on the fight's first line how to
// bind one; a key bound to a skill above his level is as good as none.
TEST(Encounter, AHeroWithoutABattleKeyIsToldHowToBindOne) {
    Arena a;
    // Every key is emptied and only slot 3 gets the practice blow. Raising its minimum level one
    // above the hero's then makes that single binding unusable too.
    a.state.hero.battle_skills.fill(0);
    a.state.hero.battle_skills[3] = practice_blow;
    a.state.skill_catalog[practice_blow].min_level = a.state.hero.level + 1;
    a.fight({1});
    EXPECT_TRUE(a.box().starts_with("敌人出现！\r\n（还没有功夫激发到战斗键上：按F3打开技能栏，"
                                    "选中一门功夫，按Alt+J激发到u键。）\r\n林风准备进攻！"))
        << a.box();
}

// Chance 2 is expected to start roughly one try in two. Over 200 tries the bounds 60 and 140 leave
// wide room around the expected 100.
TEST(Encounter, ChanceAndTies) {
    Arena a;
    a.state.formation_table[2].members[1] = 1;
    a.state.formation_table[2].chance = 2;
    int started = 0;
    for (int i = 0; i < 200; ++i) {
        start_encounter(a.game, 2);
        started += a.state.in_battle;
        // in_battle is reset after each try so the next start_encounter begins from peace rather
        // than inside a running fight.
        a.state.in_battle = 0;
    }
    EXPECT_GT(started, 60);
    EXPECT_LT(started, 140);

    // Equal largest waiting values: the party first, and a companion before the hero.
    Arena b;
    // The kind and the companion both get speed 200. This gives all three combatants, hero
    // included, equal waiting values to test the tie rule.
    b.kind().speed = 200;
    Character& friend_ = b.state.companions[1];
    friend_.name = "小比";
    friend_.level = 5;
    friend_.hp = 100;
    friend_.speed = 200;
    b.fight({1});
    EXPECT_EQ(b.state.party_turn, 1);
    EXPECT_EQ(b.state.acting_companion, 1);
    EXPECT_EQ(b.state.battle_actor.name, "小比");
}

// The same kind fills two slots. The blow on 'u' goes to target 1 only, so each slot must keep its
// own 体力.
TEST(Encounter, TwoCopiesOfAKindStandApart) {
    Arena a;
    a.fight({1, 1});
    a.type('u');
    EXPECT_LT(a.enemy(1).hp, 1000);
    EXPECT_EQ(a.enemy(2).hp, 1000);
}

TEST(Attack, DamageGainsFromTerrainAndMood) {
    struct Case {
        const char* terrain;
        const char* hero_mood;
        int damage;
    };
    // The practice blow is of 水 and suits 愤怒; it deals 99 + 1 against no defence.
    const Case cases[] = {
        {"木", "一般", 100}, {"水", "一般", 130}, {"水", "愤怒", 169}, {"木", "愤怒", 130}};
    for (const Case& c : cases) {
        Arena a;
        a.state.hero.mood = c.hero_mood;
        a.fight({1}, c.terrain);
        a.type('u');
        EXPECT_EQ(a.enemy().hp, 1000 - c.damage) << c.terrain << c.hero_mood;
    }
}

TEST(Attack, TheWoundMessageBands) {
    struct Case {
        int damage;
        const char* text;
        const char* cry;
    };
    // Every case is measured against a maximum of 1000. 100 and 101 straddle one band edge, and
    // 500 and 501 another. The stone kind's yell only sounds from 500 upwards.
    const Case cases[] = {
        {100, "似乎受了些轻伤。", ""},
        {101, "受了几处伤。", ""},
        {333, "受伤不轻。", ""},
        {500, "受了相当重的伤。", "stoneyell"},
        {501, "已经奄奄一息了！", "stoneyell"},
    };
    for (const Case& c : cases) {
        Arena a;
        a.fight({1});
        // The battle line is cleared so that line() afterwards holds nothing but the wound text
        // just written.
        a.state.battle_lines[1] = "";
        wound_message(a.game, "木人", c.damage, 1000, 0, 0, "stone");
        EXPECT_EQ(a.line(), std::string("\r\n木人") + c.text) << c.damage;
        // A non-empty expected cry means the yell must have played; an empty one means it must not
        // have.
        EXPECT_EQ(a.played("stoneyell"), *c.cry != 0) << c.damage;
    }
}

TEST(Attack, AnEmptyElementSuitsAnEmptyTerrainAndZeroDamageSaysSo) {
    Arena a;
    SkillDef& blow = a.state.skill_catalog[practice_blow];
    blow.element = "";
    blow.mood = "";
    a.state.hero.mood = "一般";
    a.fight({1}, "");
    a.type('u');
    // 870 is 1000 − 130: an empty element on an empty terrain counts as a match, so the base 100
    // is multiplied by 1.3, just like 水 on 水.
    EXPECT_EQ(a.enemy().hp, 870);

    blow.phys_power = 0; // neither part: no damage at all
    a.type('u');
    // With both parts at zero the 体力 stays at 870 from the first blow. The line then reports no
    // wound, and the 'hey' cry plays in place of a wound band.
    EXPECT_EQ(a.enemy().hp, 870);
    EXPECT_EQ(a.line(), "林风一招试招正中木人。\r\n木人没有受伤!");
    EXPECT_TRUE(a.played("stonehey"));
}

TEST(Attack, HitRollsAtTheirBounds) {
    // The party's roll hits when a equals b; the enemies' needs a above b.
    Arena a;
    a.state.hero.agility = 1;
    a.state.skill_catalog[practice_blow].hit_rate = 1; // a in 0..1 against b = 1
    a.kind().agility = 1;                              // with 长拳's 100: a in 0..1 against b = 1
    a.kind().phys_attack = 500;
    a.kind().max_hp = 100000;
    a.fight({1});
    int party_hits = 0, enemy_hits = 0;
    for (int i = 0; i < 40; ++i) {
        const int enemy_hp = a.enemy().hp, hero_hp = a.state.hero.hp;
        // Turn and actor are restored on every pass, so each round holds exactly one party blow
        // and one enemy strike whatever the last round changed.
        a.state.party_turn = 1;
        a.state.battle_actor = a.state.hero;
        a.type('u');
        party_hits += a.enemy().hp < enemy_hp;
        enemy_strike(a.game, 1, 1);
        enemy_hits += a.state.hero.hp < hero_hp;
    }
    EXPECT_GT(party_hits, 5);
    EXPECT_LT(party_hits, 35);
    // The enemy's roll never lands here, because a equal to b is not enough on its side. The
    // party's roll, which accepts equality, lands in part of the 40 tries.
    EXPECT_EQ(enemy_hits, 0);
}

TEST(Attack, RefusalsKeepTheTurnAndCostNothing) {
    struct Case {
        const char* name;
        void (*arrange)(Arena&);
        char32_t key;
        const char* line;
    };
    const Case cases[] = {
        {"unbound", [](Arena&) {}, U'o', "林风还没有激发此键！"},
        {"too high", [](Arena& a) { a.state.skill_catalog[practice_blow].min_level = 6; }, U'u',
         "林风还没有激发此键！"},
        {"no enemy there", [](Arena& a) { a.state.battle_actor.target = 2; }, U'u',
         "林风面前没有敌人！"},
        {"法力", [](Arena& a) { a.state.skill_catalog[practice_blow].mp_cost = 101; }, U'u',
         "法力不足！"},
        {"体力", [](Arena& a) { a.state.skill_catalog[practice_blow].hp_min = 501; }, U'u',
         "体力不足！"},
        {"weapon", [](Arena& a) { a.state.skill_catalog[practice_blow].needs_weapon = 1; }, U'u',
         "缺少兵器！"},
    };
    for (const Case& c : cases) {
        Arena a;
        a.fight({1});
        // Each arrangement is applied after the fight has started, so it changes the live battle
        // state rather than what the fight would copy in.
        c.arrange(a);
        a.type(c.key);
        EXPECT_EQ(a.line(), c.line) << c.name;
        EXPECT_TRUE(a.played("no")) << c.name;
        EXPECT_EQ(a.state.party_turn, 1) << c.name;
        EXPECT_EQ(a.state.battle_actor.name, "林风") << c.name;
        EXPECT_EQ(a.enemy().hp, 1000) << c.name;
        // A refused key must leave the whole situation untouched: the party still holds the turn,
        // the hero is still the actor, the enemy still has 1000 and the hero still has his 100 法力.
        EXPECT_EQ(a.state.hero.mp, 100) << c.name;
    }
}

TEST(Attack, BadKeysAreIgnored) {
    Arena a;
    a.fight({1});
    const std::string before = a.box();
    a.type('3'); // an empty slot: the target stays
    a.type('U'); // upper case is no battle key
    a.type('x');
    // Target 1 is where the fight began, so none of the three keys moved the aim.
    EXPECT_EQ(a.state.battle_actor.target, 1);
    EXPECT_FALSE(a.played("choose"));
    EXPECT_EQ(a.box(), before);

    // While the enemies hold the turn typed keys do nothing, and only Space moves them.
    a.state.party_turn = 0;
    a.type('u');
    a.press(key::escape);
    a.press(key::function(2));
    EXPECT_EQ(a.enemy().hp, 1000);
    // No dialog appeared. Neither the flight question nor the item panel opened while the enemies
    // held the turn.
    EXPECT_TRUE(a.host.messages.empty());
    EXPECT_TRUE(a.game.ui.control(C::战斗编辑框).enabled);

    // Esc and Space with a modifier are not flight or Space.
    a.state.party_turn = 1;
    a.press(key::escape, shift);
    a.press(key::space, ctrl);
    EXPECT_TRUE(a.host.messages.empty());
    EXPECT_EQ(a.state.in_battle, 1);
}

TEST(Attack, ExperienceFollowsTheLevelGap) {
    struct Case {
        int hero_level, enemy_level, gain;
    };
    // Gains for each pairing: a hero one level below a level 4 enemy gets 36; a level 10 hero
    // against the same enemy gets 3. Against a level 1 enemy, level 5 gets 2 and level 4 gets 4.
    const Case cases[] = {{3, 4, 36}, {10, 4, 3}, {5, 1, 2}, {4, 1, 4}};
    for (const Case& c : cases) {
        Arena a;
        a.state.hero.level = c.hero_level;
        a.kind().level = c.enemy_level;
        a.fight({1});
        // At 体力 1 any landed blow finishes the only enemy, so the experience comes from a single
        // kill.
        a.enemy().hp = 1;
        a.type('u');
        EXPECT_EQ(a.state.hero.exp, c.gain) << c.hero_level << " vs " << c.enemy_level;
    }
}

TEST(Attack, TheLastEnemyDownWinsTheBattle) {
    Arena a;
    // With no gold offered the prize notice reads 0 and the purse stays at 10. The music returns
    // to the piece recorded in music_before.
    a.kind().gold_reward = 0;
    a.state.music_before = "lyu2";
    a.state.gold = 10;
    a.fight({1});
    a.enemy().hp = 1;
    a.type('u');
    EXPECT_EQ(a.state.in_battle, 0);
    EXPECT_EQ(a.state.battle_result, 1);
    EXPECT_TRUE(a.said("木人被打败了！"));
    EXPECT_TRUE(a.said("林风打败了所有敌人！\r\n这次总共获得了0枚金币的奖励！"));
    EXPECT_EQ(a.state.gold, 10);
    EXPECT_EQ(a.state.music_now, "lyu2");
    // Formation and enemy slot are both reset to the blank records after a win.
    EXPECT_EQ(a.state.battle_formation, a.state.blank_formation);
    EXPECT_EQ(a.enemy(), a.state.blank_enemy);
    EXPECT_TRUE(a.game.ui.menu(MenuId::保存游戏).enabled);
    EXPECT_FALSE(a.game.ui.control(C::战斗编辑框).enabled);
    EXPECT_TRUE(a.game.ui.control(C::文字编辑框).enabled);
    // The box keeps the last blow and says the fight is over: no field, nobody about to
    // strike. Behind the prize notices the status line offers no battle key.
    EXPECT_TRUE(a.box().starts_with("林风一招试招正中木人。")) << a.box();
    EXPECT_TRUE(a.box().ends_with("\r\n战斗结束。")) << a.box();
    EXPECT_EQ(a.box().find("准备进攻"), std::string::npos);
    // The battle box is switched back on and focused only to read the status line it would show.
    // It must offer no key now that the fight is over.
    a.game.ui.set_enabled(C::战斗编辑框, true);
    focus_control(a.game, C::战斗编辑框);
    EXPECT_EQ(status_line(a.game), "");
}

TEST(Attack, TheBossOfChapterOneEndsTheBattleWhileOthersStand) {
    Arena a;
    chapter1::load_enemies(a.game);
    // 98 plus the 3 won would make 101; the quantity is expected to stop at 99.
    a.state.item_catalog[1].quantity = 98;
    start_encounter(a.game, 14);
    EXPECT_EQ(a.state.battle_formation.gold_total, 40); // 30 + 5 + 5
    EXPECT_EQ(a.enemy(1).name, "巴菲迪");
    a.state.party_turn = 1;
    a.state.battle_actor = a.state.hero;
    a.state.battle_actor.target = 1;
    a.enemy(1).agility = 1;
    a.enemy(1).phys_defense = 0;
    // The boss is made easy to hit and is left one point from falling, so a single 'u' ends the
    // fight while both guards are still standing.
    a.enemy(1).hp = 1;
    a.type('u');
    EXPECT_EQ(a.state.battle_result, 1);
    EXPECT_EQ(a.state.in_battle, 0);
    EXPECT_EQ(a.state.gold, 40);
    EXPECT_EQ(a.state.item_catalog[1].quantity, 99);
    EXPECT_EQ(a.state.item_catalog[2].quantity, 2);
    EXPECT_EQ(a.state.gear_catalog[2].level, 1);
    EXPECT_TRUE(a.said("林风得到了3颗金疮药"));
    EXPECT_TRUE(a.said("林风得到了青虹剑"));
    EXPECT_TRUE(a.said("这次总共获得了40枚金币的奖励！"));
    // The guards still standing are not left hanging, and the fallen boss's 体力 below 0
    // is nowhere to be read.
    const std::string fled = "魔蟾、妖蝠见巴菲迪倒下，无心恋战，四散逃走了。";
    EXPECT_TRUE(a.box().ends_with("\r\n" + fled)) << a.box();
    // Neither a negative nor a zero 体力 may show up in the box once the boss has fallen.
    EXPECT_EQ(a.box().find("体力-"), std::string::npos);
    EXPECT_EQ(a.box().find("体力0"), std::string::npos);
    EXPECT_NE(std::find(a.host.said.begin(), a.host.said.end(), fled), a.host.said.end());
    // A story battle keeps its formation for the pages that follow.
    EXPECT_EQ(a.state.battle_formation.story_battle, 1);
    // The story flag and the after-battle pages stay in the formation rather than being blanked as
    // in an ordinary win.
    EXPECT_EQ(a.state.battle_formation.after_pages[2].empty(), false);
}

TEST(Attack, AStoryBattleEndsInItsPagesAndTheirFollowUp) {
    Arena a;
    a.state.chapter = 2;
    load_chapter_content(a.game); // the assassin's fight, after which 新佑卫门 joins
    start_encounter(a.game, 12);
    a.state.party_turn = 1;
    a.state.battle_actor = a.state.hero;
    a.enemy().hp = 1;
    a.enemy().agility = 1;
    a.enemy().phys_defense = 0;
    // One blow finishes the assassin. The formation's pages then take over the plot box, and
    // battle_formation stays in place until the last page closes.
    a.type('u');
    EXPECT_EQ(a.state.in_battle, 0);
    EXPECT_TRUE(a.played("yixiu1"));
    EXPECT_EQ(a.state.plot_after, 3);
    EXPECT_EQ(a.state.item_catalog[3].quantity, 1);
    // The plot box opens on after_pages[1], the first page of the formation's follow-up.
    EXPECT_EQ(a.game.ui.control(C::情节编辑框).content, a.state.formation_table[12].after_pages[1]);
    EXPECT_EQ(a.game.ui.focus().control, C::情节编辑框);
    EXPECT_FALSE(a.game.ui.control(C::战斗编辑框).enabled);

    // Enter turns to the next page. The test then presses Esc on it, which closes the pages and
    // brings in the follow-up.
    a.game.key_down(C::情节编辑框, {key::enter, no_modifier});
    EXPECT_EQ(a.state.plot_page, 2);
    a.game.key_down(C::情节编辑框, {key::escape, no_modifier}); // 新佑卫门 joins
    EXPECT_EQ(a.state.companions[1].level, 11);
    EXPECT_EQ(a.state.party_size, 2);
    EXPECT_EQ(a.state.battle_formation, a.state.blank_formation);
    EXPECT_EQ(a.game.ui.focus().control, C::文字编辑框);
}

TEST(Attack, PrizesKeepTheirLimits) {
    Arena a;
    a.state.hero.weapon = 1;
    a.state.hero.weapon_level = 9; // already at the top: no upgrade and no word of it
    a.state.hero.shield = 12;
    a.state.hero.shield_level = 3;
    // The catalogue level is set to match the shield's level of 3, so the upgrade can be seen
    // raising both to 4 together.
    a.state.gear_catalog[12].level = 3;
    a.fight({1});
    a.state.battle_formation.weapon_upgrade = 1;
    a.state.battle_formation.shield_upgrade = 1;
    a.state.battle_formation.gear_rewards[12] = 1; // owned already: kept as it is
    a.enemy().hp = 1;
    a.type('u');
    EXPECT_EQ(a.state.hero.weapon_level, 9);
    EXPECT_FALSE(a.said("长剑升级了"));
    EXPECT_EQ(a.state.hero.shield_level, 4);
    EXPECT_EQ(a.state.gear_catalog[12].level, 4);
    // Only the upgrade is announced for the shield. The second case, where it is awarded again
    // while already owned, gives no new item message.
    EXPECT_TRUE(a.said("林风的银盾升级了！\r\n目前等级为4级。"));
    EXPECT_FALSE(a.said("林风得到了银盾"));
}

TEST(Attack, PoisonAndImmobilisationFromSkillAndWeapon) {
    Arena a;
    SkillDef& blow = a.state.skill_catalog[practice_blow];
    blow.poison = 20;
    blow.poison_turns = 4;
    blow.busy = 2;
    a.fight({1});
    a.type('u'); // no weapon: the skill's own strength
    EXPECT_EQ(a.enemy().poison_strength, 20);
    EXPECT_EQ(a.enemy().poison_turns, 4);
    EXPECT_EQ(a.enemy().immobilized_turns, 2);
    // Both effects are announced in one line, poison first and then immobilisation.
    EXPECT_NE(a.line().find("木人中毒了！\r\n木人被定住了！"), std::string::npos);

    Arena b;
    b.state.gear_catalog[1].poison = 7;
    b.state.gear_catalog[1].busy = 1;
    b.state.hero.weapon = 1;
    b.state.hero.weapon_level = 1;
    b.state.skill_catalog[practice_blow].needs_weapon = 1;
    b.fight({1});
    b.type('u'); // a plain skill with a poisoned weapon: the weapon's poison for five turns
    EXPECT_EQ(b.enemy().poison_strength, 7);
    EXPECT_EQ(b.enemy().poison_turns, 5);
    // Turns come from the weapon's busy value of 1, not from the skill, and the fixed five turns
    // replace the skill's own poison count.
    EXPECT_EQ(b.enemy().immobilized_turns, 1);
}

TEST(Attack, ASweepIsOneMoveOfOneMember) {
    Arena a;
    Character& friend_ = a.state.companions[1];
    friend_.name = "小比";
    friend_.level = 5;
    friend_.hp = 100;
    friend_.speed = 150; // the next to act after the hero
    friend_.agility = 100;
    // Three enemies line up for the sweep on 'i'. The companion's speed of 150 makes her the next
    // to act once the hero's move is over.
    a.fight({1, 1, 1});
    a.type('i');
    for (int slot = 1; slot <= 3; ++slot) EXPECT_LT(a.enemy(slot).hp, 1000) << slot;
    // From 100 法力, three blows at 10 each leave 70; the companion pays nothing.
    EXPECT_EQ(a.state.hero.mp, 70); // 10 for each blow, all paid by the hero
    EXPECT_EQ(a.state.companions[1].mp, 0);
    EXPECT_EQ(a.state.battle_actor.name, "小比"); // the turn passed once, to the next
}

TEST(Attack, HealingOneselfAndTheImmobilisedMember) {
    Arena a;
    a.state.hero.battle_skills[3] = 9; // 圆和之术: 30 % of the maximum for 30 法力
    a.state.hero.level = 6;
    a.state.hero.hp = 100;
    a.fight({1});
    a.type('o');
    // 30 % of a maximum of 500 is 150, so 100 becomes 250, and 30 of the 100 法力 are spent.
    EXPECT_EQ(a.state.hero.hp, 250);
    EXPECT_EQ(a.state.hero.mp, 70);

    // battle_actor and hero are held as separate records, so the immobilisation is set on both.
    // The refusal then shows up on the hero, whose count drops from 2 to 1.
    a.state.battle_actor.immobilized_turns = 2;
    a.state.hero.immobilized_turns = 2;
    a.type('u');
    EXPECT_EQ(a.line(), "林风已经被定住了！");
    EXPECT_EQ(a.state.hero.immobilized_turns, 1);
    EXPECT_EQ(a.enemy().hp, 1000);
}

TEST(EnemyTurn, PoisonOverFivePressesAndBonusesRunOut) {
    Arena a;
    a.kind().phys_attack = 0; // its blows cannot hurt the hero
    a.fight({1});
    a.enemy().poison_strength = 30;
    a.enemy().poison_turns = 5;
    a.state.hero.poison_strength = 10;
    a.state.hero.poison_turns = 5;
    // The bonus of 20 with one turn left and the speed bonus with three turns left show the count
    // being spent one Space at a time.
    a.state.hero.phys_attack_bonus = 20;
    a.state.hero.phys_attack_turns = 1;
    a.state.hero.speed_bonus = 5;
    a.state.hero.speed_turns = 3;
    a.space();
    EXPECT_EQ(a.state.hero.phys_attack_bonus, 0); // one turn left: gone at the next press
    EXPECT_EQ(a.state.hero.speed_bonus, 5);
    for (int i = 0; i < 4; ++i) a.space();
    // Five presses of 30 poison take the enemy from 1000 to 850. The hero takes five of 10, going
    // from 500 to 450. Both counts end at 0, so a sixth press changes nothing.
    EXPECT_EQ(a.enemy().hp, 850);
    EXPECT_EQ(a.enemy().poison_strength, 0);
    EXPECT_EQ(a.enemy().poison_turns, 0);
    EXPECT_EQ(a.state.hero.hp, 450);
    EXPECT_EQ(a.state.hero.poison_strength, 0);
    EXPECT_EQ(a.state.hero.speed_bonus, 0);
    a.space();
    EXPECT_EQ(a.enemy().hp, 850);
}

TEST(EnemyTurn, PoisonCanFinishAnEnemy) {
    Arena a;
    a.state.music_before = "lyu1";
    a.fight({1});
    // 体力 20 against poison 30 means the first press fells the enemy. The win and its experience
    // then go to the member who acted last.
    a.enemy().hp = 20;
    a.enemy().poison_strength = 30;
    a.enemy().poison_turns = 2;
    a.space();
    EXPECT_EQ(a.state.in_battle, 0);
    EXPECT_EQ(a.state.hero.exp, 50); // to the member who last acted
}

TEST(EnemyTurn, SpaceOnThePartysTurnAsksFirst) {
    Arena a;
    a.fight({1});
    // Cancel is queued as the answer, so the question is asked and the turn does not pass.
    a.host.message_answers = {MessageAnswer::cancel};
    const std::string before = a.box();
    const int wait = a.state.hero.wait;
    a.space();
    EXPECT_TRUE(a.said("确定要放弃此次进攻机会，进入下一轮战斗吗？"));
    EXPECT_EQ(a.box(), before);
    EXPECT_EQ(a.state.hero.wait, wait);
    EXPECT_EQ(a.state.hero.hp, 500);

    a.host.messages.clear();
    // Both the kind and the live slot are raised, since the slot was filled when the fight began
    // and does not follow later changes to the kind.
    a.kind().phys_attack = 500;
    a.kind().agility = 1000;
    a.enemy().phys_attack = 500;
    a.enemy().agility = 1000;
    a.space(); // OK: the enemy acts although the party's value was larger
    EXPECT_LT(a.state.hero.hp, 500);
    EXPECT_NE(a.line().find("木人一招长拳正中林风！"), std::string::npos);
}

TEST(EnemyTurn, AnImmobilisedEnemyLosesItsBlow) {
    Arena a;
    a.fight({1});
    a.enemy().immobilized_turns = 2;
    a.state.party_turn = 0;
    a.space();
    EXPECT_EQ(a.line(), "木人已被定住，此回合无法出招！");
    EXPECT_EQ(a.enemy().immobilized_turns, 1);
    EXPECT_TRUE(a.played("busy"));

    // With art level 4 and 法力 it breaks free instead.
    a.enemy().magic_tier = 4;
    a.enemy().mp = 200;
    a.state.party_turn = 0;
    a.space();
    EXPECT_EQ(a.line(), "木人使用了乾坤之术，恢复了自己的定身状态！");
    EXPECT_EQ(a.enemy().immobilized_turns, 0);
    // Breaking free costs 150 of the 200 法力, leaving 50.
    EXPECT_EQ(a.enemy().mp, 50);
}

TEST(EnemyTurn, HealingArtsByTierAndMana) {
    struct Case {
        int tier, mp, hp;
        const char* message;
        int hp_after, mp_after;
    };
    // Worked cases. With tier 2, 100 法力 buys 天地 (+500 for 100); one point less falls back to 圆和
    // (+300 for 30). At tier 6 the two cases differ only in 体力: at 400 it draws 日月 (full, 500 法力),
    // at 600 it draws 星辰 (capped at 1000, 250 法力). 星辰 adds 750 at tier 5.
    const Case cases[] = {
        {2, 100, 100, "使出了天地之术，体力得到了较大的恢复！", 600, 0},
        {2, 99, 100, "使出了圆和之术，体力得到了一定的恢复！", 400, 69},
        {6, 600, 400, "使出了日月之术，完全恢复了体力！", 1000, 100},
        {6, 600, 600, "使出了星辰之术，体力得到了极大的恢复！", 1000, 350},
        {5, 250, 100, "使出了星辰之术，体力得到了极大的恢复！", 850, 0},
    };
    for (const Case& c : cases) {
        Arena a;
        a.fight({1});
        a.enemy().magic_tier = c.tier;
        a.enemy().mp = c.mp;
        a.enemy().hp = c.hp;
        enemy_heal(a.game, 1);
        EXPECT_EQ(a.line(), std::string("木人") + c.message) << c.tier << "/" << c.mp;
        EXPECT_EQ(a.enemy().hp, c.hp_after) << c.tier << "/" << c.mp;
        EXPECT_EQ(a.enemy().mp, c.mp_after) << c.tier << "/" << c.mp;
    }
}

TEST(EnemyTurn, TheArtDrawEndsWhenNothingIsAffordable) {
    Arena a;
    chapter2::load_enemies(a.game);
    start_encounter(a.game, 2); // 小精灵, whose every skill costs 法力
    ASSERT_EQ(a.enemy().name, "小精灵");
    // 29 is one short of the cheapest of this enemy's skills, so no draw can be paid.
    a.enemy().mp = 29;
    a.state.party_turn = 0;
    a.space();
    EXPECT_EQ(a.line(), "小精灵已经精疲力竭，使不出任何招数了！");
    // The exhausted enemy still used its turn, so its wait is reset to its speed and the battle
    // goes on.
    EXPECT_EQ(a.enemy().wait, a.enemy().speed); // it had its turn
    EXPECT_EQ(a.state.in_battle, 1);

    // With 法力 again it draws only what it can pay for.
    a.enemy().mp = 30; // 灵光 (30) but not 撼山术 (75)
    a.state.party_turn = 0;
    a.space();
    EXPECT_NE(a.line().find("灵光"), std::string::npos);
}

TEST(EnemyTurn, AShieldStopsPoisonButTheLineStillSaysIt) {
    Arena a;
    // The shield is marked as guarding against poison, and the hero's defence is zeroed so the
    // venom's blow surely lands.
    a.state.gear_catalog[12].gear_cures_poison = 1;
    a.state.hero.shield = 12;
    a.state.hero.shield_level = 1;
    a.state.hero.phys_defense = 0;
    chapter1::load_enemies(a.game);
    a.state.enemy_catalog[12].agility = 5000; // 魔蟾 never misses
    a.state.enemy_catalog[12].skills = {};
    a.state.enemy_catalog[12].skills[1] = 506; // 毒液
    a.state.enemy_catalog[12].skill_count = 1;
    start_encounter(a.game, 12);
    a.state.party_turn = 0;
    a.space();
    EXPECT_NE(a.line().find("林风中毒了！"), std::string::npos);
    // The hit line still announces the poison, yet the hero carries no poison turns afterwards.
    EXPECT_EQ(a.state.hero.poison_turns, 0);
}

TEST(EnemyTurn, TheRevivalItemSavesAFallenHero) {
    Arena a;
    // One revival item in stock: it is used up when the hero lies at 0 at the start of the enemy
    // turn.
    a.state.item_catalog[20].quantity = 1;
    a.fight({1});
    a.state.hero.hp = 0;
    a.state.party_turn = 0;
    a.space();
    EXPECT_EQ(a.state.hero.hp, 100); // 500 \ 5
    EXPECT_EQ(a.state.item_catalog[20].quantity, 0);
    EXPECT_EQ(a.state.battle_result, 0);
    EXPECT_TRUE(a.said("林风正扶持不住的时候，人参果发挥了作用！\r\n林风得到了新生！"));
    EXPECT_TRUE(a.played("yangguodie"));
}

TEST(EnemyTurn, AFallenCompanionLeavesTheFightAndIsNotAimedAt) {
    Arena a;
    Character& friend_ = a.state.companions[1];
    friend_.name = "小比";
    friend_.voice = "baby";
    friend_.level = 5;
    friend_.hp = 5;
    // At 5 体力 the enemy's blow fells the companion. This shows that her poison and attack bonus
    // are cleared while her attack-turn count of 5 only drops to 4.
    friend_.poison_strength = 10;
    friend_.poison_turns = 3;
    friend_.phys_attack_bonus = 20;
    friend_.phys_attack_turns = 5;
    a.state.party_size = 2;
    a.fight({1});
    a.state.party_turn = 0;
    a.space();
    EXPECT_EQ(friend_.hp, 0);
    EXPECT_TRUE(a.said("小比退出了战斗！"));
    EXPECT_EQ(friend_.poison_strength, 0);
    EXPECT_EQ(friend_.phys_attack_bonus, 0);
    EXPECT_EQ(friend_.phys_attack_turns, 4);
    EXPECT_EQ(friend_.wait, 0);
    // Twenty draws cover the random choice. With the companion down, every draw must land on
    // member 0.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(choose_target(a.game), 0);
}

TEST(EnemyTurn, TheHerosFallEndsTheGame) {
    Arena a;
    a.kind().phys_attack = 5000;
    a.kind().agility = 5000;
    a.fight({1});
    a.state.party_turn = 0;
    a.space();
    // The defeat leaves in_battle and the enemy slot as they were. Only the result, the music and
    // the battle box change.
    EXPECT_EQ(a.state.battle_result, -1);
    EXPECT_EQ(a.state.music_now, "gamefail");
    EXPECT_TRUE(a.played("fail"));
    EXPECT_FALSE(a.game.ui.control(C::战斗编辑框).enabled);
    // The battle state is left as it was.
    EXPECT_EQ(a.state.in_battle, 1);
    EXPECT_EQ(a.enemy().name, "木人");
    // Under the last page the box shows the blow that felled the hero; his state, read
    // with Shift+F1, has 体力 0, never below.
    EXPECT_EQ(a.box(), a.line());
    EXPECT_TRUE(a.box().starts_with("木人一招长拳正中林风！")) << a.box();
    EXPECT_EQ(a.state.hero.hp, 0);
    EXPECT_EQ(a.state.battle_actor.hp, 0);
    // The personal-status menu reads the hero's record, which must show 体力 0 rather than a
    // negative value.
    a.game.choose(MenuId::显示个人基本状态);
    EXPECT_TRUE(a.host.messages.back().starts_with("|林风\r\n体力：0/500；"))
        << a.host.messages.back();
}

TEST(EnemyTurn, AFallToPoisonIsSaidBeforeTheLastPage) {
    Arena a;
    a.kind().phys_attack = 0;
    a.fight({1});
    // 20 体力 against poison 30 falls on the first press, through poison and not the enemy's blow,
    // since the kind's attack is zero.
    a.state.hero.hp = 20;
    a.state.hero.poison_strength = 30;
    a.state.hero.poison_turns = 3;
    a.space();
    EXPECT_EQ(a.state.battle_result, -1);
    const std::string line = "林风毒性发作，支撑不住了！";
    EXPECT_EQ(a.box(), line);
    // Heard before the fall's notice and the death page.
    const auto heard = std::find(a.host.said.begin(), a.host.said.end(), line);
    ASSERT_NE(heard, a.host.said.end());
    EXPECT_TRUE(a.game.ui.control(C::情节编辑框).enabled);
    EXPECT_TRUE(a.said("林风退出了战斗！"));
    EXPECT_EQ(a.state.hero.hp, 0);
}

TEST(Flight, TheWisdomRule) {
    Arena a;
    // Kinds with wisdom 30 and 50 average 40. Flight needs the actor's wisdom times the factor to
    // exceed that: 25 × 1 = 25 fails, 25 × 2 = 50 succeeds, and 20 × 2 = 40 fails.
    a.kind(2) = a.kind(1);
    a.kind(1).wisdom = 30;
    a.kind(2).wisdom = 50;
    a.state.hero.wisdom = 25;
    a.fight({1, 2});
    EXPECT_FALSE(flight_succeeds(a.state, 0));
    EXPECT_FALSE(flight_succeeds(a.state, 1)); // 25 is not above 40
    EXPECT_TRUE(flight_succeeds(a.state, 2));  // 50 is
    a.state.battle_actor.wisdom = 20;
    EXPECT_FALSE(flight_succeeds(a.state, 2)); // 40 against 40: not above
}

TEST(Flight, EscapeReturnsToThePreviousSquare) {
    Arena a;
    a.state.hero.wisdom = 100000;
    a.state.area_music[1] = "lyu1";
    // The hero stands on x 5 with x 4 saved as the previous square, so a successful flight must
    // put him back at 4.
    a.state.saved_x = 4;
    a.state.pos_x = 5;
    a.fight({1});
    // Answer OK until the factor comes up above 0.
    for (int i = 0; i < 20 && a.state.in_battle == 1; ++i) {
        a.state.party_turn = 1;
        a.press(key::escape);
    }
    EXPECT_EQ(a.state.in_battle, 0);
    EXPECT_TRUE(a.said("逃跑成功！"));
    EXPECT_EQ(a.state.pos_x, 4);
    EXPECT_EQ(a.state.music_now, "lyu1");
    EXPECT_EQ(a.state.music_before, "lyu1");
    EXPECT_EQ(a.state.battle_formation, a.state.blank_formation);
    EXPECT_TRUE(a.game.ui.control(C::文字编辑框).enabled);
    EXPECT_FALSE(a.game.ui.menu(MenuId::显示当前敌人状态).enabled);
    EXPECT_EQ(a.box(), "逃跑成功！");
}

TEST(Flight, CancelStaysAndStoryBattlesRefuse) {
    Arena a;
    a.fight({1});
    a.host.message_answers = {MessageAnswer::cancel};
    a.press(key::escape);
    EXPECT_TRUE(a.said("确定要放弃此次战斗，溜之大吉吗？"));
    EXPECT_EQ(a.state.in_battle, 1);
    EXPECT_EQ(a.state.party_turn, 1);

    Arena b;
    // The third argument marks a story battle. Esc is then refused on the battle line with the
    // 'no' sound, and no question is asked.
    b.fight({1}, "木", 1);
    b.press(key::escape);
    EXPECT_EQ(b.line(), "此战非寻常战斗，不可逃跑！");
    EXPECT_TRUE(b.played("no"));
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(b.state.battle_actor.name, "林风");
    // Where flight is refused the status line does not offer it.
    EXPECT_NE(status_line(a.game).find("Esc 逃跑"), std::string::npos);
    // The ordinary fight's status line offers Esc for flight, while the story fight's offers no
    // Esc at all.
    EXPECT_EQ(status_line(b.game).find("Esc"), std::string::npos) << status_line(b.game);
}

TEST(Flight, AFailedFlightLetsAnEnemyStrikeAtOnce) {
    Arena a;
    a.state.hero.wisdom = 0; // never above the average
    a.kind().agility = 100000;
    a.kind().phys_attack = 200;
    a.fight({1});
    a.press(key::escape);
    EXPECT_TRUE(a.said("逃跑失败！\r\n敌方开始进攻！"));
    EXPECT_TRUE(a.played("cant"));
    EXPECT_EQ(a.state.hero.hp, 375); // 200 + 25 - 100 = 125: one blow, no upkeep
}

TEST(Panels, FunctionKeysOpenOnlyOnThePartysTurn) {
    Arena a;
    a.fight({1});
    // F6 opens the enemy list and disables the battle box while it is open. Esc in the list
    // returns focus to the battle box.
    a.press(key::function(6));
    EXPECT_EQ(a.game.ui.focus().control, C::敌人列表框);
    EXPECT_FALSE(a.game.ui.control(C::战斗编辑框).enabled);
    EXPECT_EQ(a.game.ui.control(C::敌人列表框).rows.size(), 2u);
    a.game.key_down(C::敌人列表框, {key::escape, no_modifier});
    EXPECT_EQ(a.game.ui.focus().control, C::战斗编辑框);
}

} // namespace
} // namespace lanyu
