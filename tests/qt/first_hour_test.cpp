// The first hour in the window: a riddle's box takes its pre-filled answer at once, the
// boxes being read show their whole text, the creation box keeps its totals in view, and
// the first run picks the layout the screen has room for.
#include "battle/battle.h"
#include "content/content.h"
#include "program.h"
#include "settings.h"
#include "story/plot.h"
#include "support/recording_host.h"
#include "ui/focus.h"
#include "ui/windows.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace lanyu::qt {
namespace {

using C = ControlId;
using testing::RecordingHost;

// Answers each dialog of the game as it opens: an input box with OK at once, as it was
// filled, and a message box with OK, recording what each showed.
class DialogAnswerer {
public:
    DialogAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { answer(); });
        timer_.start(10);
    }

    bool ok_enabled_at_once = false;
    QString input_shown;
    QStringList messages;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            QPushButton* ok = input->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            ok_enabled_at_once = ok->isEnabled();
            input_shown = input->inputMode() == QInputDialog::IntInput
                              ? QString::number(input->intValue())
                              : input->textValue();
            // A grey OK would wait for typing for ever: the box is then cancelled.
            if (ok_enabled_at_once)
                ok->click();
            else
                input->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    }

    QTimer timer_;
};

// The player's view settings as on a first run.
struct FirstRun {
    FirstRun() { game_settings().clear(); }
};

class FirstHour : public ::testing::Test {
protected:
    FirstHour() : game(program.game()), view(program.view()) {}

    QPlainTextEdit& box(ControlId id) const {
        return *static_cast<QPlainTextEdit*>(view.widget(id));
    }
    // The box shows all of its text: there is nothing to scroll to.
    bool whole(ControlId id) const {
        QApplication::processEvents();
        return box(id).verticalScrollBar()->maximum() == 0;
    }
    QRect zoomed_place(ControlId id, const Layout& layout) const {
        const Rect place = layout_place(game.ui.control(id), layout.wide);
        return zoomed(QRect(place.left, place.top, place.width, place.height), layout.zoom);
    }
    // In each of the four ways a player may draw the window the box shows all its text
    // and, when `first` is named, stays within the places of `first` to `last`.
    void expect_whole(ControlId id, ControlId first = C::none, ControlId last = C::none) {
        static constexpr Layout layouts[] = {{1.0, false}, {1.0, true}, {2.0, false}, {2.0, true}};
        view.sync();
        for (const Layout& layout : layouts) {
            view.set_layout(layout);
            const std::string where = std::string(control_name(id)) + " at " +
                                      std::to_string(layout.zoom) + (layout.wide ? " wide" : "");
            EXPECT_TRUE(whole(id)) << where;
            if (first == C::none) continue;
            const QRect room = zoomed_place(first, layout) | zoomed_place(last, layout);
            EXPECT_TRUE(room.contains(box(id).geometry())) << where;
        }
    }

    // Chapter 2's riddle n asked in the window, as closing its scene's pages asks it;
    // `adjust` may change the riddle first.
    void ask_riddle_in_the_window(int riddle, const std::function<void(PuzzleDef&)>& adjust = {}) {
        game.state.chapter = 2;
        load_chapter_content(game);
        if (adjust) adjust(game.state.puzzle_table[riddle]);
        game.state.progress_1 = riddle - 1;
        game.state.plot_flag = riddle;
        game.state.plot_after = after_riddle;
        game.ui.set_enabled(C::情节编辑框, true);
        focus_control(game, C::情节编辑框);
        view.sync();
        QTest::keyClick(view.widget(C::情节编辑框), Qt::Key_Escape);
    }

    FirstRun first_run;
    Program program;
    Game& game;
    GameView& view;
};

TEST_F(FirstHour, ARiddlesPrefilledTextIsAnsweredWithOKAtOnce) {
    // The liar riddle: "AB" stands in the box, and it is right by the rules.
    DialogAnswerer answers;
    ask_riddle_in_the_window(7);
    EXPECT_TRUE(answers.ok_enabled_at_once);
    EXPECT_EQ(answers.input_shown, "AB");
    EXPECT_EQ(game.state.progress_1, 7);
    ASSERT_FALSE(answers.messages.isEmpty());
    EXPECT_TRUE(answers.messages.back().startsWith("回答正确！"));
}

TEST_F(FirstHour, ANumberRiddlesPrefilledNumberIsAnsweredWithOKAtOnce) {
    // The general's sick dogs: "10" stands in the box. Taken as an answer here, so the
    // riddle says whether that number, and not a cancelled box, reached the game.
    DialogAnswerer answers;
    ask_riddle_in_the_window(14, [](PuzzleDef& dogs) {
        dogs.answer_count += 1;
        dogs.answers[dogs.answer_count] = dogs.initial;
    });
    EXPECT_TRUE(answers.ok_enabled_at_once);
    EXPECT_EQ(answers.input_shown, "10");
    EXPECT_EQ(game.state.progress_1, 14);
}

TEST_F(FirstHour, TheBoxBeingReadShowsItsWholeTextAtEverySizeAndLayout) {
    // The creation box holds the whole hero being made, a race chosen or not.
    ASSERT_TRUE(game.choose(MenuId::进入新游戏));
    ASSERT_TRUE(game.click(C::兽按钮));
    expect_whole(C::注册编辑框);
    ASSERT_TRUE(game.click(C::确定按钮));
    ASSERT_TRUE(game.key_down(C::情节编辑框, {key::escape, no_modifier}));

    // The hero's sheet, twenty lines, in the open party panel: its box grows down its
    // column over the closed panels' boxes, and goes back when the panel is put away.
    ASSERT_TRUE(game.key_down(C::文字编辑框, {key::f1, no_modifier}));
    ASSERT_TRUE(game.select(C::个人列表框, 1));
    expect_whole(C::个人编辑框, C::个人编辑框, C::敌人编辑框);
    ASSERT_TRUE(game.key_down(C::个人列表框, {key::escape, no_modifier}));
    view.sync();
    EXPECT_EQ(box(C::个人编辑框).geometry(), zoomed_place(C::个人编辑框, view.layout()));
    EXPECT_FALSE(whole(C::个人编辑框)) << "put away, the sheet is cut again";

    // Four enemies and a two-line blow: the battle box rises over the idle plot box.
    game.state.hero.battle_skills[1] = 1;
    game.state.formation_table[9].chance = 1;
    start_encounter(game, 9);
    battle_message(game, "风云一招长拳正中流寇。\r\n流寇没有受伤!");
    draw_battle_box(game);
    expect_whole(C::战斗编辑框, C::情节编辑框, C::战斗编辑框);

    // The death page with its closing verse, readable whole in the plot box.
    party_defeat(game);
    expect_whole(C::情节编辑框, C::情节编辑框, C::战斗编辑框);
}

TEST(FirstRunLayout, TheWideLayoutWhereTheScreenHasRoomForIt) {
    const QSize wide = layout_size(UiModel().window(WindowId::MainWindow), true);
    struct Case {
        QSize available;
        bool fits;
    };
    const Case cases[] = {
        {{1920, 1040}, true}, {{1366, 728}, true}, // a 1366 × 768 screen with a panel
        {{1280, 680}, false}, {{1024, 740}, false}, {{800, 600}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fits_at_full_size(wide, c.available), c.fits) << c.available.width();
}

TEST(FirstRunLayout, TheScreenDecidesUntilThePlayerChooses) {
    RecordingHost host;
    Game game(host, 3);
    GameView view(game);
    // The test's screen is 800 × 600: no room for the wide layout.
    game_settings().clear();
    ViewOptions first(view, *view.action(MenuId::设置)->menu());
    EXPECT_FALSE(first.wide());
    first.set_wide(true);
    ViewOptions next(view, *view.action(MenuId::设置)->menu());
    EXPECT_TRUE(next.wide()) << "the player's choice is kept";
    next.set_wide(false);
    game_settings().clear();
}

} // namespace
} // namespace lanyu::qt
