// The skill catalog (功夫技能) and the rule that decides which skills the hero knows.
#include "state/catalogs.h"

#include <array>

namespace lanyu {

namespace {

// Limits of a skill: who may learn it and how it works.
enum Limit : unsigned {
    // A row with no bits gets race_limit 0, sex_limit 0, needs_weapon 0 and the attack kind.
    any = 0,
    // race_limit tests these in the order human, beast, immortal, demon, so if several race bits
    // were set only the first of them would count.
    human = 1u << 0,    // 人族 only
    beast = 1u << 1,    // 兽族 only
    immortal = 1u << 2, // 仙族 only
    demon = 1u << 3,    // 妖族 only
    // sex_limit turns male into 1 and female into 2, and hero_knows compares that value minus 1
    // with hero.sex, so male matches sex 0 and female matches sex 1.
    male = 1u << 4,
    female = 1u << 5,
    weapon = 1u << 6,   // usable only with a weapon in hand
    // Selects SkillKind::recovery; every row without this bit becomes an attack.
    recovery = 1u << 7, // heals the user instead of attacking
    // Sets cures_poison; in the table only 太清之术 uses it, together with recovery.
    cures = 1u << 8,    // a recovery that ends poisoning
};

// Names the single stat a row may require; none leaves every need_ field at its SkillDef default.
enum class Stat {
    none,
    phys_attack,
    phys_defense,
    spell_attack,
    spell_defense,
    agility,
    speed,
    wisdom
};

struct StatNeed {
    Stat stat = Stat::none;
    int value = 0;
};
// The value is compared against 100 × state.chapter + the counter, so {3, 101} means chapter 1
// with progress_3 at least 1.
struct StoryKey {
    int counter = 0; // which progress counter, 1..3
    int value = 0;   // 100 x chapter + progress
};
// Copied unchanged into skill.poison and skill.poison_turns; the empty {} means no poison.
struct Poison {
    int strength = 0;
    int turns = 0;
};

// number indexes state.skill_catalog directly: 1–32 are offered to the hero, and 501 and above
// fall inside the range that is marked hidden.
struct SkillRow {
    int number;
    const char* name;
    int min_level;
    unsigned limits;
    StoryKey story;
    StatNeed need;
    int hp_min;
    int mp_cost;
    int phys;
    int spell;
    int hit;
    Poison poison;
    int busy;
    int heal_percent;
    const char* element;
    const char* mood;
    const char* sound;
};

// Short names for the stat-need column; no row needs phys_defense or spell_defense, so those two
// have no alias.
constexpr Stat PA = Stat::phys_attack, SA = Stat::spell_attack, AG = Stat::agility,
               SP = Stat::speed, WI = Stat::wisdom;

// clang-format off
constexpr std::array skill_rows = std::to_array<SkillRow>({
// No.  name          lvl limits               story     stat need  hp_min mp   +phys +spell hit  poison  busy heal element mood    sound
  {1,   "长拳",        0,  any,                 {},       {},        0,     0,   25,   0,     100, {},     0,   0,   "",     "",     "cuff"},
  {2,   "扫堂腿",      2,  any,                 {},       {},        50,    0,   60,   0,     85,  {},     0,   0,   "",     "",     "kick"},
  {3,   "御剑术",      3,  weapon,              {},       {},        100,   0,   75,   0,     90,  {},     0,   0,   "",     "",     "sword"},
  {4,   "水箭",        0,  any,                 {3, 101}, {},        0,     20,  20,   80,    70,  {},     0,   0,   "水",   "",     "shoot"},
  {5,   "罗汉拳",      5,  human,               {},       {},        200,   0,   170,  0,     75,  {},     0,   0,   "木",   "",     "cuff2"},
  {6,   "虎爪手",      5,  beast,               {},       {},        250,   0,   200,  0,     70,  {},     0,   0,   "火",   "",     "paw2"},
  {7,   "水龙卷",      5,  immortal,            {},       {},        0,     50,  0,    150,   80,  {},     0,   0,   "水",   "",     "water"},
  {8,   "苍灵电",      5,  demon,               {},       {},        180,   40,  80,   120,   80,  {},     0,   0,   "金",   "",     "ray"},
  {9,   "圆和之术",    6,  recovery,            {},       {WI, 180}, 0,     30,  0,    0,     0,   {},     0,   30,  "",     "",     "recover"},
  {10,  "风日剑法",    7,  male | weapon,       {},       {SP, 210}, 350,   0,   220,  0,     120, {},     0,   0,   "",     "兴奋", "sword2"},
  {11,  "风回雪舞剑",  7,  female | weapon,     {},       {AG, 210}, 300,   0,   180,  0,     140, {},     0,   0,   "",     "愉快", "sword2"},
  {12,  "殒星剑法",    8,  weapon,              {},       {SA, 240}, 400,   60,  100,  120,   150, {},     0,   0,   "土",   "",     "sword2"},
  {13,  "伏魔拳",      9,  any,                 {},       {PA, 270}, 600,   0,   280,  0,     75,  {},     0,   0,   "",     "愤怒", "cuff2"},
  {14,  "疾风咒",      10, human,               {},       {},        0,     80,  0,    250,   125, {},     0,   0,   "木",   "",     "wind"},
  {15,  "龙形搏击",    10, beast,               {},       {},        1000,  0,   400,  0,     65,  {},     0,   0,   "火",   "",     "punch"},
  {16,  "太清之术",    10, immortal | recovery | cures, {}, {},     0,     50,  0,    0,     0,   {},     0,   0,   "",     "",     "curepoison"},
  {17,  "满天星",      10, demon,               {},       {},        0,     100, 120,  180,   120, {},     0,   0,   "金",   "",     "multi"},
  {18,  "九宫剑法",    11, weapon,              {},       {WI, 450}, 700,   0,   280,  0,     130, {},     0,   0,   "",     "",     "sword2"},
  {19,  "风火大法",    13, male,                {},       {},        0,     160, 0,    480,   80,  {},     0,   0,   "火",   "",     "wind2"},
  {20,  "风花雪月",    13, female,              {},       {},        0,     125, 0,    360,   110, {},     0,   0,   "水",   "",     "wind"},
  {21,  "天可擎日",    0,  any,                 {3, 201}, {},        500,   90,  140,  140,   85,  {},     0,   0,   "土",   "愉快", "light"},
  {22,  "般若指",      15, human,               {},       {},        1200,  0,   450,  0,     90,  {},     0,   0,   "木",   "",     "finger"},
  {23,  "虎啸皇拳",    15, beast,               {},       {},        1400,  0,   500,  0,     75,  {},     0,   0,   "火",   "",     "punch"},
  {24,  "柔云剑法",    15, immortal | weapon,   {},       {},        500,   180, 160,  240,   120, {},     0,   0,   "水",   "",     "sword3"},
  {25,  "阴风爪",      15, demon,               {},       {},        1400,  60,  250,  0,     90,  {50, 6}, 0,  0,   "金",   "",     "paw2"},
  {26,  "破空剑法",    17, male | weapon,       {},       {},        1600,  0,   600,  0,     65,  {},     0,   0,   "",     "愤怒", "sword2"},
  {27,  "淑月剑法",    17, female | weapon,     {},       {},        1000,  150, 200,  300,   90,  {},     0,   0,   "",     "愉快", "sword3"},
  {28,  "飞雪漫九宵",  17, any,                 {},       {WI, 600}, 500,   200, 0,    0,     80,  {},     3,   0,   "",     "",     "ice"},
  {29,  "错骨分筋手",  20, human,               {},       {},        1000,  0,   300,  0,     180, {},     0,   0,   "木",   "",     "paw2"},
  {30,  "千蛛万毒手",  20, beast,               {},       {},        2000,  100, 300,  0,     70,  {80, 8}, 0,  0,   "火",   "",     "paw2"},
  {31,  "玄冥雷法",    20, immortal,            {},       {},        0,     250, 0,    600,   100, {},     0,   0,   "水",   "",     "thunder"},
  {32,  "金魔剑法",    20, demon | weapon,      {},       {},        1800,  0,   400,  200,   75,  {},     0,   0,   "金",   "",     "sword3"},
// The arts of enemies and companions, never offered to the hero.
  {501, "利爪",        0,  any,                 {},       {},        0,     0,   30,   0,     90,  {},     0,   0,   "",     "",     "paw"},
  {502, "锐齿",        0,  any,                 {},       {},        30,    0,   65,   0,     75,  {},     0,   0,   "",     "",     "bite"},
  {503, "冲顶",        0,  any,                 {},       {},        100,   0,   90,   0,     70,  {},     0,   0,   "",     "",     "punch"},
  {504, "灵光",        0,  any,                 {},       {},        0,     30,  0,    70,    95,  {},     0,   0,   "",     "",     "light"},
  {505, "连环刀法",    0,  any,                 {},       {},        200,   0,   120,  0,     80,  {},     0,   0,   "",     "",     "sword"},
  {506, "毒液",        0,  any,                 {},       {},        0,     40,  0,    0,     70,  {30, 5}, 0,  0,   "",     "",     "shoot"},
  {507, "龙之焰",      0,  any,                 {},       {},        0,     50,  0,    160,   85,  {},     0,   0,   "火",   "",     "fire"},
  {508, "金砖术",      0,  any,                 {},       {},        0,     80,  0,    220,   100, {},     0,   0,   "金",   "",     "gong"},
  {509, "穿牙",        0,  any,                 {},       {},        500,   0,   250,  0,     75,  {},     0,   0,   "",     "",     "spear"},
  {510, "撼山术",      0,  any,                 {},       {},        0,     75,  100,  150,   80,  {},     0,   0,   "土",   "",     "shake"},
  {511, "空手道",      12, any,                 {},       {},        800,   0,   350,  0,     100, {},     0,   0,   "",     "",     "wrestle"},
  {512, "无想斩",      14, weapon,              {},       {},        1500,  0,   550,  0,     120, {},     0,   0,   "",     "愤怒", "sword2"},
  {513, "疾风锥",      0,  any,                 {},       {},        800,   0,   300,  0,     170, {},     0,   0,   "",     "",     "sword"},
  {514, "冰魄银针",    0,  any,                 {},       {},        1200,  100, 300,  0,     80,  {80, 6}, 0,  0,   "木",   "",     "dart"},
  {515, "剑气无形",    0,  weapon,              {},       {},        0,     120, 150,  250,   90,  {},     0,   0,   "",     "",     "sword3"},
  {516, "乾坤倒转术",  0,  any,                 {},       {},        0,     250, 300,  500,   110, {},     0,   0,   "土",   "",     "shake2"},
  {517, "栉角顶天",    0,  any,                 {},       {},        1200,  0,   600,  0,     75,  {},     0,   0,   "",     "",     "spear"},
  {518, "毒牙",        0,  any,                 {},       {},        300,   100, 250,  0,     75,  {60, 6}, 0,  0,   "",     "",     "shoot"},
  {519, "尾鞭",        0,  any,                 {},       {},        1000,  0,   500,  0,     110, {},     0,   0,   "",     "",     "whip"},
  {520, "困仙针雨",    0,  any,                 {},       {},        800,   250, 0,    200,   70,  {},     2,   0,   "",     "",     "dart2"},
  {521, "金锤震山",    0,  any,                 {},       {},        2000,  0,   800,  0,     80,  {},     0,   0,   "金",   "",     "hammer"},
  {522, "木石布天",    0,  any,                 {},       {},        1500,  0,   500,  0,     140, {},     0,   0,   "木",   "",     "stone"},
  {523, "水月无痕",    0,  any,                 {},       {},        500,   300, 0,    700,   120, {},     0,   0,   "水",   "",     "rain"},
  {524, "火云冲日",    0,  any,                 {},       {},        1400,  250, 0,    800,   100, {},     0,   0,   "火",   "",     "fire2"},
  {525, "地殒丘堕",    0,  any,                 {},       {},        1800,  300, 600,  600,   110, {},     0,   0,   "土",   "",     "stone2"},
  {526, "斩妖混天剑",  20, any,                 {},       {},        1500,  250, 500,  500,   90,  {},     0,   0,   "",     "愤怒", "sword4"},
});

// What the two recovery skills say and sound like when used.
struct RecoveryLine {
    // Extra text and sound for a skill used on oneself, written into the slot named by number
    // after the row for that slot has been written.
    int number;
    const char* message;
    const char* sound;
};
constexpr std::array recovery_lines = std::to_array<RecoveryLine>({
  {9,  "使出了圆和之术，体力得到了一定恢复！",   "recover"},
  {16, "使出了太清之术，身上的毒素被解除了！",   "curepoison"},
});
// clang-format on

static_assert(skill_rows.size() == 32 + 26, "32 skills of the hero and 26 of the others");

// Every slot from 501 to 700 is marked hidden, including the slots in that range that have no row.
constexpr int first_hidden_skill = 501;
constexpr int last_hidden_skill = 700;

// Maps the race bits to 1..4, or 0 when there is no race bit; for example immortal | recovery |
// cures gives 3.
int race_limit(unsigned limits) {
    if (limits & human) return 1;
    if (limits & beast) return 2;
    if (limits & immortal) return 3;
    if (limits & demon) return 4;
    return 0;
}

// Returns 1 for male, 2 for female and 0 for neither; male is tested first.
int sex_limit(unsigned limits) {
    if (limits & male) return 1;
    if (limits & female) return 2;
    return 0;
}

// Writes at most one need_ field; the other six keep the values of the freshly built SkillDef.
void set_stat_need(SkillDef& skill, StatNeed need) {
    switch (need.stat) {
    case Stat::none:
        break;
    case Stat::phys_attack:
        skill.need_phys_attack = need.value;
        break;
    case Stat::phys_defense:
        skill.need_phys_defense = need.value;
        break;
    case Stat::spell_attack:
        skill.need_spell_attack = need.value;
        break;
    case Stat::spell_defense:
        skill.need_spell_defense = need.value;
        break;
    case Stat::agility:
        skill.need_agility = need.value;
        break;
    case Stat::speed:
        skill.need_speed = need.value;
        break;
    case Stat::wisdom:
        skill.need_wisdom = need.value;
        break;
    }
}

// The default {} has counter 0, so no key is written and every story_key_ stays at its default;
// any counter outside 1..3 is also ignored.
void set_story_key(SkillDef& skill, StoryKey key) {
    if (key.counter == 1) skill.story_key_1 = key.value;
    if (key.counter == 2) skill.story_key_2 = key.value;
    if (key.counter == 3) skill.story_key_3 = key.value;
}

// Builds a new SkillDef from its defaults. bound_key, self_message, self_sound and hidden are not
// set here; build_skill_catalog restores or adds them afterwards. For example, row 16 becomes kind
// recovery, race_limit 3 and cures_poison 1.
SkillDef skill_from_row(const SkillRow& row) {
    SkillDef skill;
    skill.name = row.name;
    skill.kind =
        static_cast<int>((row.limits & recovery) ? SkillKind::recovery : SkillKind::attack);
    skill.element = row.element;
    skill.mood = row.mood;
    skill.race_limit = race_limit(row.limits);
    skill.sex_limit = sex_limit(row.limits);
    skill.needs_weapon = (row.limits & weapon) ? 1 : 0;
    skill.min_level = row.min_level;
    set_story_key(skill, row.story);
    set_stat_need(skill, row.need);
    skill.hp_min = row.hp_min;
    skill.mp_cost = row.mp_cost;
    skill.phys_power = row.phys;
    skill.spell_power = row.spell;
    skill.hit_rate = row.hit;
    skill.poison = row.poison.strength;
    skill.poison_turns = row.poison.turns;
    skill.busy = row.busy;
    skill.heal_percent = row.heal_percent;
    skill.cures_poison = (row.limits & cures) ? 1 : 0;
    skill.sound = row.sound;
    return skill;
}

} // namespace

// The order of the steps matters. Assigning a fresh SkillDef to a slot that has a row resets every
// field of that slot, including its hidden flag. So the recovery lines are written after the rows,
// and the hidden flags are set last.
void build_skill_catalog(GameState& state) {
    for (const SkillRow& row : skill_rows) {
        // The hero's binding of a key survives the rebuild: it is part of the saved game.
        std::string bound_key = std::move(state.skill_catalog[row.number].bound_key);
        state.skill_catalog[row.number] = skill_from_row(row);
        state.skill_catalog[row.number].bound_key = std::move(bound_key);
    }
    // Both entries name skills that have rows, so the slot fields written here sit on top of the
    // definitions that were just rebuilt.
    for (const RecoveryLine& line : recovery_lines) {
        state.skill_catalog[line.number].self_message = line.message;
        state.skill_catalog[line.number].self_sound = line.sound;
    }
    for (int n = first_hidden_skill; n <= last_hidden_skill; ++n) state.skill_catalog[n].hidden = 1;
}

// Runs the checks in order and returns false at the first one that fails. An empty name marks a
// slot that no row has filled.
bool hero_knows(const GameState& state, int number) {
    const SkillDef& skill = state.skill_catalog[number];
    const Character& hero = state.hero;
    if (skill.hidden != 0 || skill.name.empty()) return false;
    // 罗汉拳 has min_level 5, so a hero at level 4 does not know it.
    if (hero.level < skill.min_level) return false;
    // 风日剑法 has sex_limit 1 and therefore needs hero.sex equal to 0; a sex_limit of 0 skips this
    // check.
    if (skill.sex_limit != 0 && skill.sex_limit - 1 != hero.sex) return false;
    // An immortal-only skill has race_limit 3 and therefore needs hero.race equal to 2.
    if (skill.race_limit != 0 && skill.race_limit - 1 != hero.race) return false;
    // The stat values alone count: a pill's temporary bonus teaches nothing.
    if (hero.phys_attack < skill.need_phys_attack || hero.phys_defense < skill.need_phys_defense ||
        hero.spell_attack < skill.need_spell_attack ||
        hero.spell_defense < skill.need_spell_defense || hero.agility < skill.need_agility ||
        hero.speed < skill.need_speed || hero.wisdom < skill.need_wisdom)
        return false;
    // A story key of 101 opens a skill from chapter 1 once the counter reaches 1, and in
    // every later chapter whatever the counter is there.
    const int base = 100 * state.chapter;
    // Unset keys are 0 and pass whenever the chapter and the counters are not negative. 天可擎日, with
    // {3, 201}, needs progress_3 of at least 1 in chapter 2 and passes at any progress_3 from
    // chapter 3 on.
    return base + state.progress_1 >= skill.story_key_1 &&
           base + state.progress_2 >= skill.story_key_2 &&
           base + state.progress_3 >= skill.story_key_3;
}

} // namespace lanyu
