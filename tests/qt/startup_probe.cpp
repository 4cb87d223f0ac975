// Start-up measurement: the game's program exactly as lanyu builds it, up to the first
// paint of its main window; then it quits.
#include "first_paint.h"
#include "program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lanyu::qt::configure_application(app);
    lanyu::qt::Program program;
    QuitOnFirstPaint until_shown(program.view().window(lanyu::WindowId::MainWindow));
    return app.exec();
}
