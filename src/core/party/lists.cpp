#include "party/lists.h"

#include "game.h"
#include "state/catalogs.h"
#include "ui/focus.h"
#include "world/map.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lanyu {

namespace {

using C = ControlId;

std::string str(int n) {
    return std::to_string(n);
}

std::string strength_row(const Character& person) {
    return person.name + "：体力" + str(person.hp) + "；法力" + str(person.mp);
}

// After a fill the panel shows nothing selected in its info box and no button applies.
void after_fill(Game& game, ControlId info, bool select_header, ControlId list) {
    game.ui.set_content(info, "");
    disable_action_buttons(game);
    if (select_header) game.ui.select_row(list, 0);
}

int selected_value(const Game& game, ControlId list) {
    const Control& control = game.ui.control(list);
    return game.ui.has_row(list, control.selected) ? game.ui.row_value(list, control.selected) : 0;
}

std::string stat_with_bonus(int value, int bonus) {
    return str(value) + " +" + str(bonus);
}

std::string person_sheet(const Character& p) {
    std::string text = "性别：" + p.sex_text + "\r\n种族：" + p.race_text + "\r\n头衔：" + p.title +
                       "\r\n等级：" + str(p.level) + "\r\n经验值：" + str(p.exp) + "/" +
                       str(p.exp_next) + "\r\n体力：" + str(p.hp) + "/" + str(p.max_hp) +
                       "\r\n法力：" + str(p.mp) + "/" + str(p.max_mp);
    if (p.poison_strength > 0) text += "\r\n中毒。";
    if (p.immobilized_turns > 0) text += "\r\n定身。";
    text += "\r\n情绪：" + p.mood;
    text += "\r\n物理攻击力：" + stat_with_bonus(p.phys_attack, p.phys_attack_bonus);
    text += "\r\n物理防御力：" + stat_with_bonus(p.phys_defense, p.phys_defense_bonus);
    text += "\r\n法术攻击力：" + stat_with_bonus(p.spell_attack, p.spell_attack_bonus);
    text += "\r\n法术防御力：" + stat_with_bonus(p.spell_defense, p.spell_defense_bonus);
    text += "\r\n轻功：" + stat_with_bonus(p.agility, p.agility_bonus);
    text += "\r\n速度：" + stat_with_bonus(p.speed, p.speed_bonus);
    text += "\r\n智慧：" + stat_with_bonus(p.wisdom, p.wisdom_bonus);
    text += "\r\n先天体格：" + str(p.innate_physique) + "\r\n先天悟性：" + str(p.innate_insight) +
            "\r\n先天灵性：" + str(p.innate_spirit) + "\r\n先天身法：" + str(p.innate_agility);
    return text + "\r\n" + p.description;
}

std::string skill_details(const SkillDef& s) {
    if (s.kind == static_cast<int>(SkillKind::attack) ||
        s.kind == static_cast<int>(SkillKind::attack_all))
        return "体力下限：" + str(s.hp_min) + "\r\n法力消耗：" + str(s.mp_cost) + "\r\n命中率：" +
               str(s.hit_rate) + "\r\n加物理攻击力：" + str(s.phys_power) + "\r\n加法术攻击力：" +
               str(s.spell_power) + "\r\n毒性：" + str(s.poison) + "；持续时间：" +
               str(s.poison_turns) + "\r\n致忙时间：" + str(s.busy) + "\r\n五行属性：" + s.element +
               "\r\n适合情绪：" + s.mood + "\r\n" + s.description;
    return "体力下限：" + str(s.hp_min) + "\r\n法力消耗：" + str(s.mp_cost) + "\r\n恢复体力：" +
           str(s.heal_percent) + "%\r\n解毒：" + str(s.cures_poison) + "\r\n解忙：" +
           str(s.cures_busy) + "\r\n" + s.description;
}

// A weapon or shield at level `level`, as the weapon panel describes it.
std::string gear_details(const GearDef& g, int level) {
    const std::string prices = "\r\n买入价：" + str(g.buy_price) + "\r\n卖出价：" +
                               str(g.sell_price) + "\r\n" + g.description;
    if (g.gear_kind == static_cast<int>(GearKind::weapon))
        return "物理攻击力：" + str(g.phys_attack_base + level * g.phys_attack_per_level) +
               "\r\n法术攻击力：" + str(g.spell_attack_base + level * g.spell_attack_per_level) +
               "\r\n毒性：" + str(g.poison) + "；持续：" + str(g.poison_turns) + "\r\n致忙时间：" +
               str(g.busy) + prices;
    std::string text =
        "物理防御力：" + str(g.phys_defense_base + level * g.phys_defense_per_level) +
        "\r\n法术防御力：" + str(g.spell_defense_base + level * g.spell_defense_per_level) +
        "\r\n恢复体力：" + str(g.heal_hp) + "\r\n恢复法力：" + str(g.heal_mp);
    if (g.gear_cures_poison > 0) text += "\r\n解毒。";
    if (g.busy > 0) text += "\r\n致忙。";
    return text + "\r\n作用周期：" + str(g.period) + prices;
}

std::string enemy_row(const EnemyDef& enemy) {
    return enemy.name + "：" + str(enemy.hp) + "；" + str(enemy.mp);
}

std::string enemy_sheet(const EnemyDef& e) {
    return e.name + "\r\n等级：" + str(e.level) + "\r\n种族：" + e.race_text + "\r\n体力：" +
           str(e.hp) + "/" + str(e.max_hp) + "\r\n法力：" + str(e.mp) + "/" + str(e.max_mp) +
           "\r\n物理攻击力：" + str(e.phys_attack) + "\r\n物理防御力：" + str(e.phys_defense) +
           "\r\n法术攻击力：" + str(e.spell_attack) + "\r\n法术防御力：" + str(e.spell_defense) +
           "\r\n轻功：" + str(e.agility) + "\r\n速度：" + str(e.speed) + "\r\n智慧：" +
           str(e.wisdom) + "\r\n技能总数：" + str(e.skill_count) + "\r\n" + e.description;
}

// What each info box says while its list's header is chosen.
constexpr std::string_view party_prompt = "请选择某人并按TAB键查看该人物的各项信息。";
constexpr std::string_view item_prompt =
    "请选择某件物品并用TAB键切换或ALT+字母快捷键对该物品进行操作。";
constexpr std::string_view skill_prompt =
    "请选择某种功夫技能并用TAB键切换或ALT+字母快捷键对该技能进行操作。";
constexpr std::string_view gear_prompt =
    "请选择某种武器装备并用TAB键切换或ALT+字母快捷键对该武器装备进行操作。";
constexpr std::string_view tool_prompt = "请选择要查看的工具。";
constexpr std::string_view enemy_prompt = "请选择要查看的敌人。";

// The gear a row of the weapon list stands for and the level it is at: the hero's own
// piece, or one a companion holds (value k × 100 + number).
struct GearRow {
    int number = 0;
    int level = 0;
};

GearRow gear_of_row(const GameState& state, int value) {
    if (value <= 100) return {value, state.gear_catalog[value].level};
    const Character& companion = state.companions[value / 100];
    const int number = value % 100;
    return {number, state.gear_catalog[number].gear_kind == static_cast<int>(GearKind::weapon)
                        ? companion.weapon_level
                        : companion.shield_level};
}

// What a side list's info box says of the row with value `value`, as it is now: the
// prompt for the header, else the description of what the row stands for.
std::string describe(const GameState& state, ControlId list, int value) {
    switch (list) {
    case C::个人列表框:
        if (value == -1) return person_sheet(state.hero);
        if (value >= 1 && value <= companion_slots) return person_sheet(state.companions[value]);
        return value == 0 ? std::string(party_prompt) : std::string();
    case C::物品列表框:
        if (value < 1 || value > item_slots) return std::string(item_prompt);
        return item_details(state.item_catalog[value]);
    case C::技能列表框:
        if (value <= 0) return std::string(skill_prompt);
        return skill_details(state.skill_catalog[value > 1000 ? value % 1000 : value]);
    case C::武器列表框: {
        if (value <= 0) return std::string(gear_prompt);
        const GearRow gear = gear_of_row(state, value);
        return gear_details(state.gear_catalog[gear.number], gear.level);
    }
    case C::工具列表框:
        if (value < 1 || value > tool_slots) return std::string(tool_prompt);
        return state.tool_catalog[value].description;
    case C::敌人列表框:
        if (value < 1 || value > 6) return std::string(enemy_prompt);
        return enemy_sheet(state.battle_enemies[value]);
    default:
        return {};
    }
}

void show_message(Game& game, const std::string& text) {
    game.host.message_box(text, "", MessageButtons::ok);
}

// The header row, or no row at all: the info box asks for a choice and no button acts.
void nothing_selected(Game& game, ControlId info, std::string_view prompt) {
    game.ui.set_content(info, prompt);
    disable_action_buttons(game);
    game.state.list_selection = 0;
}

} // namespace

int chosen_in(const Game& game, ControlId list) {
    const Control& control = game.ui.control(list);
    if (!control.enabled || !game.ui.has_row(list, control.selected)) return 0;
    return game.ui.row_value(list, control.selected);
}

bool may_act(const GameState& state) {
    return state.in_battle == 0 || state.party_turn == 1;
}

bool at_pawnshop(const GameState& state) {
    const int area = cell_at(state, state.pos_x, state.pos_y, state.pos_z).area_code;
    return (area % 100) / 10 == 5;
}

std::string item_details(const ItemDef& i) {
    return "恢复体力：" + str(i.restore_hp_percent) + "%\r\n恢复法力：" +
           str(i.restore_mp_percent) + "%\r\n加物理攻击力：" + str(i.bonus_phys_attack) +
           "%\r\n加物理防御力：" + str(i.bonus_phys_defense) + "%\r\n加法术攻击力：" +
           str(i.bonus_spell_attack) + "%\r\n加法术防御力：" + str(i.bonus_spell_defense) +
           "%\r\n加轻功：" + str(i.bonus_agility) + "%\r\n加速度：" + str(i.bonus_speed) +
           "%\r\n加智慧：" + str(i.bonus_wisdom) + "%\r\n有效时间：" + str(i.bonus_turns) +
           "\r\n买入价：" + str(i.buy_price) + "。\r\n卖出价：" + str(i.sell_price) + "。\r\n" +
           i.description;
}

std::string item_row(int place, const ItemDef& item) {
    return str(place) + "、" + item.name + "：" + str(item.quantity);
}

namespace {

using Rows = std::vector<ListRow>;

Rows party_rows(const GameState& state) {
    Rows rows{{"人物总数：" + str(state.party_size) + "；金币：" + str(state.gold) + "枚", 0},
              {strength_row(state.hero), -1}};
    // Row values are companion slots, so a gap in the party keeps the numbers apart.
    for (int k = 1; k <= companion_slots; ++k)
        if (in_party(state.companions[k])) rows.push_back({strength_row(state.companions[k]), k});
    return rows;
}

Rows item_rows(const GameState& state) {
    Rows rows{{"携带物品；数量", 0}};
    int place = 0;
    for (int i = 1; i <= item_slots; ++i) {
        const ItemDef& item = state.item_catalog[i];
        if (item.quantity > 0) rows.push_back({item_row(++place, item), i});
    }
    return rows;
}

Rows skill_rows(const GameState& state) {
    Rows rows{{state.hero.name + "的技能；激发键", 0}};
    int place = 0;
    for (int i = 1; i <= skill_slots; ++i) {
        if (!hero_knows(state, i)) continue;
        const SkillDef& skill = state.skill_catalog[i];
        rows.push_back({str(++place) + "、" + skill.name + "：" + skill.bound_key, i});
    }
    for (int k = 1; k <= companion_slots; ++k) {
        const Character& companion = state.companions[k];
        if (!in_party(companion)) continue;
        rows.push_back({companion.name + "的技能；激发键", 0});
        for (int j = 1; j <= 6; ++j) {
            const int s = companion.battle_skills[j];
            if (s < 1 || s > skill_slots) continue;
            const SkillDef& skill = state.skill_catalog[s];
            if (companion.level >= skill.min_level)
                rows.push_back({str(j) + "、" + skill.name + "：" + state.battle_keys[j] + "键攻击",
                                k * 1000 + s});
        }
    }
    return rows;
}

Rows gear_rows(const GameState& state) {
    Rows rows{{state.hero.name + "的武器装备：等级", 0}};
    int place = 0;
    for (int g = 1; g <= gear_slots; ++g) {
        const GearDef& gear = state.gear_catalog[g];
        if (gear.level >= 1)
            rows.push_back({str(++place) + "、" + gear.name + "：" + str(gear.level) + "；" +
                                gear.equipped_mark,
                            g});
    }
    auto held_row = [&](int k, int number, int level) {
        if (number < 1 || number > gear_slots) return;
        rows.push_back(
            {state.gear_catalog[number].name + "：" + str(level) + "：OK", k * 100 + number});
    };
    for (int k = 1; k <= companion_slots; ++k) {
        const Character& companion = state.companions[k];
        if (!in_party(companion)) continue;
        rows.push_back({companion.name + "的武器装备；等级", 0});
        held_row(k, companion.weapon, companion.weapon_level);
        held_row(k, companion.shield, companion.shield_level);
    }
    return rows;
}

Rows tool_rows(const GameState& state) {
    Rows rows{{"通关道具", 0}};
    // Each series holds ten tools; its counter says how many of them were found. A
    // counter the story uses as a mere gate (chapter 3's walk and river fight) names no
    // tool there, and a nameless tool is no row; nor is a tool the story has used up (a
    // pill swallowed).
    const int progress[8] = {0,
                             state.progress_1,
                             state.progress_2,
                             state.progress_3,
                             state.progress_4,
                             state.progress_5,
                             state.progress_6,
                             state.progress_7};
    for (int series = 0; series < 4; ++series)
        for (int n = 1; n <= std::min(progress[4 + series], 10); ++n) {
            const int number = series * 10 + n;
            const ToolDef& tool = state.tool_catalog[number];
            const int counter = tool.used_up_counter;
            const bool used_up =
                counter >= 1 && counter <= 7 && progress[counter] >= tool.used_up_at;
            if (!tool.name.empty() && !used_up) rows.push_back({tool.name, number});
        }
    return rows;
}

// The five lists that show what the party is, knows and holds. `fill` is the list's
// fill operation, `chosen` its selection handler.
struct SideList {
    ControlId list;
    ControlId info;
    Rows (*rows)(const GameState&);
    void (*fill)(Game&);
    void (*chosen)(Game&);
};

const std::array<SideList, 5> side_lists{{
    {C::个人列表框, C::个人编辑框, party_rows, fill_party_list, on_party_selected},
    {C::物品列表框, C::物品编辑框, item_rows, fill_item_list, on_item_selected},
    {C::技能列表框, C::技能编辑框, skill_rows, fill_skill_list, on_skill_selected},
    {C::武器列表框, C::武器编辑框, gear_rows, fill_gear_list, on_gear_selected},
    {C::工具列表框, C::工具编辑框, tool_rows, fill_tool_list, on_tool_selected},
}};

const SideList& side_list(ControlId list) {
    for (const SideList& side : side_lists)
        if (side.list == list) return side;
    return side_lists[0];
}

// A digest of everything the skill list is drawn from but the catalog itself, which
// changes only when a game is set up (and the set-up fills the list): the hero's level,
// kind, stats, name and keys, the chapter's progress, the companions and their keys.
std::uint64_t skill_list_digest(const GameState& state) {
    std::uint64_t digest = 14695981039346656037u; // FNV-1a
    const auto mix = [&](std::uint64_t value) {
        digest ^= value;
        digest *= 1099511628211u;
    };
    const Character& hero = state.hero;
    for (int value : {hero.level, hero.sex, hero.race, hero.phys_attack, hero.phys_defense,
                      hero.spell_attack, hero.spell_defense, hero.agility, hero.speed, hero.wisdom,
                      state.chapter, state.progress_1, state.progress_2, state.progress_3})
        mix(static_cast<std::uint32_t>(value));
    for (char c : hero.name) mix(static_cast<unsigned char>(c));
    for (int skill : hero.battle_skills) mix(static_cast<std::uint32_t>(skill));
    for (const Character& companion : state.companions) {
        mix(static_cast<std::uint32_t>(companion.level));
        for (char c : companion.name) mix(static_cast<unsigned char>(c));
        for (int skill : companion.battle_skills) mix(static_cast<std::uint32_t>(skill));
    }
    return digest;
}

// The row to choose again after a list was filled anew: the one with the value chosen
// before, else the row now in its place (or the last row, when it was the last).
int row_to_keep(const Game& game, ControlId list, int row, int value) {
    const std::vector<ListRow>& rows = game.ui.control(list).rows;
    if (row < 0 || rows.empty()) return -1;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].value == value) return static_cast<int>(r);
    return std::min(row, static_cast<int>(rows.size()) - 1);
}

constexpr std::string_view enemy_header = "敌人名称；体力；法力";

Rows enemy_rows(const GameState& state) {
    Rows rows{{std::string(enemy_header), 0}};
    for (int i = 1; i <= 6; ++i) {
        const EnemyDef& enemy = state.battle_enemies[i];
        if (enemy.level > 0 && enemy.hp > 0) rows.push_back({enemy_row(enemy), i});
    }
    return rows;
}

// A list whose panel is not open, filled anew: it keeps the row it had chosen while that
// row is still there, and otherwise shows nothing chosen in its info box.
void refill_closed(Game& game, ControlId list, ControlId info, Rows rows) {
    const Control& control = game.ui.control(list);
    const bool had_choice = game.ui.has_row(list, control.selected);
    const int value = game.ui.row_value(list, control.selected);
    game.ui.set_rows(list, std::move(rows));
    const std::vector<ListRow>& now = game.ui.control(list).rows;
    for (std::size_t r = 0; had_choice && r < now.size(); ++r)
        if (now[r].value == value) return game.ui.select_row(list, static_cast<int>(r));
    game.ui.set_content(info, "");
    // The item list, filled, chooses no row; the others choose their header.
    if (list != C::物品列表框) game.ui.select_row(list, 0);
}

// Every info box that describes a chosen row says what that row stands for now: a
// level-up shows in the person's sheet, a blow in the enemy's, open panel or not.
void refresh_description(Game& game, ControlId list, ControlId info) {
    const Control& control = game.ui.control(list);
    if (!game.ui.has_row(list, control.selected) || game.ui.control(info).content.empty()) return;
    game.ui.set_content(info,
                        describe(game.state, list, game.ui.row_value(list, control.selected)));
}

void refresh_descriptions(Game& game) {
    for (const SideList& side : side_lists) refresh_description(game, side.list, side.info);
    refresh_description(game, C::敌人列表框, C::敌人编辑框);
}

} // namespace

void fill_party_list(Game& game) {
    game.ui.set_rows(C::个人列表框, party_rows(game.state));
}

void fill_enemy_list(Game& game) {
    game.ui.set_content(C::敌人编辑框, "");
    game.ui.set_rows(C::敌人列表框, enemy_rows(game.state));
    game.ui.select_row(C::敌人列表框, 0);
}

void fill_item_list(Game& game) {
    game.ui.set_rows(C::物品列表框, item_rows(game.state));
    after_fill(game, C::物品编辑框, false, C::物品列表框);
}

void fill_skill_list(Game& game) {
    game.ui.set_rows(C::技能列表框, skill_rows(game.state));
    after_fill(game, C::技能编辑框, true, C::技能列表框);
}

void fill_gear_list(Game& game) {
    // The held pieces grow with their levels whenever the list is drawn.
    update_held_gear_effects(game.state);
    game.ui.set_rows(C::武器列表框, gear_rows(game.state));
    after_fill(game, C::武器编辑框, true, C::武器列表框);
}

void fill_tool_list(Game& game) {
    game.ui.set_rows(C::工具列表框, tool_rows(game.state));
    after_fill(game, C::工具编辑框, true, C::工具列表框);
}

void refill_keeping_choice(Game& game, ControlId list) {
    const SideList& side = side_list(list);
    const Control& control = game.ui.control(list);
    const int row = control.selected;
    const int value = game.ui.row_value(list, row);
    side.fill(game);
    const int keep = row_to_keep(game, list, row, value);
    game.ui.select_row(list, keep);
    if (keep >= 0 && game.ui.control(list).enabled) side.chosen(game);
}

void refresh_lists(Game& game) {
    for (const SideList& side : side_lists) {
        const Control& control = game.ui.control(side.list);
        if (side.list == C::技能列表框) {
            // The skill list is the one dear to build; its inputs are cheap to compare.
            const std::uint64_t inputs = skill_list_digest(game.state);
            if (inputs == game.skill_list_inputs) continue;
            game.skill_list_inputs = inputs;
        }
        if (side.rows(game.state) == control.rows) continue;
        if (control.enabled) {
            // The open panel keeps the player's row, and shows it as it is now.
            refill_keeping_choice(game, side.list);
            continue;
        }
        // A closed panel is filled anew, but the buttons belong to the open one.
        if (side.list == C::武器列表框) update_held_gear_effects(game.state);
        refill_closed(game, side.list, side.info, side.rows(game.state));
    }
    // The enemy list follows the field, once a fight has filled it.
    const Control& enemies = game.ui.control(C::敌人列表框);
    if (!enemies.rows.empty() && enemies.rows.front().text == enemy_header) {
        Rows rows = enemy_rows(game.state);
        if (rows != enemies.rows)
            refill_closed(game, C::敌人列表框, C::敌人编辑框, std::move(rows));
    }
    refresh_descriptions(game);
}

void on_party_selected(Game& game) {
    const int value = selected_value(game, C::个人列表框);
    game.ui.set_content(C::个人编辑框, describe(game.state, C::个人列表框, value));
}

void on_item_selected(Game& game) {
    GameState& state = game.state;
    // Buttons a selection in another panel enabled would act on this item: put them away.
    disable_action_buttons(game);
    if (may_act(state)) game.ui.set_enabled(C::服用按钮, true);
    if (at_pawnshop(state)) game.ui.set_enabled(C::卖出按钮, true);
    game.ui.set_enabled(C::丢弃按钮, true);
    const int value = selected_value(game, C::物品列表框);
    if (value < 1 || value > item_slots) {
        nothing_selected(game, C::物品编辑框, item_prompt);
        return;
    }
    game.ui.set_content(C::物品编辑框, describe(state, C::物品列表框, value));
    state.list_selection = value;
}

void on_skill_selected(Game& game) {
    GameState& state = game.state;
    disable_action_buttons(game);
    state.skill_owner = 0;
    if (may_act(state)) game.ui.set_enabled(C::激发按钮, true);
    const int value = selected_value(game, C::技能列表框);
    if (value <= 0) {
        nothing_selected(game, C::技能编辑框, skill_prompt);
        return;
    }
    int number = value;
    if (value > 1000) {
        // A companion's key skill: only he can use it, and only the hero binds keys.
        game.ui.set_enabled(C::激发按钮, false);
        state.skill_owner = value / 1000;
        number = value % 1000;
    }
    const SkillDef& skill = state.skill_catalog[number];
    if (skill.kind == static_cast<int>(SkillKind::recovery) && may_act(state))
        game.ui.set_enabled(C::使用按钮, true);
    game.ui.set_content(C::技能编辑框, describe(state, C::技能列表框, value));
    state.list_selection = number;
}

void on_gear_selected(Game& game) {
    GameState& state = game.state;
    disable_action_buttons(game);
    if (may_act(state)) game.ui.set_enabled(C::装备按钮, true);
    if (at_pawnshop(state)) game.ui.set_enabled(C::卖出按钮, true);
    game.ui.set_enabled(C::丢弃按钮, true);
    const int value = selected_value(game, C::武器列表框);
    if (value <= 0) {
        nothing_selected(game, C::武器编辑框, gear_prompt);
        return;
    }
    // A companion's gear is only shown: nobody can act on it.
    if (value > 100) disable_action_buttons(game);
    game.ui.set_content(C::武器编辑框, describe(state, C::武器列表框, value));
    state.list_selection = gear_of_row(state, value).number;
}

void on_tool_selected(Game& game) {
    const int value = selected_value(game, C::工具列表框);
    game.ui.set_content(C::工具编辑框, describe(game.state, C::工具列表框, value));
}

void on_enemy_selected(Game& game) {
    const int value = selected_value(game, C::敌人列表框);
    game.ui.set_content(C::敌人编辑框, describe(game.state, C::敌人列表框, value));
    if (value < 1 || value > 6) return;
    game.ui.set_row_text(C::敌人列表框, game.ui.control(C::敌人列表框).selected,
                         enemy_row(game.state.battle_enemies[value]));
}

void show_own_status(Game& game) {
    const GameState& state = game.state;
    const bool fighting = state.in_battle != 0;
    const Character& p = fighting ? state.battle_actor : state.hero;
    std::string text = p.name + "\r\n体力：" + str(p.hp) + "/" + str(p.max_hp) + "；法力：" +
                       str(p.mp) + "/" + str(p.max_mp) + "。";
    if (p.poison_turns > 0) text += "\r\n中毒；";
    if (p.immobilized_turns > 0) text += "\r\n定身；";
    if (fighting) text += "待机：" + str(p.wait);
    show_message(game, text);
}

void show_enemy_status(Game& game) {
    const GameState& state = game.state;
    const int slot = state.battle_actor.target;
    if (slot < 1 || slot > 6) return;
    const EnemyDef& e = state.battle_enemies[slot];
    std::string text = e.name + "：" + str(e.hp) + "/" + str(e.max_hp) + "；法力：" + str(e.mp) +
                       "/" + str(e.max_mp) + "。";
    if (e.poison_turns > 0) text += "\r\n中毒；";
    if (e.immobilized_turns > 0) text += "\r\n定身；";
    show_message(game, text + "\r\n待机：" + str(e.wait));
}

} // namespace lanyu
