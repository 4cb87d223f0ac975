// A small battlefield for the battle tests: the catalogs built, a hero with fixed
// stats, and a practice enemy the test shapes before the fight starts.
#pragma once

#include "battle/battle.h"
#include "game.h"
#include "state/catalogs.h"
#include "state/titles.h"
#include "support/recording_host.h"
#include "ui/setup.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace lanyu::testing {

// Skill numbers the arena writes into the catalog's unused slots.
inline constexpr int practice_blow = 900; // one enemy, physical power 1, never misses much
// Sweep copies the blow, so it shares its power, hit rate, sound, mood and element. Only its name,
// its all-enemies kind and its 10 MP cost differ.
inline constexpr int practice_sweep = 901;

// The constructor starts the game, builds the catalogs and titles, then writes the practice
// skills, the hero and enemy kind 1. Tests change kind() as needed, then call fight().
class Arena {
public:
    RecordingHost host;
    // Members are built in declaration order, so host exists before game is given it. The fixed
    // seed 11 is passed to Game.
    Game game{host, 11};
    // Bound to game.state, so it must be declared after game.
    GameState& state = game.state;

    Arena() {
        game.start();
        game.window_activated(WindowId::MainWindow);
        build_skill_catalog(state);
        build_item_catalog(state);
        build_gear_catalog(state);
        fill_title_table(state);
        state.max_level = 99;
        state.prompt_flags.fill(1);
        state.party_size = 1;
        state.chapter = 1;
        write_battle_music(state);
        game.ui.set_checked(MenuId::游戏音乐, true);

        SkillDef blow;
        blow.name = "试招";
        blow.kind = static_cast<int>(SkillKind::attack);
        blow.phys_power = 1;
        blow.hit_rate = 100;
        blow.sound = "cuff";
        blow.mood = "愤怒";
        blow.element = "水";
        state.skill_catalog[practice_blow] = blow;
        // Copying blow keeps every field it set; only the fields set below change.
        SkillDef sweep = blow;
        sweep.name = "扫场";
        sweep.kind = static_cast<int>(SkillKind::attack_all);
        sweep.mp_cost = 10;
        state.skill_catalog[practice_sweep] = sweep;

        Character& hero = state.hero;
        hero.name = "林风";
        hero.voice = "yangguo";
        hero.level = 5;
        hero.exp_next = 100000;
        hero.hp = hero.max_hp = 500;
        hero.mp = hero.max_mp = 100;
        hero.phys_attack = 99;
        hero.phys_defense = 100;
        hero.spell_defense = 100;
        hero.agility = 100;
        hero.speed = 200;
        hero.mood = "一般";
        // Skill slots start at 1; slot 1 holds the single-enemy blow and slot 2 the sweep.
        hero.battle_skills[1] = practice_blow;
        hero.battle_skills[2] = practice_sweep;

        // Kind 1 is the one kind() returns by default and the one fight({1}) puts in the field.
        EnemyDef& dummy = state.enemy_catalog[1];
        dummy.name = "木人";
        dummy.race_text = "妖族";
        dummy.level = 5;
        dummy.max_hp = 1000;
        dummy.max_mp = 0;
        dummy.agility = 1;
        dummy.speed = 10;
        dummy.skills[1] = 1; // 长拳
        dummy.skill_count = 1;
        dummy.voice = "stone";
        dummy.gold_reward = 3;
    }

    EnemyDef& kind(int n = 1) { return state.enemy_catalog[n]; }

    // Starts formation 1 made of these enemy kinds, met for certain.
    void fight(std::initializer_list<int> members, const std::string& terrain = "木",
               int story_battle = 0) {
        // Formation 1 is reset from blank_formation on every call, so members or settings from an
        // earlier fight() don't carry over. Members fill slots 1, 2, ... in list order.
        FormationDef& formation = state.formation_table[1];
        formation = state.blank_formation;
        int slot = 1;
        for (int member : members) formation.members[slot++] = member;
        formation.chance = 1;
        formation.terrain = terrain;
        formation.story_battle = story_battle;
        start_encounter(game, 1);
        // The records are cleared after the encounter starts, so tests see only what follows it.
        host.sounds.clear();
        host.messages.clear();
    }

    // This reads battle_enemies, the running fight's own array, not enemy_catalog. Changes made
    // through kind() after fight() do not reach it.
    EnemyDef& enemy(int slot = 1) { return state.battle_enemies[slot]; }
    const std::string& line() const { return state.battle_lines[1]; }
    std::string box() const { return game.ui.control(ControlId::战斗编辑框).content; }

    void type(char32_t ch) { game.character(ControlId::战斗编辑框, ch); }
    void press(int code, unsigned modifiers = no_modifier) {
        game.key_down(ControlId::战斗编辑框, {code, modifiers});
    }
    void space() { press(key::space); }

    bool played(const std::string& sound) const {
        return std::find(host.sounds.begin(), host.sounds.end(), sound) != host.sounds.end();
    }
    // Any recorded message containing the text counts, whereas played() needs an exact sound name,
    // "(loop)" suffix included.
    bool said(const std::string& text) const {
        return std::any_of(host.messages.begin(), host.messages.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; });
    }
};

} // namespace lanyu::testing
