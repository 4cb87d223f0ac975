// Starting a fight, the waiting values that decide whose turn it is, and the battle box.
#include "battle/battle.h"
#include "game.h"
#include "state/catalogs.h"
#include "ui/sound.h"
#include "ui/windows.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace lanyu {

namespace {

using C = ControlId;

constexpr std::string_view enemies_turn_line = "敌方准备进攻！（按空格键让敌人行动）";

constexpr std::string_view no_battle_key_hint =
    "\r\n（还没有功夫激发到战斗键上：按F3打开技能栏，选中一门功夫，按Alt+J激发到u键。）";

// Whether a key of the hero names a skill he can use at his level.
bool has_a_battle_key(const GameState& state) {
    // A key counts only when its number lies in 1..skill_slots, which also keeps the catalog
    // lookup in range, and the hero's level reaches that skill's min_level; keys outside the range
    // are skipped.
    for (const int skill : state.hero.battle_skills)
        if (skill >= 1 && skill <= skill_slots &&
            state.hero.level >= state.skill_catalog[skill].min_level)
            return true;
    return false;
}

// Sorts the six values of wait_sort from the largest down and answers the first.
int largest_wait(Game& game) {
    // wait_sort is shared scratch. party_max_wait and enemy_max_wait each overwrite it before
    // calling here, so whatever order one of them leaves behind is lost when the other runs.
    Table<int, 6>& waits = game.state.wait_sort;
    std::sort(waits.begin(), waits.end(), std::greater<>());
    return waits[1];
}

Character& party_member(Game& game, int who) {
    // Index 0 means the hero; any other value is used as a companion slot without a check.
    return who == 0 ? game.state.hero : game.state.companions[who];
}

// Aims every member at the first slot and sets every waiting value back to 0.
void reset_party_for_battle(GameState& state) {
    state.hero.wait = 0;
    state.hero.target = 1;
    for (Character& companion : state.companions) {
        companion.wait = 0;
        companion.target = 1;
    }
}

void place_enemies(GameState& state, int formation) {
    // Every battle ends with the field empty; a game loaded in the middle of one must
    // not leave an enemy of the old fight standing beside the new ones.
    state.battle_enemies.fill(state.blank_enemy);
    state.battle_formation = state.formation_table[formation];
    FormationDef& field = state.battle_formation;
    // Only field slots 1..5 are filled from the catalog, each enemy at full 体力 and 法力; a kind
    // below 1 leaves the slot blank. alive_count and gold_total are added onto the copied row, so
    // members {3,3,0,7,0} add 3 to alive_count and the gold of two kind-3 enemies and one kind-7
    // enemy.
    for (int k = 1; k <= 5; ++k) {
        const int kind = field.members[k];
        if (kind < 1) continue;
        field.alive_count += 1;
        EnemyDef& enemy = state.battle_enemies[k];
        enemy = state.enemy_catalog[kind];
        enemy.hp = enemy.max_hp;
        enemy.mp = enemy.max_mp;
        // slot keeps the field position, so later lines can name an enemy by its number, as the
        // opening line does.
        enemy.slot = k;
        field.gold_total += enemy.gold_reward;
    }
}

// The party as the fight finds it, to tell what it won at the end.
void record_party(Game& game) {
    const GameState& state = game.state;
    FightRecord& record = game.fight_record;
    record.exp_gained.fill(0);
    record.level_before[0] = state.hero.level;
    for (int k = 1; k <= companion_slots; ++k) record.level_before[k] = state.companions[k].level;
    // hero_knew is sized skill_slots + 1 so it can be indexed by skill number directly; index 0
    // stays false.
    record.hero_knew.assign(skill_slots + 1, false);
    for (int i = 1; i <= skill_slots; ++i) record.hero_knew[i] = hero_knows(state, i);
}

} // namespace

// The hero always counts as able to fight, even at 0 体力. A companion needs a level above 0 and 体力
// left.
bool can_fight(const Character& member, bool is_hero) {
    return is_hero || (member.level > 0 && member.hp > 0);
}

bool occupied(const EnemyDef& enemy) {
    return enemy.level > 0;
}

Character& acting_member(Game& game) {
    return party_member(game, game.state.acting_companion);
}

void start_encounter(Game& game, int formation) {
    GameState& state = game.state;
    // A formation number outside the table starts nothing.
    if (formation < 1 || formation > state.formation_table.size) return;
    // A formation the chapter never wrote has nobody to fight.
    if (state.formation_table[formation].members[1] < 1) return;
    game.rng.reseed();
    // The fight starts with a chance of 1 in the formation's chance value. Ordinary formations are
    // written with 2, so about half of these calls start a fight; story formations have 1, so
    // every call does.
    if (game.rng.random(1, state.formation_table[formation].chance) != 1) return;

    // Saving stays off while in_battle is 1; victory and flee_success turn it back on.
    game.ui.set_menu_enabled(MenuId::保存游戏, false);
    game.ui.set_menu_enabled(MenuId::另存游戏, false);
    game.ui.set_menu_enabled(MenuId::显示当前敌人状态, true);
    state.battle_result = 0;
    state.acting_companion = 0;
    reset_party_for_battle(state);
    state.battle_actor = state.hero;
    state.battle_lines.fill("");
    place_enemies(state, formation);
    state.hero.target = 1;
    state.in_battle = 1;
    // A hero with nothing on his battle keys could only be refused: say how to bind one.
    const std::string hint = has_a_battle_key(state) ? "" : std::string(no_battle_key_hint);
    battle_message(game, "敌人出现！" + hint);
    // For the ear the first line also says who came.
    std::string foes;
    // The spoken list gives each occupied slot as number, name and 体力, joined by "；".
    for (const EnemyDef& enemy : state.battle_enemies)
        if (occupied(enemy))
            foes += (foes.empty() ? "" : "；") + std::to_string(enemy.slot) + "、" + enemy.name +
                    "，体力" + std::to_string(enemy.hp);
    game.speech.battle_message("敌人出现：" + foes + "。" + hint);
    record_party(game);

    state.return_window = WindowId::MainWindow;
    state.return_control = C::战斗编辑框;
    game.ui.set_enabled(C::文字编辑框, false);
    game.ui.set_enabled(C::战斗编辑框, true);

    const std::string& music = state.battle_formation.music;
    // A formation without music of its own plays one of battle_music 1..4, drawn at random.
    change_music(game, music.empty() ? state.battle_music[game.rng.random(1, 4)] : music);

    // The first turn: waits grow once from 0. The party moves first when its largest wait is at
    // least the enemies' largest, so a tie goes to the party.
    advance_waits(game);
    if (party_max_wait(game) >= enemy_max_wait(game)) {
        state.acting_companion = next_party_actor(game);
        state.battle_actor = acting_member(game);
        state.party_turn = 1;
        // The draw of 1..party_size minus one gives index 0 (the hero) up to party_size - 1.
        // Taking the max with 1 keeps the range valid when party_size is 0.
        const int shouter = game.rng.random(1, std::max(state.party_size, 1)) - 1;
        play_sound(game, party_member(game, shouter).voice + "shout");
    } else {
        // The enemy that shouts is drawn among slots 1..alive_count.
        const int shouter = game.rng.random(1, std::max(state.battle_formation.alive_count, 1));
        play_sound(game, state.battle_enemies[shouter].voice + "shout");
        state.party_turn = 0;
    }
    game.speech.battle_started(state.battle_actor.target);
    draw_battle_box(game);
}

void battle_message(Game& game, std::string line) {
    game.state.battle_lines[1] = std::move(line);
    game.speech.battle_message();
}

void say_battle_message(Game& game) {
    game.speech.say_battle_message(game.state.battle_lines[1]);
}

void advance_waits(Game& game) {
    GameState& state = game.state;
    // Each call adds speed plus the temporary bonus, so speed 12 with bonus 3 gains 15 a round.
    // Companions who can't fight and empty enemy slots gain nothing. Enemies have no speed bonus.
    state.hero.wait += state.hero.speed + state.hero.speed_bonus;
    for (Character& companion : state.companions)
        if (can_fight(companion, false)) companion.wait += companion.speed + companion.speed_bonus;
    for (EnemyDef& enemy : state.battle_enemies)
        if (occupied(enemy)) enemy.wait += enemy.speed;
}

int party_max_wait(Game& game) {
    GameState& state = game.state;
    // Companions fill slots 1..companion_slots and the hero fills slot 6; sorting the table then
    // yields the party's largest wait.
    for (int k = 1; k <= companion_slots; ++k) state.wait_sort[k] = state.companions[k].wait;
    state.wait_sort[6] = state.hero.wait;
    return largest_wait(game);
}

int enemy_max_wait(Game& game) {
    GameState& state = game.state;
    // All six enemy slots go into the sort, empty ones with whatever wait their blank record
    // holds.
    for (int k = 1; k <= 6; ++k) state.wait_sort[k] = state.battle_enemies[k].wait;
    return largest_wait(game);
}

int next_party_actor(const Game& game) {
    const GameState& state = game.state;
    int best = state.hero.wait;
    for (const Character& companion : state.companions) best = std::max(best, companion.wait);
    // Returns the first companion whose wait equals the party's largest, and falls back to 0, the
    // hero, only when none matches. A tie between the hero and a companion therefore goes to the
    // companion.
    for (int k = 1; k <= companion_slots; ++k)
        if (state.companions[k].wait == best) return k;
    return 0;
}

void hand_over_turn(Game& game) {
    advance_waits(game);
    pass_turn(game);
}

// The party keeps the turn on an equal or larger wait. Otherwise party_turn becomes 0, and the
// next Space lets an enemy act.
void pass_turn(Game& game) {
    GameState& state = game.state;
    if (party_max_wait(game) < enemy_max_wait(game)) {
        state.party_turn = 0;
        return;
    }
    state.acting_companion = next_party_actor(game);
    state.battle_actor = acting_member(game);
    state.party_turn = 1;
}

void draw_battle_box(Game& game) {
    GameState& state = game.state;
    for (int i = 1; i <= 6; ++i) {
        const EnemyDef& enemy = state.battle_enemies[i];
        // Enemy slot i is written into line i + 1, and that line is blank when the slot is empty.
        state.battle_lines[i + 1] = occupied(enemy)
                                        ? "\r\n" + std::to_string(i) + "、" + enemy.name +
                                              "：体力" + std::to_string(enemy.hp) + "，法力" +
                                              std::to_string(enemy.mp) + "；"
                                        : "";
    }
    // While the enemies hold the turn nothing happens until Space: the line says so.
    state.battle_lines[7] = state.party_turn == 1 ? state.battle_actor.name + "准备进攻！"
                                                  : std::string(enemies_turn_line);

    const int target = state.battle_actor.target;
    // A target outside 1..6 faces nobody, and the name is left empty.
    const std::string facing = target >= 1 && target <= 6 ? state.battle_enemies[target].name : "";
    // The box reads: the latest message, then the turn line, then the enemy lines, then the faced
    // enemy and the terrain.
    std::string text = state.battle_lines[1] + "\r\n" + state.battle_lines[7];
    for (int line = 2; line <= 6; ++line) text += state.battle_lines[line];
    text += "\r\n面向" + facing + "\r\n战场地形：" + state.battle_formation.terrain;
    game.ui.set_content(C::战斗编辑框, text);
    // over tells speech whether a battle_result has been set.
    const bool over = state.battle_result != 0;
    game.speech.say(game.speech.battle_news(state.battle_lines[1], state.battle_lines[7], target,
                                            facing, over));
    focus_control(game, C::战斗编辑框);
}

void draw_battle_end(Game& game, const std::string& ending) {
    std::string text = game.state.battle_lines[1];
    // The ending goes on its own line after the last message, or stands alone when there is no
    // message.
    if (!ending.empty()) text += (text.empty() ? "" : "\r\n") + ending;
    game.ui.set_content(C::战斗编辑框, text);
}

} // namespace lanyu
