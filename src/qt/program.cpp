#include "program.h"

#include "data_folder.h"
#include "icon.h"

#include <QApplication>
#include <chrono>
#include <iostream>

namespace lanyu::qt {

namespace {

std::filesystem::path program_folder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

} // namespace

void configure_application(QApplication& app) {
    // Named outright: left to itself, Qt picks the Japanese forms of the shared
    // characters whenever the system's language is not Chinese.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    app.setFont(font);
    // Names the player's own data folder for the game (~/.local/share/lanyu).
    QCoreApplication::setApplicationName(QStringLiteral("lanyu"));
    // The game ends the program itself, after the exit sound.
    app.setQuitOnLastWindowClosed(false);
}

Program::Program()
    : program_folder_(program_folder()), data_folder_(data_folder(program_folder_)),
      audio_(data_folder_, std::cerr), host_(program_folder_, data_folder_, audio_), game_(host_),
      view_(game_, game_icon(data_folder_)) {
    QApplication::setWindowIcon(view_.window(WindowId::MainWindow).windowIcon());
    host_.on_dialog([this] { return view_.prepare_dialog(); });
    host_.documents().set_anchor(&view_.window(WindowId::MainWindow));
    view_.on_game_over([this] {
        audio_.wait_for_sound(std::chrono::milliseconds(2000));
        // exit, not quit: quit would first offer every window a close event.
        QCoreApplication::exit(0);
    });
    view_.start();
}

} // namespace lanyu::qt
