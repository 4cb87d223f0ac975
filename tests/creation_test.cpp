// A new game: the reset, the creation window, the set-up and the prologue.
#include "game.h"
#include "support/recording_host.h"
#include "ui/setup.h"

#include <gtest/gtest.h>

namespace lanyu {
namespace {

using C = ControlId;
using W = WindowId;
using testing::RecordingHost;
using Messages = std::vector<std::string>;

// Each test begins at the active main window with no game running. begin() opens the creation
// window, and a test that needs a running game confirms with 确定 itself.
class NewGame : public ::testing::Test {
protected:
    // Construction stops at the active main window, so a test can first choose menus such as 游戏音乐
    // and only then start a new game.
    NewGame() : game(host, 3) {
        game.start();
        game.window_activated(W::MainWindow);
    }
    // The tests compare this box's text whole, \r\n breaks included, so any change to its layout
    // or wording breaks them.
    const std::string& box() const { return game.ui.control(C::注册编辑框).content; }
    bool enabled(ControlId id) const { return game.ui.control(id).enabled; }
    ControlId focused() const { return game.ui.focus().control; }
    // Recorded sounds are cleared after the creation window opens, so later expectations count
    // only the sounds of the clicks the test makes.
    void begin() {
        game.choose(MenuId::进入新游戏);
        host.sounds.clear();
    }

    // host must stay declared before game: members are built in declaration order, and game is
    // built from host in the constructor.
    RecordingHost host;
    Game game;
};

// The box starts at 8 points left. 体格 and 身法 spend one each, leaving 6. Switching to 女 and 妖 then
// changes the name and the other innate values but keeps the two points spent, so the box ends at
// 20/15/21/18 with 6 left.
TEST_F(NewGame, TheCreationWindowAddsRaceSexAndPointsInAnyOrder) {
    begin();
    EXPECT_TRUE(game.ui.window(W::CreationWindow).open);
    EXPECT_FALSE(game.ui.window(W::MainWindow).enabled);
    EXPECT_EQ(focused(), C::注册编辑框);
    EXPECT_EQ(box(), "姓名：风云\r\n性别：男性；种族：人族\r\n先天体格：20；先天悟性：23；\r\n"
                     "先天灵性：12；先天身法：17。\r\n剩余先天点数：8");
    game.click(C::体格按钮);
    game.click(C::身法按钮);
    game.click(C::女按钮);
    game.click(C::妖按钮);
    EXPECT_EQ(box(), "姓名：风魅\r\n性别：女性；种族：妖族\r\n先天体格：20；先天悟性：15；\r\n"
                     "先天灵性：21；先天身法：18。\r\n剩余先天点数：6");
    // Each of the four accepted clicks records exactly one 'button'. begin() cleared the sound of
    // opening the window.
    EXPECT_EQ(host.sounds, std::vector<std::string>(4, "button"));
}

TEST_F(NewGame, TheNinthPointIsRefusedAndResetStartsOver) {
    begin();
    // Eight 灵性 presses spend all 8 points and raise spirit from 12 to 20.
    for (int press = 0; press < 8; ++press) game.click(C::灵性按钮);
    // Cleared so the refused ninth press is shown to make no sound at all.
    host.sounds.clear();
    game.click(C::悟性按钮);
    EXPECT_EQ(host.messages, Messages{"|剩余先天点数不足！"});
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(game.state.creation_hero.innate_insight, 23);
    EXPECT_EQ(game.state.creation_hero.innate_spirit, 20);
    EXPECT_TRUE(box().ends_with("剩余先天点数：0"));

    // 重置 after a race change brings back the default male 人族 hero with all 8 points, and sounds
    // 'cancel'.
    game.click(C::兽按钮);
    game.click(C::重置按钮);
    EXPECT_EQ(box(), "姓名：风云\r\n性别：男性；种族：人族\r\n先天体格：20；先天悟性：23；\r\n"
                     "先天灵性：12；先天身法：17。\r\n剩余先天点数：8");
    EXPECT_EQ(host.sounds.back(), "cancel");
}

TEST_F(NewGame, ConfirmingSetsUpChapterOneAndShowsThePrologue) {
    // The menu is chosen before begin(), so its effect is in place when the prologue starts.
    game.choose(MenuId::游戏音乐); // the prologue's music plays even so
    begin();
    // Cleared so that only music started by 确定 is counted.
    host.music.clear();
    game.click(C::确定按钮);
    const GameState& state = game.state;
    EXPECT_FALSE(game.ui.window(W::CreationWindow).open);
    EXPECT_TRUE(game.ui.window(W::MainWindow).enabled);
    EXPECT_EQ(focused(), C::情节编辑框);
    EXPECT_EQ(game.ui.control(C::情节编辑框).content, state.dialogue_texts[1][1]);
    EXPECT_EQ(state.progress_1, 1);
    EXPECT_EQ(state.plot_after, 0);
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"ok", "initialize(loop)", "finish"}));
    EXPECT_EQ(host.music, std::vector<std::string>{"lyu2"});
    EXPECT_EQ(state.music_before, "lyu2");
    EXPECT_EQ(state.chapter, 1);
    EXPECT_EQ(state.gold, 10);
    EXPECT_EQ(state.hero.level, 1);
    EXPECT_EQ(state.hero.exp_next, 40);
    EXPECT_EQ(state.hero.mood, "神彩奕奕");
    EXPECT_EQ(state.party_size, 1);
    EXPECT_EQ(state.companions[1].level, 0);
    EXPECT_EQ(game.ui.timer(TimerId::机新时钟1).period, 10000);
    EXPECT_EQ(game.ui.timer(TimerId::奖新时钟5).period, 14400000);
    EXPECT_TRUE(game.ui.menu(MenuId::保存游戏).enabled);
    // After set-up every treasure in the table is marked available, not just those of chapter one.
    for (const TreasureDef& treasure : state.treasure_table) {
        EXPECT_EQ(treasure.available, 1);
    }

    // Escape leaves the prologue for 文字编辑框. Typing s then f there makes that box show the hero's
    // home: its exits, the facing and the coordinates.
    game.key_down(C::情节编辑框, {key::escape, no_modifier});
    EXPECT_EQ(focused(), C::文字编辑框);
    game.character(C::文字编辑框, U's');
    game.character(C::文字编辑框, U'f');
    EXPECT_EQ(game.ui.control(C::文字编辑框).content,
              "风云的家：\r\n东，街道\r\n西，风云的家\r\n北，街道\r\n上，床铺\r\n面向东；\r\n坐标："
              "X2；Y1；Z0。");
}

// With no game running, closing the creation window leaves nothing to save: both save menus and
// Ctrl+S are off, and 文字编辑框 stays disabled, while 进入新游戏 stays on.
TEST_F(NewGame, ClosingTheCreationWindowLeavesNoGameToSave) {
    begin();
    game.close_box(W::CreationWindow);
    EXPECT_TRUE(game.ui.window(W::MainWindow).enabled);
    EXPECT_FALSE(game.ui.menu(MenuId::保存游戏).enabled);
    EXPECT_FALSE(game.ui.menu(MenuId::另存游戏).enabled);
    EXPECT_FALSE(game.shortcut(W::MainWindow, {'S', ctrl}));
    EXPECT_FALSE(enabled(C::文字编辑框));
    EXPECT_TRUE(game.ui.menu(MenuId::进入新游戏).enabled);
}

// A running game is given up only at 确定: asking first, and closing the creation
// window returns to the game exactly as it was, a fight included.
TEST_F(NewGame, ARunningGameLastsUntilTheNewOneIsConfirmed) {
    // A first game is confirmed with a female hero. A fight is then staged by hand: battle flags,
    // 77 gold, gear 11 equipped as shield, and an enemy in slot 2. F2 on the battle box opens the
    // item panel.
    begin();
    game.click(C::女按钮);
    game.click(C::确定按钮);
    GameState& state = game.state;
    state.in_battle = 1;
    state.party_turn = 1;
    state.gold = 77;
    state.gear_catalog[11].level = 2;
    state.gear_catalog[11].equipped_mark = "OK";
    state.hero.shield = 11;
    state.battle_enemies[2].name = "野狼";
    state.battle_enemies[2].level = 2;
    game.ui.set_enabled(C::情节编辑框, false);
    game.ui.set_enabled(C::战斗编辑框, true);
    game.ui.set_content(C::战斗编辑框, "野狼扑了上来！");
    game.key_down(C::战斗编辑框, {key::function(2), no_modifier}); // the item panel is open
    host.messages.clear();
    host.music.clear();

    // One cancel is queued for the first question, so that choose only asks and opens nothing. The
    // second choose goes on to the creation window.
    host.message_answers = {MessageAnswer::cancel};
    ASSERT_TRUE(game.choose(MenuId::进入新游戏));
    EXPECT_EQ(host.messages, Messages{"提示|是否真的要放弃当前的游戏，重新开始?"});
    EXPECT_FALSE(game.ui.window(W::CreationWindow).open);

    ASSERT_TRUE(game.choose(MenuId::进入新游戏));
    ASSERT_TRUE(game.ui.window(W::CreationWindow).open);
    // 兽 and 体格 change only the creation hero. Closing the window discards them, so the running
    // hero keeps the name 风儿 and physique 14, and focus returns to the item list F2 had opened.
    game.click(C::兽按钮);
    game.click(C::体格按钮);
    game.close_box(W::CreationWindow);
    EXPECT_TRUE(game.ui.window(W::MainWindow).enabled);
    EXPECT_EQ(focused(), C::物品列表框);
    EXPECT_TRUE(enabled(C::物品列表框));
    EXPECT_FALSE(enabled(C::战斗编辑框));
    EXPECT_EQ(game.ui.control(C::战斗编辑框).content, "野狼扑了上来！");
    EXPECT_EQ(state.in_battle, 1);
    EXPECT_EQ(state.battle_enemies[2].name, "野狼");
    EXPECT_EQ(state.hero.name, "风儿");
    EXPECT_EQ(state.hero.innate_physique, 14);
    EXPECT_EQ(state.gold, 77);
    EXPECT_EQ(state.gear_catalog[11].equipped_mark, "OK");
    EXPECT_TRUE(host.music.empty());
    // Escape on the item list gives focus back to the battle box, as it would in the fight that
    // was interrupted.
    game.key_down(C::物品列表框, {key::escape, no_modifier});
    EXPECT_EQ(focused(), C::战斗编辑框);

    // Confirmed, the new game ends the fight and keeps nothing of the old one's gear.
    game.choose(MenuId::进入新游戏);
    game.click(C::确定按钮);
    EXPECT_EQ(state.in_battle, 0);
    EXPECT_EQ(state.battle_enemies[2], state.blank_enemy);
    EXPECT_FALSE(enabled(C::战斗编辑框));
    EXPECT_EQ(game.ui.control(C::战斗编辑框).content, "");
    EXPECT_EQ(state.hero.name, "风云");
    EXPECT_EQ(state.gold, 10);
    EXPECT_EQ(state.hero.shield, 0);
    // Every gear entry is checked, not only entry 11. The gear's name labels any failure.
    for (const GearDef& gear : state.gear_catalog) EXPECT_EQ(gear.equipped_mark, "") << gear.name;
    EXPECT_EQ(focused(), C::情节编辑框);
}

// clear_chapter followed by setup_game rebuilds the chapter from the hero as it stands. With sex
// 1, race 3 and facing 3, set-up yields the name 风魅, the address 姑娘, the voice huangrong and the
// facing text 南, and it wipes the stale plot sound in slot 40.
TEST_F(NewGame, EverySetUpNamesTheHeroBySexAndRaceAndForgetsTheLastChaptersSounds) {
    begin();
    game.click(C::确定按钮);
    GameState& state = game.state;
    state.hero.sex = 1;
    state.hero.race = 3;
    state.hero.facing = 3;
    state.plot_sounds[40] = "stale";
    clear_chapter(game);
    setup_game(game);
    EXPECT_EQ(state.hero.name, "风魅");
    EXPECT_EQ(state.hero.address_polite, "姑娘");
    EXPECT_EQ(state.hero.voice, "huangrong");
    EXPECT_EQ(state.hero.facing_text, "南");
    EXPECT_EQ(state.plot_sounds[40], "");
    // The chapter table and world map are rebuilt as well, and the map names the home at (4, 3, 6)
    // after the new hero.
    EXPECT_EQ(state.chapter_table[3].start_x, 6);
    EXPECT_EQ(state.chapter_table[2].music, "lyu1");
    EXPECT_EQ(state.world_map.at(4, 3, 6).name, "风魅的家");
}

} // namespace
} // namespace lanyu
