// lanyu: the game in its window.
#include "program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lanyu::qt::configure_application(app);
    lanyu::qt::Program program;
    return app.exec();
}
