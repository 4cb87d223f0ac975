// The window program loading a save and saving it again, as a player does: 继续以前的游戏
// and 另存游戏 through its menus and its own file dialogs, answered as a player answers
// them. With the terminal's test it shows that a save made in either program plays on in
// the other. Between the two, one step west, so that the new save is told from the old.
//
//   lanyu_window_save_probe LOAD SAVE
//
// Prints the scene after the load and after the step; exits 1 when a file was not
// loaded or not written.
#include "program.h"

#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <iostream>

namespace {

// Once the file dialog is up, the player names the file and confirms it.
void answer_file_dialog(const QString& path) {
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            std::cerr << "no file dialog\n";
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Every message the game shows on the way (保存完毕 after a save) is read and closed with
// its default button, as a player reads it and presses Enter.
void close_messages(QObject* parent) {
    auto* timer = new QTimer(parent);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        std::cout << "message: " << box->text().toStdString() << std::endl;
        if (QPushButton* enter = box->defaultButton()) enter->click();
    });
    timer->start(20);
}

} // namespace

int main(int argc, char** argv) {
    using namespace lanyu;
    QApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: lanyu_window_save_probe LOAD SAVE\n";
        return 2;
    }
    qt::configure_application(app);
    qt::Program program;
    QApplication::processEvents();
    close_messages(&app);
    Game& game = program.game();
    auto scene = [&] { return game.ui.control(ControlId::文字编辑框).content; };

    answer_file_dialog(QString::fromLocal8Bit(argv[1]));
    program.view().action(MenuId::继续以前的游戏)->trigger();
    const std::string loaded = scene();
    std::cout << "loaded:\n" << loaded << std::endl;
    if (loaded.empty()) return 1;

    game.key_down(ControlId::文字编辑框, *key_typing(U's'));
    game.character(ControlId::文字编辑框, U's');
    program.view().sync();
    std::cout << "stepped:\n" << scene() << std::endl;

    answer_file_dialog(QString::fromLocal8Bit(argv[2]));
    program.view().action(MenuId::另存游戏)->trigger();
    if (!std::filesystem::exists(argv[2])) {
        std::cerr << "nothing saved at " << argv[2] << "\n";
        return 1;
    }
    std::cout << "saved " << argv[2] << "\n";
    return 0;
}
