// The item catalog (携带物品): medicines, pills and fruits, with the quantity carried.
#include "state/catalogs.h"

#include <array>

namespace lanyu {

namespace {

// Percent of the matching stat that an item adds as a temporary bonus.
struct Bonuses {
    // Each field is a percent of the matching stat, defaulting to 0, so a row written as {} gives
    // no bonus at all and has_bonus returns false for it.
    int phys_attack = 0, phys_defense = 0, spell_attack = 0, spell_defense = 0;
    int agility = 0, speed = 0, wisdom = 0;
};

// Bit flags that are OR-ed into ItemRow::cures; write_row tests each bit on its own, so one row
// could carry several cures at once.
enum Cure : unsigned { no_cure = 0, poison = 1, immobile = 2, revive = 4 };

// One catalog entry per row; number is the index into state.item_catalog, so numbers that have no
// row leave their slots as they were.
struct ItemRow {
    int number;
    const char* name;
    int hp_percent;
    int mp_percent;
    unsigned cures;
    Bonuses bonus;
    int buy_price;
    const char* use_message;
    const char* description;
};

// Twenty percent on all seven stats, in the same field order as Bonuses: phys_attack,
// phys_defense, spell_attack, spell_defense, agility, speed, wisdom.
constexpr Bonuses all_stats{20, 20, 20, 20, 20, 20, 20};

// clang-format off
constexpr std::array item_rows = std::to_array<ItemRow>({
// No. name        hp%  mp%  cures     bonus% (pa pd sa sd ag sp wi)  buy  use message                       description
  {1,  "金疮药",    30,  0,   no_cure,  {},                            3,   "体力得到了一定恢复。",           ""},
  {2,  "提神丸",    0,   30,  no_cure,  {},                            5,   "法力得到了一定恢复。",           ""},
  {3,  "养生丹",    50,  0,   no_cure,  {},                            15,  "体力得到了很大恢复。",           ""},
  {4,  "混元丹",    0,   50,  no_cure,  {},                            20,  "法力得到了很大恢复。",           ""},
  {5,  "天命丹",    75,  0,   no_cure,  {},                            70,  "体力得到了极大恢复。",           ""},
  {6,  "续魔丹",    0,   75,  no_cure,  {},                            100, "法力得到了极大恢复。",           ""},
  {7,  "鼠儿果",    50,  50,  no_cure,  {},                            40,  "体力和法力得到了很大恢复。",     ""},
  {8,  "彭莱仙果",  75,  75,  no_cure,  {},                            200, "体力和法力得到了极大恢复。",     ""},
  {9,  "神力丸",    0,   0,   no_cure,  {20, 0, 0, 0, 0, 0, 0},        50,  "物理攻击力得到了一定提高。",     ""},
  {10, "金刚丹",    0,   0,   no_cure,  {0, 20, 0, 0, 0, 0, 0},        50,  "物理防御力得到了一定提高。",     ""},
  {11, "噬神丹",    0,   0,   no_cure,  {0, 0, 20, 0, 0, 0, 0},        50,  "法术攻击力得到了一定提高。",     ""},
  {12, "封神丸",    0,   0,   no_cure,  {0, 0, 0, 20, 0, 0, 0},        50,  "法术防御力得到了一定提高。",     ""},
  {13, "飞仙丹",    0,   0,   no_cure,  {0, 0, 0, 0, 30, 0, 0},        50,  "轻功得到了一定提高。",           ""},
  {14, "幻影丹",    0,   0,   no_cure,  {0, 0, 0, 0, 0, 20, 0},        50,  "速度得到了一定提高。",           ""},
  {15, "智慧果",    0,   0,   no_cure,  {0, 0, 0, 0, 0, 0, 20},        50,  "智慧得到了一定提高。",           ""},
  {16, "八仙丹",    0,   0,   no_cure,  all_stats,                     300, "所有能力都得到了一定提高。",     ""},
  {17, "避毒珠",    0,   0,   poison,   {},                            50,  "解除了中毒状态。",               "可以解除中毒状态"},
  {18, "解穴丹",    0,   0,   immobile, {},                            80,  "解除了定身状态。",               "可以解除定身状态"},
  // 19 is the chapter's teleport item, written by the chapter's content.
  {20, "人参果",    100, 100, revive,   {},                            500, "得到了新生！",                   "可以使人死而复生"},
  {21, "回天丹",    100, 0,   no_cure,  {},                            150, "体力得到了全部恢复。",           ""},
  {22, "定魂丹",    0,   100, no_cure,  {},                            200, "法力得到了全部恢复。",           ""},
  {23, "护生云丹",  100, 100, no_cure,  {},                            400, "体力和法力得到了全部恢复。",     ""},
});
// clang-format on

static_assert(item_rows.size() == 22, "items 1..23 without the chapter's slot 19");

// Slot 19 has no row here, so build_item_catalog only sets its sound and its sell price.
constexpr int teleport_item = 19;
constexpr int revival_item = 20;
constexpr int last_sold_item = 23;
// Turn count given to every item that has any nonzero bonus; see write_row.
constexpr int bonus_rounds = 6;

// True when any of the seven percents is nonzero; for example 飞仙丹's {0,0,0,0,30,0,0} is true,
// while 金疮药's {} is false.
bool has_bonus(const Bonuses& b) {
    return b.phys_attack || b.phys_defense || b.spell_attack || b.spell_defense || b.agility ||
           b.speed || b.wisdom;
}

// Copies a row into a catalog slot. It does not touch sound or sell_price, and it sets bonus_turns
// only for rows with a bonus, so a slot without a bonus keeps whatever bonus_turns it already had.
void write_row(ItemDef& item, const ItemRow& row) {
    item.name = row.name;
    item.description = row.description;
    item.restore_hp_percent = row.hp_percent;
    item.restore_mp_percent = row.mp_percent;
    // Only 人参果 carries the revive bit, and it also restores 100 percent of hp and mp.
    item.revives = (row.cures & revive) ? 1 : 0;
    item.cures_poison = (row.cures & poison) ? 1 : 0;
    item.cures_busy = (row.cures & immobile) ? 1 : 0;
    item.bonus_phys_attack = row.bonus.phys_attack;
    item.bonus_phys_defense = row.bonus.phys_defense;
    item.bonus_spell_attack = row.bonus.spell_attack;
    item.bonus_spell_defense = row.bonus.spell_defense;
    item.bonus_agility = row.bonus.agility;
    item.bonus_speed = row.bonus.speed;
    item.bonus_wisdom = row.bonus.wisdom;
    if (has_bonus(row.bonus)) item.bonus_turns = bonus_rounds;
    item.buy_price = row.buy_price;
    item.use_message = row.use_message;
}

} // namespace

// Every slot first gets the "eat" sound, then slots 19 and 20 override it; write_row leaves sound
// alone, so these sounds survive the row writes. Sell prices are computed last, after all buy
// prices are in place.
void build_item_catalog(GameState& state) {
    for (ItemDef& item : state.item_catalog) item.sound = "eat";
    state.item_catalog[teleport_item].sound = "move";
    state.item_catalog[revival_item].sound = "reborn";
    for (const ItemRow& row : item_rows) write_row(state.item_catalog[row.number], row);
    // Integer halving rounds down, so 金疮药 at 3 sells for 1 and 提神丸 at 5 sells for 2; slot 19 is
    // halved from whatever buy_price it holds at this point.
    for (int i = 1; i <= last_sold_item; ++i)
        state.item_catalog[i].sell_price = state.item_catalog[i].buy_price / 2;
}

} // namespace lanyu
