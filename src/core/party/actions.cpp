/*
 * Carries out the panel buttons: using a recovery skill, taking an item, equipping, dropping and
 * binding a skill to a battle key. Each button reads the chosen row of its list through chosen_in
 * and returns at once on a value out of range. It then records list_selection and changes the
 * catalogs or a party member in GameState. Most buttons then call spend_turn and
 * show_after_action, so the panel is refilled with the player's row still chosen.
 */
#include "party/actions.h"

#include "battle/battle.h"
#include "game.h"
#include "party/lists.h"
#include "ui/menus.h"
#include "ui/sound.h"
#include "ui/windows.h"
#include "world/scene.h"

#include <array>
#include <charconv>

namespace lanyu {

namespace {

using C = ControlId;

// Catalog number of the item that, given to a companion who is in the party but has no hp, revives
// him instead of taking its normal effect.
constexpr int revival_item = 20;

// A button that spends the party's move in battle ends its turn, and the battle box says
// so at once: the enemies act on Space.
void spend_turn(Game& game) {
    if (game.state.in_battle != 1) return;
    game.state.party_turn = 0;
    draw_battle_box(game);
}

// Member 0 is the hero, k companion k.
Character& member(GameState& state, int who) {
    return who == 0 ? state.hero : state.companions[who];
}

// Only values above the maximum are lowered; a restore can overshoot, and this brings it back.
void cap_hp_mp(Character& person) {
    if (person.hp > person.max_hp) person.hp = person.max_hp;
    if (person.mp > person.max_mp) person.mp = person.max_mp;
}

// Each boost an item gives: the stat, its bonus and turns in the person, and the
// item's percentage.
struct Boost {
    // Pointers to members, so take_normally can handle all seven stats with one loop.
    int Character::*value;
    int Character::*bonus;
    int Character::*turns;
    int ItemDef::*percent;
};
// clang-format off
constexpr std::array<Boost, 7> boosts{{
    {&Character::phys_attack,   &Character::phys_attack_bonus,   &Character::phys_attack_turns,   &ItemDef::bonus_phys_attack},
    {&Character::phys_defense,  &Character::phys_defense_bonus,  &Character::phys_defense_turns,  &ItemDef::bonus_phys_defense},
    {&Character::spell_attack,  &Character::spell_attack_bonus,  &Character::spell_attack_turns,  &ItemDef::bonus_spell_attack},
    {&Character::spell_defense, &Character::spell_defense_bonus, &Character::spell_defense_turns, &ItemDef::bonus_spell_defense},
    {&Character::agility,       &Character::agility_bonus,       &Character::agility_turns,       &ItemDef::bonus_agility},
    {&Character::speed,         &Character::speed_bonus,         &Character::speed_turns,         &ItemDef::bonus_speed},
    {&Character::wisdom,        &Character::wisdom_bonus,        &Character::wisdom_turns,        &ItemDef::bonus_wisdom},
}};
// clang-format on
static_assert(boosts.size() == 7, "one boost per stat");

// One unit of the item is used up; its row shows what is left.
void use_up_one(Game& game, ItemDef& item) {
    // The row is rewritten in place, not removed; at quantity 0 it stays in the list until the
    // list is next filled.
    item.quantity -= 1;
    const int row = game.ui.control(C::物品列表框).selected;
    if (game.ui.has_row(C::物品列表框, row))
        game.ui.set_row_text(C::物品列表框, row, item_row(row, item));
}

void taken_message(Game& game, const Character& target, const ItemDef& item) {
    notify(game, 5, target.name + "服下了一颗" + item.name + "。\r\n" + item.use_message);
}

void take_normally(Game& game, Character& target, int number) {
    GameState& state = game.state;
    ItemDef& item = state.item_catalog[number];
    play_sound(game, item.sound);
    taken_message(game, target, item);
    use_up_one(game, item);
    // Percent of the maximum, with integer division: restore_hp_percent 30 and max_hp 250 add 75,
    // and cap_hp_mp then clamps to the maximum.
    target.hp += item.restore_hp_percent * target.max_hp / 100;
    target.mp += item.restore_mp_percent * target.max_mp / 100;
    cap_hp_mp(target);
    // The chained assignment clears both poison fields at once.
    if (item.cures_poison >= 1) target.poison_strength = target.poison_turns = 0;
    if (item.cures_busy >= 1) target.immobilized_turns = 0;
    for (const Boost& boost : boosts) {
        const int percent = item.*boost.percent;
        if (percent < 1) continue;
        // The bonus is worked out from the base stat and replaces any earlier one. For example,
        // phys_attack 40 at 25 percent gives a bonus of 10 for bonus_turns turns. A second item
        // overwrites both the bonus and the turns.
        target.*boost.bonus = target.*boost.value * percent / 100;
        target.*boost.turns = item.bonus_turns;
    }
    // In battle the unit is already spent and the other effects applied; only the move is refused.
    if (item.teleport_x >= 1) {
        if (state.in_battle == 1) {
            tell(game, "战斗中怎么能瞬间移动呢？");
        } else {
            state.pos_x = item.teleport_x;
            state.pos_y = item.teleport_y;
            state.pos_z = item.teleport_z;
            // music_before is set to the chapter's music as well as played, so the two agree after
            // the jump.
            state.music_before = state.chapter_music;
            change_music(game, state.chapter_music);
            refresh_scene(game);
        }
    }
}

void revive(Game& game, Character& target) {
    GameState& state = game.state;
    ItemDef& item = state.item_catalog[revival_item];
    // The sound and message depend on prompt flag 3, but the unit is used up and the hp set
    // whether or not the flag is set.
    if (state.prompt_flags[3] != 0) {
        play_sound(game, item.sound);
        taken_message(game, target, item);
    }
    use_up_one(game, item);
    // Integer fifth of the maximum, for example 123 gives 24; mp is left as it was.
    target.hp = target.max_hp / 5;
}

void drop_item(Game& game, int number) {
    GameState& state = game.state;
    ItemDef& item = state.item_catalog[number];
    // The whole stack goes, not one unit.
    item.quantity = 0;
    play_sound(game, "dump1");
    notify(game, 5, state.hero.name + "将" + item.name + "丢了。");
    show_after_action(game, C::物品列表框);
}

void drop_gear(Game& game, int number) {
    GameState& state = game.state;
    GearDef& gear = state.gear_catalog[number];
    // Level 0 marks a piece as not held: gear_rows skips it and equip_gear refuses it.
    gear.level = 0;
    const bool weapon = gear.gear_kind == static_cast<int>(GearKind::weapon);
    // "OK" is the equipped mark; unequip clears it and the hero's slot for the piece's kind.
    if (gear.equipped_mark == "OK") unequip(state, number);
    play_sound(game, weapon ? "dump2" : "dump3");
    notify(game, 5, state.hero.name + "将" + gear.name + "丢了。");
    show_after_action(game, C::武器列表框);
}

} // namespace

void show_after_action(Game& game, ControlId list) {
    refill_keeping_choice(game, list);
    focus_control(game, list);
}

void notify(Game& game, int prompt_switch, std::string_view text) {
    switchable_notice(game, prompt_switch, text);
}

void tell(Game& game, std::string_view text) {
    game.host.message_box(text, "", MessageButtons::ok);
}

// " +7 " reads as 7 and "-3" as -3. "12a" fails the end check and gives 0, and so does an
// overflow, which from_chars reports as an error.
int whole_number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

int answer_number(const std::optional<std::string>& answer) {
    // A cancelled box (no answer) reads as 0.
    return answer ? whole_number(*answer) : 0;
}

// Only the hero's slots are cleared. Any kind other than weapon is taken to be a shield.
void unequip(GameState& state, int number) {
    GearDef& gear = state.gear_catalog[number];
    gear.equipped_mark.clear();
    if (gear.gear_kind == static_cast<int>(GearKind::weapon)) {
        state.hero.weapon = 0;
        state.hero.weapon_level = 0;
    } else {
        state.hero.shield = 0;
        state.hero.shield_level = 0;
    }
}

void use_skill(Game& game) {
    GameState& state = game.state;
    // The row shown chosen says whose skill it is: the hero's, or companion k's (k × 1000).
    const int value = chosen_in(game, C::技能列表框);
    // For example, value 2015 is skill 15 of companion 2, and value 15 is the hero's skill 15.
    const int number = value % 1000;
    const int owner = value / 1000;
    if (number < 1 || number > skill_slots || owner < 0 || owner > companion_slots) return;
    state.list_selection = number;
    state.skill_owner = owner;
    const SkillDef& skill = state.skill_catalog[number];
    // The skill works on a copy. The copy is written back at record only after both refusals are
    // passed, and then the mp cost is taken.
    Character user = member(state, owner);
    if (user.level < 1 || user.hp < 1) {
        tell(game, "该人物不能帮助！");
        return;
    }
    if (user.mp < skill.mp_cost) {
        tell(game, user.name + "的法力不足！");
        return;
    }
    play_sound(game, skill.self_sound);
    // Only hp is capped here; a heal percent of 0 leaves hp unchanged.
    user.hp += skill.heal_percent * user.max_hp / 100;
    if (user.hp > user.max_hp) user.hp = user.max_hp;
    if (skill.cures_poison > 0) user.poison_strength = user.poison_turns = 0;
    if (skill.cures_busy > 0) user.immobilized_turns = 0;
    notify(game, 2, user.name + skill.self_message);
    Character& record = member(state, owner);
    record = user;
    record.mp -= skill.mp_cost;
    record.wait = 0;
    // The acting member, after the cost and with wait reset, becomes the battle actor.
    state.battle_actor = record;
    spend_turn(game);
    show_after_action(game, C::技能列表框);
}

void take_item(Game& game) {
    GameState& state = game.state;
    const int number = chosen_in(game, C::物品列表框);
    if (number < 1 || number > item_slots) return;
    state.list_selection = number;
    // The revival item's row stays in the list at 0 until the list is next filled.
    if (state.item_catalog[number].quantity < 1) {
        show_after_action(game, C::物品列表框);
        return;
    }
    int who = 0;
    bool revival = false;
    // With a party of one, the hero takes the item and no question is asked.
    if (state.party_size != 1) {
        auto answer =
            game.host.input_box("请输入需要使用物品的人物序号", "服用", "1", InputKind::integer);
        if (!answer) return;
        const int w = answer_number(answer);
        if (w < 1 || w > 6) {
            tell(game, "输入有误！\r\n输入的数字应在1~6之间！");
            return;
        }
        // Typed 1 is the hero (member 0); typed k+1 is companion k.
        who = w - 1;
        if (who > 0) {
            const Character& companion = state.companions[who];
            const bool standing = companion.level > 0 && companion.hp > 0;
            // A companion who has a level but no hp can only take the revival item. The hero (who
            // 0) skips this check and always takes the item normally.
            revival = !standing && companion.level > 0 && number == revival_item;
            if (!standing && !revival) {
                tell(game, "这个人物不存在！");
                return;
            }
        }
    }
    // The item works on a copy, which is written back over the member afterwards.
    Character target = member(state, who);
    if (revival)
        revive(game, target);
    else
        take_normally(game, target, number);
    member(state, who) = target;
    spend_turn(game);
    show_after_action(game, C::物品列表框);
}

void equip_gear(Game& game) {
    GameState& state = game.state;
    const int number = chosen_in(game, C::武器列表框);
    if (number < 1 || number > gear_slots || state.gear_catalog[number].level < 1) return;
    state.list_selection = number;
    GearDef& gear = state.gear_catalog[number];
    // The first other piece of the same kind marked "OK" loses its mark. If the chosen piece was
    // already worn it is unmarked here and marked again below.
    for (int g = 1; g <= gear_slots; ++g) {
        GearDef& other = state.gear_catalog[g];
        if (other.gear_kind == gear.gear_kind && other.equipped_mark == "OK") {
            other.equipped_mark.clear();
            break;
        }
    }
    gear.equipped_mark = "OK";
    if (gear.gear_kind == static_cast<int>(GearKind::weapon)) {
        play_sound(game, "weapon");
        // The hero keeps both the catalog number and the level the piece had when it was put on.
        state.hero.weapon = number;
        state.hero.weapon_level = gear.level;
        notify(game, 5, state.hero.name + "装备上" + gear.name + "作为兵器。");
    } else {
        play_sound(game, "shield");
        state.hero.shield = number;
        state.hero.shield_level = gear.level;
        notify(game, 5, state.hero.name + "装备上" + gear.name + "作为防具。");
    }
    spend_turn(game);
    show_after_action(game, C::武器列表框);
}

void drop_selected(Game& game) {
    // chosen_in gives 0 for a disabled list, so the panel that is open decides whether an item or
    // a piece of gear is dropped. Dropping does not spend the turn.
    if (int item = chosen_in(game, C::物品列表框); item >= 1 && item <= item_slots)
        drop_item(game, item);
    else if (int gear = chosen_in(game, C::武器列表框); gear >= 1 && gear <= gear_slots)
        drop_gear(game, gear);
}

void bind_battle_key(Game& game) {
    GameState& state = game.state;
    const int number = chosen_in(game, C::技能列表框);
    if (number < 1 || number > skill_slots) return;
    state.list_selection = number;
    auto answer = game.host.input_box("输入1~6的数字，\r\n分别代表战斗中的按键：\r\nU,I,O,J,K,L",
                                      "输入激发序号", "1", InputKind::integer);
    if (!answer) {
        focus_control(game, C::技能列表框);
        return;
    }
    const int k = answer_number(answer);
    if (k < 1 || k > 6) {
        tell(game, "输入有误！");
        focus_control(game, C::技能列表框);
        return;
    }
    // For example, k 2 gives battle_keys[2] followed by "键攻击". The first skill already bound to
    // that label loses it, so each key names one skill.
    const std::string label = state.battle_keys[k] + "键攻击";
    for (int s = 1; s <= skill_slots; ++s) {
        SkillDef& other = state.skill_catalog[s];
        if (other.bound_key == label) {
            other.bound_key.clear();
            break;
        }
    }
    SkillDef& skill = state.skill_catalog[number];
    skill.bound_key = label;
    // Slot k of the hero's battle skills now holds this skill, in place of the one bound there
    // before.
    state.hero.battle_skills[k] = number;
    play_sound(game, "enable");
    notify(game, 5,
           state.hero.name + "将" + skill.name + "激发为" + state.battle_keys[k] + "键攻击。");
    // Binding a key also ends the party's turn in battle.
    spend_turn(game);
    show_after_action(game, C::技能列表框);
}

} // namespace lanyu
