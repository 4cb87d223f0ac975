// The party's moves in the battle box: aiming, the skill on a battle key, the hit roll,
// the damage with its terrain and mood bonuses, and an enemy's fall.
#include "battle/battle.h"
#include "game.h"
#include "story/growth.h"
#include "ui/menus.h"
#include "ui/sound.h"

#include <string>
#include <string_view>

namespace lanyu {

namespace {

// A letter's position in this string, plus one, is the battle_skills slot it uses: 'u' is at 0 and
// reads slot 1, 'l' is at 5 and reads slot 6.
constexpr std::u32string_view battle_key_letters = U"uiojkl"; // key slots 1..6

// Only refused keeps the turn with the member; a miss and a hit both go on to finish_strike and
// spend it.
enum class Outcome { refused, missed, hit };

// Enemy slots run 1..6; 0 means no target has been chosen.
bool valid_slot(int slot) {
    return slot >= 1 && slot <= 6;
}

// Weapon 0 or any number past gear_slots means nothing in hand; otherwise the pointer is into the
// gear catalog, not a copy.
const GearDef* weapon_in_hand(const Game& game, const Character& member) {
    if (member.weapon < 1 || member.weapon > gear_slots) return nullptr;
    return &game.state.gear_catalog[member.weapon];
}

// A refused move: the line says why and the member keeps the turn.
void refuse(Game& game, std::string line) {
    // Nothing here calls hand_over_turn, which is what lets the member keep the turn and choose
    // again.
    battle_message(game, std::move(line));
    play_sound(game, "no");
    draw_battle_box(game);
}

// The truncated 30 % of a terrain or mood that suits the skill.
int with_bonus(int damage) {
    // The result is truncated: 7 gives 7 + 210/100 = 9, and 3 gives 3 + 0 = 3. Both bonuses can
    // apply one after the other: 10 becomes 13, then 13 + 3 = 16.
    return damage + damage * 30 / 100;
}

// After a blow that was carried out: the next one acts, and a won fight ends.
void finish_strike(Game& game) {
    GameState& state = game.state;
    // The turn passes before the target is checked, so a target of 0 left after the hand-over is
    // reset to slot 1.
    hand_over_turn(game);
    if (state.battle_actor.target == 0) state.battle_actor.target = 1;
    draw_battle_box(game);
    // victory runs only after the box is drawn, so the last blow is shown before the fight's end.
    if (state.battle_result == 1) victory(game);
}

// One strike without handing over the turn: the checks, the roll and the hit.
Outcome strike_once(Game& game, int target) {
    GameState& state = game.state;
    const SkillDef& skill = state.skill_in_use;
    const Character& actor = state.battle_actor;
    game.rng.reseed();
    // 体力 is checked before 法力 here, while heal_self checks 法力 first, so a member short of both
    // hears a different refusal.
    if (actor.hp < skill.hp_min) {
        refuse(game, "体力不足！");
        return Outcome::refused;
    }
    if (actor.mp < skill.mp_cost) {
        refuse(game, "法力不足！");
        return Outcome::refused;
    }
    if (skill.needs_weapon == 1 && actor.weapon_level == 0) {
        refuse(game, "缺少兵器！");
        return Outcome::refused;
    }
    const EnemyDef& enemy = state.battle_enemies[target];
    // Hit roll, for example: agility 20 and hit_rate 100 give x = 2000, so the attacker's draw
    // lies between 5 and 2000, against a draw between 1 and the enemy's agility; ties hit.
    const int x = (actor.agility + actor.agility_bonus) * skill.hit_rate;
    const int a = game.rng.random(x / 400, x);
    const int b = game.rng.random(1, enemy.agility);
    if (a >= b) {
        resolve_hit(game, target);
        return Outcome::hit;
    }
    // No 法力 is taken on a miss: resolve_hit is the only place it is paid.
    battle_message(game, enemy.name + "躲过了" + actor.name + "的这招" + skill.name);
    play_sound(game, "empty");
    return Outcome::missed;
}

} // namespace

void battle_key_typed(Game& game, char32_t typed) {
    GameState& state = game.state;
    // The digits aim and the letters strike, and no character is both, so a digit never also uses
    // a skill below.
    const bool aims = typed >= U'1' && typed <= U'6';
    const bool strikes = battle_key_letters.find(typed) != std::u32string_view::npos;
    if (!aims && !strikes) {
        // Space has answered as a key already.
        if (typed != U' ') say_battle_keys(game, "这个键");
        return;
    }
    // Checked after the key is known to be a battle key, so other keys still get the key help on
    // the enemy's turn.
    if (state.party_turn != 1) {
        // The party's move is spent (a medicine, a key bound): say why nothing happens.
        refuse(game, "此刻轮到敌方出手，请按空格键。");
        return;
    }
    Character& actor = state.battle_actor;
    if (aims) {
        // '1'..'6' minus '0' gives slot 1..6.
        const int slot = static_cast<int>(typed - U'0');
        const EnemyDef& enemy = state.battle_enemies[slot];
        // An empty slot leaves the earlier target in place and only says the slot is empty.
        if (occupied(enemy)) {
            actor.target = slot;
            play_sound(game, "choose");
            game.speech.say("面向" + std::to_string(slot) + "、" + enemy.name + "，体力" +
                            std::to_string(enemy.hp) + "。");
            game.speech.target_said(slot);
        } else {
            game.speech.say("第" + std::to_string(slot) + "位没有敌人。");
        }
    }
    // battle_actor is a copy, so the aim is written back to the party member to outlast the copy
    // being refreshed.
    acting_member(game).target = actor.target;

    bool goes_ahead = false;
    const auto key_slot = battle_key_letters.find(typed);
    if (key_slot != std::u32string_view::npos) {
        const int skill = actor.battle_skills[static_cast<int>(key_slot) + 1];
        // The skill must lie in the catalog and the member's level must reach its min_level; an
        // empty key slot (0) counts as unknown.
        const bool known = skill >= 1 && skill <= skill_slots &&
                           actor.level >= state.skill_catalog[skill].min_level;
        if (!known) {
            battle_message(game, actor.name + "还没有激发此键！");
            play_sound(game, "no");
        } else if (!valid_slot(actor.target) || !occupied(state.battle_enemies[actor.target])) {
            battle_message(game, actor.name + "面前没有敌人！");
            play_sound(game, "no");
        } else {
            // The catalog entry is copied into skill_in_use, which every later step of the move
            // reads.
            state.skill_in_use = state.skill_catalog[skill];
            goes_ahead = true;
        }
    }
    // The box is drawn before the move so a refusal line above is shown and said even when no move
    // follows.
    draw_battle_box(game);
    if (goes_ahead) use_battle_skill(game, actor.target);
}

void say_battle_keys(Game& game, std::string_view key_name) {
    const GameState& state = game.state;
    if (state.party_turn != 1) {
        game.speech.say(std::string(key_name) + "在战斗中没有用；此刻轮到敌方出手，请按空格键。");
        return;
    }
    // Story battles leave out the Esc hint.
    const std::string flight = state.battle_formation.story_battle > 0 ? "" : "，Esc逃跑";
    game.speech.say(std::string(key_name) +
                    "在战斗中没有用：1至6选敌，u、i、o、j、k、l出招，空格放弃进攻" + flight + "。");
}

void use_battle_skill(Game& game, int target) {
    GameState& state = game.state;
    Character& member = acting_member(game);
    // The wait is cleared before anything else, so even an immobilised member starts counting from
    // zero again.
    member.wait = 0;
    // A held member loses the move: the turn passes and the hold shortens by one turn.
    if (state.battle_actor.immobilized_turns > 0) {
        battle_message(game, state.battle_actor.name + "已经被定住了！");
        member.immobilized_turns -= 1;
        play_sound(game, "busy");
        hand_over_turn(game);
        draw_battle_box(game);
        return;
    }
    // An unknown kind falls to default and is treated as a single attack.
    switch (static_cast<SkillKind>(state.skill_in_use.kind)) {
    case SkillKind::recovery:
        heal_self(game, member);
        break;
    case SkillKind::attack_all:
        strike_all(game);
        break;
    case SkillKind::no_effect:
        // No hand_over_turn and no drawing here, so the turn stays open.
        break; // nothing happens, and the member may still choose another move
    case SkillKind::attack:
    default:
        strike(game, target);
        break;
    }
}

void heal_self(Game& game, Character& member) {
    GameState& state = game.state;
    const SkillDef& skill = state.skill_in_use;
    // 法力 is checked before 体力 here.
    if (member.mp < skill.mp_cost) return refuse(game, "法力不足！");
    if (member.hp < skill.hp_min) return refuse(game, "体力不足！");
    member.mp -= skill.mp_cost;
    member.wait = 0;
    if (skill.heal_percent > 0) {
        // heal_percent is a share of max_hp: 25 with max_hp 400 restores 100, capped at max_hp.
        member.hp += skill.heal_percent * member.max_hp / 100;
        if (member.hp > member.max_hp) member.hp = member.max_hp;
        if (member.mp > member.max_mp) member.mp = member.max_mp;
    }
    if (skill.cures_poison > 0) {
        member.poison_strength = 0;
        member.poison_turns = 0;
    }
    if (skill.cures_busy > 0) member.immobilized_turns = 0;
    battle_message(game, member.name + skill.self_message);
    play_sound(game, skill.self_sound);
    // The turn passes even when the skill heals nothing and cures nothing.
    hand_over_turn(game);
    draw_battle_box(game);
}

// One move against every enemy on the field. The whole sweep is the acting member's
// single move: every blow is his, each pays its own 法力, and the turn passes once at
// the end, so a sweep never lends its later blows to whoever happens to act next.
void strike_all(Game& game) {
    GameState& state = game.state;
    bool carried_out = false;
    // The sweep stops once no enemy is left alive.
    for (int slot = 1; slot <= 6 && state.battle_formation.alive_count > 0; ++slot) {
        if (!occupied(state.battle_enemies[slot])) continue;
        // The copy is refreshed before each blow because resolve_hit takes 法力 from the party
        // member, not the copy; each blow's 法力 check then sees what the earlier blows left.
        state.battle_actor = acting_member(game);
        // A refused blow does not end the sweep; the turn passes only if at least one blow was
        // carried out.
        if (strike_once(game, slot) != Outcome::refused) carried_out = true;
        if (state.battle_result != 0) break;
    }
    if (carried_out) finish_strike(game);
}

void strike(Game& game, int target) {
    // An empty or invalid target returns with no message, and the member keeps the turn.
    if (!valid_slot(target) || !occupied(game.state.battle_enemies[target])) return;
    if (strike_once(game, target) != Outcome::refused) finish_strike(game);
}

int resolve_hit(Game& game, int target) {
    GameState& state = game.state;
    const SkillDef& skill = state.skill_in_use;
    const Character& actor = state.battle_actor;
    EnemyDef& enemy = state.battle_enemies[target];
    const GearDef* weapon = weapon_in_hand(game, actor);
    const bool weapon_counts = weapon && skill.needs_weapon >= 1;
    const int hp_before = enemy.hp;
    // 法力 is paid from the party member, not from battle_actor.
    acting_member(game).mp -= skill.mp_cost;

    // Wisdom adds a random 0..wisdom/20 to each part of the damage.
    const int insight = (actor.wisdom + actor.wisdom_bonus) / 20;
    int damage = 0;
    // The physical part is clamped on its own: attack 30 + power 10 - defense 50 gives -10, so 0,
    // before any spell damage is added.
    if (skill.phys_power >= 1) {
        damage += actor.phys_attack + actor.phys_attack_bonus + skill.phys_power -
                  enemy.phys_defense + game.rng.random(0, insight);
        if (weapon_counts)
            damage += weapon->phys_attack_base + weapon->phys_attack_per_level * actor.weapon_level;
        if (damage < 0) damage = 0;
    }
    if (skill.spell_power >= 1) {
        // The skill's own spell power only opens this part; it adds nothing.
        damage += actor.spell_attack + actor.spell_attack_bonus - enemy.spell_defense +
                  game.rng.random(0, insight);
        if (weapon_counts)
            damage +=
                weapon->spell_attack_base + weapon->spell_attack_per_level * actor.weapon_level;
        if (damage < 0) damage = 0;
    }
    // The bonuses apply only to damage above zero; a skill whose element matches the terrain and
    // whose mood matches the actor's gains both.
    if (skill.element == state.battle_formation.terrain && damage > 0) damage = with_bonus(damage);
    if (damage > 0 && skill.mood == actor.mood) damage = with_bonus(damage);
    enemy.hp -= damage;

    if (skill.poison > 0) {
        // A poisoning skill sets the strength to its own poison plus the weapon's, whether or not
        // the skill uses the weapon.
        enemy.poison_strength = skill.poison + (weapon ? weapon->poison : 0);
        enemy.poison_turns = skill.poison_turns;
    }
    if (skill.busy > 0) enemy.immobilized_turns = skill.busy;
    if (weapon_counts) {
        if (weapon->poison >= 1) {
            // A weapon's poison on a skill that does not poison lasts a fixed 5 turns.
            if (skill.poison < 1) {
                enemy.poison_strength = weapon->poison;
                enemy.poison_turns = 5;
            } else {
                enemy.poison_strength += weapon->poison;
            }
        }
        // Likewise a weapon's hold replaces the enemy's hold when the skill has none, and adds to
        // the skill's hold when it has one.
        if (weapon->busy >= 1) {
            if (skill.busy < 1)
                enemy.immobilized_turns = weapon->busy;
            else
                enemy.immobilized_turns += weapon->busy;
        }
    }

    battle_message(game, actor.name + "一招" + skill.name + "正中" + enemy.name + "。" +
                             skill.hit_message);
    play_sound(game, skill.sound);
    wound_message(game, enemy.name, damage, hp_before, skill.poison, skill.busy, enemy.voice);
    check_enemy_defeat(game, target);
    return damage;
}

void wound_message(Game& game, const std::string& name, int damage, int hp_before, int poison,
                   int busy, const std::string& voice) {
    // The wound line is appended to the message line already written for the hit, not written in
    // its place.
    std::string& line = game.state.battle_lines[1];
    line += "\r\n" + name;
    if (damage > 0) {
        struct Band {
            int divisor;
            const char* text;
            bool cries;
        };
        constexpr Band bands[] = {
            {10, "似乎受了些轻伤。", false},
            {5, "受了几处伤。", false},
            {3, "受伤不轻。", false},
            {2, "受了相当重的伤。", true},
        };
        // The first band whose share of hp_before is at least the damage is chosen: with hp_before
        // 100, damage 15 passes 100/10 = 10 and stops at 100/5 = 20, giving "受了几处伤". Damage 60
        // passes every band and falls to 奄奄一息 with a yell.
        const Band* band = nullptr;
        for (const Band& b : bands)
            if (damage <= hp_before / b.divisor) {
                band = &b;
                break;
            }
        line += band ? band->text : "已经奄奄一息了！";
        if (!band || band->cries) play_sound(game, voice + "yell");
    } else {
        line += "没有受伤!";
        // A harmless blow only draws the "hey" cry when it neither poisons nor holds.
        if (poison == 0 && busy == 0) play_sound(game, voice + "hey");
    }
    if (poison > 0) line += "\r\n" + name + "中毒了！";
    if (busy > 0) line += "\r\n" + name + "被定住了！";
}

void check_enemy_defeat(Game& game, int slot) {
    GameState& state = game.state;
    EnemyDef& enemy = state.battle_enemies[slot];
    if (enemy.hp > 0) return;
    const bool boss = enemy.is_boss >= 1;
    // The waiting hit message is said first, so the blow is heard before the fall.
    say_battle_message(game);
    play_sound(game, enemy.voice + "die");
    switchable_notice(game, 4, enemy.name + "被打败了！", "提示");
    state.battle_formation.alive_count -= 1;

    const int level = state.battle_actor.level;
    const int gap = level - enemy.level;
    // Experience grows with the square of how far the enemy is below the gap of 5: level 10
    // against level 8 gives (5-2)² × (10/5+1) = 27; a gap of 5 or more gives only level/5+1 = 3.
    const int gain = gap >= 5 ? level / 5 + 1 : (5 - gap) * (5 - gap) * (level / 5 + 1);
    Character& member = acting_member(game);
    member.exp += gain;
    const int index = state.acting_companion;
    // The fight record is kept only for indexes 0..companion_slots.
    if (index >= 0 && index <= companion_slots) game.fight_record.exp_gained[index] += gain;
    level_up_check(game, member);

    // A boss stays on the field: its fall ends the battle at once.
    if (!boss) enemy = state.blank_enemy;
    // A boss's fall ends the battle even while other enemies remain.
    if (state.battle_formation.alive_count <= 0 || boss) state.battle_result = 1;
}

} // namespace lanyu
