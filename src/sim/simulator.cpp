// The simulator drives the game itself: a silent host, the real catalogs and chapter
// tables, and keys typed into the battle box as a steady player would type them.
#include "simulator.h"

#include "battle/battle.h"
#include "content/content.h"
#include "content/enemies.h"
#include "game.h"
#include "quiet_host.h"
#include "state/catalogs.h"
#include "state/titles.h"
#include "story/growth.h"
#include "ui/setup.h"

#include <algorithm>
#include <array>
#include <optional>

namespace lanyu::sim {

namespace {

using C = ControlId;

// Presses count both sides' moves: one for each party move and one for each enemy turn.
constexpr int most_steps = 4000; // a fight still going after this many presses is lost
// The letters for skill keys 1 to 6: key 1 is u and key 6 is l.
constexpr std::u32string_view key_letters = U"uiojkl";

// clang-format off
// Innate values a new hero starts from (体格, 悟性, 灵性, 身法).
constexpr std::array<std::array<int, 4>, 4> race_innate{{
    /* 人族 */ {10, 17, 8, 13},
    /* 兽族 */ {18, 7, 7, 16},
    /* 仙族 */ {8, 14, 18, 8},
    /* 妖族 */ {15, 9, 14, 10},
}};
// Added to race_innate. For a 人族 male with no innate values given, prepare makes 10+10+2, 17+6+2,
// 8+4+2 and 13+4+2, that is 22, 25, 14 and 19.
constexpr std::array<std::array<int, 4>, 2> sex_innate{{
    /* male   */ {10, 6, 4, 4},
    /* female */ {4, 6, 7, 7},
}};
// clang-format on

void load_enemies(Game& game, int chapter) {
    // Only chapters 1 to 3 load enemies here; any other chapter leaves the enemy tables as a new
    // Game has them.
    switch (chapter) {
    case 1:
        return chapter1::load_enemies(game);
    case 2:
        return chapter2::load_enemies(game);
    case 3:
        return chapter3::load_enemies(game);
    default:
        return;
    }
}

// A skill is usable only at or above its min_level, with hp at least hp_min and mp at least
// mp_cost; a skill whose needs_weapon is 1 also needs a weapon level above 0.
bool can_pay(const Character& member, const SkillDef& skill) {
    return member.level >= skill.min_level && member.hp >= skill.hp_min &&
           member.mp >= skill.mp_cost && !(skill.needs_weapon == 1 && member.weapon_level == 0);
}

// What a blow would take off without its random part: the player's reckoning.
int expected_damage(const GameState& state, const Character& member, const SkillDef& skill,
                    const EnemyDef& enemy) {
    // The weapon adds only to skills that need one, and weapon 0 adds nothing.
    const GearDef* weapon = member.weapon >= 1 && skill.needs_weapon >= 1
                                ? &state.gear_catalog[member.weapon]
                                : nullptr;
    int damage = 0;
    // The physical part is floored at 0 before the spell part is added, so a defence that
    // outweighs one part cannot eat into the other.
    if (skill.phys_power >= 1) {
        damage +=
            member.phys_attack + member.phys_attack_bonus + skill.phys_power - enemy.phys_defense;
        if (weapon)
            damage +=
                weapon->phys_attack_base + weapon->phys_attack_per_level * member.weapon_level;
        damage = std::max(damage, 0);
    }
    if (skill.spell_power >= 1) {
        damage += member.spell_attack + member.spell_attack_bonus - enemy.spell_defense;
        if (weapon)
            damage +=
                weapon->spell_attack_base + weapon->spell_attack_per_level * member.weapon_level;
        damage = std::max(damage, 0);
    }
    // Each matching bonus adds 30 % in whole numbers, one after the other: 40 becomes 52 on
    // matching terrain, then 67 if the mood also matches.
    if (skill.element == state.battle_formation.terrain) damage += damage * 30 / 100;
    if (skill.mood == member.mood) damage += damage * 30 / 100;
    return damage * skill.hit_rate;
}

// The enemy to face: a boss while one stands (its fall ends the fight), otherwise the
// weakest.
int choose_enemy(const GameState& state) {
    // Scans slots 1 to 6. The first standing boss is returned at once; otherwise the lowest hp
    // wins, with ties going to the lower slot. With no one standing it returns 0, and
    // simulate_fight then gives up the move.
    int best = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        const EnemyDef& enemy = state.battle_enemies[slot];
        if (!occupied(enemy) || enemy.hp <= 0) continue;
        if (enemy.is_boss >= 1) return slot;
        if (best == 0 || enemy.hp < state.battle_enemies[best].hp) best = slot;
    }
    return best;
}

// The key the acting member presses: a healing art when low, else the blow expected to
// hurt most. Nothing affordable: 0, the move is given up with Space.
char32_t choose_key(const GameState& state, int target) {
    const Character& member = state.battle_actor;
    // A recovery skill with nothing to do keeps -1 and so is never picked. The large values rank
    // healing above curing and both above any damage; on equal value the lower key stays.
    int best_key = -1, best_value = -1;
    for (int key = 1; key <= 6; ++key) {
        const int number = member.battle_skills[key];
        // battle_skills is read from index 1; a number outside 1..skill_slots means an empty key.
        if (number < 1 || number > skill_slots) continue;
        const SkillDef& skill = state.skill_catalog[number];
        if (!can_pay(member, skill)) continue;
        int value = -1;
        if (skill.kind == static_cast<int>(SkillKind::recovery)) {
            if (skill.heal_percent > 0 && member.hp < member.max_hp / 3)
                value = 1 << 30;
            else if (skill.cures_poison > 0 && member.poison_turns > 0)
                value = 1 << 29;
        } else if (skill.kind == static_cast<int>(SkillKind::attack)) {
            value = expected_damage(state, member, skill, state.battle_enemies[target]);
        } else if (skill.kind == static_cast<int>(SkillKind::attack_all)) {
            for (const EnemyDef& enemy : state.battle_enemies)
                if (occupied(enemy)) value += expected_damage(state, member, skill, enemy);
        }
        if (value > best_value) {
            best_value = value;
            best_key = key;
        }
    }
    return best_key < 0 ? 0 : key_letters[static_cast<std::size_t>(best_key - 1)];
}

// The hero's own keys: those given, or the six strongest skills he knows.
void bind_hero_skills(GameState& state, const std::vector<int>& chosen) {
    Character& hero = state.hero;
    std::vector<int> skills = chosen;
    if (skills.empty()) {
        // Without a given list, known skills are taken from number 32 downward, skipping those
        // with no effect, until six are found; keys past the list are cleared to 0.
        for (int n = 32; n >= 1 && skills.size() < 6; --n)
            if (hero_knows(state, n) &&
                state.skill_catalog[n].kind != static_cast<int>(SkillKind::no_effect))
                skills.push_back(n);
    }
    for (int key = 1; key <= 6; ++key)
        hero.battle_skills[key] = key <= static_cast<int>(skills.size()) ? skills[key - 1] : 0;
}

void fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool prepare(Game& game, const PartySetup& setup, int formation, std::string* error) {
    GameState& state = game.state;
    game.start();
    build_skill_catalog(state);
    build_item_catalog(state);
    build_gear_catalog(state);
    fill_title_table(state);
    state.max_level = 99;
    state.prompt_flags.fill(0);
    write_battle_music(state);
    state.chapter = setup.chapter;
    // Everything of the chapter's story learned so far.
    state.progress_1 = state.progress_2 = state.progress_3 = 9;

    Character& hero = state.hero;
    hero.name = "主角";
    hero.voice = "yangguo";
    hero.race = std::clamp(setup.race, 0, 3);
    hero.sex = setup.sex == 1 ? 1 : 0;
    std::array<int, 4> innate{};
    // Given values are used in order; any missing one comes from the race's and sex's tables plus
    // 2.
    for (int i = 0; i < 4; ++i)
        innate[i] = i < static_cast<int>(setup.innate.size())
                        ? setup.innate[i]
                        : race_innate[hero.race][i] + sex_innate[hero.sex][i] + 2;
    hero.innate_physique = innate[0];
    hero.innate_insight = innate[1];
    hero.innate_spirit = innate[2];
    hero.innate_agility = innate[3];
    // The level is clamped to 1..99, and derive_stats then computes the hero's stats from it.
    hero.level = std::clamp(setup.level, 1, 99);
    derive_stats(game, hero);

    load_chapter_content(game);
    load_enemies(game, setup.chapter);
    // Formations are numbered 1 to 20, and one whose first member slot is 0 counts as empty. The
    // check comes after the chapter's loading, which fills formation_table.
    if (formation < 1 || formation > 20 || state.formation_table[formation].members[1] == 0) {
        fail(error, "formation " + std::to_string(formation) + " of chapter " +
                        std::to_string(setup.chapter) + " has nobody in it");
        return false;
    }

    // Gear outside 1..gear_slots is ignored, so 0 means nothing held. A level below 1 is raised to
    // 1, both in the catalog entry and on the hero.
    auto hold = [&](int gear, int level, int& held, int& held_level) {
        if (gear < 1 || gear > gear_slots) return;
        state.gear_catalog[gear].level = std::max(level, 1);
        held = gear;
        held_level = std::max(level, 1);
    };
    hold(setup.weapon, setup.weapon_level, hero.weapon, hero.weapon_level);
    hold(setup.shield, setup.shield_level, hero.shield, hero.shield_level);
    update_held_gear_effects(state);
    // Filled after update_held_gear_effects, so hp and mp start at the maxima as they stand with
    // the gear held.
    hero.hp = hero.max_hp;
    hero.mp = hero.max_mp;
    update_mood(hero);
    bind_hero_skills(state, setup.skills);

    // party_size counts the hero plus each companion who joins.
    state.party_size = 1;
    for (auto [slot, level] : setup.companions) {
        // A slot without a name means the chapter has no such companion; the first bad slot stops
        // the setup.
        if (slot < 1 || slot > companion_slots || state.companions[slot].name.empty()) {
            fail(error, "chapter " + std::to_string(setup.chapter) + " has no companion in slot " +
                            std::to_string(slot));
            return false;
        }
        Character& companion = state.companions[slot];
        companion.level = std::clamp(level, 1, 99);
        derive_stats(game, companion);
        companion.hp = companion.max_hp;
        companion.mp = companion.max_mp;
        update_mood(companion);
        state.party_size += 1;
    }
    // Entry 20 of the item catalog holds the 人参果 count.
    state.item_catalog[20].quantity = setup.revival_items;
    state.formation_table[formation].chance = 1;
    return true;
}

} // namespace

FightResult simulate_fight(const PartySetup& setup, int formation, std::uint64_t seed,
                           std::string* error) {
    // Every fight gets a fresh host and game, seeded with its own seed, so no state carries over
    // from one fight to the next.
    QuietHost host;
    Game game(host, seed);
    FightResult result;
    if (!prepare(game, setup, formation, error)) return result;
    GameState& state = game.state;
    start_encounter(game, formation);
    // The loop ends when the battle closes, a result is set, or most_steps presses have passed. In
    // that last case battle_result is not 1, so the fight counts as lost.
    for (int step = 0; step < most_steps && state.in_battle == 1 && state.battle_result == 0;
         ++step) {
        // On the enemy's turn Space is pressed to move the battle on.
        if (state.party_turn == 0) {
            ++result.enemy_moves;
            game.key_down(C::战斗编辑框, {key::space, no_modifier});
            continue;
        }
        ++result.party_moves;
        const int target = choose_enemy(state);
        const char32_t key = target > 0 ? choose_key(state, target) : 0;
        if (key == 0) {
            game.key_down(C::战斗编辑框, {key::space, no_modifier});
            continue;
        }
        // A move is typed as the target's slot digit, '1' to '6', then the skill's letter.
        game.character(C::战斗编辑框, static_cast<char32_t>(U'0' + target));
        game.character(C::战斗编辑框, key);
    }
    // Only battle_result 1 counts as a win.
    result.won = state.battle_result == 1;
    result.hero_hp_left = state.hero.hp;
    result.hero_max_hp = state.hero.max_hp;
    return result;
}

Summary simulate(const PartySetup& setup, int formation, int fights, std::uint64_t seed,
                 std::string* error) {
    Summary summary;
    // Moves are averaged over all fights, but the hp share over wins only: two wins ending at 30
    // of 60 and 60 of 60 give 0.75.
    double moves = 0, hp_share = 0;
    for (int i = 0; i < fights; ++i) {
        std::string problem;
        // Fight i uses seed + i. The first error stops the run, and an empty Summary is returned.
        const FightResult fight = simulate_fight(setup, formation, seed + i, &problem);
        if (!problem.empty()) {
            fail(error, problem);
            return {};
        }
        ++summary.fights;
        moves += fight.party_moves;
        if (fight.won) {
            ++summary.wins;
            if (fight.hero_max_hp > 0) hp_share += double(fight.hero_hp_left) / fight.hero_max_hp;
        }
    }
    if (summary.fights > 0) summary.party_moves = moves / summary.fights;
    if (summary.wins > 0) summary.hp_left_share = hp_share / summary.wins;
    return summary;
}

// Loads only the chapter's enemies into a game that is thrown away afterwards. Member numbers
// outside 1..20 are skipped as empty, and names are joined with 、. A formation out of range gives
// an empty string, which main reads as a formation with nobody in it.
std::string formation_members(int chapter, int formation) {
    QuietHost host;
    Game game(host, 1);
    load_enemies(game, chapter);
    if (formation < 1 || formation > 20) return {};
    std::string names;
    for (int member : game.state.formation_table[formation].members) {
        if (member < 1 || member > 20) continue;
        if (!names.empty()) names += "、";
        names += game.state.enemy_catalog[member].name;
    }
    return names;
}

} // namespace lanyu::sim
