// The Qt tests run in one QApplication, without a display or a sound card.
#include "program.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The view's remembered choices go to a folder of the run, never the player's own.
    char config[] = "/tmp/lanyu-qt-tests-XXXXXX";
    if (mkdtemp(config)) {
        setenv("XDG_CONFIG_HOME", config, 1);
        // The autosave of the games the tests play, too.
        setenv("XDG_DATA_HOME", config, 1);
    }
    QApplication app(argc, argv);
    lanyu::qt::configure_application(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
