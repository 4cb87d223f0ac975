// The window for a player who listens or needs it larger: names, the spoken lines, the
// boxes read line by line, the story log, zoom and the wide layout.
#include "accessible_names.h"
#include "announcer.h"
#include "game_view.h"
#include "key_help.h"
#include "settings.h"
#include "story_log_window.h"
#include "support/recording_host.h"
#include "ui/windows.h"
#include "view_options.h"
#include "world/scene.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace lanyu::qt {
namespace {

using C = ControlId;
using W = WindowId;

// The game's lines go to the window's announcer, as the program's host sends them.
class ListeningHost : public testing::RecordingHost {
public:
    Announcer* announcer = nullptr;
    void announce(std::string_view line) override {
        RecordingHost::announce(line);
        if (announcer) announcer->add(QString::fromUtf8(line.data(), qsizetype(line.size())));
    }
};

class ReaderTest : public ::testing::Test {
protected:
    ReaderTest() : game(host, 7), view(game) {
        game_settings().clear();
        announcer = std::make_unique<Announcer>(view.window(W::MainWindow).client());
        host.announcer = announcer.get();
        log = std::make_unique<StoryLogWindow>(game.speech.log(), *announcer,
                                               *view.action(MenuId::帮助)->menu(),
                                               [this](KeyPress key) { view.listening_key(key); });
        add_key_help(*view.action(MenuId::帮助)->menu(), *announcer,
                     [this] { return view.status_label().text(); });
        options = std::make_unique<ViewOptions>(view, *view.action(MenuId::设置)->menu());
        view.start();
        FormWindow& main = view.window(W::MainWindow);
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    ~ReaderTest() override {
        options->reset_zoom();
        options->set_wide(false);
        options->set_high_contrast(false);
    }

    void explore(std::string_view text) {
        game.ui.set_content(C::文字编辑框, text);
        game.ui.set_enabled(C::文字编辑框, true);
        focus_control(game, C::文字编辑框);
        view.sync();
    }
    // Waits until the announcer has handed its waiting lines to the screen reader.
    static void spoken() { QTest::qWait(100); }

    ListeningHost host;
    Game game;
    GameView view;
    std::unique_ptr<Announcer> announcer;
    std::unique_ptr<StoryLogWindow> log;
    std::unique_ptr<ViewOptions> options;
};

TEST_F(ReaderTest, EveryControlOfEveryWindowHasAChineseNameAndTheLineIsANotification) {
    for (const Control& control : game.ui.controls()) {
        QWidget* shown = view.widget(control.id);
        if (!shown) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
        ASSERT_NE(accessible, nullptr) << control_name(control.id);
        const QString name = accessible->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << control_name(control.id);
        EXPECT_FALSE(name.contains(u'&')) << control_name(control.id);
        EXPECT_GT(name.front().unicode(), 0x2E80) << "Chinese: " << name.toStdString();
    }
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(view.widget(C::文字编辑框))->text(QAccessible::Name),
        "场景");
    EXPECT_EQ(view.widget(C::服用按钮)->accessibleName(), "服用");
    EXPECT_EQ(view.widget(C::服用按钮)->accessibleDescription(), "Alt加F");
    EXPECT_EQ(view.widget(C::战斗编辑框)->accessibleName(), "战斗");
    for (const Window& window : game.ui.windows())
        EXPECT_FALSE(view.window(window.id).windowTitle().isEmpty());

    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(&announcer->notification());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::Notification);
    announcer->add("风云的家。可去东、西、北。");
    spoken();
    EXPECT_EQ(line->text(QAccessible::Name), "风云的家。可去东、西、北。");
}

// The boxes are focused again after every dialog and panel, and a reader reads their name
// and description each time: their keys are on the status line and said on request.
TEST_F(ReaderTest, TheBoxesAreNamedShortlyAndTheirKeysAreSaidOnRequest) {
    for (ControlId box : {C::文字编辑框, C::情节编辑框, C::战斗编辑框}) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(view.widget(box));
        EXPECT_LE(read->text(QAccessible::Name).size(), 2) << control_name(box);
        EXPECT_LE(read->text(QAccessible::Description).size(), 12) << control_name(box);
    }
    explore("风云的家：\r\n东，街道");
    QTest::keyClick(view.widget(C::文字编辑框), Qt::Key_F11);
    spoken();
    EXPECT_TRUE(view.status_label().text().contains("行走"));
    EXPECT_EQ(announcer->last_spoken(), view.status_label().text());
    EXPECT_EQ(game.ui.focus().control, C::文字编辑框) << "F11 reached the game";

    // Every item of 帮助 has a letter of its own, the window's own items too.
    QSet<QChar> letters;
    for (QAction* item : view.action(MenuId::帮助)->menu()->actions()) {
        const qsizetype at = item->text().indexOf(u'&');
        if (at < 0) continue;
        const QChar letter = item->text()[at + 1].toUpper();
        EXPECT_FALSE(letters.contains(letter)) << item->text().toStdString();
        letters.insert(letter);
    }
    EXPECT_GE(letters.size(), 6);
}

// Before a game the focus rests on the window, named by how to begin one.
TEST_F(ReaderTest, TheFirstFocusSaysHowToStart) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->accessibleName().contains("Alt加F"))
        << focused->accessibleName().toStdString();
}

// A step, a page or a blow puts a new text in its box; the game says what is new. (That
// the reader is sent nothing of the old text going and the new one coming is heard on the
// accessibility bus, in the AT-SPI test.) The caret rests on the line that matters most:
// In a fight it is whose turn it is, under the last blow's message.
TEST_F(ReaderTest, TheCaretRestsOnTheLineThatMatters) {
    game.ui.set_content(C::战斗编辑框,
                        "风仙还没有激发此键！\r\n风云准备进攻！\r\n1、野狼：体力270");
    game.ui.set_enabled(C::战斗编辑框, true);
    view.sync();
    EXPECT_EQ(static_cast<QPlainTextEdit*>(view.widget(C::战斗编辑框))->textCursor().blockNumber(),
              1);
}

// A panel opens on its list's first row, which heads the columns and is named so.
TEST_F(ReaderTest, APanelsFirstRowIsNamedAsItsHeading) {
    explore("风云的家：");
    QTest::keyClick(view.widget(C::文字编辑框), Qt::Key_F2);
    auto* list = static_cast<QListWidget*>(view.widget(C::物品列表框));
    ASSERT_EQ(QApplication::focusWidget(), list);
    ASSERT_GE(list->count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(0)->data(Qt::AccessibleTextRole).toString(),
              "标题：" + list->item(0)->text());
    if (list->count() > 1) {
        EXPECT_FALSE(list->item(1)->data(Qt::AccessibleTextRole).isValid());
    }
}

TEST_F(ReaderTest, LinesArrivingTogetherAreSpokenOnceEachInOrderAndNoneIsLost) {
    const QString long_line = QString("山风掠过耳边。").repeated(200); // far longer than any box
    announcer->add("第一句。");
    announcer->add("第二句。");
    announcer->add(long_line);
    spoken();
    EXPECT_EQ(announcer->spoken_count(), 1);
    EXPECT_EQ(announcer->last_spoken(), "第一句。 第二句。 " + long_line);
    announcer->add("第三句。");
    spoken();
    EXPECT_EQ(announcer->spoken_count(), 2);
    EXPECT_EQ(announcer->last_spoken(), "第三句。");
    // Nothing is spoken again by itself.
    spoken();
    EXPECT_EQ(announcer->spoken_count(), 2);
}

// F7 and F9 are the game's: they answer from every box and window, the story log's too.
TEST_F(ReaderTest, WhereAmIAndRepeatAnswerFromEveryWindow) {
    explore("风云的家：");
    ASSERT_TRUE(game.character(C::文字编辑框, U'x'));
    spoken();
    const int before = announcer->spoken_count();
    QTest::keyClick(view.widget(C::文字编辑框), Qt::Key_F9);
    spoken();
    EXPECT_EQ(announcer->spoken_count(), before + 1);
    EXPECT_EQ(announcer->last_spoken(), "这里没有向下的路。");
    QTest::keyClick(view.widget(C::文字编辑框), Qt::Key_F8);
    ASSERT_TRUE(log->isVisible());
    QTest::keyClick(&log->text(), Qt::Key_F7);
    spoken();
    EXPECT_EQ(announcer->last_spoken().toStdString(), where_line(game));
    QTest::keyClick(&log->text(), Qt::Key_F9);
    spoken();
    EXPECT_EQ(announcer->last_spoken().toStdString(), where_line(game)) << "F9 repeats F7's line";
    EXPECT_EQ(log->text().toPlainText(), "这里没有向下的路。") << "asked-for lines are no story";
    log->close();
}

TEST_F(ReaderTest, ArrowKeysReadTheSceneBoxLineByLineAndNeverReachTheGame) {
    explore("风云的家：\r\n东，街道\r\n西，风云的家\r\n面向东；");
    auto* box = static_cast<QPlainTextEdit*>(view.widget(C::文字编辑框));
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->textCursor().blockNumber(), 0);
    game.state.return_control = C::none;
    const int sounds = static_cast<int>(host.sounds.size());
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_End,
                        Qt::Key_Home, Qt::Key_Up})
        QTest::keyClick(box, key);
    EXPECT_EQ(box->textCursor().blockNumber(), 1) << "two lines down, one up";
    EXPECT_EQ(game.state.return_control, C::none) << "an arrow key reached the game";
    EXPECT_EQ(static_cast<int>(host.sounds.size()), sounds);
    EXPECT_TRUE(host.said.empty());
    // A new text is read from its start again.
    game.ui.set_content(C::文字编辑框, "街道：\r\n面向东；");
    view.sync();
    EXPECT_EQ(box->textCursor().position(), 0);
}

// The status line is a status bar named 按键提示 whose one item is the line: a reader
// reads it when asked (its command for a window's status bar), and nothing of it is said
// through the game's lines as the keys change it. (That the reader is not sent anything
// it would speak by itself is heard on the accessibility bus, in the AT-SPI test.)
TEST_F(ReaderTest, TheStatusLineIsAStatusBarReadWhenAsked) {
    QLabel& line = view.status_label();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(line.parentWidget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name), "按键提示");
    EXPECT_EQ(line.parentWidget()->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* item = nullptr;
    for (int i = 0; i < bar->childCount(); ++i)
        if (bar->child(i)->object() == &line) item = bar->child(i);
    ASSERT_NE(item, nullptr) << "the line is no item of the status bar";

    explore("风云的家：\r\n东，街道");
    const QString scene_keys = line.text();
    QTest::keyClick(view.widget(C::文字编辑框), Qt::Key_F2);
    EXPECT_NE(line.text(), scene_keys);
    EXPECT_EQ(item->text(QAccessible::Name), line.text()) << "read as it is now";
    QTest::keyClick(view.widget(C::物品列表框), Qt::Key_Escape);
    spoken();
    EXPECT_EQ(item->text(QAccessible::Name), scene_keys);
    for (const std::string& said : host.said)
        EXPECT_EQ(said.find("侧栏"), std::string::npos) << said;
}

TEST_F(ReaderTest, TheStoryLogKeepsEveryLineAndIsSearchedFromTheKeyboard) {
    explore("风云的家：");
    ASSERT_TRUE(game.character(C::文字编辑框, U'x')); // no way down: a line of the game
    game.host.message_box("风云打开橱柜，找到了5枚金币。", "橱柜", MessageButtons::ok);
    ASSERT_TRUE(game.character(C::文字编辑框, U'w')); // nor up
    spoken();
    QTest::keyClick(view.widget(C::文字编辑框), Qt::Key_F8);
    ASSERT_TRUE(log->isVisible());
    // Over the middle of the main window, as the game's other windows open, not in a
    // corner of the screen (a few pixels' play for the frame the log settles on).
    const QPoint middle = view.window(W::MainWindow).frameGeometry().center();
    EXPECT_LE((log->frameGeometry().center() - middle).manhattanLength(), 10)
        << log->frameGeometry().x() << "," << log->frameGeometry().y();
    EXPECT_EQ(log->text().toPlainText(),
              "这里没有向下的路。\n风云打开橱柜，找到了5枚金币。\n这里没有向上的路。");
    EXPECT_EQ(log->text().textCursor().blockNumber(), 2) << "the newest line first";

    // Searched from the newest line back; the line found is said whole; Enter, in the
    // field or in the text, finds the one before, and past the oldest the newest again.
    log->search().setText("的路");
    QTest::keyClick(&log->search(), Qt::Key_Return);
    spoken();
    EXPECT_EQ(log->text().textCursor().blockNumber(), 2);
    EXPECT_EQ(log->text().textCursor().selectedText(), "的路");
    EXPECT_EQ(announcer->last_spoken(), "这里没有向上的路。");
    QTest::keyClick(&log->search(), Qt::Key_Return);
    spoken();
    EXPECT_EQ(announcer->last_spoken(), "这里没有向下的路。");
    log->text().setFocus();
    QTest::keyClick(&log->text(), Qt::Key_Return);
    spoken();
    EXPECT_EQ(announcer->last_spoken(), "这里没有向上的路。");
    log->search().setText("银子");
    QTest::keyClick(&log->search(), Qt::Key_Return);
    spoken();
    EXPECT_EQ(announcer->last_spoken(), "没有找到“银子”。");

    // An open log follows the game.
    ASSERT_TRUE(game.character(C::文字编辑框, U'x'));
    QTest::qWait(400);
    EXPECT_TRUE(log->text().toPlainText().endsWith("\n这里没有向下的路。"));
    QTest::keyClick(&log->text(), Qt::Key_Escape);
    EXPECT_FALSE(log->isVisible());
}

TEST_F(ReaderTest, TheLogKeyDoesNothingWhileADialogIsOpen) {
    bool opened = true;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_F8);
        opened = log->isVisible();
        static_cast<QMessageBox*>(dialog)->accept();
    });
    QMessageBox box(QMessageBox::Information, "提示", "钱不够了！", QMessageBox::Ok,
                    &view.window(W::MainWindow));
    box.exec();
    EXPECT_FALSE(opened);
}

// Each control's place, zoomed: the test compares with the form's place.
// The classic layout's place: the form's, but for the creation window's taller box.
QRect form_place(const Control& control) {
    const Rect place = layout_place(control, false);
    return {place.left, place.top, place.width, place.height};
}

TEST_F(ReaderTest, ZoomScalesEveryControlInProportionAndKeepsItInsideItsWindow) {
    for (double zoom : {2.0, 3.0}) {
        view.set_layout({zoom, false});
        for (const Control& control : game.ui.controls()) {
            QWidget* shown = view.widget(control.id);
            if (!shown) continue;
            const QRect expected = zoomed(form_place(control), zoom);
            EXPECT_EQ(shown->geometry(), expected) << control_name(control.id) << " at " << zoom;
            EXPECT_TRUE(view.window(control.window).client().rect().contains(shown->geometry()))
                << control_name(control.id) << " at " << zoom;
            EXPECT_EQ(shown->font().pixelSize(),
                      zoomed(control.kind == ControlKind::button ? 11 : 12, zoom));
        }
        EXPECT_EQ(view.window(W::MainWindow).client().size(), QSize(800, 600) * zoom);
        // A widget the game does not know of is zoomed with the rest.
        EXPECT_EQ(announcer->notification().geometry(), zoomed(QRect(0, 0, 1, 1), zoom));
    }
    view.set_layout({1.0, false});
    EXPECT_EQ(view.widget(C::物品列表框)->geometry(), QRect(650, 50, 75, 125));
    EXPECT_EQ(announcer->notification().geometry(), QRect(0, 0, 1, 1));
}

TEST_F(ReaderTest, TheWideLayoutIsLargerAndNoListRowIsCut) {
    options->set_wide(true);
    FormWindow& main = view.window(W::MainWindow);
    // The test's screen is small: the window is drawn at the zoom that fits it.
    const double zoom = view.layout().zoom;
    EXPECT_GT(main.client().width(), zoomed(800, zoom));
    QRect taken;
    for (const Control& control : game.ui.controls()) {
        QWidget* shown = view.widget(control.id);
        if (!shown || control.window != W::MainWindow) continue;
        EXPECT_TRUE(main.client().rect().contains(shown->geometry())) << control_name(control.id);
        if (auto* list = dynamic_cast<QListWidget*>(shown)) {
            EXPECT_GE(list->width(), zoomed(175, zoom) - 1);
            EXPECT_TRUE(list->wordWrap());
        }
    }
    game.ui.add_row(C::技能列表框, "12、天地之术：u键攻击", 12);
    view.sync();
    auto* skills = static_cast<QListWidget*>(view.widget(C::技能列表框));
    EXPECT_EQ(skills->item(1)->toolTip(), "12、天地之术：u键攻击");
    options->set_wide(false);
    EXPECT_EQ(main.client().width(), zoomed(800, view.layout().zoom))
        << "the form's own places are the default";
}

TEST_F(ReaderTest, ZoomStopsAtItsLimitsAndIsRememberedBetweenRuns) {
    options->reset_zoom();
    options->zoom_out();
    EXPECT_EQ(options->zoom(), 1.0);
    for (int press = 0; press < 10; ++press) options->zoom_in();
    EXPECT_EQ(options->zoom(), 3.0);
    EXPECT_FALSE(options->action(ViewOptions::zoom_in_item).isEnabled());
    options->set_high_contrast(true);
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(Qt::black));

    ViewOptions next_run(view, *view.action(MenuId::设置)->menu());
    EXPECT_EQ(next_run.zoom(), 3.0);
    EXPECT_TRUE(next_run.high_contrast());
    options->set_high_contrast(false);
    EXPECT_NE(QApplication::palette().color(QPalette::Base), QColor(Qt::black));
}

TEST(FittingZoom, TheWindowAlwaysFitsItsScreen) {
    struct Case {
        QSize available;
        double wanted, drawn;
    };
    const Case cases[] = {
        {{1920, 1080}, 1.0, 1.0},
        {{1920, 1080}, 1.5, 1.5},
        {{3840, 2160}, 3.0, 3.0},
        {{1920, 1080}, 3.0, (1080 - 50) / 622.0}, // as large as the height allows
        {{960, 540}, 1.0, (540 - 50) / 622.0},    // QT_SCALE_FACTOR=2 on 1920 × 1080
    };
    for (const Case& c : cases) {
        const double drawn = fitting_zoom({800, 600}, c.available, c.wanted);
        EXPECT_NEAR(drawn, c.drawn, 1e-9) << c.available.width() << " " << c.wanted;
        EXPECT_LE(zoomed(800, drawn) + 20, c.available.width());
        EXPECT_LE(zoomed(600 + 22, drawn) + 50, c.available.height() + 1);
    }
}

} // namespace
} // namespace lanyu::qt
