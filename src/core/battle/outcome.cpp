// How a fight ends: the prize of a victory, the story pages after a story battle, and
// the hero's fall.
#include "battle/battle.h"
#include "game.h"
#include "party/lists.h"
#include "state/catalogs.h"
#include "story/growth.h"
#include "story/plot.h"
#include "ui/sound.h"
#include "ui/windows.h"
#include "world/scene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lanyu {

namespace {

using C = ControlId;

constexpr int most_carried = 99;

void notice(Game& game, const std::string& text) {
    game.host.message_box(text, "提示", MessageButtons::ok);
}

// Raises the held piece by one level, up to 9, as the prize of a battle or a chapter.
void prize_upgrade(Game& game, int gear, int& level) {
    if (gear < 1 || gear > gear_slots || level > 8) return;
    level += 1;
    GearDef& piece = game.state.gear_catalog[gear];
    piece.level = level;
    play_sound(game, "prize");
    notice(game, game.state.hero.name + "的" + piece.name + "升级了！\r\n目前等级为" +
                     std::to_string(level) + "级。");
    fill_gear_list(game);
}

// When a boss's fall ends the fight while others still stand: what became of them.
std::string guards_line(const GameState& state) {
    const EnemyDef* boss = nullptr;
    std::vector<std::string> guards;
    for (const EnemyDef& enemy : state.battle_enemies) {
        if (!occupied(enemy)) continue;
        if (enemy.is_boss >= 1 && enemy.hp <= 0)
            boss = &enemy;
        else if (enemy.hp > 0 &&
                 std::find(guards.begin(), guards.end(), enemy.name) == guards.end())
            guards.push_back(enemy.name);
    }
    if (!boss || guards.empty()) return "";
    std::string names;
    for (const std::string& name : guards) names += (names.empty() ? "" : "、") + name;
    return names + "见" + boss->name + "倒下，无心恋战，四散逃走了。";
}

// The whole of a won fight in one line, whichever notices the rules showed on the way
// (and in whatever order): the gold, what each member learned from it, the levels and
// the hero's new skills.
std::string victory_line(const Game& game) {
    const GameState& state = game.state;
    const FightRecord& record = game.fight_record;
    std::string line = "战斗胜利，得到" + std::to_string(state.battle_formation.gold_total) +
                       "枚金币，现有" + std::to_string(state.gold) + "枚。";
    const auto member_line = [&](const Character& member, int index) {
        const int gained = record.exp_gained[static_cast<std::size_t>(index)];
        const int levels = member.level - record.level_before[static_cast<std::size_t>(index)];
        if (gained <= 0 && levels <= 0) return;
        line += member.name + "得到经验" + std::to_string(gained) + "点";
        if (levels > 0)
            line += "，升了" + std::to_string(levels) + "级，现为" + std::to_string(member.level) +
                    "级";
        line += "。";
    };
    member_line(state.hero, 0);
    std::string learned;
    for (int i = 1; i <= skill_slots; ++i)
        if (hero_knows(state, i) && i < static_cast<int>(record.hero_knew.size()) &&
            !record.hero_knew[static_cast<std::size_t>(i)])
            learned += (learned.empty() ? "" : "、") + state.skill_catalog[i].name;
    if (!learned.empty()) line += state.hero.name + "学会了" + learned + "。";
    for (int k = 1; k <= companion_slots; ++k)
        if (in_party(state.companions[k])) member_line(state.companions[k], k);
    return line;
}

} // namespace

void give_item_prizes(Game& game, const Counts40& items) {
    for (int i = 1; i <= item_slots; ++i) {
        if (items[i] < 1) continue;
        ItemDef& item = game.state.item_catalog[i];
        item.quantity = std::min(item.quantity + items[i], most_carried);
        fill_item_list(game);
        play_sound(game, "prize");
        notice(game, game.state.hero.name + "得到了" + std::to_string(items[i]) + "颗" + item.name);
    }
}

void give_gear_prizes(Game& game, const Counts40& gear) {
    for (int k = 1; k <= gear_slots; ++k) {
        GearDef& piece = game.state.gear_catalog[k];
        // A piece already owned is not given again and says nothing.
        if (gear[k] < 1 || piece.level != 0) continue;
        piece.level = 1;
        fill_gear_list(game);
        play_sound(game, "prize");
        notice(game, game.state.hero.name + "得到了" + piece.name);
    }
}

void prize_weapon_upgrade(Game& game) {
    prize_upgrade(game, game.state.hero.weapon, game.state.hero.weapon_level);
}

void prize_shield_upgrade(Game& game) {
    prize_upgrade(game, game.state.hero.shield, game.state.hero.shield_level);
}

void victory(Game& game) {
    GameState& state = game.state;
    game.ui.set_menu_enabled(MenuId::保存游戏, true);
    game.ui.set_menu_enabled(MenuId::另存游戏, true);
    game.ui.set_menu_enabled(MenuId::显示当前敌人状态, false);
    state.in_battle = 0;
    // The box behind the prize notices shows how the fight ended, not a field where a
    // fallen boss stands at 体力 below 0 and somebody is still about to strike.
    const std::string guards = guards_line(state);
    draw_battle_end(game, guards.empty() ? "战斗结束。" : guards);
    game.speech.say(guards);
    state.battle_enemies.fill(state.blank_enemy);

    const FormationDef& won = state.battle_formation;
    state.gold += won.gold_total;
    give_item_prizes(game, won.item_rewards);
    give_gear_prizes(game, won.gear_rewards);
    if (won.weapon_upgrade >= 1) prize_weapon_upgrade(game);
    if (won.shield_upgrade >= 1) prize_shield_upgrade(game);
    if (won.innate_reward > 0) innate_raise(game, won.innate_reward);
    play_sound(game, "victory");
    notice(game, state.hero.name + "打败了所有敌人！\r\n这次总共获得了" +
                     std::to_string(won.gold_total) + "枚金币的奖励！");
    game.speech.say(victory_line(game));
    change_music(game, state.music_before);

    if (won.story_battle <= 0) {
        state.battle_formation = state.blank_formation;
        refresh_scene(game);
        game.ui.set_enabled(C::战斗编辑框, false);
        game.ui.set_enabled(C::文字编辑框, true);
        focus_control(game, C::文字编辑框);
        return;
    }
    // The formation stays: closing its pages reads its follow-up code and tool.
    if (!won.after_sound.empty()) play_sound(game, won.after_sound);
    fill_party_list(game);
    const std::vector<std::string> pages(won.after_pages.begin(), won.after_pages.end());
    game.ui.set_enabled(C::战斗编辑框, false);
    open_plot(game, pages, after_story_battle);
}

void party_defeat(Game& game) {
    GameState& state = game.state;
    // The box keeps the blow or the poison that felled the hero, under the last page.
    if (state.in_battle == 1) draw_battle_end(game, "");
    change_music(game, "gamefail");
    const std::vector<std::string> pages(state.game_over_texts.begin(),
                                         state.game_over_texts.end());
    game.ui.set_enabled(C::战斗编辑框, false);
    open_plot(game, pages, after_game_over);
    // The autosave keeps the game from before the fall, for the player to go on from.
    autosave_game_over(game);
    play_sound(game, "fail");
}

void prepare_game_over_text(Game& game) {
    GameState& state = game.state;
    const std::string& name = state.hero.name;
    state.game_over_texts[1] =
        name + "使尽了最后的力量，但终因体力不支，倒地不起，无法继续战斗了！\r\n倒在血泊中的" +
        name +
        "仍然心有不甘，挣扎着抬起头，最后望了一眼云雾翻涌的天空。"
        "山风掠过耳边，仿佛有人在远处轻声吟道：\r\n"
        "　　青锋未尽平生志，\r\n"
        "　　一缕残魂付远山。";
}

} // namespace lanyu
