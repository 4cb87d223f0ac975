// The whole window program: started as lanyu starts it, ended by the player.
#include "program.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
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

} // namespace
} // namespace lanyu::qt
