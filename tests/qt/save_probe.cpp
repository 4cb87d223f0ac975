// The window program loading a save and saving it again, as a player does: 继续以前的游戏
// and 另存游戏 through its menus and its own dialogs, answered as a player answers them. With the
// terminal's test it shows that a save made in either program plays on in the other. Between the
// two, one step west, so that the new save is told from the old.
//
//   lanyu_window_save_probe LOAD SAVE
//
// Prints the scene after the load and after the step; exits 1 when a file was not
// loaded or not written.
#include "program.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <iostream>

namespace {

// The player at the window: reads and closes every message with its default button, as
// Enter does, and answers a question for a file with `file`: the row of the list of saves
// that is that file, else the standard dialog (through 其他文件 where a list comes first).
class Player {
public:
    explicit Player(QObject* parent) : timer_(parent) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(20);
    }
    void choose(const QString& file) { file_ = file; }

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::cout << "message: " << box->text().toStdString() << std::endl;
            if (QPushButton* enter = box->defaultButton()) enter->click();
            return;
        }
        if (file_.isEmpty() || !modal) return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->selectFile(file_);
            file_.clear();
            static_cast<QDialog*>(dialog)->accept();
            return;
        }
        auto* list = modal->findChild<QListWidget*>();
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!list || !dialog) return;
        const QString wanted = QFileInfo(file_).canonicalFilePath();
        for (int row = 0; row < list->count(); ++row) {
            const QString path = list->item(row)->data(Qt::UserRole).toString();
            if (QFileInfo(path).canonicalFilePath() != wanted) continue;
            std::cout << "chosen from the list: " << list->item(row)->text().toStdString()
                      << std::endl;
            list->setCurrentRow(row);
            file_.clear();
            dialog->accept();
            return;
        }
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->text().startsWith(QStringLiteral("其他文件"))) {
                button->click();
                return;
            }
    }

    QTimer timer_;
    QString file_;
};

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
    Player player(&app);
    Game& game = program.game();
    auto scene = [&] { return game.ui.control(ControlId::文字编辑框).content; };

    player.choose(QString::fromLocal8Bit(argv[1]));
    program.view().action(MenuId::继续以前的游戏)->trigger();
    const std::string loaded = scene();
    std::cout << "loaded:\n" << loaded << std::endl;
    if (loaded.empty()) return 1;

    game.key_down(ControlId::文字编辑框, *key_typing(U's'));
    game.character(ControlId::文字编辑框, U's');
    program.view().sync();
    std::cout << "stepped:\n" << scene() << std::endl;

    player.choose(QString::fromLocal8Bit(argv[2]));
    program.view().action(MenuId::另存游戏)->trigger();
    if (!std::filesystem::exists(argv[2])) {
        std::cerr << "nothing saved at " << argv[2] << "\n";
        return 1;
    }
    std::cout << "saved " << argv[2] << "\n";
    return 0;
}
