// Start-up measurement baseline: an empty Qt window of the game's size, up to its first
// paint; then it quits.
#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.setWindowTitle(QStringLiteral("bare"));
    QuitOnFirstPaint until_shown(window);
    window.show();
    return app.exec();
}
