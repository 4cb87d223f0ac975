// Each chapter's enemy kinds and formations, written by the chapter's enemies loader,
// and the row shapes the chapters write them in.
#pragma once

#include "content/chapter_data.h"

#include <array>
#include <span>

namespace lanyu {

class Game;
struct GameState;

// One enemy kind as a chapter lists it. The skills are drawn from up to the last one
// listed (a 0 before it is drawn too, and drawn again).
struct EnemyRow {
    int number;
    const char* name;
    const char* race;
    int level, hp, mp;
    int phys_attack, phys_defense, spell_attack, spell_defense, agility, speed, wisdom;
    int magic_tier; // which arts it uses on itself, 0..6
    int boss;       // 1: its fall ends the battle
    int gold;
    std::array<int, 5> skills;
    const char* voice;
    const char* weapon = "";
};

// One formation: who stands in slots 1..5, where, to what music, and what it is worth.
struct FormationRow {
    int number;
    std::array<int, 5> members;
    const char* terrain;
    const char* music = "";
    std::array<Prize, 2> items = {};
    std::array<int, 2> gear = {};
    int weapon_upgrade = 0;
    int shield_upgrade = 0;
    int innate_raise = 0;
    int story_code = 0; // the follow-up code of a story battle; 0 keeps the default 1
    const char* after_sound = "";
};

// Clears both tables, sets every formation's defaults (1..10 met on one draw in two,
// 11..20 story battles met for certain) and writes the rows over them.
void write_enemy_tables(GameState& state, std::span<const EnemyRow> enemies,
                        std::span<const FormationRow> formations);

} // namespace lanyu

namespace lanyu::chapter1 {
void load_enemies(Game& game);
}
namespace lanyu::chapter2 {
void load_enemies(Game& game);
}
namespace lanyu::chapter3 {
void load_enemies(Game& game);
}
