// The stat block of one person of the party: the hero and each companion.
#pragma once

#include "util/table.h"

#include <string>

namespace lanyu {

enum class Sex { male = 0, female = 1 };
enum class Race { human = 0, beast = 1, immortal = 2, demon = 3 };

// The fields keep the order of the game's record; the comments give the names the
// player reads in the person panel. A default-constructed Character is the blank one.
struct Character {
    std::string name;
    std::string description; // nobody in the game has one; shown at the end of the panel
    std::string sex_text;    // 男性 / 女性
    int sex = 0;             // 0 male, 1 female
    std::string race_text;   // 人族 兽族 仙族 妖族
    int race = 0;            // 0..3 in that order
    std::string title;
    std::string address_polite; // hero only: 兄弟 / 姑娘
    std::string address_casual; // hero only: 小子 / 丫头
    int level = 0;              // companions: 0 = not in the party
    int exp = 0;
    int exp_next = 0;
    int innate_physique = 0; // 先天体格
    int innate_insight = 0;  // 先天悟性
    int innate_spirit = 0;   // 先天灵性
    int innate_agility = 0;  // 先天身法
    int hp = 0;              // 体力
    int max_hp = 0;
    int mp = 0; // 法力
    int max_mp = 0;
    int phys_attack = 0, phys_attack_bonus = 0, phys_attack_turns = 0;       // 物理攻击力
    int phys_defense = 0, phys_defense_bonus = 0, phys_defense_turns = 0;    // 物理防御力
    int spell_attack = 0, spell_attack_bonus = 0, spell_attack_turns = 0;    // 法术攻击力
    int spell_defense = 0, spell_defense_bonus = 0, spell_defense_turns = 0; // 法术防御力
    int agility = 0, agility_bonus = 0, agility_turns = 0;                   // 轻功
    int speed = 0, speed_bonus = 0, speed_turns = 0;                         // 速度
    int wisdom = 0, wisdom_bonus = 0, wisdom_turns = 0;                      // 智慧
    std::string mood;
    int poison_strength = 0;                      // 体力 lost per poison tick
    int poison_turns = 0;                         // poisoned (中毒) while above 0
    int immobilized_turns = 0;                    // 定身
    int wait = 0;                                 // 待机: battle waiting value
    std::string facing_text;                      // hero only: 东 西 南 北
    int facing = 0;                               // hero only: 1 east, 2 west, 3 south, 4 north
    int target = 0;                               // enemy slot this person attacks
    Table<int, 6> battle_skills{"battle_skills"}; // skills on the keys u i o j k l
    int weapon = 0;                               // gear number held, 0 = none
    int shield = 0;
    int weapon_level = 0;
    int shield_level = 0;
    std::string voice; // stem of the person's battle cries

    friend bool operator==(const Character&, const Character&) = default;
};

// Whether a companion slot holds someone who has joined the party.
inline bool in_party(const Character& person) {
    return person.level > 0;
}

} // namespace lanyu
