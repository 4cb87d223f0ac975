// The window model, the keyboard model of the side panels, the menus and the music switch.
#include "game.h"
#include "support/recording_host.h"
#include "ui/focus.h"
#include "ui/sound.h"
#include "ui/windows.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace lanyu {
namespace {

using C = ControlId;
using testing::RecordingHost;

// Builds a press of function key n with the given modifiers, so F(2, shift) is Shift+F2, which the
// scene box treats differently from a plain F2.
const KeyPress F(int n, unsigned modifiers = no_modifier) {
    return {key::function(n), modifiers};
}
// Escape with no modifiers: a panel is left only on this exact press, and Shift+Esc keeps it open.
const KeyPress esc{key::escape, no_modifier};

// Each test gets its own started game whose main window is already active, with every request the
// game makes of the host recorded for checking.
class UiTest : public ::testing::Test {
protected:
    // start() and then one activation run before every test body, so the title music has already
    // played once when a test begins.
    UiTest() : game(host, 7) {
        game.start();
        game.window_activated(WindowId::MainWindow);
    }

    // The moment a game is under way: exploring in the scene box.
    void explore() {
        // The box is enabled before it is focused because, until a game starts, every main-window
        // control is disabled.
        game.ui.set_enabled(C::文字编辑框, true);
        focus_control(game, C::文字编辑框);
    }

    // A fight with the party to move and one enemy on the field.
    void fight() {
        // Battle is set straight in the state. Enemy slot 2 is filled, not slot 1, so the enemy
        // panel's row must carry the slot number 2 rather than its position in the list.
        game.state.in_battle = 1;
        game.state.party_turn = 1;
        game.state.battle_enemies[2].name = "野狼";
        game.state.battle_enemies[2].level = 2;
        game.state.battle_enemies[2].hp = 270;
        game.ui.set_enabled(C::战斗编辑框, true);
        focus_control(game, C::战斗编辑框);
    }

    // Reads only the control's own flag. Whether its window is open is a separate check, made by
    // accepts_input.
    bool enabled(ControlId id) const { return game.ui.control(id).enabled; }
    ControlId focused() const { return game.ui.focus().control; }

    // The host is declared before the game, and members are built in declaration order, so the
    // host already exists when the game's constructor receives it.
    RecordingHost host;
    Game game;
};

// Before a game starts, every main-window control and the save menus are disabled, every timer has
// period 0, and music is on. Each input call returns false and changes nothing; for example
// chapter_count keeps its starting 3.
TEST_F(UiTest, BeforeAGameOnlyTheMenusWork) {
    for (const Control& c : game.ui.controls())
        if (c.window == WindowId::MainWindow) {
            EXPECT_FALSE(c.enabled) << control_name(c.id);
        }
    EXPECT_FALSE(game.ui.menu(MenuId::保存游戏).enabled);
    EXPECT_FALSE(game.ui.menu(MenuId::另存游戏).enabled);
    EXPECT_FALSE(game.ui.menu(MenuId::显示当前敌人状态).enabled);
    EXPECT_TRUE(game.ui.menu(MenuId::游戏音乐).checked);
    for (const Timer& t : game.ui.timers()) EXPECT_EQ(t.period, 0);

    EXPECT_FALSE(game.key_down(C::文字编辑框, F(1)));
    EXPECT_FALSE(game.tick(TimerId::情绪时钟));
    EXPECT_FALSE(game.choose(MenuId::保存游戏));
    EXPECT_EQ(game.state.chapter_count, 3);
    EXPECT_EQ(game.ui.focus().window, WindowId::MainWindow);
}

TEST_F(UiTest, TheFormsPlaceEveryControl) {
    const Control& scene = game.ui.control(C::文字编辑框);
    EXPECT_EQ(scene.place.left, 50);
    EXPECT_EQ(scene.place.width, 300);
    EXPECT_EQ(scene.place.height, 200);
    EXPECT_EQ(game.ui.control(C::丢弃按钮).place.top, 499);
    EXPECT_EQ(game.ui.control(C::服用按钮).caption, "服用(&F)");
    EXPECT_EQ(game.ui.control(C::物品列表框).rows.front().text, "携带物品");
    EXPECT_EQ(game.ui.control(C::数量编辑框).content, "1");
    EXPECT_EQ(game.ui.window(WindowId::MainWindow).title, "岚域");
    EXPECT_EQ(game.ui.window(WindowId::CreationWindow).place.height, 350);
    // The other windows start with their controls enabled, ready for when they open.
    EXPECT_TRUE(game.ui.control(C::确定按钮).enabled);
    EXPECT_FALSE(game.ui.accepts_input(C::确定按钮)); // but their window is closed
    EXPECT_EQ(game.ui.menu(MenuId::全部不选).caption, "全部不选 (&X)");
    EXPECT_EQ(game.ui.menu(MenuId::回到编辑框).window, WindowId::CreationWindow);
}

// F1 and F12 both open the party panel. Every other function key opens its own list and info pair.
TEST_F(UiTest, FunctionKeysOpenTheirPanelFromTheSceneBox) {
    struct Case {
        KeyPress key;
        ControlId list, info;
    };
    const Case cases[] = {
        {F(1), C::个人列表框, C::个人编辑框}, {F(12), C::个人列表框, C::个人编辑框},
        {F(2), C::物品列表框, C::物品编辑框}, {F(3), C::技能列表框, C::技能编辑框},
        {F(4), C::武器列表框, C::武器编辑框}, {F(5), C::工具列表框, C::工具编辑框},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(key_text(c.key));
        // Each case starts exploring afresh, so it never inherits the panel the case before it
        // left open.
        explore();
        // Old text is put in the info box to show that opening a panel outside a fight clears it.
        game.ui.set_content(c.info, "旧的说明");
        ASSERT_TRUE(game.key_down(C::文字编辑框, c.key));
        EXPECT_FALSE(enabled(C::文字编辑框));
        EXPECT_TRUE(enabled(c.list));
        EXPECT_TRUE(enabled(c.info));
        EXPECT_EQ(focused(), c.list);
        EXPECT_EQ(game.ui.control(c.list).selected, 0);
        EXPECT_EQ(game.ui.control(c.info).content, "");
        // The state records which list and info box are open and which box Esc goes back to. These
        // three values are what later panel switches keep.
        EXPECT_EQ(game.state.focus_list_control, c.list);
        EXPECT_EQ(game.state.focus_info_control, c.info);
        EXPECT_EQ(game.state.return_control, C::文字编辑框);
        ASSERT_TRUE(game.key_down(c.list, esc));
        EXPECT_FALSE(enabled(c.list));
        EXPECT_FALSE(enabled(c.info));
        EXPECT_EQ(focused(), C::文字编辑框);
    }
}

// Shifted, Ctrl'ed and Alt'ed F2, and a plain F6 outside a fight, all leave the scene box focused
// and open no panel.
TEST_F(UiTest, ModifiedFunctionKeysAndF6StayInTheSceneBox) {
    explore();
    for (KeyPress key : {F(2, shift), F(2, ctrl), F(2, alt), F(6)}) {
        game.key_down(C::文字编辑框, key);
        EXPECT_TRUE(enabled(C::文字编辑框)) << key_text(key);
        EXPECT_EQ(focused(), C::文字编辑框) << key_text(key);
        EXPECT_FALSE(enabled(C::物品列表框));
        EXPECT_FALSE(enabled(C::敌人列表框));
    }
}

// The rows are rebuilt from the state each time the panel opens. Each row's number is 0 for the
// summary line, -1 for the hero and the companion's table slot otherwise, 3 here. The companion's
// hp and mp were never set, so they read 0.
TEST_F(UiTest, ThePartyPanelIsRefilledOnEveryOpening) {
    explore();
    game.state.hero.name = "风云";
    game.state.hero.hp = 120;
    game.state.hero.mp = 40;
    game.state.party_size = 2;
    game.state.gold = 10;
    game.state.companions[3].name = "小比";
    game.state.companions[3].level = 5;
    game.key_down(C::文字编辑框, F(1));
    const auto& rows = game.ui.control(C::个人列表框).rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ListRow{"人物总数：2；金币：10枚", 0}));
    EXPECT_EQ(rows[1], (ListRow{"风云：体力120；法力40", -1}));
    EXPECT_EQ(rows[2], (ListRow{"小比：体力0；法力0", 3}));
}

// In a fight the info box keeps its text. Esc works from a button as well as from the list. It
// returns to the battle box, not the scene box, and all six action buttons are disabled again.
TEST_F(UiTest, EscapeReturnsToTheBoxTheCameFromAndPutsTheButtonsAway) {
    fight();
    game.ui.set_content(C::物品编辑框, "金疮药的说明");
    game.key_down(C::战斗编辑框, F(2));
    EXPECT_EQ(focused(), C::物品列表框);
    EXPECT_EQ(game.ui.control(C::物品编辑框).content, "金疮药的说明"); // kept in battle
    game.ui.set_enabled(C::服用按钮, true);                            // as selecting an item would
    game.ui.set_enabled(C::丢弃按钮, true);
    ASSERT_TRUE(game.key_down(C::服用按钮, esc));
    EXPECT_EQ(focused(), C::战斗编辑框);
    EXPECT_TRUE(enabled(C::战斗编辑框));
    EXPECT_FALSE(enabled(C::文字编辑框));
    for (ControlId b :
         {C::服用按钮, C::激发按钮, C::使用按钮, C::装备按钮, C::卖出按钮, C::丢弃按钮})
        EXPECT_FALSE(enabled(b)) << control_name(b);
}

// With party_turn at 0, F6 is ignored and the focus stays in the battle box.
TEST_F(UiTest, F6OpensTheEnemyPanelInBattleOnlyOnThePartysTurn) {
    fight();
    game.state.party_turn = 0;
    game.key_down(C::战斗编辑框, F(6));
    EXPECT_EQ(focused(), C::战斗编辑框);

    game.state.party_turn = 1;
    game.key_down(C::战斗编辑框, F(6));
    EXPECT_EQ(focused(), C::敌人列表框);
    const auto& rows = game.ui.control(C::敌人列表框).rows;
    // A summary row followed by one row for the single enemy.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (ListRow{"野狼：270；0", 2}));
    game.key_down(C::敌人列表框, esc);
    EXPECT_EQ(focused(), C::战斗编辑框);
}

// Another panel's key, pressed in an open panel (its list, info box or a button), opens
// that panel in its place; Esc still goes back to the box the first one came from.
TEST_F(UiTest, APanelsKeyInAnotherPanelSwitchesToIt) {
    explore();
    game.key_down(C::文字编辑框, F(2));
    game.ui.set_content(C::技能编辑框, "旧的说明");
    ASSERT_TRUE(game.key_down(C::物品列表框, F(3)));
    EXPECT_EQ(focused(), C::技能列表框);
    EXPECT_FALSE(enabled(C::物品列表框));
    EXPECT_FALSE(enabled(C::物品编辑框));
    EXPECT_TRUE(enabled(C::技能编辑框));
    EXPECT_EQ(game.ui.control(C::技能编辑框).content, "");
    EXPECT_FALSE(enabled(C::文字编辑框));
    game.key_down(C::技能列表框, F(3)); // its own key changes nothing
    EXPECT_EQ(focused(), C::技能列表框);
    game.key_down(C::技能编辑框, F(6)); // the enemies' panel belongs to a fight
    EXPECT_EQ(focused(), C::技能列表框);
    // F12 from the skills info box switches to the party panel. Esc then returns to the scene box,
    // because the return box set by the first opening survives every switch.
    game.key_down(C::技能编辑框, F(12));
    EXPECT_EQ(focused(), C::个人列表框);
    game.key_down(C::个人列表框, esc);
    EXPECT_EQ(focused(), C::文字编辑框);

    // In a fight the info boxes keep what they showed, and the switch says no turn line.
    fight();
    game.key_down(C::战斗编辑框, F(6));
    game.ui.set_content(C::物品编辑框, "金疮药的说明");
    // The spoken lines are cleared first, so the check below sees only what the switch itself
    // said.
    host.said.clear();
    game.key_down(C::敌人列表框, F(2));
    EXPECT_EQ(focused(), C::物品列表框);
    EXPECT_EQ(game.ui.control(C::物品编辑框).content, "金疮药的说明");
    EXPECT_FALSE(enabled(C::敌人列表框));
    EXPECT_TRUE(host.said.empty());
    game.key_down(C::物品列表框, esc);
    EXPECT_EQ(focused(), C::战斗编辑框);
}

// A menu whose items share a letter cannot be used from the keyboard: the letter only
// moves between them.
TEST_F(UiTest, TheItemsOfEachMenuHaveLettersOfTheirOwn) {
    // The letters seen so far, kept per parent menu: the same letter is allowed under different
    // parents.
    std::map<MenuId, std::set<char>> letters;
    for (const MenuItem& item : game.ui.menus()) {
        const auto at = item.caption.find("(&");
        // Captions without "(&" have no keyboard letter and are skipped.
        if (at == std::string::npos) continue;
        // The letter is upper-cased so that 'x' and 'X' count as the same letter. "全部不选 (&X)"
        // gives 'X'.
        const char letter = static_cast<char>(std::toupper(item.caption[at + 2]));
        // insert returns false in .second when the parent already holds that letter, which fails
        // the check and names the caption.
        EXPECT_TRUE(letters[item.parent].insert(letter).second) << item.caption;
    }
}

// A row can be chosen only in an open list, and only if the row exists. The items list holds just
// its single heading row at start, so row 1 is rejected. The failed calls leave the selection at
// 0.
TEST_F(UiTest, OnlyRowsThatAreThereCanBeChosen) {
    explore();
    EXPECT_FALSE(game.select(C::物品列表框, 0)); // the panel is not open yet
    game.key_down(C::文字编辑框, F(2));
    EXPECT_TRUE(game.select(C::物品列表框, 0));
    EXPECT_FALSE(game.select(C::物品列表框, 1));
    EXPECT_FALSE(game.select(C::物品列表框, -1));
    EXPECT_FALSE(game.select(C::物品编辑框, 0)); // not a list
    EXPECT_EQ(game.ui.control(C::物品列表框).selected, 0);
}

TEST_F(UiTest, ShiftEscapeDoesNotLeaveAPanel) {
    explore();
    game.key_down(C::文字编辑框, F(3));
    game.key_down(C::技能列表框, {key::escape, shift});
    EXPECT_EQ(focused(), C::技能列表框);
}

// message_answers queues the answer for the next question. Cancel keeps the game running and plays
// no sound, whether it comes from the menu or from the close box.
TEST_F(UiTest, QuittingAsksFirstAndCancelChangesNothing) {
    host.message_answers = {MessageAnswer::cancel};
    ASSERT_TRUE(game.choose(MenuId::退出游戏));
    ASSERT_EQ(host.messages.size(), 1u);
    // The host records each message as title and text joined by '|'.
    EXPECT_EQ(host.messages[0], "提示|是否真的要退出游戏?");
    EXPECT_TRUE(game.running());
    EXPECT_TRUE(host.sounds.empty());

    host.message_answers = {MessageAnswer::cancel};
    game.close_box(WindowId::MainWindow);
    EXPECT_TRUE(game.running());

    // OK ends the game and plays the "exit" sound. From then on, choose returns false.
    host.message_answers = {MessageAnswer::ok};
    game.close_box(WindowId::MainWindow);
    EXPECT_FALSE(game.running());
    EXPECT_EQ(host.sounds, std::vector<std::string>{"exit"});
    EXPECT_FALSE(game.choose(MenuId::关于)); // nothing answers once the window is gone
}

// Each case first selects all, so every slot from 1 to 20 is 1. Toggling one item then clears only
// its slot, and toggling it again sets that slot back to 1.
TEST_F(UiTest, EachPromptSwitchTogglesOnlyItsOwnSlot) {
    struct Case {
        MenuId item;
        int slot;
    };
    const Case cases[] = {{MenuId::升级提示, 1},     {MenuId::技能使用提示, 2},
                          {MenuId::物品使用提示, 3}, {MenuId::败退提示, 4},
                          {MenuId::其它提示, 5},     {MenuId::买卖提示, 6}};
    for (const Case& c : cases) {
        game.choose(MenuId::全部选中);
        game.choose(c.item);
        EXPECT_FALSE(game.ui.menu(c.item).checked);
        for (int slot = 1; slot <= 20; ++slot)
            EXPECT_EQ(game.state.prompt_flags[slot], slot == c.slot ? 0 : 1) << slot;
        game.choose(c.item);
        EXPECT_TRUE(game.ui.menu(c.item).checked);
        EXPECT_EQ(game.state.prompt_flags[c.slot], 1);
    }
}

// The two bulk items set slots 1 to 20 together and update the checkmarks of the single items. The
// music item keeps its check.
TEST_F(UiTest, BulkSwitchesSetAllTwentyFlags) {
    game.choose(MenuId::全部不选);
    for (int slot = 1; slot <= 20; ++slot) EXPECT_EQ(game.state.prompt_flags[slot], 0);
    EXPECT_FALSE(game.ui.menu(MenuId::买卖提示).checked);
    EXPECT_TRUE(game.ui.menu(MenuId::游戏音乐).checked); // the music is not a notice
    game.choose(MenuId::全部选中);
    for (int slot = 1; slot <= 20; ++slot) EXPECT_EQ(game.state.prompt_flags[slot], 1);
    EXPECT_TRUE(game.ui.menu(MenuId::升级提示).checked);
}

TEST_F(UiTest, HelpDocumentsAndTheAboutWindow) {
    // The two help items open their documents in this order, and the host records the names as
    // given.
    game.choose(MenuId::操作说明);
    game.choose(MenuId::游戏攻略);
    EXPECT_EQ(host.documents, (std::vector<std::string>{"readme.txt", "instruction.txt"}));
    EXPECT_EQ(game.ui.control(C::说明超级链接框).target, "instruction.txt");

    game.choose(MenuId::关于);
    EXPECT_TRUE(game.ui.window(WindowId::AboutWindow).open);
    EXPECT_TRUE(game.ui.window(WindowId::MainWindow).enabled); // the about window is not modal
    const std::string& about = game.ui.control(C::关于编辑框).content;
    // rfind with start position 0 matches only at the very beginning, so this is a starts-with
    // test.
    EXPECT_EQ(about.rfind("游戏名称：岚域\r\n游戏版本：3.0\r\n", 0), 0u);
    const std::string ending = "\r\n\r\n祝您玩得愉快！";
    // This guards the substr below against content shorter than the ending.
    ASSERT_GE(about.size(), ending.size());
    EXPECT_EQ(about.substr(about.size() - ending.size()), ending);
    game.close_box(WindowId::AboutWindow);
    EXPECT_FALSE(game.ui.window(WindowId::AboutWindow).open);
    EXPECT_TRUE(game.running());
}

// Closing the About window refocuses the box that had the focus before it. The box's got-focus
// handler runs again and disables the action buttons, as the Discard button shows.
TEST_F(UiTest, ClosingTheAboutWindowGivesTheFocusBackToTheBoxThatHadIt) {
    explore();
    game.choose(MenuId::关于);
    EXPECT_EQ(game.ui.focus().window, WindowId::AboutWindow);
    game.ui.set_enabled(C::丢弃按钮, true);
    game.close_box(WindowId::AboutWindow);
    EXPECT_EQ(focused(), C::文字编辑框);
    EXPECT_FALSE(enabled(C::丢弃按钮)); // the box's got-focus handler ran

    // A box that can no longer take the focus leaves it with the window itself.
    game.choose(MenuId::关于);
    game.ui.set_enabled(C::文字编辑框, false);
    game.close_box(WindowId::AboutWindow);
    // If that box is disabled, the main window is focused with no control, ControlId::none.
    EXPECT_EQ(game.ui.focus(), (Focus{WindowId::MainWindow, ControlId::none}));
}

// While the creation window is open and the main window disabled, main-window menus return false.
// Closing the creation window enables the main window again and gives it the focus.
TEST_F(UiTest, ClosingTheCreationWindowGivesTheMainWindowBack) {
    game.ui.set_window_enabled(WindowId::MainWindow, false);
    open_window(game, WindowId::CreationWindow);
    EXPECT_FALSE(game.choose(MenuId::关于)); // the main window waits
    game.close_box(WindowId::CreationWindow);
    EXPECT_TRUE(game.ui.window(WindowId::MainWindow).enabled);
    EXPECT_EQ(game.ui.focus().window, WindowId::MainWindow);
}

// The fixture's activation already played "begin" and set both music fields. A second activation
// adds nothing to host.music.
TEST_F(UiTest, TitleMusicStartsOnTheFirstActivationOnly) {
    EXPECT_EQ(host.music, std::vector<std::string>{"begin"});
    EXPECT_EQ(game.state.music_now, "begin");
    EXPECT_EQ(game.state.music_before, "begin");
    game.window_activated(WindowId::MainWindow);
    EXPECT_EQ(host.music.size(), 1u);
}

// Trace: turning the switch off records "-". change_music while off updates music_now without
// playing. Shift+F7 turns the switch on and plays music_now, so host.music reads begin, "-", zd1.
// The lyu2 set beforehand is never heard. With the switch on, change_music plays at once.
TEST_F(UiTest, TheMusicSwitchStopsAndRestartsTheMusicOfTheMoment) {
    game.state.music_now = "lyu2";
    game.choose(MenuId::游戏音乐);
    EXPECT_FALSE(game.ui.menu(MenuId::游戏音乐).checked);
    // With the switch off a battle keeps silence but remembers its music...
    change_music(game, "zd1");
    EXPECT_EQ(game.state.music_now, "zd1");
    // ...and the shortcut turns it on again from its beginning.
    game.shortcut(WindowId::MainWindow, F(7, shift));
    EXPECT_TRUE(game.ui.menu(MenuId::游戏音乐).checked);
    EXPECT_EQ(host.music, (std::vector<std::string>{"begin", "-", "zd1"}));
    change_music(game, "lyu1");
    EXPECT_EQ(host.music.back(), "lyu1");
}

// Ctrl+S fails because Save is disabled. Plain F1 is no main-window shortcut, while Shift+F1 is
// one.
TEST_F(UiTest, ShortcutsBelongToTheirWindowAndSkipDisabledItems) {
    EXPECT_FALSE(game.shortcut(WindowId::MainWindow, {'S', ctrl})); // 保存游戏 is grey
    EXPECT_FALSE(game.shortcut(WindowId::MainWindow, F(1)));        // not a shortcut here
    EXPECT_TRUE(game.shortcut(WindowId::MainWindow, F(1, shift)));
}

} // namespace
} // namespace lanyu
