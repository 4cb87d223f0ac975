// The three chapters' enemy catalogs and formations hold together: every member and
// skill exists, the story battles have their pages, and the prizes add up.
#include "content/enemies.h"
#include "support/arena.h"

#include <gtest/gtest.h>
#include <string_view>

namespace lanyu {
namespace {

using testing::Arena;

// Chapter 3's loader is the default branch, so any chapter number other than 1 or 2 loads chapter
// 3's tables.
void load(Game& game, int chapter) {
    switch (chapter) {
    case 1:
        return chapter1::load_enemies(game);
    case 2:
        return chapter2::load_enemies(game);
    default:
        return chapter3::load_enemies(game);
    }
}

// Each chapter is loaded into a fresh Arena. Formations 1..10 must have chance 2 and 11..20 chance
// 1, and slot 6 of members is always empty. Any formation with a first member must name one of the
// five terrains.
TEST(EnemyTables, EveryMemberAndSkillExists) {
    for (int chapter = 1; chapter <= 3; ++chapter) {
        Arena a;
        load(a.game, chapter);
        for (int n = 1; n <= 20; ++n) {
            const FormationDef& formation = a.state.formation_table[n];
            EXPECT_EQ(formation.chance, n <= 10 ? 2 : 1) << chapter << "/" << n;
            EXPECT_EQ(formation.members[6], 0);
            // The battle box reads 战场地形 for every fight; the dragons' once read nothing.
            const std::string_view terrain = formation.terrain;
            if (formation.members[1] != 0) {
                EXPECT_TRUE(terrain == "金" || terrain == "木" || terrain == "水" ||
                            terrain == "火" || terrain == "土")
                    << "chapter " << chapter << " formation " << n << ": '" << terrain << "'";
            }
            // Zero marks an empty slot. Any other value must index a named entry in enemy_catalog.
            for (int member : formation.members) {
                if (member != 0) {
                    EXPECT_FALSE(a.state.enemy_catalog[member].name.empty())
                        << "chapter " << chapter << " formation " << n << " member " << member;
                }
            }
        }
        // Kinds 1..20 with an empty name are unused and skipped. Each used kind needs at least one
        // skill, a named skill for every nonzero entry, and a positive max_hp.
        for (int kind = 1; kind <= 20; ++kind) {
            const EnemyDef& enemy = a.state.enemy_catalog[kind];
            if (enemy.name.empty()) continue;
            EXPECT_GT(enemy.skill_count, 0) << enemy.name;
            // Skills are read from index 1 up to skill_count. A zero entry is allowed, as chapter
            // 2's enemy 2 shows below.
            for (int j = 1; j <= enemy.skill_count; ++j) {
                const int skill = enemy.skills[j];
                if (skill != 0) {
                    EXPECT_FALSE(a.state.skill_catalog[skill].name.empty()) << enemy.name;
                }
            }
            EXPECT_EQ(enemy.hp, 0); // filled when placed
            EXPECT_GT(enemy.max_hp, 0) << enemy.name;
        }
    }
}

// Each row gives the chapter, the formation, the number of written after_pages, and the expected
// story_battle code. Requiring the page at index pages to be written, together with the count,
// puts the last page at that index.
TEST(EnemyTables, StoryBattlesAndTheirPages) {
    struct Case {
        int chapter, formation, pages, story_code;
    };
    const Case cases[] = {
        {1, 11, 4, 1}, {1, 12, 1, 1}, {1, 13, 1, 1}, {1, 14, 2, 1}, {2, 11, 2, 1},
        {2, 12, 3, 2}, {2, 13, 2, 1}, {2, 14, 1, 1}, {2, 15, 1, 1}, {2, 16, 3, 1},
        {3, 11, 2, 1}, {3, 12, 1, 1}, {3, 13, 1, 1}, {3, 14, 2, 1}, {3, 15, 1, 1},
        {3, 16, 1, 1}, {3, 17, 1, 1}, {3, 18, 1, 1}, {3, 19, 5, 1}, {3, 20, 1, 31},
    };
    // A fresh Arena for each row, so no chapter's tables leak into the next row.
    for (const Case& c : cases) {
        Arena a;
        a.state.hero.name = "林风";
        load(a.game, c.chapter);
        const FormationDef& formation = a.state.formation_table[c.formation];
        int pages = 0;
        for (const std::string& page : formation.after_pages) pages += !page.empty();
        EXPECT_EQ(pages, c.pages) << c.chapter << "/" << c.formation;
        EXPECT_TRUE(formation.after_pages[c.pages].size() > 0) << c.chapter << "/" << c.formation;
        EXPECT_EQ(formation.story_battle, c.story_code) << c.chapter << "/" << c.formation;
        EXPECT_FALSE(formation.music.empty()) << c.chapter << "/" << c.formation;
    }
}

// Placing formation 3 fills the battle slots. It records four alive and a gold total of 0, copies
// hp from the catalog (1400 for slot 4, where the catalog holds 0), and sets each enemy's slot to
// its position.
TEST(EnemyTables, FieldsAndPrizesAsPlaced) {
    Arena a;
    chapter3::load_enemies(a.game);
    start_encounter(a.game, 3); // two 野牛 and two 毒蛇, worth nothing
    EXPECT_EQ(a.state.battle_formation.alive_count, 4);
    EXPECT_EQ(a.state.battle_formation.gold_total, 0);
    EXPECT_EQ(a.enemy(3).name, "野牛");
    EXPECT_EQ(a.enemy(4).hp, 1400);
    EXPECT_EQ(a.enemy(4).slot, 4);

    Arena b;
    chapter2::load_enemies(b.game);
    const EnemyDef& sprite = b.state.enemy_catalog[2];
    EXPECT_EQ(sprite.skill_count, 3); // its first entry is 0 and is drawn too
    EXPECT_EQ(sprite.skills[1], 0);
    // Chapter 2's formation 16 leads with enemy 15, which is flagged as a boss.
    const FormationDef& boss = b.state.formation_table[16];
    EXPECT_EQ(boss.members[1], 15);
    EXPECT_EQ(b.state.enemy_catalog[15].is_boss, 1);
    EXPECT_EQ(b.state.formation_table[12].after_sound, "yixiu1");
    EXPECT_EQ(b.state.formation_table[15].innate_reward, 6);
    EXPECT_EQ(b.state.formation_table[15].item_rewards[3], 3);
    EXPECT_EQ(b.state.enemy_catalog[1].weapon_text, "");

    Arena c;
    chapter1::load_enemies(c.game);
    EXPECT_EQ(c.state.enemy_catalog[5].weapon_text, "单刀");
    EXPECT_EQ(c.state.enemy_catalog[15].weapon_text, "青虹剑");
    EXPECT_EQ(c.state.formation_table[14].gear_rewards[2], 1);
    EXPECT_EQ(c.state.formation_table[14].innate_reward, 5);
    // Formations 1..10 carry chance 2, so blank_formation with only chance set to 2 is what an
    // unwritten formation 10 must equal.
    FormationDef unused = c.state.blank_formation; // chapter 1 has no formation 10
    unused.chance = 2;
    EXPECT_EQ(c.state.formation_table[10], unused);
}

} // namespace
} // namespace lanyu
