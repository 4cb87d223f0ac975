// The game's windows against its model: places and captions, the keyboard, the menus,
// Alt letters, timers, close boxes, and the model kept in charge throughout.
#include "game_view.h"
#include "shop/shop.h"
#include "support/recording_host.h"
#include "ui/focus.h"
#include "ui/status_line.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace lanyu::qt {
namespace {

using C = ControlId;
using W = WindowId;
using testing::RecordingHost;

// Test fixture that owns a recording host, the game and its view. The members are built in
// declaration order, so the host exists before the game takes it and the game exists before the
// view takes it. Reordering those three fields would hand a not-yet-built object to a constructor.
class ViewTest : public ::testing::Test {
protected:
    ViewTest() : game(host, 7), view(game) {
        // Registered before start() so that a game ending at any moment is counted. The close-box
        // test expects this counter to move from 0 to 1 exactly once.
        view.on_game_over([this] { ++game_overs; });
        view.start();
        // Every test begins with the main window active. TitleMusicStartsOnTheFirstActivationOnly
        // relies on this, because it already expects "begin" in the host's music list before it
        // does anything.
        activate(W::MainWindow);
    }

    // Waits twice: once for the desktop to make the window active, then for the model's activated
    // flag. The model's flag arrives later, through the event loop, so checking only the first
    // wait would let a test act before the game knows.
    void activate(WindowId id) {
        FormWindow& window = view.window(id);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The game hears of a first activation from the event loop, after the window has
        // drawn itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.ui.window(id).activated; }));
    }

    // The moment a game is under way: exploring in the scene box.
    void explore() {
        // Main-window controls start disabled (see the enabled check in
        // WindowsAndControlsAreBuiltFromTheModel). The scene box must therefore be enabled and
        // focused in the model, then synced, before key clicks on it reach the game.
        game.ui.set_enabled(C::文字编辑框, true);
        focus_control(game, C::文字编辑框);
        view.sync();
    }

    // Returns null for controls that have no widget, such as 存取通用对话框 and 说明超级链接框. Callers that
    // loop over every control must skip the null case, as expect_in_line_with_model does.
    QWidget* widget(ControlId id) const { return view.widget(id); }
    // Unchecked cast. The caller must name a control whose widget really is a T, for example
    // QListWidget for 物品列表框.
    template <typename T> T* widget_as(ControlId id) const { return static_cast<T*>(widget(id)); }
    FormWindow& main_window() const { return view.window(W::MainWindow); }

    // Every widget shows its control's enabled state, and the keyboard focus is where the
    // model has it.
    void expect_in_line_with_model(const std::string& after) const {
        // Compares each shown widget's enabled state with its control's. `after` only labels
        // failure messages, so a broken step can be found in the loops over keys and menu items.
        for (const Control& control : game.ui.controls()) {
            if (const QWidget* shown = widget(control.id)) {
                EXPECT_EQ(shown->isEnabled(), control.enabled)
                    << control_name(control.id) << " after " << after;
            }
        }
        const Focus focus = game.ui.focus();
        // When the model holds no focus, Qt's focus widget is not checked at all.
        if (focus.control != C::none) {
            EXPECT_EQ(QApplication::focusWidget(), widget(focus.control))
                << control_name(focus.control) << " after " << after;
        }
    }

    RecordingHost host;
    Game game;
    GameView view;
    // Incremented by the view's game-over callback. Once the game has ended it must not rise
    // again, however many further closes come in.
    int game_overs = 0;
};

// Checks the main window's fixed 800×600 client, the hidden secondary windows, and each control's
// widget at its laid-out place. Widgets on the main window start disabled, while those on other
// windows start enabled.
TEST_F(ViewTest, WindowsAndControlsAreBuiltFromTheModel) {
    FormWindow& main = main_window();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(), "岚域");
    EXPECT_EQ(main.client().size(), QSize(800, 600));
    EXPECT_EQ(main.minimumSize(), main.maximumSize()) << "the window has a fixed size";
    for (WindowId other : {W::ShopWindow, W::CreationWindow, W::AboutWindow})
        EXPECT_FALSE(view.window(other).isVisible()) << window_name(other);

    for (C id : {C::文字编辑框, C::战斗编辑框, C::个人列表框, C::工具列表框, C::敌人编辑框,
                 C::丢弃按钮, C::数量编辑框, C::身法按钮, C::关于编辑框}) {
        const Control& control = game.ui.control(id);
        const QWidget* shown = widget(id);
        ASSERT_NE(shown, nullptr) << control_name(id);
        // The forms' places, but for the creation window's taller box and its buttons.
        const Rect place = layout_place(control, false);
        EXPECT_EQ(shown->geometry(), QRect(place.left, place.top, place.width, place.height))
            << control_name(id);
        if (control.window == W::MainWindow || control.window == W::ShopWindow) {
            // For the main and shop windows the laid-out top and height equal the form's. Only the
            // creation window's places may differ.
            EXPECT_EQ(place.top, control.place.top) << control_name(id);
            EXPECT_EQ(place.height, control.place.height) << control_name(id);
        }
        EXPECT_EQ(shown->window(), &view.window(control.window)) << control_name(id);
        EXPECT_EQ(shown->isEnabled(), control.window != W::MainWindow) << control_name(id);
    }
    EXPECT_EQ(widget(C::存取通用对话框), nullptr);
    EXPECT_EQ(widget(C::说明超级链接框), nullptr);

    auto* drop = widget_as<QAbstractButton>(C::丢弃按钮);
    EXPECT_EQ(drop->text(), "丢弃(&D)");
    EXPECT_TRUE(drop->shortcut().isEmpty()) << "Alt letters are pressed by the view";
    auto* party = widget_as<QListWidget>(C::个人列表框);
    // The party list starts with a single row, 个人信息, before any game is under way.
    ASSERT_EQ(party->count(), 1);
    EXPECT_EQ(party->item(0)->text(), "个人信息");
    EXPECT_EQ(widget_as<QLineEdit>(C::数量编辑框)->text(), "1");
    EXPECT_TRUE(widget_as<QPlainTextEdit>(C::文字编辑框)->isReadOnly());
    // The scene and battle boxes refuse input methods, so letters typed as commands are not held
    // back as syllables. The input-method test checks the same thing through a query event.
    EXPECT_FALSE(widget(C::文字编辑框)->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(widget(C::战斗编辑框)->testAttribute(Qt::WA_InputMethodEnabled));
    // No view timer runs at start. They only start once the model gives them a non-zero period;
    // see TimersRunAtTheModelsPeriods.
    for (const Timer& timer : game.ui.timers())
        EXPECT_FALSE(view.timer(timer.id).isActive()) << timer_name(timer.id);
}

TEST_F(ViewTest, MenuBarsAreBuiltFromTheModel) {
    QStringList titles;
    for (QAction* top : main_window().menuBar()->actions()) titles << top->text();
    EXPECT_EQ(titles, QStringList({"文件(&F)", "操作(&O)", "设置(&S)", "帮助(&H)"}));

    // 保存游戏 starts disabled even though it carries Ctrl+S. A shortcut on a disabled action does
    // nothing.
    QAction* save = view.action(MenuId::保存游戏);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_FALSE(view.action(MenuId::显示当前敌人状态)->isEnabled());

    // 设置 → 基本设置 → 游戏音乐, checked, with its shortcut.
    QAction* music = view.action(MenuId::游戏音乐);
    EXPECT_TRUE(music->isChecked());
    EXPECT_EQ(music->shortcut(), QKeySequence("Shift+F7"));
    QMenu* basic = view.action(MenuId::基本设置)->menu();
    ASSERT_NE(basic, nullptr);
    EXPECT_TRUE(basic->actions().contains(music));
    EXPECT_TRUE(view.action(MenuId::设置)->menu()->actions().contains(basic->menuAction()));
    // 高级设置 is expected to hold exactly 8 entries. Adding or removing an item changes this count.
    EXPECT_EQ(view.action(MenuId::高级设置)->menu()->actions().size(), 8);
    EXPECT_FALSE(view.action(MenuId::全部选中)->isCheckable()) << "a command, not a switch";

    // The creation window has a menu bar of its own.
    QMenuBar* creation_bar = view.window(W::CreationWindow).menuBar();
    ASSERT_EQ(creation_bar->actions().size(), 1);
    EXPECT_EQ(creation_bar->actions()[0]->text(), "快捷键(&K)");
    QAction* back = view.action(MenuId::回到编辑框);
    EXPECT_EQ(back->text(), "回到编辑框(&H)");
    EXPECT_EQ(back->shortcut(), QKeySequence("F1"));
    EXPECT_TRUE(creation_bar->actions()[0]->menu()->actions().contains(back));
}

// Opening and closing the about window and reactivating the main window must not add a second
// "begin". Only the very first activation starts title music.
TEST_F(ViewTest, TitleMusicStartsOnTheFirstActivationOnly) {
    EXPECT_EQ(host.music, std::vector<std::string>({"begin"}));
    game.choose(MenuId::关于);
    view.sync();
    activate(W::AboutWindow);
    activate(W::MainWindow);
    EXPECT_EQ(host.music, std::vector<std::string>({"begin"}));
}

// F2 from the scene box moves the model's focus to 物品列表框 and enables that list. It also disables
// the scene box, so exactly one of them takes keys.
TEST_F(ViewTest, AFunctionKeyInTheSceneBoxOpensItsPanel) {
    explore();
    ASSERT_EQ(QApplication::focusWidget(), widget(C::文字编辑框));

    QTest::keyClick(widget(C::文字编辑框), Qt::Key_F2);

    EXPECT_EQ(game.ui.focus().control, C::物品列表框);
    EXPECT_TRUE(game.ui.control(C::物品列表框).enabled);
    EXPECT_FALSE(game.ui.control(C::文字编辑框).enabled);
    EXPECT_EQ(QApplication::focusWidget(), widget(C::物品列表框));
    EXPECT_EQ(widget_as<QListWidget>(C::物品列表框)->currentRow(), 0);
    expect_in_line_with_model("F2");

    // Tab moves between the panel's enabled controls, and the game hears of it.
    QTest::keyClick(widget(C::物品列表框), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widget(C::物品编辑框));
    // Tab is resolved by Qt among the panel's enabled widgets; the model's focus is then updated
    // from the widget that received it.
    EXPECT_EQ(game.ui.focus().control, C::物品编辑框);
    QTest::keyClick(widget(C::物品编辑框), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(game.ui.focus().control, C::物品列表框);

    // Esc in the list goes back to the box the player came from.
    QTest::keyClick(widget(C::物品列表框), Qt::Key_Escape);
    EXPECT_EQ(game.ui.focus().control, C::文字编辑框);
    EXPECT_EQ(QApplication::focusWidget(), widget(C::文字编辑框));
    expect_in_line_with_model("Esc");
}

// The list already holds one row, so adding two gives 3. Each Down moves the model's selected
// index by one: 0 → 1 → 2.
TEST_F(ViewTest, ArrowKeysInAListChooseRowsAndTheModelsRowsAreShown) {
    explore();
    game.ui.add_row(C::物品列表框, "金创药；3", 20);
    game.ui.add_row(C::物品列表框, "大还丹；1", 21);
    view.sync();
    QTest::keyClick(widget(C::文字编辑框), Qt::Key_F2);
    auto* items = widget_as<QListWidget>(C::物品列表框);
    ASSERT_EQ(items->count(), 3);

    QTest::keyClick(items, Qt::Key_Down);
    EXPECT_EQ(game.ui.control(C::物品列表框).selected, 1);
    QTest::keyClick(items, Qt::Key_Down);
    EXPECT_EQ(game.ui.control(C::物品列表框).selected, 2);

    // The game's own change of rows and selection is shown, not reported back.
    game.ui.set_row_text(C::物品列表框, 2, "大还丹；0");
    game.ui.select_row(C::物品列表框, 0);
    view.sync();
    EXPECT_EQ(items->item(2)->text(), "大还丹；0");
    EXPECT_EQ(items->currentRow(), 0);
    // The model's own select_row(0) is displayed after sync, but is not echoed back as a player's
    // choice. selected stays 0 rather than being rewritten by the widget's change signal.
    EXPECT_EQ(game.ui.control(C::物品列表框).selected, 0);
}

TEST_F(ViewTest, SpaceInTheSceneBoxIsACommandAndNeverScrollsOrTypes) {
    std::string page;
    // Sixty CRLF lines are enough to give the box a scroll range, so a Space that scrolled would
    // show up as a non-zero scrollbar value.
    for (int line = 1; line <= 60; ++line) page += "第" + std::to_string(line) + "行\r\n";
    game.ui.set_content(C::文字编辑框, page);
    explore();
    auto* box = widget_as<QPlainTextEdit>(C::文字编辑框);
    ASSERT_GT(box->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(box->toPlainText().contains('\r'));
    EXPECT_TRUE(box->toPlainText().startsWith("第1行\n第2行\n"));
    // Cleared so that the later check proves that Space itself reached the game and set 文字编辑框 as
    // the return control.
    game.state.return_control = C::none;

    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClicks(box, "jq"); // letters that are no command

    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    EXPECT_EQ(game.state.return_control, C::文字编辑框) << "the key reached the game";
    // The model's content keeps its CRLF text unchanged. Only the widget shows bare line feeds,
    // and neither "j" nor "q" was typed into it.
    EXPECT_EQ(game.ui.control(C::文字编辑框).content, page);
    EXPECT_TRUE(box->toPlainText().startsWith("第1行\n"));
}

TEST_F(ViewTest, TheCommandBoxesTakeNoInputMethod) {
    // An input method asks the focused widget this before it holds a key back as part of a
    // syllable. An enabled text box said yes whatever its attribute said, and with ibus
    // running the hero's steps came out as pinyin.
    const auto takes_input_method = [](QWidget* box) {
        // Asks the widget exactly what an input method asks; the answer is read from the event's
        // value for Qt::ImEnabled.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(box, &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    // Each command box is enabled and focused first, because a disabled box would trivially answer
    // no.
    for (const ControlId box : {C::文字编辑框, C::战斗编辑框, C::情节编辑框}) {
        game.ui.set_enabled(box, true);
        focus_control(game, box);
        view.sync();
        ASSERT_TRUE(widget(box)->isEnabled());
        EXPECT_FALSE(takes_input_method(widget(box))) << control_name(box);
    }
    EXPECT_TRUE(takes_input_method(widget(C::数量编辑框))) << "a box for typing text still does";
}

TEST_F(ViewTest, MenuShortcutsWorkFromTheSceneBox) {
    explore();
    QWidget* box = widget(C::文字编辑框);
    // Shift+F7 toggles 游戏音乐 in the model, on the action and in the host. The host records "-" for
    // music stopped and "begin" when it starts again.
    QTest::keyClick(box, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_FALSE(game.ui.menu(MenuId::游戏音乐).checked);
    EXPECT_FALSE(view.action(MenuId::游戏音乐)->isChecked());
    EXPECT_EQ(host.music, std::vector<std::string>({"begin", "-"}));

    QTest::keyClick(box, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_TRUE(view.action(MenuId::游戏音乐)->isChecked());
    EXPECT_EQ(host.music, std::vector<std::string>({"begin", "-", "begin"}));

    // Ctrl+A is select-all to a text box, but here it is 另存游戏(&A) once that is enabled.
    QSignalSpy save_as(view.action(MenuId::另存游戏), &QAction::triggered);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // While 另存游戏 is disabled, Ctrl+A neither triggers it nor is taken as select-all. After
    // enabling it and syncing, one press gives exactly one trigger, and focus stays in the scene
    // box.
    EXPECT_EQ(save_as.count(), 0) << "disabled";
    game.ui.set_menu_enabled(MenuId::另存游戏, true);
    view.sync();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(save_as.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(ViewTest, F1IsAShortcutOnlyInTheCreationWindow) {
    explore();
    QTest::keyClick(widget(C::文字编辑框), Qt::Key_F1);
    // In the main window F1 opens the 个人列表框 panel instead of a menu command. The Esc that follows
    // returns focus before the creation window is opened.
    EXPECT_EQ(game.ui.focus().control, C::个人列表框) << "in the main window F1 opens a panel";
    QTest::keyClick(widget(C::个人列表框), Qt::Key_Escape);

    // The main window is disabled in the model before the creation window opens, matching what a
    // new game does; see ANewGameIsCreatedReadAndWalked.
    game.ui.set_window_enabled(W::MainWindow, false);
    open_window(game, W::CreationWindow);
    view.sync();
    activate(W::CreationWindow);
    EXPECT_FALSE(main_window().isEnabled());
    QSignalSpy back(view.action(MenuId::回到编辑框), &QAction::triggered);
    QTest::keyClick(widget(C::注册编辑框), Qt::Key_F1);
    EXPECT_EQ(back.count(), 1);

    // The creation window's own buttons take their Alt letters; its menu keeps its own.
    QSignalSpy male(widget_as<QAbstractButton>(C::男按钮), &QAbstractButton::clicked);
    // Alt+M goes to the creation window's 男按钮, while Alt+K still opens that window's 快捷键 menu as a
    // popup. The popup is closed so later tests start without it.
    QTest::keyClick(widget(C::注册编辑框), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(male.count(), 1);
    QTest::keyClick(widget(C::注册编辑框), Qt::Key_K, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup, view.action(MenuId::快捷键)->menu());
    if (popup) popup->close();
}

TEST_F(ViewTest, ChoosingAMenuItemKeepsTheModelsCheckMark) {
    // The game refuses the item while the main window is disabled; the action must not
    // keep the mark Qt gave it on its own.
    game.ui.set_window_enabled(W::MainWindow, false);
    view.action(MenuId::升级提示)->trigger();
    // The trigger is refused, so both the model and the action keep the original check mark.
    EXPECT_TRUE(game.ui.menu(MenuId::升级提示).checked);
    EXPECT_TRUE(view.action(MenuId::升级提示)->isChecked());

    game.ui.set_window_enabled(W::MainWindow, true);
    view.action(MenuId::升级提示)->trigger();
    EXPECT_FALSE(view.action(MenuId::升级提示)->isChecked());
    // With the window enabled the same trigger is accepted, clearing the mark and setting
    // prompt_flags[1] to 0.
    EXPECT_EQ(game.state.prompt_flags[1], 0);
}

TEST_F(ViewTest, AltLetterPressesAnEnabledButtonAndOtherwiseOpensTheMenu) {
    // One row per Alt press. `enabled` lists the buttons switched on for that case, and `pressed`
    // is the single button expected to be clicked. When `pressed` is none, the menu named by
    // `menu` is expected to pop up instead.
    struct Case {
        std::vector<ControlId> enabled; // buttons the selection has enabled
        Qt::Key letter;
        ControlId pressed; // none: the menu with that letter opens
        MenuId menu;
    };
    const Case cases[] = {
        {{}, Qt::Key_F, C::none, MenuId::文件},
        {{}, Qt::Key_S, C::none, MenuId::设置},
        {{C::服用按钮}, Qt::Key_F, C::服用按钮, MenuId::none},
        {{C::服用按钮}, Qt::Key_S, C::none, MenuId::设置},
        {{C::服用按钮, C::使用按钮}, Qt::Key_S, C::使用按钮, MenuId::none},
        {{C::丢弃按钮}, Qt::Key_D, C::丢弃按钮, MenuId::none},
        {{C::卖出按钮}, Qt::Key_O, C::none, MenuId::操作},
    };
    explore();
    QTest::keyClick(widget(C::文字编辑框), Qt::Key_F2); // the item panel is open
    for (const Case& c : cases) {
        const std::string name = QKeySequence(Qt::AltModifier | c.letter).toString().toStdString();
        for (ControlId button : c.enabled) game.ui.set_enabled(button, true);
        view.sync();
        // Fresh spies for each case, so the counts belong to this single Alt press only.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (C button :
             {C::服用按钮, C::激发按钮, C::使用按钮, C::装备按钮, C::卖出按钮, C::丢弃按钮})
            spies.push_back(std::make_unique<QSignalSpy>(widget_as<QAbstractButton>(button),
                                                         &QAbstractButton::clicked));

        QTest::keyClick(QApplication::focusWidget(), c.letter, Qt::AltModifier);

        QWidget* popup = QApplication::activePopupWidget();
        if (c.pressed == C::none) {
            EXPECT_EQ(popup, view.action(c.menu)->menu()) << name;
        } else {
            EXPECT_EQ(popup, nullptr) << name;
        }
        int presses = 0;
        for (std::size_t i = 0; i < spies.size(); ++i)
            presses += static_cast<int>(spies[i]->count());
        EXPECT_EQ(presses, c.pressed == C::none ? 0 : 1) << name;
        if (c.pressed != C::none) {
            // Converts the expected button into an index into `spies`. This holds only if these
            // six ControlId values are consecutive and in the same order as the spy list, so 服用按钮
            // gives 0.
            const auto position =
                static_cast<std::size_t>(c.pressed) - static_cast<std::size_t>(C::服用按钮);
            EXPECT_EQ(spies[position]->count(), 1) << name;
        }
        if (popup) popup->close();
        // Switches the action buttons off again so the next case starts with only the buttons it
        // lists. The popup is closed beforehand for the same reason.
        disable_action_buttons(game);
        view.sync();
    }
}

TEST_F(ViewTest, TimersRunAtTheModelsPeriods) {
    // Periods are in milliseconds, as QTimer intervals are. So 900000 becomes a 900000 ms
    // interval, and a timer never given a period, such as 奖新时钟5, stays inactive.
    game.ui.set_timer_period(TimerId::情绪时钟, 900000);
    game.ui.set_timer_period(TimerId::机新时钟1, 10000);
    view.sync();
    EXPECT_TRUE(view.timer(TimerId::情绪时钟).isActive());
    EXPECT_EQ(view.timer(TimerId::情绪时钟).interval(), 900000);
    EXPECT_EQ(view.timer(TimerId::机新时钟1).interval(), 10000);
    EXPECT_FALSE(view.timer(TimerId::奖新时钟5).isActive());

    // A period of 0 stops a timer that was running.
    game.ui.set_timer_period(TimerId::机新时钟1, 0);
    view.sync();
    EXPECT_FALSE(view.timer(TimerId::机新时钟1).isActive());
}

// A host whose message box stays up a while, as a player reading it would, and notes
// the hero's mood meanwhile: the mood clock's tick must wait for the dialog.
class ReadingHost : public RecordingHost {
public:
    // Before answering, it spins a nested event loop for 150 ms, during which Qt timers can fire.
    // It records the hero's mood at the end of that wait, then lets RecordingHost give the
    // scripted answer.
    MessageAnswer message_box(std::string_view text, std::string_view title,
                              MessageButtons buttons) override {
        QEventLoop reading;
        QTimer::singleShot(150, &reading, &QEventLoop::quit);
        reading.exec();
        moods_while_reading.push_back(game->state.hero.mood);
        return RecordingHost::message_box(text, title, buttons);
    }
    // Must be set before any message box is shown, because message_box reads the mood through it.
    Game* game = nullptr;
    std::vector<std::string> moods_while_reading;
};

TEST(QtViewTicks, ATickDuringADialogWaitsForTheHandlerAndComesOnce) {
    ReadingHost host;
    Game game(host, 7);
    host.game = &game;
    // Cancel refuses the quit, so the game is still running when the deferred tick arrives.
    host.message_answers = {MessageAnswer::cancel};
    GameView view(game);
    view.start();
    game.state.hero.max_hp = game.state.hero.hp = 100;
    game.state.hero.max_mp = game.state.hero.mp = 100;
    game.state.hero.mood = "一般";
    // A 10 ms mood clock would fire many times during the 150 ms read. Yet the mood seen while
    // reading stays 一般, and it changes once, to 神彩奕奕, only after the handler returns.
    game.ui.set_timer_period(TimerId::情绪时钟, 10);
    view.sync();

    view.action(MenuId::退出游戏)->trigger(); // asks, and the player reads for a while

    EXPECT_EQ(host.moods_while_reading, std::vector<std::string>({"一般"}));
    EXPECT_EQ(game.state.hero.mood, "神彩奕奕") << "the tick came after the dialog";
    EXPECT_TRUE(game.running());
}

TEST_F(ViewTest, TheCloseBoxAsksTheGameWhichDecides) {
    host.message_answers = {MessageAnswer::cancel};
    main_window().close();
    // Messages are recorded as "title|text". The first close asks and is cancelled, so the window
    // stays open and the game runs on.
    ASSERT_EQ(host.messages, std::vector<std::string>({"提示|是否真的要退出游戏?"}));
    EXPECT_TRUE(main_window().isVisible());
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game_overs, 0);

    game.choose(MenuId::关于);
    view.sync();
    ASSERT_TRUE(view.window(W::AboutWindow).isVisible());
    // This close runs while the about window is open, and the OK answer ends the game. Every
    // window is hidden, the exit sound plays once, and game_overs reaches 1.
    main_window().close(); // answered OK
    EXPECT_FALSE(game.running());
    EXPECT_FALSE(main_window().isVisible());
    EXPECT_FALSE(view.window(W::AboutWindow).isVisible());
    EXPECT_EQ(host.sounds, std::vector<std::string>({"exit"}));
    EXPECT_EQ(game_overs, 1);

    // Nothing reaches the game after it has ended.
    view.timer(TimerId::情绪时钟).start(1);
    main_window().close();
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(game_overs, 1);
}

TEST_F(ViewTest, TheAboutWindowOpensFromTheMenuAndClosesByItsCloseBox) {
    view.action(MenuId::关于)->trigger();
    FormWindow& about = view.window(W::AboutWindow);
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ(about.windowTitle(), "关于");
    // The about window's client area is 500×400. Its text begins with the game name and version
    // lines taken from the model.
    EXPECT_EQ(about.client().size(), QSize(500, 400));
    const QString text = widget_as<QPlainTextEdit>(C::关于编辑框)->toPlainText();
    EXPECT_TRUE(text.startsWith("游戏名称：岚域\n游戏版本：3.0\n")) << text.toStdString();

    about.close();
    EXPECT_FALSE(about.isVisible());
    // Closing the window through its close box also clears the model's open flag, not just the
    // widget's visibility.
    EXPECT_FALSE(game.ui.window(W::AboutWindow).open);
    EXPECT_TRUE(main_window().isVisible());
}

// The creation, shop and about windows open over the main window's middle, and Esc
// leaves the shop and the about window from any of their controls, as the close box does.
TEST_F(ViewTest, SecondaryWindowsOpenCentredAndEscClosesShopAndAbout) {
    // Centres are compared with a Manhattan tolerance of 4 pixels, leaving room for rounding and
    // frame sizes.
    const QPoint middle = main_window().frameGeometry().center();
    view.action(MenuId::关于)->trigger();
    FormWindow& about = view.window(W::AboutWindow);
    ASSERT_TRUE(about.isVisible());
    EXPECT_LE((about.frameGeometry().center() - middle).manhattanLength(), 4);
    activate(W::AboutWindow);
    ASSERT_EQ(QApplication::focusWidget(), widget(C::关于编辑框));
    QTest::keyClick(widget(C::关于编辑框), Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(game.ui.window(W::AboutWindow).open);

    view.action(MenuId::进入新游戏)->trigger();
    FormWindow& creation = view.window(W::CreationWindow);
    ASSERT_TRUE(creation.isVisible());
    EXPECT_LE((creation.frameGeometry().center() - middle).manhattanLength(), 4);
    creation.close();
    ASSERT_FALSE(creation.isVisible());

    explore();
    // Shop 1 is given a name and one offered item, so open_shop(game, 1) has something to show.
    // The loop opens it twice, sending Esc from the list and then from the number box.
    game.state.shop_table[1].name = "药店";
    game.state.shop_table[1].items_offered[1] = 1;
    for (C from : {C::商品列表框, C::数量编辑框}) {
        open_shop(game, 1);
        view.sync();
        FormWindow& shop = view.window(W::ShopWindow);
        ASSERT_TRUE(shop.isVisible()) << control_name(from);
        EXPECT_LE((shop.frameGeometry().center() - middle).manhattanLength(), 4);
        activate(W::ShopWindow);
        widget(from)->setFocus();
        QTest::keyClick(widget(from), Qt::Key_Escape);
        EXPECT_FALSE(shop.isVisible()) << control_name(from);
        EXPECT_FALSE(game.ui.window(W::ShopWindow).open) << control_name(from);
        // Leaving the shop re-enables the main window in every case.
        EXPECT_TRUE(main_window().isEnabled());
    }
}

// The line under the three boxes follows the focus; it is no control of the game's and
// the player never tabs into it.
TEST_F(ViewTest, TheStatusLineSaysWhichKeysActWhereThePlayerIs) {
    QLabel& line = view.status_label();
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(line.window(), &main_window());
    const QRect battle = widget(C::战斗编辑框)->geometry();
    // The label's origin is mapped into the battle box's parent, so both rectangles share one
    // coordinate system for the below-and-aligned check.
    const QRect shown(line.mapTo(widget(C::战斗编辑框)->parentWidget(), QPoint(0, 0)), line.size());
    EXPECT_GE(shown.top(), battle.bottom());
    EXPECT_LE(std::abs(shown.left() - battle.left()), 4);
    EXPECT_EQ(line.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(line.text().contains("进入新游戏"));

    explore();
    // After exploring, the label's text equals status_line(game) exactly. It changes to the Esc
    // hint when the item panel takes focus, and back again after Esc.
    EXPECT_EQ(line.text().toStdString(), status_line(game));
    EXPECT_TRUE(line.text().contains("F1～F5 侧栏"));
    QTest::keyClick(widget(C::文字编辑框), Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), widget(C::物品列表框));
    EXPECT_TRUE(line.text().contains("Esc 回到场景框")) << line.text().toStdString();
    QTest::keyClick(widget(C::物品列表框), Qt::Key_Escape);
    EXPECT_TRUE(line.text().contains("F1～F5 侧栏"));
}

TEST_F(ViewTest, TheNumberBoxTakesWholeNumbersIntoTheModel) {
    game.ui.set_window_open(W::ShopWindow, true);
    view.sync();
    auto* number = widget_as<QLineEdit>(C::数量编辑框);
    ASSERT_TRUE(number->isVisible());
    number->setFocus();
    number->selectAll();
    // The letter is dropped, so "1x2" becomes "12" both in the widget and in the model's content.
    // Setting the model back to "1" and syncing overwrites the widget.
    QTest::keyClicks(number, "1x2");
    EXPECT_EQ(number->text(), "12");
    EXPECT_EQ(game.ui.control(C::数量编辑框).content, "12");

    game.ui.set_content(C::数量编辑框, "1");
    view.sync();
    EXPECT_EQ(number->text(), "1");
}

TEST_F(ViewTest, EveryMenuItemLeavesTheWidgetsInLineWithTheModel) {
    explore();
    for (const MenuItem& item : game.ui.menus()) {
        QAction* item_action = view.action(item.id);
        ASSERT_NE(item_action, nullptr) << item.caption;
        // A new game opens the creation window over the main one: it has its own test.
        if (item_action->menu() || item.id == MenuId::退出游戏 || item.id == MenuId::进入新游戏)
            continue;
        item_action->trigger();
        ASSERT_TRUE(game.running()) << item.caption;
        // The about window takes the keys once the desktop has made it active.
        if (item.id == MenuId::关于) activate(W::AboutWindow);
        // After each item, the action's check mark, every window's visibility and all widget
        // states must match the model.
        EXPECT_EQ(item_action->isChecked(), game.ui.menu(item.id).checked) << item.caption;
        for (const Window& window : game.ui.windows())
            EXPECT_EQ(view.window(window.id).isVisible(), window.open) << item.caption;
        expect_in_line_with_model(item.caption);
    }
    // Across the whole loop, exactly two documents are opened: readme.txt first, then
    // instruction.txt.
    EXPECT_EQ(host.documents, std::vector<std::string>({"readme.txt", "instruction.txt"}));
}

TEST_F(ViewTest, ANewGameIsCreatedReadAndWalked) {
    view.action(MenuId::进入新游戏)->trigger();
    ASSERT_TRUE(view.window(W::CreationWindow).isVisible());
    EXPECT_FALSE(main_window().isEnabled());
    activate(W::CreationWindow);
    // Clicks are used rather than the model, so the widgets' signals carry the choice (女按钮, then
    // 确定按钮) to the game.
    QTest::mouseClick(widget_as<QAbstractButton>(C::女按钮), Qt::LeftButton);
    QTest::mouseClick(widget_as<QAbstractButton>(C::确定按钮), Qt::LeftButton);
    // The creation window hides and focus moves to 情节编辑框 via the event loop, hence the waits
    // instead of immediate checks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.window(W::CreationWindow).isVisible(); }));
    EXPECT_TRUE(main_window().isEnabled());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == widget(C::情节编辑框); }));

    QTest::keyClick(widget(C::情节编辑框), Qt::Key_Escape);
    auto* scene = widget_as<QPlainTextEdit>(C::文字编辑框);
    ASSERT_EQ(QApplication::focusWidget(), scene);
    // "f" is a step key in the scene box. After it, pos_x is 5 and the scene text shows the new
    // place.
    QTest::keyClicks(scene, "f");
    EXPECT_EQ(game.state.pos_x, 5);
    EXPECT_EQ(scene->toPlainText(),
              "街道：\n东，街道\n西，风儿的家\n北，街道\n面向东；\n坐标：X3；Y1；Z0。");
    expect_in_line_with_model("a step");
}

TEST_F(ViewTest, NoKeyAnywhereBreaksTheGameOrLeavesTheWidgetsBehind) {
    explore();
    game.ui.add_row(C::物品列表框, "金创药；3", 20);
    view.sync();
    // A fixed sequence that wanders through panels, menus and Esc. Each key is sent to whatever
    // widget holds focus at that moment.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_F1, Qt::NoModifier},         {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier},       {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_F2, Qt::NoModifier},         {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_F6, Qt::NoModifier},         {Qt::Key_F12, Qt::NoModifier},
        {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_F, Qt::NoModifier},          {Qt::Key_1, Qt::NoModifier},
        {Qt::Key_F3, Qt::ControlModifier},    {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Backspace, Qt::NoModifier},  {Qt::Key_F5, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},         {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier},     {Qt::Key_F1, Qt::ShiftModifier},
    };
    for (const auto& [key, held] : keys) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        // Labels failures with the key and the control that had focus, found through control_of.
        const std::string name = QKeySequence(held | key).toString().toStdString() + " on " +
                                 std::string(control_name(view.control_of(target)));
        QTest::keyClick(target, key, held);
        while (QWidget* popup = QApplication::activeModalWidget()) popup->close();
        ASSERT_TRUE(game.running()) << name;
        expect_in_line_with_model(name);
    }
}

} // namespace
} // namespace lanyu::qt
