// The battle: who fights, whose turn it is, and how a fight ends.
#pragma once

#include "state/chapter_records.h"
#include "ui/keys.h"

#include <string>

namespace lanyu {

class Game;
struct Character;
struct EnemyDef;
struct GameState;

// Draws formation n's chance and, when it comes up, starts the fight.
void start_encounter(Game& game, int formation);
// Every fighter's waiting value grows by its speed.
void advance_waits(Game& game);
int party_max_wait(Game& game);
int enemy_max_wait(Game& game);
// Who of the party acts next: 0 the hero, k companion k.
int next_party_actor(const Game& game);
// The end of every action: the waiting values grow and the next one acts.
void hand_over_turn(Game& game);
// The second half of hand_over_turn: the side with the larger waiting value acts.
void pass_turn(Game& game);
void draw_battle_box(Game& game);
// The battle box once the fight is over: the last message and how the fight ended, with
// neither the field nor whose turn it was. The battle lines themselves stay.
void draw_battle_end(Game& game, const std::string& ending);
// Writes the message line of the battle box; its next drawing says it aloud.
void battle_message(Game& game, std::string line);
// Says the message line now if it has not been heard, so the blow is heard before the
// fall it causes.
void say_battle_message(Game& game);

// The party member whose turn it is, in the party itself (battle_actor is a copy).
Character& acting_member(Game& game);
// Whether a member can still fight: the hero always, a companion who has joined and stands.
bool can_fight(const Character& member, bool is_hero);
bool occupied(const EnemyDef& enemy);

// The battle box's typed keys (a digit aims, u i o j k l strike) and key downs
// (panels, flight, Space).
void battle_key_typed(Game& game, char32_t typed);
void battle_key_down(Game& game, KeyPress key);
// A key that does nothing in the battle box: the listener hears which keys do.
void say_battle_keys(Game& game, std::string_view key_name);

// The party's moves with the skill in skill_in_use, at the enemy in slot `target`.
void use_battle_skill(Game& game, int target);
void heal_self(Game& game, Character& member);
void strike_all(Game& game);
void strike(Game& game, int target);
// The hit of a strike that landed: damage, poison, immobilisation and the messages.
// Returns the damage dealt.
int resolve_hit(Game& game, int target);
// Appends to the message line how hard the struck one was hurt, with its cry.
void wound_message(Game& game, const std::string& name, int damage, int hp_before, int poison,
                   int busy, const std::string& voice);
void check_enemy_defeat(Game& game, int slot);

// Flight and the enemies' side.
void flee(Game& game);
// Whether the acting member's wisdom times `factor` (drawn 0..2) beats the enemies'
// average wisdom.
bool flight_succeeds(const GameState& state, int factor);
void flee_success(Game& game);
// One press of Space: poison, upkeep, then one enemy acts.
void enemy_turn(Game& game);
void enemy_poison_tick(Game& game);
void party_upkeep(Game& game);
// A person whose 体力 reached 0 is knocked out (the revival item may save him).
void knock_out_check(Game& game, Character& person);
// The occupied slot that acts next, or 0 when no enemy is left on the field.
int next_enemy_actor(Game& game);
void enemy_act(Game& game, int slot);
void enemy_heal(Game& game, int slot);
void enemy_strike(Game& game, int slot, int skill);
// The member an enemy aims at: 0 the hero, k companion k.
int choose_target(Game& game);
void enemy_hit(Game& game, int slot, int skill, Character& target);

void victory(Game& game);
void party_defeat(Game& game);
void prepare_game_over_text(Game& game);
// The hero's weapon or shield gains a level as a prize (at most level 9).
void prize_weapon_upgrade(Game& game);
void prize_shield_upgrade(Game& game);
// Items (by quantity, at most 99 carried) and gear not yet owned, each with its notice.
void give_item_prizes(Game& game, const Counts40& items);
void give_gear_prizes(Game& game, const Counts40& gear);

} // namespace lanyu
