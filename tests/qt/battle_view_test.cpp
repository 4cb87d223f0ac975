// A fight in the window: keys typed into the battle box reach the battle, and the box
// shows what the battle wrote.
#include "game_view.h"
#include "support/arena.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace lanyu::qt {
namespace {

using C = ControlId;

TEST(BattleView, TypedKeysFightAndTheBoxShowsTheBattle) {
    lanyu::testing::Arena arena;
    GameView view(arena.game);
    view.start();
    FormWindow& main = view.window(WindowId::MainWindow);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    arena.kind(2) = arena.kind(1);
    arena.kind(2).name = "石人";
    arena.fight({1, 2});
    view.sync();
    auto* box = static_cast<QPlainTextEdit*>(view.widget(C::战斗编辑框));
    ASSERT_TRUE(box->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(box->toPlainText().startsWith("敌人出现！\n林风准备进攻！\n1、木人"));

    QTest::keyClicks(box, "2u");
    EXPECT_EQ(arena.state.battle_actor.target, 2);
    EXPECT_EQ(arena.enemy(2).hp, 900);
    EXPECT_EQ(arena.enemy(1).hp, 1000);
    const QString shown = box->toPlainText();
    EXPECT_TRUE(shown.startsWith("林风一招试招正中石人。\n石人似乎受了些轻伤。\n林风准备进攻！"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("2、石人：体力900，法力0；"));
    EXPECT_TRUE(shown.endsWith("面向石人\n战场地形：木"));
}

} // namespace
} // namespace lanyu::qt
