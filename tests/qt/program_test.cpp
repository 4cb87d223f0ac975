// The whole window program: started as lanyu starts it, ended by the player.
#include "program.h"
#include "save/autosave.h"
#include "save/save.h"
#include "util/files.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace lanyu::qt {
namespace {

TEST(QtProgram, ConfirmingTheQuestionOfTheCloseBoxEndsTheApplication) {
    Program program;
    FormWindow& main = program.view().window(WindowId::MainWindow);
    ASSERT_TRUE(main.isVisible());
    EXPECT_EQ(QApplication::font().family(), "Noto Sans CJK SC");
    EXPECT_FALSE(main.windowIcon().isNull()) << "the build tree has the icon beside the program";

    QString question;
    QTimer::singleShot(0, [&] { main.close(); });
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(QApplication::exec(), 0) << "the game ended the event loop itself";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3000));
    EXPECT_EQ(question, "是否真的要退出游戏?");
    EXPECT_FALSE(main.isVisible());
}

// SIGTERM and SIGHUP while a game runs: the game saves itself into the autosave of the
// player's data folder and the program ends; the autosave holds the game of that moment.
// Sent while a dialog is open over a handler of the game (the save-as dialog), the dialog
// is closed, the player's file is not half written, and the program ends all the same.
TEST(QtProgram, TheSystemEndingTheProgramMidGameLeavesTheAutosave) {
    const std::filesystem::path autosave =
        std::filesystem::path(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()) /
        std::string(autosave_file_name);
    for (const int signal : {SIGTERM, SIGHUP}) {
        for (const bool in_dialog : {false, true}) {
            SCOPED_TRACE(std::to_string(signal) + (in_dialog ? " in the save dialog" : ""));
            std::filesystem::remove(autosave);
            Program program;
            Game& game = program.game();
            game.choose(MenuId::进入新游戏);
            game.click(ControlId::确定按钮);
            game.key_down(ControlId::情节编辑框, {key::escape, no_modifier});
            ASSERT_TRUE(std::filesystem::exists(autosave)) << "the prologue's";
            std::filesystem::remove(autosave);
            game.character(ControlId::文字编辑框, U'e');
            game.state.gold = 321 + signal;
            program.view().sync();
            const SaveLines moment = build_save_lines(game.state);

            if (in_dialog)
                QTimer::singleShot(0, [&] { program.view().action(MenuId::另存游戏)->trigger(); });
            QTimer::singleShot(300, [signal] { ::raise(signal); });
            QTimer watchdog;
            QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
            watchdog.start(5000);
            EXPECT_EQ(QApplication::exec(), 128 + signal);
            const auto text = read_whole_file(autosave);
            ASSERT_TRUE(text);
            const auto lines = read_save_file(*text);
            ASSERT_TRUE(lines);
            for (int k = 1; k <= packed_key_count; ++k) EXPECT_EQ((*lines)[k], moment[k]) << k;
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
}

} // namespace
} // namespace lanyu::qt
