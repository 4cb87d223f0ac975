// Turning a chapter's enemy and formation rows into the records the battle copies.
#include "content/enemies.h"
#include "state/game_state.h"

namespace lanyu {

namespace {

constexpr int ordinary_formations = 10; // 11..20 are the story battles

// Copies a row's stats into a fresh EnemyDef. skill_count becomes the highest 1-based position
// that holds a nonzero skill, so skills {5, 0, 7, 0} give 3, with the zero in the middle kept.
EnemyDef enemy_from(const EnemyRow& row) {
    EnemyDef enemy;
    enemy.name = row.name;
    enemy.race_text = row.race;
    enemy.level = row.level;
    enemy.max_hp = row.hp;
    enemy.max_mp = row.mp;
    enemy.phys_attack = row.phys_attack;
    enemy.phys_defense = row.phys_defense;
    enemy.spell_attack = row.spell_attack;
    enemy.spell_defense = row.spell_defense;
    enemy.agility = row.agility;
    enemy.speed = row.speed;
    enemy.wisdom = row.wisdom;
    enemy.weapon_text = row.weapon;
    for (int j = 1; j <= static_cast<int>(row.skills.size()); ++j) {
        enemy.skills[j] = row.skills[j - 1];
        if (row.skills[j - 1] != 0) enemy.skill_count = j;
    }
    enemy.magic_tier = row.magic_tier;
    enemy.is_boss = row.boss;
    enemy.gold_reward = row.gold;
    enemy.voice = row.voice;
    return enemy;
}

// Row lists are 0-based and the formation tables 1-based, hence k - 1. Item prizes are indexed by
// item number, and a later prize with the same number overwrites the count. Gear prizes are flags
// set to 1.
void write_formation(FormationDef& formation, const FormationRow& row) {
    for (int k = 1; k <= static_cast<int>(row.members.size()); ++k)
        formation.members[k] = row.members[k - 1];
    formation.terrain = row.terrain;
    formation.music = row.music;
    for (const Prize& prize : row.items)
        if (prize.number > 0) formation.item_rewards[prize.number] = prize.count;
    for (int gear : row.gear)
        if (gear > 0) formation.gear_rewards[gear] = 1;
    formation.weapon_upgrade = row.weapon_upgrade;
    formation.shield_upgrade = row.shield_upgrade;
    formation.innate_reward = row.innate_raise;
    // Only a positive code replaces the story default that write_enemy_tables sets.
    if (row.story_code > 0) formation.story_battle = row.story_code;
    formation.after_sound = row.after_sound;
}

} // namespace

void write_enemy_tables(GameState& state, std::span<const EnemyRow> enemies,
                        std::span<const FormationRow> formations) {
    // Both tables are reset to blanks first, so any number that no row mentions stays blank.
    state.enemy_catalog.fill(state.blank_enemy);
    state.formation_table.fill(state.blank_formation);
    for (int n = 1; n <= state.formation_table.size; ++n) {
        FormationDef& formation = state.formation_table[n];
        const bool story = n > ordinary_formations;
        // chance feeds the 1-in-chance roll in start_encounter: formations 1..10 get 2 and the
        // rest get 1.
        formation.chance = story ? 1 : 2;
        formation.story_battle = story ? 1 : 0;
    }
    // Each row goes in at its own number field, so a repeated number keeps the last row.
    for (const EnemyRow& row : enemies) state.enemy_catalog[row.number] = enemy_from(row);
    for (const FormationRow& row : formations)
        write_formation(state.formation_table[row.number], row);
}

} // namespace lanyu
