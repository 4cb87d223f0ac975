// lanyu: the game in its window.
#include "command_line.h"
#include "program.h"

#include <QApplication>

int main(int argc, char** argv) {
    // --help, --version and mistakes are answered before any window system is reached.
    if (const int exit_code = lanyu::qt::answer_command_line(argc, argv); exit_code >= 0)
        return exit_code;
    QApplication app(argc, argv);
    lanyu::qt::configure_application(app);
    lanyu::qt::Program program;
    return app.exec();
}
