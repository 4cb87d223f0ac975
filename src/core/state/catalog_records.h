// The records of the three fixed catalogs: skills, consumable items, weapons and shields.
#pragma once

#include "util/table.h"

#include <string>

namespace lanyu {

enum class SkillKind { attack = 0, recovery = 1, attack_all = 2, no_effect = 3 };

// One technique (功夫技能). A default-constructed SkillDef is an empty slot.
struct SkillDef {
    std::string name;
    int kind = 0; // SkillKind
    int hidden = 0;
    std::string element; // 五行属性
    std::string mood;    // 适合情绪
    std::string description;
    std::string bound_key; // the hero's key letter followed by 键攻击, or empty
    int race_limit = 0;    // 0 any, else race + 1
    int sex_limit = 0;     // 0 either, 1 male, 2 female
    int needs_weapon = 0;
    int min_level = 0;
    int story_key_1 = 0;
    int story_key_2 = 0;
    int story_key_3 = 0;
    int hp_min = 0;  // 体力下限
    int mp_cost = 0; // 法力消耗
    int need_phys_attack = 0;
    int need_phys_defense = 0;
    int need_spell_attack = 0;
    int need_spell_defense = 0;
    int need_agility = 0;
    int need_speed = 0;
    int need_wisdom = 0;
    int phys_power = 0;  // 加物理攻击力
    int spell_power = 0; // 加法术攻击力
    int hit_rate = 0;    // 命中率
    int poison = 0;      // 毒性
    int poison_turns = 0;
    int busy = 0; // 致忙时间
    int heal_percent = 0;
    int cures_poison = 0;
    int cures_busy = 0;
    std::string self_message;
    std::string hit_message;
    std::string self_sound;
    std::string sound;

    friend bool operator==(const SkillDef&, const SkillDef&) = default;
};

// One consumable (携带物品). The party's inventory is the quantity of each entry.
struct ItemDef {
    std::string name;
    std::string description;
    int restore_hp_percent = 0;
    int restore_mp_percent = 0;
    int revives = 0;
    int teleport_x = 0;
    int teleport_y = 0;
    int teleport_z = 0;
    int cures_poison = 0;
    int cures_busy = 0;
    int bonus_phys_attack = 0;
    int bonus_phys_defense = 0;
    int bonus_spell_attack = 0;
    int bonus_spell_defense = 0;
    int bonus_agility = 0;
    int bonus_speed = 0;
    int bonus_wisdom = 0;
    int bonus_turns = 0;
    int buy_price = 0;
    int sell_price = 0;
    int quantity = 0;
    std::string sound;
    std::string use_message;

    friend bool operator==(const ItemDef&, const ItemDef&) = default;
};

enum class GearKind { weapon = 0, shield = 1 };

// One weapon or shield (武器装备). Ownership is the level: 0 = not owned.
struct GearDef {
    std::string name;
    int gear_kind = 0; // GearKind
    std::string description;
    int level = 0;
    std::string equipped_mark; // "OK" while the hero holds it
    int phys_attack_base = 0;
    int phys_attack_per_level = 0;
    int phys_defense_base = 0;
    int phys_defense_per_level = 0;
    int spell_attack_base = 0;
    int spell_attack_per_level = 0;
    int spell_defense_base = 0;
    int spell_defense_per_level = 0;
    int poison = 0;
    int poison_from_level = 0;
    int poison_per_level = 0;
    int poison_turns = 0;
    int busy = 0;
    int busy_from_level = 0;
    int busy_per_level = 0;
    int heal_hp = 0;
    int heal_hp_from_level = 0;
    int heal_hp_per_level = 0;
    int heal_mp = 0;
    int heal_mp_from_level = 0;
    int heal_mp_per_level = 0;
    int gear_cures_poison = 0;
    int cure_poison_from_level = 0;
    int gear_cures_busy = 0;
    int cure_busy_from_level = 0;
    int period = 0; // 作用周期
    int buy_price = 0;
    int sell_price = 0;

    friend bool operator==(const GearDef&, const GearDef&) = default;
};

} // namespace lanyu
