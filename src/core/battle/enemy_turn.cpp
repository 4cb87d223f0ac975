// The battle box's key downs (panels, flight, Space), the upkeep of every press of
// Space, and what an enemy does when its turn comes: an art for itself or a blow.
#include "battle/battle.h"
#include "game.h"
#include "party/lists.h"
#include "ui/focus.h"
#include "ui/menus.h"
#include "ui/sound.h"
#include "ui/windows.h"
#include "world/map.h"
#include "world/scene.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace lanyu {

namespace {

using C = ControlId;

// The item that knock_out_check spends to raise a member who has fallen.
constexpr int revival_item = 20; // 人参果

// The arts an enemy uses on itself, fixed by its art level (magic_tier).
struct Art {
    const char* name;
    int tier;       // the art level it needs
    int mp;         // 法力 needed and spent
    int heal_share; // percent of the maximum 体力 restored; 100 restores it all
    const char* message;
    const char* sound;
};

// clang-format off
//                         name        tier  mp   heal  message after the enemy's name            sound
constexpr Art release   = {"乾坤之术", 4,    150, 0,    "使用了乾坤之术，恢复了自己的定身状态！",  "breakbusy"};
// Cure is only tried when the poison outweighs a random share of the maximum 体力; see enemy_act.
constexpr Art cure      = {"太清之术", 3,    50,  0,    "使出了太清之术，解除了自身的中毒状态！",  "curepoison"};
// Order matters. enemy_heal takes the first art the enemy can pay for, so the strongest affordable
// one wins, and 圆和之术 comes last as the fallback.
constexpr std::array healing_arts{ // tried in this order
    Art{"日月之术", 6,    500, 100,  "使出了日月之术，完全恢复了体力！",        "recover2"},
    Art{"星辰之术", 5,    250, 75,   "使出了星辰之术，体力得到了极大的恢复！",  "recover2"},
    Art{"天地之术", 2,    100, 50,   "使出了天地之术，体力得到了较大的恢复！",  "recover"},
    Art{"圆和之术", 1,    30,  30,   "使出了圆和之术，体力得到了一定的恢复！",  "recover"},
};
// clang-format on

// An enemy's own move ends as every action does: the message, the sound, the next turn.
void end_enemy_move(Game& game, const EnemyDef& enemy, const char* message, const char* sound) {
    // The turn is handed over before drawing, so the box already shows who moves next.
    battle_message(game, enemy.name + message);
    play_sound(game, sound);
    hand_over_turn(game);
    draw_battle_box(game);
}

// The 法力 is paid here without a check, because callers check it first. With max 200 and heal_share
// 30 the enemy gains 60, capped at 200; a share of 100 sets 体力 straight to the maximum.
void use_art(Game& game, EnemyDef& enemy, const Art& art) {
    enemy.mp -= art.mp;
    if (art.heal_share > 0) {
        enemy.hp += enemy.max_hp * art.heal_share / 100;
        if (art.heal_share >= 100 || enemy.hp > enemy.max_hp) enemy.hp = enemy.max_hp;
    }
    end_enemy_move(game, enemy, art.message, art.sound);
}

Character& party_member(Game& game, int who) {
    return who == 0 ? game.state.hero : game.state.companions[who];
}

// Counts one turn of a bonus down; it is gone when its turns run out.
void count_down(int& bonus, int& turns) {
    // With turns 3, the bonus holds through two ticks and is cleared on the third. With turns at 0
    // or below, nothing changes.
    if (turns <= 0) return;
    turns -= 1;
    if (turns == 0) bonus = 0;
}

// Each tick takes strength off 体力. strength is only cleared after the last tick's damage, so
// strength 8 with turns 2 costs 16 in all.
void poison_tick(int& hp, int& strength, int& turns) {
    if (turns <= 0) return;
    turns -= 1;
    hp -= strength;
    if (turns <= 0) strength = 0;
}

void member_upkeep(Game& game, Character& m) {
    // Standing is taken before the tick, so the message comes only for a member this tick's poison
    // fells.
    const bool standing = m.hp >= 1;
    poison_tick(m.hp, m.poison_strength, m.poison_turns);
    // A fall to poison is said, and shown, before the fall itself and its notices.
    if (standing && m.hp < 1) battle_message(game, m.name + "毒性发作，支撑不住了！");
    count_down(m.phys_attack_bonus, m.phys_attack_turns);
    count_down(m.phys_defense_bonus, m.phys_defense_turns);
    count_down(m.spell_attack_bonus, m.spell_attack_turns);
    count_down(m.spell_defense_bonus, m.spell_defense_turns);
    count_down(m.agility_bonus, m.agility_turns);
    count_down(m.speed_bonus, m.speed_turns);
    count_down(m.wisdom_bonus, m.wisdom_turns);
    // The knock-out check comes last, after poison and bonuses have been settled.
    knock_out_check(game, m);
}

bool has_shield(const Character& member) {
    // A shield is only looked up when its number lies in 1..gear_slots.
    return member.shield >= 1 && member.shield <= gear_slots;
}

} // namespace

void battle_key_down(Game& game, KeyPress key) {
    GameState& state = game.state;
    // Panel keys are handled first, whatever the modifiers; only unmodified keys go further.
    battle_panel_key(game, key);
    if (!key.plain()) return;
    // Escape only works during the party's turn.
    if (key.code == key::escape && state.party_turn == 1) {
        flee(game);
    } else if (key.code == key::enter || key.code == key::backspace) {
        say_battle_keys(game, key.code == key::enter ? "回车" : "退格键");
    } else if (key.code == key::space) {
        // On the enemies' turn, Space goes straight on. On the party's turn, it gives up the move
        // only after OK.
        if (state.party_turn == 0 ||
            game.host.message_box("确定要放弃此次进攻机会，进入下一轮战斗吗？", "提示",
                                  MessageButtons::ok_cancel) == MessageAnswer::ok)
            enemy_turn(game);
    }
}

void flee(Game& game) {
    GameState& state = game.state;
    // Any story_battle value above 0 forbids flight.
    if (state.battle_formation.story_battle > 0) {
        battle_message(game, "此战非寻常战斗，不可逃跑！");
        draw_battle_box(game);
        play_sound(game, "no");
        return;
    }
    if (game.host.message_box("确定要放弃此次战斗，溜之大吉吗？", "提示",
                              MessageButtons::ok_cancel) != MessageAnswer::ok)
        return;
    game.rng.reseed();
    // factor is drawn as 0, 1 or 2.
    if (flight_succeeds(state, game.rng.random(0, 2))) return flee_success(game);

    play_sound(game, "cant");
    game.host.message_box("逃跑失败！\r\n敌方开始进攻！", "提示", MessageButtons::ok);
    // A failed flight costs the move. Waits grow and the enemy with the largest wait acts,
    // whatever the party's waits are.
    advance_waits(game);
    enemy_act(game, next_enemy_actor(game));
}

// The actor's wisdom plus bonus, times factor, must beat the enemies' wisdom sum over all six
// slots divided by alive_count. Wisdom 30 with factor 2 gives 60 against (40 + 60) / 2 = 50, so
// the party escapes; factor 0 gives 0. The 1e-7 makes an exact tie fail.
bool flight_succeeds(const GameState& state, int factor) {
    const Character& actor = state.battle_actor;
    const double wits = static_cast<double>(actor.wisdom + actor.wisdom_bonus) * factor;
    double wisdom_sum = 0;
    for (const EnemyDef& enemy : state.battle_enemies) wisdom_sum += enemy.wisdom;
    const int standing = state.battle_formation.alive_count;
    const double average = standing > 0 ? wisdom_sum / standing : wisdom_sum;
    return wits > average + 1e-7;
}

void flee_success(Game& game) {
    GameState& state = game.state;
    play_sound(game, "escape");
    state.battle_lines[1] = "逃跑成功！";
    draw_battle_end(game, "");
    // The field is emptied before the party returns to the map.
    state.battle_enemies.fill(state.blank_enemy);
    state.battle_formation = state.blank_formation;
    game.host.message_box("逃跑成功！", "提示", MessageButtons::ok);
    // The party goes back to the square saved before the fight.
    state.pos_x = state.saved_x;
    state.pos_y = state.saved_y;
    state.pos_z = state.saved_z;
    refresh_scene(game);
    state.in_battle = 0;
    game.ui.set_menu_enabled(MenuId::保存游戏, true);
    game.ui.set_menu_enabled(MenuId::另存游戏, true);
    game.ui.set_menu_enabled(MenuId::显示当前敌人状态, false);

    // area_code / 1000 is the zone, and area_music is read at zone + 1, so code 3021 gives zone 3
    // and area_music[4]. Out of range, the music stays as it is. music_before is updated too.
    const int zone = cell_at(state, state.pos_x, state.pos_y, state.pos_z).area_code / 1000;
    if (zone >= 0 && zone < state.area_music.size) {
        const std::string music = state.area_music[zone + 1];
        state.music_before = music;
        change_music(game, music);
    }
    game.ui.set_enabled(C::战斗编辑框, false);
    game.ui.set_enabled(C::文字编辑框, true);
    focus_control(game, C::文字编辑框);
    // Back on the square the party came from: say where, as a step would.
    game.speech.say("逃跑成功，回到了" + place_line(state, PlaceDetail::always));
    game.speech.place_said();
}

void enemy_turn(Game& game) {
    GameState& state = game.state;
    // Order: enemy poison, then each enemy's defeat check, then party upkeep, then the outcome. A
    // battle_result of 1 or -1 found here ends the round before any enemy acts.
    enemy_poison_tick(game);
    for (int slot = 1; slot <= 6; ++slot)
        if (occupied(state.battle_enemies[slot])) check_enemy_defeat(game, slot);
    party_upkeep(game);
    if (state.battle_result == 1) return victory(game);
    if (state.battle_result == -1) return party_defeat(game);
    enemy_act(game, next_enemy_actor(game));
}

void enemy_poison_tick(Game& game) {
    for (EnemyDef& enemy : game.state.battle_enemies)
        if (occupied(enemy)) poison_tick(enemy.hp, enemy.poison_strength, enemy.poison_turns);
}

void party_upkeep(Game& game) {
    GameState& state = game.state;
    member_upkeep(game, state.hero);
    // Companions who can't fight skip upkeep, so their poison and bonuses stay as they are.
    for (Character& companion : state.companions)
        if (can_fight(companion, false)) member_upkeep(game, companion);
}

void knock_out_check(Game& game, Character& m) {
    GameState& state = game.state;
    // 法力 is floored at 0.
    if (m.mp < 0) m.mp = 0;
    if (m.hp < 1) {
        m.hp = 0;
        say_battle_message(game);
        play_sound(game, m.voice + "die");
        ItemDef& revival = state.item_catalog[revival_item];
        // The item must be held and flagged as reviving. One is spent, and the member returns with
        // a fifth of the maximum, so max 250 gives 50.
        if (revival.quantity >= 1 && revival.revives >= 1) {
            m.hp = m.max_hp / 5;
            revival.quantity -= 1;
            fill_item_list(game);
            play_sound(game, revival.sound);
            switchable_notice(game, 3,
                              m.name + "正扶持不住的时候，" + revival.name + "发挥了作用！\r\n" +
                                  m.name + revival.use_message,
                              "提示");
        } else {
            // A member who drops out loses poison, immobility, bonuses and wait. A companion at 0
            // 体力 then fails can_fight and gains no more wait.
            switchable_notice(game, 4, m.name + "退出了战斗！", "提示");
            m.poison_strength = 0;
            m.poison_turns = 0;
            m.immobilized_turns = 0;
            m.phys_attack_bonus = m.phys_defense_bonus = m.spell_attack_bonus = 0;
            m.spell_defense_bonus = m.agility_bonus = m.speed_bonus = m.wisdom_bonus = 0;
            m.wait = 0;
        }
        // The copy of the acting member shows the fall too, never 体力 below 0.
        if (state.in_battle == 1 && &m == &acting_member(game)) state.battle_actor = m;
    }
    // This is checked after any revival, so a revived hero keeps the fight going. It checks the
    // hero whichever member m was.
    if (state.hero.hp < 1) state.battle_result = -1;
}

int next_enemy_actor(Game& game) {
    // Returns the first occupied slot holding the largest wait. It returns 0 when none matches,
    // which enemy_act treats as nobody left to act.
    const int largest = enemy_max_wait(game);
    for (int slot = 1; slot <= 6; ++slot) {
        const EnemyDef& enemy = game.state.battle_enemies[slot];
        if (occupied(enemy) && enemy.wait == largest) return slot;
    }
    return 0;
}

void enemy_act(Game& game, int slot) {
    GameState& state = game.state;
    if (slot < 1 || slot > 6 || !occupied(state.battle_enemies[slot])) {
        // Nobody is left to act: the turn goes back to the party.
        hand_over_turn(game);
        draw_battle_box(game);
        return;
    }
    EnemyDef& enemy = state.battle_enemies[slot];
    game.rng.reseed();
    // The wait goes back to 0 once the enemy is chosen, so it must build up again before its next
    // turn.
    enemy.wait = 0;

    // The skill drawn among those the enemy can pay for now. Drawing only from those
    // gives each the same chance as drawing again until one qualifies, but ends even
    // when none does.
    std::array<int, 10> usable{};
    int count = 0;
    // Only the first skill_count entries are read, capped at the table size. Numbers outside
    // 1..skill_slots are ignored.
    for (int j = 1; j <= std::min(enemy.skill_count, enemy.skills.size); ++j) {
        const int s = enemy.skills[j];
        if (s < 1 || s > skill_slots) continue;
        const SkillDef& skill = state.skill_catalog[s];
        if (enemy.hp >= skill.hp_min && enemy.mp >= skill.mp_cost) usable[count++] = s;
    }
    const int skill = count > 0 ? usable[game.rng.random(1, count) - 1] : 0;

    // Priority: first freeing itself from immobility, then healing, then curing poison, then a
    // blow.
    if (enemy.immobilized_turns >= 1 && enemy.magic_tier >= release.tier &&
        enemy.mp >= release.mp) {
        enemy.immobilized_turns = 0;
        return use_art(game, enemy, release);
    }
    // Healing starts below max / a random 3..20. For max 300, divisor 10 means under 30 and
    // divisor 3 means under 100.
    const int divisor = game.rng.random(3, 20);
    if (enemy.hp < enemy.max_hp / divisor && enemy.magic_tier >= 1 && enemy.mp >= 30)
        return enemy_heal(game, slot);
    // Curing starts when poison strength exceeds max / a random 10..50. For max 500, share 25
    // means more than 20.
    const int share = game.rng.random(10, 50);
    if (enemy.poison_strength > enemy.max_hp / share && enemy.magic_tier >= cure.tier &&
        enemy.mp >= cure.mp) {
        enemy.poison_strength = 0;
        enemy.poison_turns = 0;
        return use_art(game, enemy, cure);
    }
    if (skill == 0)
        // Every skill it knows costs more than it has left: it loses the move.
        return end_enemy_move(game, enemy, "已经精疲力竭，使不出任何招数了！", "busy");
    enemy_strike(game, slot, skill);
}

void enemy_heal(Game& game, int slot) {
    EnemyDef& enemy = game.state.battle_enemies[slot];
    for (const Art& art : healing_arts) {
        // The full heal is kept for an enemy under half its maximum 体力; otherwise the next art is
        // tried.
        const bool whole = art.heal_share >= 100;
        if (enemy.magic_tier >= art.tier && enemy.mp >= art.mp &&
            (!whole || enemy.hp < enemy.max_hp / 2))
            return use_art(game, enemy, art);
    }
    use_art(game, enemy, healing_arts.back()); // the caller has checked what the least needs
}

void enemy_strike(Game& game, int slot, int skill_number) {
    GameState& state = game.state;
    EnemyDef& enemy = state.battle_enemies[slot];
    // An immobilized enemy that could not free itself loses its move and one turn of immobility.
    // The drawn skill costs nothing.
    if (enemy.immobilized_turns >= 1) {
        enemy.immobilized_turns -= 1;
        return end_enemy_move(game, enemy, "已被定住，此回合无法出招！", "busy");
    }
    const SkillDef& skill = state.skill_catalog[skill_number];
    enemy.mp -= skill.mp_cost;
    const int target = choose_target(game);
    // During the blow, acting_companion and battle_actor refer to the member struck.
    state.acting_companion = target;
    state.battle_actor = party_member(game, target);

    // With agility 40 and hit_rate 100, x is 4000 and a is drawn in 10..40. Against a target
    // agility of 20, b is drawn in 1..20, and the blow lands when a > b.
    const int x = enemy.agility * skill.hit_rate;
    const int a = game.rng.random(x / 400, x / 100);
    const int b = game.rng.random(1, state.battle_actor.agility + state.battle_actor.agility_bonus);
    if (a > b) return enemy_hit(game, slot, skill_number, party_member(game, target));
    battle_message(game, state.battle_actor.name + "躲过了" + enemy.name + "的一招" + skill.name);
    play_sound(game, "empty");
    hand_over_turn(game);
    draw_battle_box(game);
}

int choose_target(Game& game) {
    GameState& state = game.state;
    game.rng.reseed();
    // Drawing 0..5 again until the hero or a standing companion comes up is the same as
    // drawing once among them.
    std::vector<int> standing{0};
    // The hero is always in the pool; a companion is added when both level and 体力 are nonzero.
    for (int k = 1; k <= companion_slots; ++k)
        if (state.companions[k].level != 0 && state.companions[k].hp != 0) standing.push_back(k);
    const int count = static_cast<int>(standing.size());
    const int first = standing[game.rng.random(1, count) - 1];
    const int second = standing[game.rng.random(1, count) - 1];
    const Character& one = party_member(game, first);
    const Character& two = party_member(game, second);
    // Half the time the target with less 体力 is chosen, otherwise the one with less combined
    // defense. Ties go to the second draw.
    if (game.rng.random(1, 2) == 1) return one.hp < two.hp ? first : second;
    return one.phys_defense + one.spell_defense < two.phys_defense + two.spell_defense ? first
                                                                                       : second;
}

void enemy_hit(Game& game, int slot, int skill_number, Character& target) {
    GameState& state = game.state;
    const EnemyDef& enemy = state.battle_enemies[slot];
    const SkillDef& skill = state.skill_catalog[skill_number];
    const Character& actor = state.battle_actor;
    // The shield is read from battle_actor, the copy of the target made in enemy_strike.
    const GearDef* shield = has_shield(actor) ? &state.gear_catalog[actor.shield] : nullptr;
    const int hp_before = actor.hp;
    int damage = 0;
    // The physical part is floored at 0 before the spell part is added, and the total is floored
    // again.
    if (skill.phys_power >= 1) {
        damage =
            enemy.phys_attack + skill.phys_power - actor.phys_defense - actor.phys_defense_bonus;
        if (shield)
            damage -=
                shield->phys_defense_base + shield->phys_defense_per_level * actor.shield_level;
        if (damage < 1) damage = 0;
    }
    if (skill.spell_power > 0) {
        damage += enemy.spell_attack + skill.spell_power - actor.spell_defense -
                  actor.spell_defense_bonus;
        if (shield)
            damage -=
                shield->spell_defense_base + shield->spell_defense_per_level * actor.shield_level;
        if (damage < 1) damage = 0;
    }
    // Matching terrain adds 30% in integer steps, so 10 becomes 13 while 3 stays 3.
    if (skill.element == state.battle_formation.terrain && damage >= 1) damage += damage * 30 / 100;
    target.hp -= damage;
    // A shield with gear_cures_poison blocks the poison. Immobility below is blocked the same way
    // by the target's own shield.
    if (skill.poison > 0 && (!shield || shield->gear_cures_poison == 0)) {
        target.poison_strength = skill.poison;
        target.poison_turns = skill.poison_turns;
    }
    const bool target_shield = has_shield(target);
    if (skill.busy > 0 &&
        (!target_shield || state.gear_catalog[target.shield].gear_cures_busy == 0))
        target.immobilized_turns = skill.busy;

    // The copy is refreshed after the damage, so the messages show the new 体力.
    state.battle_actor = target;
    play_sound(game, skill.sound);
    battle_message(game, enemy.name + "一招" + skill.name + "正中" + state.battle_actor.name +
                             "！" + skill.hit_message);
    wound_message(game, state.battle_actor.name, damage, hp_before, skill.poison, skill.busy,
                  state.battle_actor.voice);
    // For the ear the blow ends with what the struck member has left, the number that
    // decides whether to heal.
    game.speech.battle_message(sentence(state.battle_lines[1]) + target.name + "体力" +
                               std::to_string(std::max(target.hp, 0)) + "/" +
                               std::to_string(target.max_hp) + "。");
    // Waits grow before the knock-out check and pass_turn, so the next turn is decided after the
    // blow.
    advance_waits(game);
    knock_out_check(game, target);
    if (state.battle_result == -1) return party_defeat(game);
    pass_turn(game);
    draw_battle_box(game);
}

} // namespace lanyu
