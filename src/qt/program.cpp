#include "program.h"

#include "data_folder.h"
#include "icon.h"
#include "key_help.h"
#include "text.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QTranslator>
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
    // Ties the window to its menu entry, so a desktop shows the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LANYU_APP_ID));
    // Qt's own dialogs in Chinese (打开, 取消 …), whatever the system's language.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        std::cerr << "lanyu: Qt's Chinese translations are not installed\n";
    // The game ends the program itself, after the exit sound.
    app.setQuitOnLastWindowClosed(false);
}

Program::Program()
    : program_folder_(program_folder()), data_folder_(data_folder(program_folder_)),
      audio_(data_folder_, std::cerr), host_(program_folder_, data_folder_, audio_), game_(host_),
      view_(game_, game_icon(data_folder_)) {
    QApplication::setWindowIcon(view_.window(WindowId::MainWindow).windowIcon());
    host_.on_dialog([this] { return view_.prepare_dialog(); });
    host_.on_chapter_count([this] { return game_.state.chapter_count; });
    host_.documents().set_anchor(&view_.window(WindowId::MainWindow));
    announcer_ = std::make_unique<Announcer>(view_.window(WindowId::MainWindow).client());
    host_.on_announce([this](std::string_view line) { announcer_->add(to_qstring(line)); });
    story_log_ = std::make_unique<StoryLogWindow>(
        game_.speech.log(), *announcer_, *view_.action(MenuId::帮助)->menu(),
        [this](KeyPress key) { view_.listening_key(key); });
    add_key_help(*view_.action(MenuId::帮助)->menu(), *announcer_,
                 [this] { return view_.status_label().text(); });
    view_options_ = std::make_unique<ViewOptions>(view_, *view_.action(MenuId::设置)->menu());
    view_.on_game_over([this] {
        audio_.wait_for_sound(std::chrono::milliseconds(2000));
        // exit, not quit: quit would first offer every window a close event.
        QCoreApplication::exit(0);
    });
    view_.start();
}

} // namespace lanyu::qt
