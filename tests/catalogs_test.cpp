// The skill, item and gear catalogs against the game's tables, and the rules reading them.
#include "state/catalogs.h"

#include <gtest/gtest.h>
#include <memory>

namespace lanyu {
namespace {

// Each test gets its own heap-allocated GameState with the skill, item and gear catalogs built in
// that order, so changes made by one test never reach another.
std::unique_ptr<GameState> built_state() {
    auto state = std::make_unique<GameState>();
    build_skill_catalog(*state);
    build_item_catalog(*state);
    build_gear_catalog(*state);
    return state;
}

// One expected row; columns map to the SkillDef fields compared below, with phys, spell, hit and
// heal standing for phys_power, spell_power, hit_rate and heal_percent.
struct SkillCheck {
    int number;
    const char* name;
    int kind, hidden, min_level, race_limit, sex_limit, needs_weapon;
    int hp_min, mp_cost, phys, spell, hit, poison, poison_turns, busy, heal;
    const char* element;
    const char* mood;
    const char* sound;
};

// clang-format off
const SkillCheck skill_checks[] = {
// No.  name          kind hid lvl race sex wpn  hp    mp   phys spell hit  poi turns busy heal elem  mood    sound
  {1,   "长拳",        0,   0,  0,  0,   0,  0,   0,    0,   25,  0,    100, 0,  0,    0,   0,   "",   "",     "cuff"},
  {3,   "御剑术",      0,   0,  3,  0,   0,  1,   100,  0,   75,  0,    90,  0,  0,    0,   0,   "",   "",     "sword"},
  {8,   "苍灵电",      0,   0,  5,  4,   0,  0,   180,  40,  80,  120,  80,  0,  0,    0,   0,   "金", "",     "ray"},
  {9,   "圆和之术",    1,   0,  6,  0,   0,  0,   0,    30,  0,   0,    0,   0,  0,    0,   30,  "",   "",     "recover"},
  {11,  "风回雪舞剑",  0,   0,  7,  0,   2,  1,   300,  0,   180, 0,    140, 0,  0,    0,   0,   "",   "愉快", "sword2"},
  {16,  "太清之术",    1,   0,  10, 3,   0,  0,   0,    50,  0,   0,    0,   0,  0,    0,   0,   "",   "",     "curepoison"},
  {25,  "阴风爪",      0,   0,  15, 4,   0,  0,   1400, 60,  250, 0,    90,  50, 6,    0,   0,   "金", "",     "paw2"},
  {28,  "飞雪漫九宵",  0,   0,  17, 0,   0,  0,   500,  200, 0,   0,    80,  0,  0,    3,   0,   "",   "",     "ice"},
  {32,  "金魔剑法",    0,   0,  20, 4,   0,  1,   1800, 0,   400, 200,  75,  0,  0,    0,   0,   "金", "",     "sword3"},
  {506, "毒液",        0,   1,  0,  0,   0,  0,   0,    40,  0,   0,    70,  30, 5,    0,   0,   "",   "",     "shoot"},
  {520, "困仙针雨",    0,   1,  0,  0,   0,  0,   800,  250, 0,   200,  70,  0,  0,    2,   0,   "",   "",     "dart2"},
  {526, "斩妖混天剑",  0,   1,  20, 0,   0,  0,   1500, 250, 500, 500,  90,  0,  0,    0,   0,   "",   "愤怒", "sword4"},
};
// clang-format on

TEST(SkillCatalog, RowsMatchTheGameTable) {
    // The catalog is indexed by the skill number itself, so row 506 is read from slot 506;
    // SCOPED_TRACE puts the skill's name on any failure.
    auto state = built_state();
    for (const SkillCheck& c : skill_checks) {
        SCOPED_TRACE(c.name);
        const SkillDef& s = state->skill_catalog[c.number];
        EXPECT_EQ(s.name, c.name);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.hidden, c.hidden);
        EXPECT_EQ(s.min_level, c.min_level);
        EXPECT_EQ(s.race_limit, c.race_limit);
        EXPECT_EQ(s.sex_limit, c.sex_limit);
        EXPECT_EQ(s.needs_weapon, c.needs_weapon);
        EXPECT_EQ(s.hp_min, c.hp_min);
        EXPECT_EQ(s.mp_cost, c.mp_cost);
        EXPECT_EQ(s.phys_power, c.phys);
        EXPECT_EQ(s.spell_power, c.spell);
        EXPECT_EQ(s.hit_rate, c.hit);
        EXPECT_EQ(s.poison, c.poison);
        EXPECT_EQ(s.poison_turns, c.poison_turns);
        EXPECT_EQ(s.busy, c.busy);
        EXPECT_EQ(s.heal_percent, c.heal);
        EXPECT_EQ(s.element, c.element);
        EXPECT_EQ(s.mood, c.mood);
        EXPECT_EQ(s.sound, c.sound);
    }
}

TEST(SkillCatalog, RequirementsMessagesAndEmptySlots) {
    auto state = built_state();
    const auto& skills = state->skill_catalog;
    // Story keys for water arrow (4) and sky palm (21);
    // HeroKnows.StoryKeysOpenWaterArrowAndSkyPalm checks when each opens.
    EXPECT_EQ(skills[4].story_key_3, 101);
    EXPECT_EQ(skills[21].story_key_3, 201);
    EXPECT_EQ(skills[9].need_wisdom, 180);
    EXPECT_EQ(skills[10].need_speed, 210);
    EXPECT_EQ(skills[11].need_agility, 210);
    EXPECT_EQ(skills[12].need_spell_attack, 240);
    EXPECT_EQ(skills[13].need_phys_attack, 270);
    EXPECT_EQ(skills[16].cures_poison, 1);
    EXPECT_EQ(skills[9].self_message, "使出了圆和之术，体力得到了一定恢复！");
    EXPECT_EQ(skills[16].self_message, "使出了太清之术，身上的毒素被解除了！");
    EXPECT_EQ(skills[16].self_sound, "curepoison");

    // Counts names over slots 1..skill_slots; exactly 58 are named and slot 33 is one of the gaps.
    int named = 0;
    for (int n = 1; n <= skill_slots; ++n) named += skills[n].name.empty() ? 0 : 1;
    EXPECT_EQ(named, 58);
    EXPECT_TRUE(skills[33].name.empty());
    // The hidden range reaches past the last enemy art; beyond it nothing is hidden.
    EXPECT_EQ(skills[700].hidden, 1);
    // 700 is hidden while 500 and 701 are not, bracketing the hidden band on both sides.
    EXPECT_EQ(skills[701].hidden, 0);
    EXPECT_EQ(skills[500].hidden, 0);
}

// A key binding set on slot 2 must survive a rebuild while the row's name still comes back from
// the table.
TEST(SkillCatalog, RebuildKeepsTheHerosKeyBindings) {
    auto state = built_state();
    state->skill_catalog[2].bound_key = "u键攻击";
    build_skill_catalog(*state);
    EXPECT_EQ(state->skill_catalog[2].bound_key, "u键攻击");
    EXPECT_EQ(state->skill_catalog[2].name, "扫堂腿");
}

// A level-20 hero of chapter 1 with high stats; each case changes one thing.
std::unique_ptr<GameState> strong_hero(int sex, int race) {
    // All seven stats at 1000 clear every stat need checked here (the highest is 270), and bonuses
    // stay at their defaults.
    auto state = built_state();
    Character& hero = state->hero;
    hero.level = 20;
    hero.sex = sex;
    hero.race = race;
    hero.phys_attack = hero.phys_defense = hero.spell_attack = hero.spell_defense = 1000;
    hero.agility = hero.speed = hero.wisdom = 1000;
    state->chapter = 1;
    return state;
}

// Sex 0 knows 10, 19 and 26 only, sex 1 knows 11, 20 and 27 only; in the table above, skill 11 has
// sex_limit 2 and is known to sex 1.
TEST(HeroKnows, SexLimitsHideTheOtherSexsSkills) {
    auto male = strong_hero(0, 0);
    auto female = strong_hero(1, 0);
    for (int n : {10, 19, 26}) {
        EXPECT_TRUE(hero_knows(*male, n)) << n;
        EXPECT_FALSE(hero_knows(*female, n)) << n;
    }
    for (int n : {11, 20, 27}) {
        EXPECT_FALSE(hero_knows(*male, n)) << n;
        EXPECT_TRUE(hero_knows(*female, n)) << n;
    }
}

TEST(HeroKnows, RaceLimitsGiveEachRaceItsOwnSkills) {
    // 罗汉拳 人族, 虎爪手 兽族, 水龙卷 仙族, 苍灵电 妖族
    const int own_skill[4] = {5, 6, 7, 8};
    // Each race knows exactly one of skills 5 to 8, the one at its own index; race 3 knows 8,
    // whose row above has race_limit 4.
    for (int race = 0; race < 4; ++race) {
        auto state = strong_hero(0, race);
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(hero_knows(*state, own_skill[other]), other == race)
                << "race " << race << " skill " << own_skill[other];
    }
}

TEST(HeroKnows, LevelAndStatsAreMetWithoutBonuses) {
    auto state = strong_hero(0, 0);
    state->hero.level = 16;
    EXPECT_TRUE(hero_knows(*state, 22));  // 般若指 from 15
    EXPECT_FALSE(hero_knows(*state, 29)); // 错骨分筋手 from 20

    // Skill 9 needs wisdom 180: a base of 179 fails whatever the bonus, and a base of exactly 180
    // passes, so the need is met at or above it, on base wisdom.
    state->hero.wisdom = 179;
    state->hero.wisdom_bonus = 500; // a pill's bonus teaches nothing
    EXPECT_FALSE(hero_knows(*state, 9));
    state->hero.wisdom = 180;
    EXPECT_TRUE(hero_knows(*state, 9));
}

TEST(HeroKnows, StoryKeysOpenWaterArrowAndSkyPalm) {
    struct Case {
        int chapter, progress_3;
        bool water_arrow, sky_palm;
    };
    const Case cases[] = {
        {1, 0, false, false}, {1, 1, true, false}, {2, 0, true, false},
        {2, 1, true, true},   {3, 0, true, true},
    };
    // Level 1 leaves the story key as the only gate: water arrow (4) opens from chapter 1 with
    // progress_3 1, sky palm (21) from chapter 2 with progress_3 1, and both stay open in later
    // chapters even at progress_3 0.
    for (const Case& c : cases) {
        auto state = strong_hero(0, 0);
        state->hero.level = 1; // neither skill asks for a level
        state->chapter = c.chapter;
        state->progress_3 = c.progress_3;
        EXPECT_EQ(hero_knows(*state, 4), c.water_arrow)
            << "chapter " << c.chapter << " progress " << c.progress_3;
        EXPECT_EQ(hero_knows(*state, 21), c.sky_palm)
            << "chapter " << c.chapter << " progress " << c.progress_3;
    }
}

// Even with level, chapter and all three progress values at 99, the hidden enemy arts 501..526,
// the empty slot 33 and number 1000 must all report unknown.
TEST(HeroKnows, HiddenAndEmptySlotsAreNeverKnown) {
    auto state = strong_hero(0, 0);
    state->hero.level = 99;
    state->chapter = 3;
    state->progress_1 = state->progress_2 = state->progress_3 = 99;
    for (int n = 501; n <= 526; ++n) EXPECT_FALSE(hero_knows(*state, n)) << n;
    EXPECT_FALSE(hero_knows(*state, 33));
    EXPECT_FALSE(hero_knows(*state, 1000));
}

// Item 1 sells for 1 and item 23 for 200; item 1 has no bonus turns while items 13 and 16 last 6
// turns.
TEST(ItemCatalog, RowsPricesAndSounds) {
    auto state = built_state();
    const auto& items = state->item_catalog;
    EXPECT_EQ(items[1].name, "金疮药");
    EXPECT_EQ(items[1].restore_hp_percent, 30);
    EXPECT_EQ(items[1].sell_price, 1); // 3 \ 2
    EXPECT_EQ(items[7].restore_hp_percent, 50);
    EXPECT_EQ(items[7].restore_mp_percent, 50);
    EXPECT_EQ(items[13].bonus_agility, 30);
    EXPECT_EQ(items[13].bonus_turns, 6);
    EXPECT_EQ(items[17].cures_poison, 1);
    EXPECT_EQ(items[17].description, "可以解除中毒状态");
    EXPECT_EQ(items[18].cures_busy, 1);
    EXPECT_EQ(items[20].revives, 1);
    EXPECT_EQ(items[20].sound, "reborn");
    EXPECT_EQ(items[23].sell_price, 200);
    EXPECT_EQ(items[1].bonus_turns, 0);

    const ItemDef& eight = items[16]; // 八仙丹 raises all seven at once
    for (int bonus :
         {eight.bonus_phys_attack, eight.bonus_phys_defense, eight.bonus_spell_attack,
          eight.bonus_spell_defense, eight.bonus_agility, eight.bonus_speed, eight.bonus_wisdom})
        EXPECT_EQ(bonus, 20);
    EXPECT_EQ(eight.bonus_turns, 6);

    // Empty slots 24..40 still carry the sound "eat" and a sell price of 0.
    for (int i = 24; i <= 40; ++i) {
        EXPECT_TRUE(items[i].name.empty()) << i;
        EXPECT_EQ(items[i].sound, "eat") << i;
        EXPECT_EQ(items[i].sell_price, 0) << i;
    }
}

TEST(ItemCatalog, TheChaptersTeleportItemAndTheQuantitiesSurviveARebuild) {
    // Starts from a bare GameState with no catalog built, sets the teleport item and item 3's
    // quantity by hand, then checks that one build keeps them; sell_price comes out 15, half the
    // buy price of 30, and sound is filled in as "move".
    auto state = std::make_unique<GameState>();
    ItemDef& teleport = state->item_catalog[19];
    teleport.name = "乾坤散";
    teleport.buy_price = 30;
    teleport.use_message = "一阵天旋地转之后，已经回到了京都城。";
    state->item_catalog[3].quantity = 7;
    build_item_catalog(*state);
    EXPECT_EQ(teleport.name, "乾坤散");
    EXPECT_EQ(teleport.sound, "move");
    EXPECT_EQ(teleport.sell_price, 15);
    EXPECT_EQ(teleport.use_message, "一阵天旋地转之后，已经回到了京都城。");
    EXPECT_EQ(state->item_catalog[3].quantity, 7);
}

TEST(GearCatalog, RowsKindsAndPrices) {
    auto state = built_state();
    const auto& gear = state->gear_catalog;
    EXPECT_EQ(gear[4].name, "天龙剑");
    EXPECT_EQ(gear[4].phys_attack_base, 210);
    EXPECT_EQ(gear[4].phys_attack_per_level, 110);
    EXPECT_EQ(gear[4].sell_price, 500);
    EXPECT_EQ(gear[16].name, "行天之盾");
    EXPECT_EQ(gear[16].spell_defense_per_level, 90);
    EXPECT_EQ(gear[16].sell_price, 1750);
    // Gear 1..10 are kind 0 and 11..20 kind 1; the specials 21, 22, 23 go 0, 1, 0 and have no buy
    // or sell price.
    for (int g = 1; g <= 10; ++g) EXPECT_EQ(gear[g].gear_kind, 0) << g;
    for (int g = 11; g <= 20; ++g) EXPECT_EQ(gear[g].gear_kind, 1) << g;
    EXPECT_EQ(gear[21].gear_kind, 0);
    EXPECT_EQ(gear[22].gear_kind, 1);
    EXPECT_EQ(gear[23].gear_kind, 0);
    for (int g : {21, 22, 23}) {
        EXPECT_EQ(gear[g].buy_price, 0) << g;
        EXPECT_EQ(gear[g].sell_price, 0) << g;
    }
    EXPECT_EQ(gear[21].description, "此武器等级大等于5级之后可以自带毒攻击");
}

TEST(GearGrowth, SpecialPiecesGrowFromLevelFive) {
    struct Case {
        int level;
        int poison, busy, heal_hp;
    };
    // 五毒神剑 poison = level x 20; 朱雀剑 busy = level x 1; 彩翼神盾 keeps 20 until 5.
    const Case cases[] = {{4, 0, 0, 20}, {5, 100, 5, 50}, {6, 120, 6, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto state = built_state();
        auto& gear = state->gear_catalog;
        // Levels 4, 5, 6 traced: 五毒神剑 poison 0, 100, 120 (level × 20 from 5), 彩翼神盾 heal 20, 50,
        // 60, 朱雀剑 busy 0, 5, 6; poison_turns is 5 at every level, even level 4.
        gear[21].level = gear[22].level = gear[23].level = c.level;
        state->hero.weapon = 21;
        state->hero.shield = 22;
        update_held_gear_effects(*state);
        EXPECT_EQ(gear[21].poison, c.poison);
        EXPECT_EQ(gear[21].poison_turns, 5);
        EXPECT_EQ(gear[22].heal_hp, c.heal_hp);

        // The shield stays on 22 while the weapon switches to 23, since only held pieces grow.
        state->hero.weapon = 23;
        update_held_gear_effects(*state);
        EXPECT_EQ(gear[23].busy, c.busy);
    }
}

TEST(GearGrowth, OnlyTheHeldPiecesGrowAndGrownValuesStay) {
    auto state = built_state();
    auto& gear = state->gear_catalog;
    gear[21].level = 6;
    update_held_gear_effects(*state); // nothing held
    EXPECT_EQ(gear[21].poison, 0);

    // Holding gear 21 at level 6 gives 6 × 20 = 120.
    state->hero.weapon = 21;
    update_held_gear_effects(*state);
    EXPECT_EQ(gear[21].poison, 120);
    // Below the threshold the rule no longer applies and the value is left alone.
    gear[21].level = 4;
    update_held_gear_effects(*state);
    EXPECT_EQ(gear[21].poison, 120);
}

} // namespace
} // namespace lanyu
