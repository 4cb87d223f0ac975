// The side lists, their info boxes and buttons, and the actions behind the buttons.
#include "game.h"
#include "party/actions.h"
#include "party/lists.h"
#include "state/catalogs.h"
#include "support/recording_host.h"
#include "ui/focus.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

// Records are written with designated initializers; the fields left out are the blank
// record's, which is the point.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace lanyu {
namespace {

using C = ControlId;
using testing::RecordingHost;

// The fixture builds a Game on a RecordingHost, started with the main window active and catalogs
// built. The party is 云飞 alone, standing at (1,1,1), with the scene box focused so function keys
// open panels as in play.
class PartyTest : public ::testing::Test {
protected:
    // host is declared before game, so it is constructed by the time game is given it.
    PartyTest() : game(host, 5) {
        game.start();
        game.window_activated(WindowId::MainWindow);
        GameState& s = game.state;
        build_skill_catalog(s);
        build_item_catalog(s);
        build_gear_catalog(s);
        // battle_keys[k] is the key of skill slot k. Slot 2 is i and slot 5 is k, which gives
        // labels such as i键攻击 and k键攻击 below.
        const char* letters[] = {"u", "i", "o", "j", "k", "l"};
        for (int k = 1; k <= 6; ++k) s.battle_keys[k] = letters[k - 1];
        // All prompt flags start on. Tests that set prompt_flags[5] to 0 see item actions pass
        // without a message.
        s.prompt_flags.fill(1);
        s.chapter = 1;
        s.party_size = 1;
        s.hero.name = "云飞";
        s.hero.level = 1;
        s.hero.hp = s.hero.max_hp = 100;
        s.hero.mp = s.hero.max_mp = 50;
        // The button cases change this cell's area_code to place the party at a pawnshop.
        s.pos_x = s.pos_y = s.pos_z = 1;
        // open() sends its key through the scene box, so the box must be enabled and focused.
        game.ui.set_enabled(C::文字编辑框, true);
        focus_control(game, C::文字编辑框);
    }

    // Opens a side panel with its function key, as the player does from the scene box.
    void open(int function_key) {
        // As the tests use them, key 1 opens the person panel, 2 items, 3 skills and 4 gear.
        game.key_down(C::文字编辑框, {key::function(function_key), no_modifier});
    }
    // Rows are found by value, not position, because headers and closing-up shift positions. A
    // missing value fails the test.
    void choose(ControlId list, int value) {
        const auto& rows = game.ui.control(list).rows;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row].value == value) {
                ASSERT_TRUE(game.select(list, static_cast<int>(row)));
                return;
            }
        FAIL() << "no row with value " << value;
    }
    std::vector<ListRow> rows(ControlId list) const { return game.ui.control(list).rows; }
    std::string text(ControlId box) const { return game.ui.control(box).content; }
    bool enabled(ControlId id) const { return game.ui.control(id).enabled; }
    // The six action buttons, 1 for each that is enabled, in the order 服用 激发 使用 装备 卖出
    // 丢弃.
    std::string buttons() const {
        std::string on;
        for (C b : {C::服用按钮, C::激发按钮, C::使用按钮, C::装备按钮, C::卖出按钮, C::丢弃按钮})
            on += enabled(b) ? '1' : '0';
        return on;
    }
    // Companions are indexed by slot, and party_size grows by one per join, so slots need not be
    // filled in order.
    void join(int slot, const char* name, int level) {
        Character& c = game.state.companions[slot];
        c.name = name;
        c.level = level;
        c.hp = c.max_hp = 104;
        c.mp = c.max_mp = 30;
        ++game.state.party_size;
    }
    // party_turn 1 lets the party act; actions that spend the turn set it to 0.
    void fight(int party_turn) {
        game.state.in_battle = 1;
        game.state.party_turn = party_turn;
    }

    RecordingHost host;
    Game game;
};

TEST_F(PartyTest, PartyRowsKeepTheirCompanionSlots) {
    join(3, "小比", 5);
    game.state.gold = 42;
    fill_party_list(game);
    // The header row has value 0, the hero -1, and each companion its slot, here 3.
    EXPECT_EQ(rows(C::个人列表框), (std::vector<ListRow>{{"人物总数：2；金币：42枚", 0},
                                                         {"云飞：体力100；法力50", -1},
                                                         {"小比：体力104；法力30", 3}}));
}

TEST_F(PartyTest, ItemRowsAreNumberedInOrderAndCloseUpWhenOneRunsOut) {
    GameState& s = game.state;
    s.item_catalog[3].quantity = 5;
    s.item_catalog[7].quantity = 1;
    s.item_catalog[9].quantity = 2;
    fill_item_list(game);
    EXPECT_EQ(rows(C::物品列表框).size(), 4u);
    // With item 7 at 0, the refill renumbers item 9 as 2, clears the stale info text and turns
    // every button off, including the 丢弃 set on just before.
    s.item_catalog[7].quantity = 0;
    game.ui.set_content(C::物品编辑框, "旧的说明");
    game.ui.set_enabled(C::丢弃按钮, true);
    fill_item_list(game);
    EXPECT_EQ(
        rows(C::物品列表框),
        (std::vector<ListRow>{{"携带物品；数量", 0}, {"1、养生丹：5", 3}, {"2、神力丸：2", 9}}));
    EXPECT_EQ(text(C::物品编辑框), "");
    EXPECT_EQ(buttons(), "000000");
}

TEST_F(PartyTest, SkillRowsOfTheHeroAndOfEachCompanion) {
    GameState& s = game.state;
    // Clearing the catalog leaves only the skills set below.
    s.skill_catalog.fill(SkillDef{});
    s.skill_catalog[4] = {.name = "回春术", .kind = 1, .bound_key = "u键攻击", .min_level = 1};
    s.skill_catalog[7] = {.name = "烈火掌", .min_level = 1};
    s.skill_catalog[8] = {.name = "天雷", .min_level = 2}; // not yet
    // Hidden skills stay out of the hero's rows. 510 is hidden too, yet shows for the companion,
    // because his rows come from his battle_skills slots.
    s.skill_catalog[9] = {.name = "秘技", .hidden = 1};
    s.skill_catalog[510] = {.name = "扑咬", .hidden = 1, .min_level = 3};
    s.skill_catalog[511] = {.name = "狂啸", .hidden = 1, .min_level = 9};
    join(2, "小比", 5);
    s.companions[2].battle_skills[1] = 510;
    s.companions[2].battle_skills[4] = 511; // above his level
    s.companions[2].battle_skills[5] = 4;
    fill_skill_list(game);
    // Hero rows are numbered in order and show the skill's bound_key. Companion rows carry the
    // battle slot's number and that slot's key, so slot 5 reads k. Their value is companion slot ×
    // 1000 + skill id: 2510 and 2004 for slot 2.
    EXPECT_EQ(rows(C::技能列表框), (std::vector<ListRow>{{"云飞的技能；激发键", 0},
                                                         {"1、回春术：u键攻击", 4},
                                                         {"2、烈火掌：", 7},
                                                         {"小比的技能；激发键", 0},
                                                         {"1、扑咬：u键攻击", 2510},
                                                         {"5、回春术：k键攻击", 2004}}));
    // After a fill the header row is selected.
    EXPECT_EQ(game.ui.control(C::技能列表框).selected, 0);
}

TEST_F(PartyTest, GearRowsMarkTheHeldPiecesAndGrowThem) {
    GameState& s = game.state;
    GearDef& sword = s.gear_catalog[2];
    sword.level = 3;
    // At level 3, at or past poison_from_level 2, the fill sets poison to 12, which equals level 3
    // times poison_per_level 4.
    sword.poison_from_level = 2;
    sword.poison_per_level = 4;
    sword.equipped_mark = "OK";
    s.hero.weapon = 2;
    // Gear 11 at level 1 is listed but not held, so its row has no mark.
    s.gear_catalog[11].level = 1;
    join(1, "小比", 5);
    // Companion gear rows show the companion's own weapon_level and shield_level. Their value is
    // slot × 100 + gear id: 105 and 113 for slot 1.
    s.companions[1].weapon = 5;
    s.companions[1].weapon_level = 2;
    s.companions[1].shield = 13;
    s.companions[1].shield_level = 4;
    fill_gear_list(game);
    const std::string& sword_name = sword.name;
    EXPECT_EQ(rows(C::武器列表框), (std::vector<ListRow>{
                                       {"云飞的武器装备：等级", 0},
                                       {"1、" + sword_name + "：3；OK", 2},
                                       {"2、" + s.gear_catalog[11].name + "：1；", 11},
                                       {"小比的武器装备；等级", 0},
                                       {s.gear_catalog[5].name + "：2：OK", 105},
                                       {s.gear_catalog[13].name + "：4：OK", 113},
                                   }));
    EXPECT_EQ(sword.poison, 12);
}

TEST_F(PartyTest, ToolRowsFollowTheFourSeriesCounters) {
    GameState& s = game.state;
    for (int t = 1; t <= tool_slots; ++t) s.tool_catalog[t].name = "道具" + std::to_string(t);
    // Each counter lists that many tools of its series: progress_4 = 2 gives tools 1 and 2, and
    // progress_6 = 1 gives tool 21.
    s.progress_4 = 2;
    s.progress_6 = 1;
    fill_tool_list(game);
    EXPECT_EQ(rows(C::工具列表框),
              (std::vector<ListRow>{{"通关道具", 0}, {"道具1", 1}, {"道具2", 2}, {"道具21", 21}}));
    // A counter the story raises as a gate names a tool the chapter never wrote: no row.
    s.tool_catalog[31].name.clear();
    // progress_7 = 1 points at tool 31, whose name was just cleared, so the list stays at four
    // rows.
    s.progress_7 = 1;
    fill_tool_list(game);
    EXPECT_EQ(rows(C::工具列表框).size(), 4u);
}

// The hero and one companion know skill 4, and the party has item 1 and gear 2. Each case sets the
// battle state and the party cell's area_code, then selects a row and reads the six buttons.
TEST_F(PartyTest, ASelectionEnablesTheButtonsThatApplyNow) {
    GameState& s = game.state;
    s.item_catalog[1].quantity = 3;
    s.skill_catalog[4] = {.name = "回春术", .kind = 1, .min_level = 1};
    s.gear_catalog[2].level = 1;
    join(1, "小比", 5);
    s.companions[1].battle_skills[1] = 4;
    s.companions[1].weapon = 5;
    fill_item_list(game);
    fill_skill_list(game);
    fill_gear_list(game);
    ASSERT_TRUE(hero_knows(s, 4));

    struct Case {
        const char* what;
        int in_battle, party_turn, area_code;
        int panel;
        ControlId list;
        int value;
        const char* buttons;
    };
    // In the field an item can be taken or dropped, and 1051 adds 卖出. On the enemies' turn only 丢弃
    // stays. A companion's skill offers only 使用, and a companion's gear offers nothing.
    const Case cases[] = {
        {"item in the field", 0, 0, 0, 2, C::物品列表框, 1, "100001"},
        {"item at the pawnshop", 0, 0, 1051, 2, C::物品列表框, 1, "100011"},
        {"item on the enemies' turn", 1, 0, 0, 2, C::物品列表框, 1, "000001"},
        {"item header", 0, 0, 1051, 2, C::物品列表框, 0, "000000"},
        {"hero's recovery skill", 0, 0, 0, 3, C::技能列表框, 4, "011000"},
        {"companion's recovery skill", 0, 0, 0, 3, C::技能列表框, 1004, "001000"},
        {"skill on the enemies' turn", 1, 0, 0, 3, C::技能列表框, 4, "000000"},
        {"skill on the party's turn", 1, 1, 0, 3, C::技能列表框, 4, "011000"},
        {"hero's gear at the pawnshop", 0, 0, 2152, 4, C::武器列表框, 2, "000111"},
        {"companion's gear", 0, 0, 1051, 4, C::武器列表框, 105, "000000"},
    };
    for (const Case& c : cases) {
        s.in_battle = c.in_battle;
        s.party_turn = c.party_turn;
        // (1,1,1) is where the party stands, so this is the area code the buttons read.
        game.state.world_map.at(1, 1, 1).area_code = c.area_code;
        // A button left on by another panel must not act on this one's row.
        for (C b : {C::服用按钮, C::激发按钮, C::使用按钮, C::装备按钮, C::卖出按钮, C::丢弃按钮})
            game.ui.set_enabled(b, true);
        // choose asserts that the selection goes through, so the list is enabled first.
        game.ui.set_enabled(c.list, true);
        choose(c.list, c.value);
        EXPECT_EQ(buttons(), c.buttons) << c.what;
    }
}

TEST_F(PartyTest, InfoTextsOfItemsSkillsAndGear) {
    GameState& s = game.state;
    s.item_catalog[17].quantity = 1;
    fill_item_list(game);
    open(2);
    // Item 17's text lists every effect line, then prices, then the poison cure. Selecting it
    // records 17 in list_selection.
    choose(C::物品列表框, 17);
    EXPECT_EQ(
        text(C::物品编辑框),
        "恢复体力：0%\r\n恢复法力：0%\r\n加物理攻击力：0%\r\n加物理防御力：0%\r\n加法术攻击力："
        "0%\r\n加法术防御力：0%\r\n加轻功：0%\r\n加速度：0%\r\n加智慧：0%\r\n有效时间：0\r\n"
        "买入价：50。\r\n卖出价：" +
            std::to_string(s.item_catalog[17].sell_price) + "。\r\n可以解除中毒状态");
    EXPECT_EQ(s.list_selection, 17);
    // The header row restores the usage hint and sets list_selection back to 0.
    choose(C::物品列表框, 0);
    EXPECT_EQ(text(C::物品编辑框), "请选择某件物品并用TAB键切换或ALT+字母快捷键对该物品进行操作。");
    EXPECT_EQ(s.list_selection, 0);

    // Escape puts the panel away before the next function key.
    game.key_down(C::物品列表框, {key::escape, no_modifier});
    s.skill_catalog.fill(SkillDef{});
    // Skill 3 is kind 1, so its text shows heal and cure lines. Skill 5, of the default kind,
    // shows hit rate, attack, poison and busy lines instead.
    s.skill_catalog[3] = {.name = "回春术",
                          .kind = 1,
                          .description = "回复",
                          .min_level = 1,
                          .hp_min = 5,
                          .mp_cost = 8,
                          .heal_percent = 30,
                          .cures_poison = 1};
    s.skill_catalog[5] = {.name = "烈火掌",
                          .element = "火",
                          .mood = "愤怒",
                          .description = "掌",
                          .min_level = 1,
                          .hp_min = 1,
                          .mp_cost = 2,
                          .phys_power = 3,
                          .spell_power = 4,
                          .hit_rate = 90,
                          .poison = 6,
                          .poison_turns = 7,
                          .busy = 8};
    fill_skill_list(game);
    open(3);
    choose(C::技能列表框, 3);
    EXPECT_EQ(text(C::技能编辑框),
              "体力下限：5\r\n法力消耗：8\r\n恢复体力：30%\r\n解毒：1\r\n解忙：0\r\n回复");
    choose(C::技能列表框, 5);
    EXPECT_EQ(text(C::技能编辑框), "体力下限：1\r\n法力消耗：2\r\n命中率：90\r\n加物理攻击力：3\r\n"
                                   "加法术攻击力：4\r\n毒性：6；持续时间：7\r\n致忙时间：8\r\n"
                                   "五行属性：火\r\n适合情绪：愤怒\r\n掌");

    game.key_down(C::技能列表框, {key::escape, no_modifier});
    // At level 2, physical attack is 10 + 3 × 2 = 16 and spell attack is 1 + 1 × 2 = 3: base plus
    // per-level gain times level.
    s.gear_catalog[1] = {.name = "木剑",
                         .description = "剑",
                         .level = 2,
                         .phys_attack_base = 10,
                         .phys_attack_per_level = 3,
                         .spell_attack_base = 1,
                         .spell_attack_per_level = 1,
                         .poison = 4,
                         .poison_turns = 2,
                         .busy = 1,
                         .buy_price = 20,
                         .sell_price = 10};
    // gear_kind 1 prints defense lines: 5 + 2 × 3 = 11 and 1 + 1 × 3 = 4 at level 3.
    // gear_cures_poison prints 解毒。.
    s.gear_catalog[11] = {.name = "藤甲",
                          .gear_kind = 1,
                          .description = "甲",
                          .level = 3,
                          .phys_defense_base = 5,
                          .phys_defense_per_level = 2,
                          .spell_defense_base = 1,
                          .spell_defense_per_level = 1,
                          .heal_hp = 6,
                          .gear_cures_poison = 1,
                          .period = 3,
                          .buy_price = 40,
                          .sell_price = 20};
    fill_gear_list(game);
    open(4);
    choose(C::武器列表框, 1);
    EXPECT_EQ(text(C::武器编辑框), "物理攻击力：16\r\n法术攻击力：3\r\n毒性：4；持续：2\r\n"
                                   "致忙时间：1\r\n买入价：20\r\n卖出价：10\r\n剑");
    choose(C::武器列表框, 11);
    EXPECT_EQ(text(C::武器编辑框), "物理防御力：11\r\n法术防御力：4\r\n恢复体力：6\r\n"
                                   "恢复法力：0\r\n解毒。\r\n作用周期：3\r\n买入价：40\r\n"
                                   "卖出价：20\r\n甲");
}

TEST_F(PartyTest, ThePersonSheetAndTheStatusCommands) {
    GameState& s = game.state;
    Character& h = s.hero;
    h.sex_text = "男性";
    h.race_text = "人族";
    h.title = "江湖小虾";
    h.exp = 3;
    h.exp_next = 40;
    h.poison_strength = 2;
    h.poison_turns = 3;
    h.mood = "一般";
    h.phys_attack = 25;
    h.phys_attack_bonus = 5;
    h.innate_physique = 7;
    // The sheet shows each stat with its bonus after it, as 25 +5, and prints 中毒。 while the hero
    // is poisoned.
    fill_party_list(game);
    open(1);
    // Value -1 is the hero's row.
    choose(C::个人列表框, -1);
    EXPECT_EQ(text(C::个人编辑框),
              "性别：男性\r\n种族：人族\r\n头衔：江湖小虾\r\n等级：1\r\n经验值：3/40\r\n"
              "体力：100/100\r\n法力：50/50\r\n中毒。\r\n情绪：一般\r\n物理攻击力：25 +5\r\n"
              "物理防御力：0 +0\r\n法术攻击力：0 +0\r\n法术防御力：0 +0\r\n轻功：0 +0\r\n"
              "速度：0 +0\r\n智慧：0 +0\r\n先天体格：7\r\n先天悟性：0\r\n先天灵性：0\r\n"
              "先天身法：0\r\n");

    // Out of battle the status message has no 待机 figure.
    show_own_status(game);
    EXPECT_EQ(host.messages.back(), "|云飞\r\n体力：100/100；法力：50/50。\r\n中毒；");

    fight(1);
    // In battle the own status reads battle_actor, a copy of the hero with wait 12. The enemy
    // status reads the enemy at battle_actor.target, slot 2, where immobilized_turns shows as 定身.
    s.battle_actor = h;
    s.battle_actor.wait = 12;
    s.battle_actor.target = 2;
    s.battle_enemies[2] = {.name = "野狼",
                           .level = 2,
                           .hp = 30,
                           .max_hp = 40,
                           .mp = 0,
                           .max_mp = 5,
                           .wait = 9,
                           .immobilized_turns = 1};
    show_own_status(game);
    EXPECT_EQ(host.messages.back(), "|云飞\r\n体力：100/100；法力：50/50。\r\n中毒；待机：12");
    show_enemy_status(game);
    EXPECT_EQ(host.messages.back(), "|野狼：30/40；法力：0/5。\r\n定身；\r\n待机：9");
}

TEST_F(PartyTest, SelectingAnEnemyRewritesItsRow) {
    GameState& s = game.state;
    fight(1);
    s.battle_enemies[1] = {
        .name = "野狼", .race_text = "兽族", .level = 2, .hp = 30, .max_hp = 40, .skill_count = 2};
    fill_enemy_list(game);
    // The list was filled at hp 30. Selecting after the drop to 12 rewrites both the box and the
    // row, which reads name：hp；mp.
    s.battle_enemies[1].hp = 12;
    game.ui.set_enabled(C::敌人列表框, true);
    choose(C::敌人列表框, 1);
    EXPECT_TRUE(
        text(C::敌人编辑框).starts_with("野狼\r\n等级：2\r\n种族：兽族\r\n体力：12/40\r\n"));
    EXPECT_TRUE(text(C::敌人编辑框).ends_with("\r\n技能总数：2\r\n"));
    EXPECT_EQ(rows(C::敌人列表框)[1].text, "野狼：12；0");
}

TEST_F(PartyTest, AnInfoBoxShowsItsRowAsItIsNowOpenOrNot) {
    GameState& s = game.state;
    // A mood-timer tick serves as an arbitrary event that refreshes the panels.
    const auto any_event = [&] { game.tick(TimerId::情绪时钟); };
    game.ui.set_timer_period(TimerId::情绪时钟, 900000);
    open(1);
    choose(C::个人列表框, -1);
    EXPECT_NE(text(C::个人编辑框).find("\r\n等级：1\r\n"), std::string::npos);
    game.key_down(C::个人列表框, {key::escape, no_modifier});
    // Two level-ups while the panel is put away.
    s.hero.level = 3;
    s.hero.hp = s.hero.max_hp = 180;
    any_event();
    // The box was shown earlier and is refreshed even though its panel is put away.
    EXPECT_NE(text(C::个人编辑框).find("\r\n等级：3\r\n"), std::string::npos);
    EXPECT_NE(text(C::个人编辑框).find("\r\n体力：180/180\r\n"), std::string::npos);
    EXPECT_EQ(rows(C::个人列表框)[1].text, "云飞：体力180；法力50");

    // The enemy list and box follow the field: a blow, then the fight's end.
    fight(1);
    s.battle_enemies[1] = {.name = "盗贼", .level = 1, .hp = 150, .max_hp = 150};
    s.battle_enemies[2] = {.name = "野狼", .level = 2, .hp = 270, .max_hp = 270};
    fill_enemy_list(game);
    game.ui.set_enabled(C::敌人列表框, true);
    choose(C::敌人列表框, 1);
    // Disabling the list again makes the refresh below follow the field, not a fresh selection.
    game.ui.set_enabled(C::敌人列表框, false);
    s.battle_enemies[1].hp = 37;
    any_event();
    EXPECT_EQ(rows(C::敌人列表框)[1].text, "盗贼：37；0");
    EXPECT_TRUE(text(C::敌人编辑框).starts_with("盗贼\r\n等级：1\r\n种族：\r\n体力：37/150\r\n"));
    s.battle_enemies.fill(s.blank_enemy);
    s.in_battle = 0;
    any_event();
    // With no enemies and the fight over, only the header remains and the box is empty.
    EXPECT_EQ(rows(C::敌人列表框), (std::vector<ListRow>{{"敌人名称；体力；法力", 0}}));
    EXPECT_EQ(text(C::敌人编辑框), "");
}

TEST_F(PartyTest, EquippingMovesTheMarkAndDroppingTheHeldShieldEmptiesTheHand) {
    GameState& s = game.state;
    s.gear_catalog[1].level = 2;
    s.gear_catalog[3].level = 4;
    s.gear_catalog[12].level = 1;
    fill_gear_list(game);
    open(4);
    // This equips weapon 1, shield 12, then weapon 3. The OK mark leaves 1 for 3, shield 12 keeps
    // its own, and weapon_level copies gear 3's level 4.
    choose(C::武器列表框, 1);
    game.click(C::装备按钮);
    choose(C::武器列表框, 12);
    game.click(C::装备按钮);
    choose(C::武器列表框, 3);
    game.click(C::装备按钮);
    EXPECT_EQ(s.gear_catalog[1].equipped_mark, "");
    EXPECT_EQ(s.gear_catalog[3].equipped_mark, "OK");
    EXPECT_EQ(s.gear_catalog[12].equipped_mark, "OK");
    EXPECT_EQ(s.hero.weapon, 3);
    EXPECT_EQ(s.hero.weapon_level, 4);
    EXPECT_EQ(s.hero.shield, 12);
    // The sound and message come from the last equip, and focus returns to the list.
    EXPECT_EQ(host.sounds.back(), "weapon");
    EXPECT_EQ(host.messages.back(), "|云飞装备上" + s.gear_catalog[3].name + "作为兵器。");
    EXPECT_EQ(game.ui.focus().control, C::武器列表框);

    // Re-equipping the held weapon refreshes its level.
    s.gear_catalog[3].level = 5;
    // The list is refilled so the row matches the new level before equipping again.
    fill_gear_list(game);
    choose(C::武器列表框, 3);
    game.click(C::装备按钮);
    EXPECT_EQ(s.hero.weapon_level, 5);
    EXPECT_EQ(s.gear_catalog[3].equipped_mark, "OK");

    // Dropping the held shield empties the hand, zeroes the gear's level and clears its mark.
    // Dropping weapon 1, which is not held, leaves weapon 3 in hand and plays dump2.
    choose(C::武器列表框, 12);
    game.click(C::丢弃按钮);
    EXPECT_EQ(s.hero.shield, 0);
    EXPECT_EQ(s.hero.shield_level, 0);
    EXPECT_EQ(s.gear_catalog[12].level, 0);
    EXPECT_EQ(s.gear_catalog[12].equipped_mark, "");
    EXPECT_EQ(host.sounds.back(), "dump3");
    choose(C::武器列表框, 1); // an unequipped weapon
    game.click(C::丢弃按钮);
    EXPECT_EQ(s.hero.weapon, 3);
    EXPECT_EQ(host.sounds.back(), "dump2");
    // What remains is the header and weapon 3.
    EXPECT_EQ(rows(C::武器列表框).size(), 2u);

    // In battle equipping spends the party's turn.
    fight(1);
    choose(C::武器列表框, 3);
    game.click(C::装备按钮);
    // The turn drops from 1 to 0.
    EXPECT_EQ(s.party_turn, 0);
}

TEST_F(PartyTest, DroppingAnItemThrowsAwayEveryUnit) {
    GameState& s = game.state;
    s.item_catalog[2].quantity = 7;
    s.item_catalog[5].quantity = 1;
    s.prompt_flags[5] = 0;
    fill_item_list(game);
    open(2);
    // Item 2 is chosen, then the gear panel opens with 丢弃 forced on and no gear row chosen. The
    // click must drop neither gear 2 nor item 2.
    choose(C::物品列表框, 2);
    // Moving to the weapon panel leaves 丢弃 on; it must not drop gear 2 then.
    s.gear_catalog[2].level = 1;
    game.key_down(C::物品列表框, {key::escape, no_modifier});
    game.ui.set_enabled(C::丢弃按钮, true);
    open(4);
    game.click(C::丢弃按钮);
    EXPECT_EQ(s.gear_catalog[2].level, 1);
    EXPECT_EQ(s.item_catalog[2].quantity, 7);

    game.key_down(C::武器列表框, {key::escape, no_modifier});
    open(2);
    choose(C::物品列表框, 2);
    // All 7 units go at once. With flag 5 off no message is shown, and the header and item 5
    // remain.
    game.click(C::丢弃按钮);
    EXPECT_EQ(s.item_catalog[2].quantity, 0);
    EXPECT_EQ(host.sounds.back(), "dump1");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(rows(C::物品列表框).size(), 2u);
}

TEST_F(PartyTest, BindingAKeyMovesItsLabel) {
    GameState& s = game.state;
    s.skill_catalog.fill(SkillDef{});
    for (int i = 1; i <= 3; ++i)
        s.skill_catalog[i] = {.name = "技" + std::to_string(i), .min_level = 1};
    // Skill 1 starts on slot 5 (k) and skill 2 on slot 3 (o). The typed answer is the slot number.
    s.skill_catalog[1].bound_key = "k键攻击";
    s.hero.battle_skills[5] = 1;
    s.skill_catalog[2].bound_key = "o键攻击";
    s.hero.battle_skills[3] = 2;
    fill_skill_list(game);
    open(3);

    choose(C::技能列表框, 1);
    // Answer 2 binds skill 1 to slot 2, so its label becomes i键攻击.
    host.input_answers.push_back("2");
    game.click(C::激发按钮);
    EXPECT_EQ(s.skill_catalog[1].bound_key, "i键攻击");
    EXPECT_EQ(s.hero.battle_skills[2], 1);
    EXPECT_EQ(s.hero.battle_skills[5], 1); // the old slot still names it
    EXPECT_EQ(host.sounds.back(), "enable");
    EXPECT_EQ(host.messages.back(), "|云飞将技1激发为i键攻击。");
    EXPECT_EQ(rows(C::技能列表框)[1].text, "1、技1：i键攻击");

    choose(C::技能列表框, 3);
    // Slot 3 held skill 2, so binding skill 3 there moves the o label to skill 3 and clears skill
    // 2's.
    host.input_answers.push_back("3");
    game.click(C::激发按钮);
    EXPECT_EQ(s.skill_catalog[2].bound_key, "");
    EXPECT_EQ(s.skill_catalog[3].bound_key, "o键攻击");
    EXPECT_EQ(s.hero.battle_skills[3], 3);

    // Slots run 1..6, so 7, 0 and a non-number are refused with nothing changed, and focus returns
    // to the list.
    for (const char* answer : {"7", "0", "abc"}) {
        choose(C::技能列表框, 2);
        host.input_answers.push_back(answer);
        game.click(C::激发按钮);
        EXPECT_EQ(host.messages.back(), "|输入有误！") << answer;
        EXPECT_EQ(s.skill_catalog[2].bound_key, "") << answer;
        EXPECT_EQ(game.ui.focus().control, C::技能列表框);
    }
}

// After a button acts the list keeps the player's row (or the one now in its place),
// shown chosen with its buttons, so pressing the button again acts on the same row.
TEST_F(PartyTest, AButtonLeavesTheChosenRowChosen) {
    GameState& s = game.state;
    s.skill_catalog.fill(SkillDef{});
    for (int i = 1; i <= 3; ++i)
        s.skill_catalog[i] = {.name = "技" + std::to_string(i), .min_level = 1};
    fill_skill_list(game);
    open(3);
    // Binding skill 2 to slot 1, then slot 2, keeps row 2 chosen. Both slots then name it, its
    // label shows the last key, i, and only 激发 is on because it is not kind 1.
    choose(C::技能列表框, 2);
    for (const char* key : {"1", "2"}) {
        host.input_answers.push_back(key);
        ASSERT_TRUE(game.click(C::激发按钮)) << key;
        EXPECT_EQ(game.ui.control(C::技能列表框).selected, 2) << key;
    }
    EXPECT_EQ(s.hero.battle_skills[1], 2);
    EXPECT_EQ(s.hero.battle_skills[2], 2);
    EXPECT_EQ(rows(C::技能列表框)[2].text, "2、技2：i键攻击");
    EXPECT_EQ(buttons(), "010000");
    game.key_down(C::技能列表框, {key::escape, no_modifier});

    s.gear_catalog[1].level = 1;
    s.gear_catalog[11].level = 1;
    fill_gear_list(game);
    open(4);
    // Gear 11 sits at index 2 after the header and gear 1. It stays chosen after equipping, with
    // 装备 and 丢弃 on.
    choose(C::武器列表框, 11);
    game.click(C::装备按钮);
    EXPECT_EQ(game.ui.control(C::武器列表框).selected, 2);
    EXPECT_EQ(rows(C::武器列表框)[2].value, 11);
    EXPECT_EQ(buttons(), "000101");
    game.key_down(C::武器列表框, {key::escape, no_modifier});

    // A dropped item's row goes: the next one takes its place, or the last one when the
    // dropped row was the last.
    s.item_catalog[1].quantity = 1;
    s.item_catalog[2].quantity = 1;
    s.item_catalog[3].quantity = 1;
    fill_item_list(game);
    open(2);
    // Dropping item 2 lets item 3 take index 2, and the box shows its details. Dropping item 3,
    // now the last row, moves the choice to index 1.
    choose(C::物品列表框, 2);
    game.click(C::丢弃按钮);
    EXPECT_EQ(game.ui.control(C::物品列表框).selected, 2);
    EXPECT_EQ(rows(C::物品列表框)[2].value, 3);
    EXPECT_EQ(text(C::物品编辑框), item_details(s.item_catalog[3]));
    game.click(C::丢弃按钮);
    EXPECT_EQ(game.ui.control(C::物品列表框).selected, 1);
    EXPECT_EQ(s.list_selection, 1);
    EXPECT_EQ(buttons(), "100001");
}

TEST_F(PartyTest, TakingAnItemHealsBoostsAndSpendsTheTurn) {
    GameState& s = game.state;
    Character& h = s.hero;
    h.hp = 90;
    h.phys_attack = 57;
    h.poison_strength = 4;
    h.poison_turns = 2;
    s.item_catalog[1].quantity = 2;  // 金疮药: 30 % of 体力
    s.item_catalog[9].quantity = 2;  // 神力丸: +20 % 物理攻击力
    s.item_catalog[17].quantity = 1; // 避毒珠
    s.item_catalog[9].bonus_turns = 6;
    fill_item_list(game);
    open(2);
    // Item 1 heals 30 % of max_hp 100, so 90 + 30 is held to 100, using one of two units.
    choose(C::物品列表框, 1);
    game.click(C::服用按钮);
    EXPECT_EQ(h.hp, 100);
    EXPECT_EQ(s.item_catalog[1].quantity, 1);
    EXPECT_EQ(rows(C::物品列表框)[1].text, "1、金疮药：1");
    EXPECT_EQ(host.messages.back(), "|云飞服下了一颗金疮药。\r\n体力得到了一定恢复。");

    // The boost is 20 % of 57, 11.4 kept as 11, lasting bonus_turns 6. A second dose at attack 100
    // sets 20 and 3 turns, replacing the first rather than adding to it.
    choose(C::物品列表框, 9);
    game.click(C::服用按钮);
    EXPECT_EQ(h.phys_attack_bonus, 11);
    EXPECT_EQ(h.phys_attack_turns, 6);
    h.phys_attack = 100;
    s.item_catalog[9].bonus_turns = 3;
    game.click(C::服用按钮); // the new boost replaces the old
    EXPECT_EQ(h.phys_attack_bonus, 20);
    EXPECT_EQ(h.phys_attack_turns, 3);
    EXPECT_EQ(rows(C::物品列表框).size(), 3u); // the last 神力丸 is gone

    fight(1);
    // In battle item 17 cures poison and spends the turn. With flag 5 off no message is added,
    // only the item's own sound.
    s.prompt_flags[5] = 0;
    const std::size_t messages = host.messages.size();
    choose(C::物品列表框, 17);
    game.click(C::服用按钮);
    EXPECT_EQ(h.poison_strength, 0);
    EXPECT_EQ(h.poison_turns, 0);
    EXPECT_EQ(s.party_turn, 0);
    EXPECT_EQ(host.messages.size(), messages);
    EXPECT_EQ(host.sounds.back(), s.item_catalog[17].sound);
}

TEST_F(PartyTest, ChoosingWhoTakesTheItemAndTheRevival) {
    GameState& s = game.state;
    join(1, "小比", 5);
    s.companions[1].hp = 0;
    s.companions[1].mp = 3;
    s.item_catalog[1].quantity = 3;
    s.item_catalog[20].quantity = 1;
    fill_item_list(game);
    open(2);

    // The answer is a party position, 1..6. 1 is the hero and n is companion slot n − 1, so 4 is
    // the empty slot 3 and 2 is the fallen 小比.
    const std::pair<const char*, const char*> refusals[] = {
        {"0", "|输入有误！\r\n输入的数字应在1~6之间！"},
        {"7", "|输入有误！\r\n输入的数字应在1~6之间！"},
        {"x", "|输入有误！\r\n输入的数字应在1~6之间！"},
        {"4", "|这个人物不存在！"}, // slot 3 is empty
        {"2", "|这个人物不存在！"}, // fallen, and this is no revival item
    };
    for (const auto& [answer, message] : refusals) {
        choose(C::物品列表框, 1);
        host.input_answers.push_back(answer);
        game.click(C::服用按钮);
        EXPECT_EQ(host.messages.back(), message) << answer;
        // A refusal uses nothing up.
        EXPECT_EQ(s.item_catalog[1].quantity, 3) << answer;
    }

    fight(1);
    choose(C::物品列表框, 20);
    host.input_answers.push_back("2");
    // Item 20 revives 小比 to a fifth of max_hp, leaving mp as it was, and spends the turn.
    game.click(C::服用按钮);
    EXPECT_EQ(s.companions[1].hp, 20); // 104 ÷ 5
    EXPECT_EQ(s.companions[1].mp, 3);
    EXPECT_EQ(s.item_catalog[20].quantity, 0);
    EXPECT_EQ(s.party_turn, 0);
    // The last fruit's row goes; the one now in its place is chosen, and with the turn
    // spent nothing can be taken.
    ASSERT_EQ(rows(C::物品列表框).size(), 2u);
    EXPECT_EQ(game.ui.control(C::物品列表框).selected, 1);
    EXPECT_FALSE(game.ui.control(C::服用按钮).enabled);
}

TEST_F(PartyTest, ATeleportItemInBattleIsUsedUpWithoutMoving) {
    GameState& s = game.state;
    ItemDef& stone = s.item_catalog[19];
    stone.name = "回城石";
    stone.teleport_x = 9;
    stone.teleport_y = 8;
    stone.teleport_z = 7;
    stone.quantity = 2;
    s.chapter_music = "lyu1";
    fill_item_list(game);
    fight(1);
    game.ui.set_enabled(C::物品列表框, true);
    choose(C::物品列表框, 19);
    game.ui.set_enabled(C::服用按钮, true);
    // In battle the stone is refused as a move, yet one unit is used and the turn spent.
    game.click(C::服用按钮);
    EXPECT_EQ(host.messages.back(), "|战斗中怎么能瞬间移动呢？");
    EXPECT_EQ(s.pos_x, 1);
    EXPECT_EQ(stone.quantity, 1);
    EXPECT_EQ(s.party_turn, 0);
    EXPECT_FALSE(game.ui.control(C::服用按钮).enabled); // the move is spent

    s.in_battle = 0;
    choose(C::物品列表框, 19);
    // Out of battle the party moves to (9,8,7), both music fields take chapter_music, and the host
    // plays it.
    game.click(C::服用按钮);
    EXPECT_EQ(s.pos_x, 9);
    EXPECT_EQ(s.pos_y, 8);
    EXPECT_EQ(s.pos_z, 7);
    EXPECT_EQ(s.music_now, "lyu1");
    EXPECT_EQ(s.music_before, "lyu1");
    EXPECT_EQ(host.music.back(), "lyu1");
}

TEST_F(PartyTest, UsingAHealingSkill) {
    GameState& s = game.state;
    // Skill 4 is a recovery skill costing 10 mp that heals 30 % and cures busy. 小比 holds it in
    // slot 2 but has fallen.
    s.skill_catalog[4] = {.name = "回春术",
                          .kind = 1,
                          .min_level = 1,
                          .mp_cost = 10,
                          .heal_percent = 30,
                          .cures_busy = 1,
                          .self_message = "运起了回春术。",
                          .self_sound = "heal"};
    join(1, "小比", 5);
    s.companions[1].battle_skills[2] = 4;
    s.companions[1].hp = 0;
    s.hero.hp = 80;
    s.hero.immobilized_turns = 2;
    s.hero.wait = 30;
    fill_skill_list(game);
    open(3);

    // Value 1004 is companion slot 1's row for skill 4. A fallen companion cannot use it and keeps
    // mp 30.
    choose(C::技能列表框, 1004); // the fallen companion's
    game.click(C::使用按钮);
    EXPECT_EQ(host.messages.back(), "|该人物不能帮助！");
    EXPECT_EQ(s.companions[1].mp, 30);

    fight(1);
    // For the hero in battle, hp is 80 + 30 capped at 100 and mp is 50 − 10 = 40. Immobilized
    // turns and wait are cleared, battle_actor takes the hero's state, and the turn is spent.
    choose(C::技能列表框, 4);
    game.click(C::使用按钮);
    EXPECT_EQ(s.hero.hp, 100); // 80 + 30, no higher than the most
    EXPECT_EQ(s.hero.mp, 40);
    EXPECT_EQ(s.hero.immobilized_turns, 0);
    EXPECT_EQ(s.hero.wait, 0);
    EXPECT_EQ(s.battle_actor, s.hero);
    EXPECT_EQ(s.party_turn, 0);
    EXPECT_EQ(host.sounds.back(), "heal");
    EXPECT_EQ(host.messages.back(), "|云飞运起了回春术。");
    EXPECT_EQ(game.ui.focus().control, C::技能列表框);

    EXPECT_FALSE(game.ui.control(C::使用按钮).enabled); // the move is spent

    // With mp 9 below the cost of 10, the skill is refused and party_turn stays 1.
    s.hero.mp = 9;
    s.party_turn = 1;
    choose(C::技能列表框, 4);
    game.click(C::使用按钮);
    EXPECT_EQ(host.messages.back(), "|云飞的法力不足！");
    EXPECT_EQ(s.party_turn, 1);
}

} // namespace
} // namespace lanyu
