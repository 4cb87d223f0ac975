// Experience and levels, the stats that follow from level, race and the innate values,
// the story's raises of those values and of the hero's gear, and the chapter's reward.
#include "story/growth.h"

#include "battle/battle.h"
#include "game.h"
#include "party/lists.h"
#include "state/titles.h"
#include "story/companions.h"
#include "ui/menus.h"
#include "ui/sound.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace lanyu {

namespace {

// Experience above this is cut down to it before any level is counted, so the level loop never
// works on more.
constexpr int most_experience = 99999;
// Ceiling for each innate value; innate_raise pulls all four values back under it after every
// raise.
constexpr int highest_innate = 50;

void notice(Game& game, const std::string& text) {
    game.host.message_box(text, "提示", MessageButtons::ok);
}

// The numbering matches kind codes 1 to 4 and the answers to ask_innate; innate_names is indexed
// by the value minus 1.
enum Innate { physique = 1, insight = 2, spirit = 3, agility = 4 };

constexpr std::array<const char*, 4> innate_names{"先天体格", "先天悟性", "先天灵性", "先天身法"};

// Any number other than 1, 2 or 3 lands on the agility field; every caller shown passes only 1 to
// 4.
int& innate_value(Character& hero, int innate) {
    switch (innate) {
    case physique:
        return hero.innate_physique;
    case insight:
        return hero.innate_insight;
    case spirit:
        return hero.innate_spirit;
    default:
        return hero.innate_agility;
    }
}

// clang-format off
// Kind 5: the two innate values a race may grow, the first on a draw of 1.
constexpr std::array<std::array<int, 2>, 4> race_choices{{
    /* 人族 */ {insight, agility},
    /* 兽族 */ {physique, agility},
    /* 仙族 */ {insight, spirit},
    /* 妖族 */ {physique, spirit},
}};
// Kind 6: by sex.
constexpr std::array<std::array<int, 2>, 2> sex_choices{{
    /* male   */ {insight, physique},
    /* female */ {spirit, agility},
}};
// clang-format on

std::optional<int> parse_choice(const std::string& text) {
    // Only spaces are trimmed from each end, and from_chars must use every remaining character: "
    // 3 " gives 3, while "3a", "3 4" or text with no non-space character gives no value.
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    int value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    auto [ptr, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The attribute the player picks. A wrong answer is asked again; Cancel takes the
// box's own first choice, 先天体格, so the question always ends and the raise is kept.
int ask_innate(Game& game) {
    for (;;) {
        auto answer = game.host.input_box(
            "选择输入需要提高的先天属性：\r\n1、先天体格；2、先天悟性；3、先天灵性；4、先天身法。",
            "选择", "1", InputKind::integer);
        if (!answer) return physique;
        // A number outside 1 to 4 is refused the same way as text that is not a number.
        if (auto value = parse_choice(*answer); value && *value >= 1 && *value <= 4) return *value;
        play_sound(game, "error");
        notice(game, "错误，请重新输入！");
    }
}

// The innate value a kind raises, or 0 for a kind that raises nothing.
int innate_for_kind(Game& game, int kind) {
    const Character& hero = game.state.hero;
    // The generator is drawn only for kinds 5 and 6; a draw of 1 picks index 0, the table's first
    // value, and a draw of 2 the second.
    const int pick = kind == 5 || kind == 6 ? game.rng.random(1, 2) - 1 : 0;
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
        return kind;
    case 5:
        // A race outside 0 to 3 gives 0, so innate_raise stops without changing anything.
        return hero.race >= 0 && hero.race <= 3 ? race_choices[hero.race][pick] : 0;
    case 6:
        // Any sex value other than 1 reads the male row.
        return sex_choices[hero.sex == 1 ? 1 : 0][pick];
    case 7:
        return ask_innate(game);
    default:
        return 0;
    }
}

void story_upgrade(Game& game, int gear, int& level, const char* what) {
    // The gear index must lie in 1..gear_slots, and the level is raised only from 8 or below, so 9
    // is the highest a story raise reaches.
    if (gear < 1 || gear > gear_slots || level > 8) return;
    level += 1;
    // The new level goes both to the hero's own level field, through the reference, and to the
    // catalog entry of the equipped piece.
    GearDef& piece = game.state.gear_catalog[gear];
    piece.level = level;
    play_sound(game, "congradulations");
    notice(game, game.state.hero.name + "的" + piece.name + "升级了！\r\n目前" + what + "等级为" +
                     std::to_string(level) + "！");
}

} // namespace

void level_up_check(Game& game, Character& person) {
    if (person.exp > most_experience) person.exp = most_experience;
    // Each pass spends exp_next points, and derive_stats then sets the next threshold, so one
    // large gain can climb several levels. At level 1 exp_next is 40; with 100 points the hero
    // reaches level 2 with 60 left, which is under the new 90. At max_level the loop stops and the
    // remainder stays.
    while (person.exp >= person.exp_next && person.level < game.state.max_level) {
        person.exp -= person.exp_next;
        person.level += 1;
        play_sound(game, "upgrade");
        // Stats are derived before the party list is refilled, so the list shows the new level's
        // values.
        derive_stats(game, person);
        fill_party_list(game);
        switchable_notice(
            game, 1, person.name + "升级了！\r\n目前等级为" + std::to_string(person.level), "提示");
    }
}

void derive_stats(Game& game, Character& p) {
    const int level = p.level;
    const int physique = p.innate_physique, insight = p.innate_insight;
    const int spirit = p.innate_spirit, agility = p.innate_agility;
    // Integer arithmetic throughout: with 20 per level at level 1, (20 * 1 + 30) * 9 / 10 gives
    // 45.
    auto stat = [level](int per_level) { return (per_level * level + 30) * 9 / 10; };
    // Threshold for the next level: level 1 needs 40, level 2 needs 90.
    p.exp_next = (level + 1) * (level + 1) * 10;
    p.title = title_for(game.state, p.race, level);
    p.max_hp = physique * level * 5 + 100;
    p.max_mp = spirit * level * 5 + 100;
    p.phys_attack = stat(physique + agility / 2);
    p.phys_defense = stat(physique + insight / 2);
    p.spell_attack = stat(spirit + agility / 2);
    p.spell_defense = stat(spirit + insight / 2);
    p.agility = stat(agility + spirit / 2);
    p.speed = stat(agility + physique / 2);
    p.wisdom = stat(insight * 3 / 2);
}

void innate_raise(Game& game, int kind) {
    Character& hero = game.state.hero;
    const int innate = innate_for_kind(game, kind);
    // Kinds that name no attribute end here, with no sound or notice.
    if (innate == 0) return;
    innate_value(hero, innate) += 1;
    // The loop runs over all four values, not only the raised one. A value already at 50 ends at
    // 50 again, and the notice below is still shown.
    for (int i = physique; i <= agility; ++i)
        innate_value(hero, i) = std::min(innate_value(hero, i), highest_innate);
    play_sound(game, "congradulations");
    notice(game, hero.name + "的" + innate_names[innate - 1] + "得到了提高!\r\n恭喜恭喜!");
}

void raise_weapon_level(Game& game) {
    story_upgrade(game, game.state.hero.weapon, game.state.hero.weapon_level, "兵器");
}

void raise_shield_level(Game& game) {
    story_upgrade(game, game.state.hero.shield, game.state.hero.shield_level, "盾牌");
}

void chapter_reward(Game& game) {
    GameState& state = game.state;
    // Chapters outside 1 to the table's size get no reward and no ending.
    if (state.chapter < 1 || state.chapter > state.chapter_end_table.size) return;
    const ChapterEnd& end = state.chapter_end_table[state.chapter];
    const std::string& hero = state.hero.name;
    // Gold is granted only when it is positive. An experience reward of 0 still plays the prize
    // sound and shows its notice.
    if (end.gold_reward > 0) {
        state.gold += end.gold_reward;
        play_sound(game, "prize");
        notice(game, hero + "得到了" + std::to_string(end.gold_reward) + "枚金币！");
    }
    if (end.exp_reward >= 0) {
        state.hero.exp += end.exp_reward;
        play_sound(game, "prize");
        // Level-up notices appear before the experience notice, because the check runs first.
        level_up_check(game, state.hero);
        notice(game, hero + "获得了" + std::to_string(end.exp_reward) + "点经验值！");
    }
    give_item_prizes(game, end.item_rewards);
    give_gear_prizes(game, end.gear_rewards);
    if (end.weapon_upgrade > 0) prize_weapon_upgrade(game);
    if (end.shield_upgrade > 0) prize_shield_upgrade(game);
    if (end.innate_reward > 0) innate_raise(game, end.innate_reward);
    // The ending runs after every reward, so it sees the raised gold, levels and gear.
    chapter_ending(game, state.chapter);
}

} // namespace lanyu
