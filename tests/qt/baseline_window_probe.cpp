// Start-up measurement baseline: the least a window of this game could be, a window of
// its size with a menu bar and one line of Chinese in the game's font, up to its first
// painted frame; then it quits. It pays for Qt, the font and the first frame, as the game
// does, and for nothing of the game.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    app.setFont(font);
    QMainWindow window;
    window.resize(800, 600);
    window.setWindowTitle(QStringLiteral("岚域"));
    window.menuBar()
        ->addMenu(QStringLiteral("文件(&F)"))
        ->addAction(QStringLiteral("退出游戏(&X)"));
    window.menuBar()->addMenu(QStringLiteral("帮助(&H)"))->addAction(QStringLiteral("关于(&A)"));
    window.setCentralWidget(
        new QLabel(QStringLiteral("风云的家：东，街道；西，风云的家；北，街道。")));
    QuitOnFirstPaint until_shown(window);
    window.show();
    return app.exec();
}
