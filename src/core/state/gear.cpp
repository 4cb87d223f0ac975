// The weapon and shield catalog (武器装备), with the level at which the party owns each.
#include "state/catalogs.h"

#include <array>

namespace lanyu {

namespace {

// A strength that grows with the piece's level: base + level x per_level.
struct Growth {
    int base = 0;
    int per_level = 0;
};

struct GearRow {
    int number;
    const char* name;
    GearKind kind;
    Growth physical; // attack for a weapon, defence for a shield
    Growth spell;
    int buy_price;
    const char* description;
};

constexpr GearKind W = GearKind::weapon, S = GearKind::shield;

// clang-format off
constexpr std::array gear_rows = std::to_array<GearRow>({
// No. name        kind physical     spell        buy   description
  {1,  "长剑",      W,   {20, 20},    {},          10,   ""},
  {2,  "青虹剑",    W,   {50, 50},    {10, 10},    150,  ""},
  {3,  "楚妃剑",    W,   {60, 20},    {40, 40},    400,  ""},
  {4,  "天龙剑",    W,   {210, 110},  {30, 30},    1000, ""},
  {5,  "紫郢剑",    W,   {90, 30},    {190, 90},   1200, ""},
  {6,  "轩辕剑",    W,   {60, 160},   {30, 130},   2500, ""},
  {11, "铁盾",      S,   {10, 15},    {},          10,   ""},
  {12, "银盾",      S,   {80, 30},    {20, 10},    200,  ""},
  {13, "魔盾",      S,   {10, 5},     {120, 20},   300,  ""},
  {14, "金盾",      S,   {180, 80},   {105, 5},    1200, ""},
  {15, "仙盾",      S,   {20, 20},    {80, 80},    1600, ""},
  {16, "行天之盾",  S,   {300, 90},   {300, 90},   3500, ""},
  // Three special pieces, never sold, that gain an effect from level 5 on.
  {21, "五毒神剑",  W,   {60, 60},    {80, 80},    0,    "此武器等级大等于5级之后可以自带毒攻击"},
  {22, "彩翼神盾",  S,   {60, 40},    {60, 40},    0,    "此盾牌等级大等于5级后可以在战斗中恢复持有者体力"},
  {23, "朱雀剑",    W,   {40, 40},    {120, 120},  0,    "此武器等级大等于5级之后可以自带定身效果"},
});
// clang-format on

static_assert(gear_rows.size() == 15, "six weapons, six shields, three special pieces");

constexpr int last_shop_gear = 20;
constexpr int first_shield = 11;

void write_row(GearDef& gear, const GearRow& row) {
    gear.name = row.name;
    gear.gear_kind = static_cast<int>(row.kind);
    gear.description = row.description;
    if (row.kind == GearKind::weapon) {
        gear.phys_attack_base = row.physical.base;
        gear.phys_attack_per_level = row.physical.per_level;
        gear.spell_attack_base = row.spell.base;
        gear.spell_attack_per_level = row.spell.per_level;
    } else {
        gear.phys_defense_base = row.physical.base;
        gear.phys_defense_per_level = row.physical.per_level;
        gear.spell_defense_base = row.spell.base;
        gear.spell_defense_per_level = row.spell.per_level;
    }
    gear.buy_price = row.buy_price;
}

void write_special_effects(GameState& state) {
    GearDef& poison_sword = state.gear_catalog[21]; // 五毒神剑
    poison_sword.poison_from_level = 5;
    poison_sword.poison_per_level = 20;
    poison_sword.poison_turns = 5;

    GearDef& wing_shield = state.gear_catalog[22]; // 彩翼神盾
    wing_shield.heal_hp = 20;
    wing_shield.heal_hp_from_level = 5;
    wing_shield.heal_hp_per_level = 10;

    GearDef& bird_sword = state.gear_catalog[23]; // 朱雀剑
    bird_sword.busy_from_level = 5;
    bird_sword.busy_per_level = 1;
}

} // namespace

void build_gear_catalog(GameState& state) {
    for (const GearRow& row : gear_rows) write_row(state.gear_catalog[row.number], row);
    write_special_effects(state);
    for (int g = 1; g <= last_shop_gear; ++g)
        state.gear_catalog[g].sell_price = state.gear_catalog[g].buy_price / 2;
    for (int g = first_shield; g <= last_shop_gear; ++g)
        state.gear_catalog[g].gear_kind = static_cast<int>(GearKind::shield);
}

void update_held_gear_effects(GameState& state) {
    // A threshold of 0 means the piece never grows that effect. An effect whose level
    // is not reached keeps the value it has: the rule only ever raises it.
    auto reached = [](int level, int from_level) { return from_level >= 1 && level >= from_level; };

    if (state.hero.weapon != 0) {
        GearDef& weapon = state.gear_catalog[state.hero.weapon];
        if (reached(weapon.level, weapon.poison_from_level))
            weapon.poison = weapon.level * weapon.poison_per_level;
        if (reached(weapon.level, weapon.busy_from_level))
            weapon.busy = weapon.level * weapon.busy_per_level;
    }
    if (state.hero.shield != 0) {
        GearDef& shield = state.gear_catalog[state.hero.shield];
        if (reached(shield.level, shield.cure_poison_from_level)) shield.gear_cures_poison = 1;
        if (reached(shield.level, shield.cure_busy_from_level)) shield.gear_cures_busy = 1;
        if (reached(shield.level, shield.heal_hp_from_level))
            shield.heal_hp = shield.level * shield.heal_hp_per_level;
        if (reached(shield.level, shield.heal_mp_from_level))
            shield.heal_mp = shield.level * shield.heal_mp_per_level;
    }
}

} // namespace lanyu
