// Saving and loading through the real file dialog, as the player answers it.
#include "dialogs.h"
#include "game_view.h"
#include "qt_host.h"
#include "state/catalogs.h"
#include "support/recording_host.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

namespace lanyu::qt {
namespace {

// The test's host, except that file dialogs are Qt's own.
class DialogHost : public testing::RecordingHost {
public:
    explicit DialogHost(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override {
        file_dialogs.push_back(request);
        return show_file_dialog(nullptr, request);
    }
    std::filesystem::path save_folder() const override { return folder_; }

private:
    std::filesystem::path folder_;
};

// Once the file dialog is up, the player names a file and confirms it.
void answer_file_dialog(const QString& path) {
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        // The dialog's own 保存/打开 button does this.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// A game worth saving, in chapter 1 on a square one can stand on.
void a_game_to_save(Game& game) {
    GameState& s = game.state;
    build_skill_catalog(s);
    build_item_catalog(s);
    build_gear_catalog(s);
    s.hero.level = 6;
    s.hero.exp = 321;
    s.party_size = 1;
    s.chapter = 1;
    s.pos_x = 4;
    s.pos_y = 3;
    s.pos_z = 6;
    s.gold = 2345;
    s.item_catalog[3].quantity = 9;
    game.ui.set_menu_enabled(MenuId::保存游戏, true);
    game.ui.set_menu_enabled(MenuId::另存游戏, true);
}

// Runs `answer` on the modal dialog of the kind asked for once it is up, however many
// dialogs come and go before it.
template <typename Dialog> void when_up(std::function<void(Dialog&)> answer, int tries = 200) {
    QTimer::singleShot(10, [answer = std::move(answer), tries] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog && tries > 0) return when_up<Dialog>(answer, tries - 1);
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
        // A dialog that did not take the answer goes away, so that the test goes on.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->reject();
        }
    });
}

QPushButton* button_labelled(QWidget& dialog, const QString& label) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == label) return button;
    return nullptr;
}

TEST(QtSaveDialog, ContinuingOffersTheSavesNewestFirstAndAnyOtherFile) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path root = folder.path().toStdString();
    audio::AudioPlayer audio("", std::cerr);
    QtHost host(root, root, audio, folder.filePath("settings.ini"));
    Game game(host, 4);
    GameView view(game);
    host.on_dialog([&] { return view.prepare_dialog(); });
    host.on_chapter_count([&] { return game.state.chapter_count; });
    view.start();
    a_game_to_save(game);
    view.sync();

    // The save dialog names the file with the game's extension when the player leaves it out.
    auto save_as = [&](const QString& typed) {
        QString suffix;
        when_up<QFileDialog>([&](QFileDialog& dialog) {
            suffix = dialog.defaultSuffix();
            dialog.selectFile(typed);
            static_cast<QDialog&>(dialog).accept();
        });
        view.action(MenuId::另存游戏)->trigger();
        EXPECT_EQ(suffix, "gsav");
    };
    save_as(folder.filePath("旅途"));
    ASSERT_TRUE(std::filesystem::exists(root / "旅途.gsav"));
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(root / "旅途.gsav", now - std::chrono::hours(2));
    game.state.hero.level = 7;
    save_as(folder.filePath("归途"));
    ASSERT_TRUE(std::filesystem::exists(root / "归途.gsav"));
    std::ofstream(root / "坏.gsav") << "[GAME]\n1=12345\n";
    std::filesystem::last_write_time(root / "坏.gsav", now - std::chrono::hours(1));

    // 继续以前的游戏: the saves as rows, newest first, each heard as one line.
    game.state.hero.level = 2;
    QStringList heard;
    QString title;
    bool list_focused = false;
    when_up<QDialog>([&](QDialog& dialog) {
        title = dialog.windowTitle();
        auto* list = dialog.findChild<QListWidget*>("saves");
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < list->count(); ++row)
            heard << list->item(row)->data(Qt::AccessibleTextRole).toString();
        list_focused = dialog.focusWidget() == list && list->currentRow() == 0;
        button_labelled(dialog, "读取(&O)")->click();
    });
    view.action(MenuId::继续以前的游戏)->trigger();
    EXPECT_EQ(title, "读取游戏记录");
    ASSERT_EQ(heard.size(), 3);
    EXPECT_TRUE(heard[0].startsWith("归途.gsav，第一章，")) << heard[0].toStdString();
    EXPECT_TRUE(heard[0].contains("，7级，20")) << heard[0].toStdString();
    EXPECT_TRUE(heard[1].startsWith("坏.gsav，无法读取，20")) << heard[1].toStdString();
    EXPECT_TRUE(heard[2].startsWith("旅途.gsav，第一章，")) << heard[2].toStdString();
    EXPECT_TRUE(list_focused) << "the newest save is the row the reader meets first";
    EXPECT_EQ(game.state.hero.level, 7) << "the chosen row was loaded";

    // 其他文件 opens the standard dialog, where a name typed without its extension loads too.
    QString suffix;
    when_up<QDialog>([&](QDialog& dialog) {
        when_up<QFileDialog>([&](QFileDialog& files) {
            suffix = files.defaultSuffix();
            files.selectFile(folder.filePath("旅途"));
            // Were the name refused, the dialog would say so in a box of its own.
            QTimer::singleShot(50, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    ADD_FAILURE() << "refused: " << box->text().toStdString();
                    box->reject();
                }
            });
            static_cast<QDialog&>(files).accept();
        });
        button_labelled(dialog, "其他文件(&F)…")->click();
    });
    view.action(MenuId::继续以前的游戏)->trigger();
    EXPECT_EQ(suffix, "gsav");
    EXPECT_EQ(game.state.hero.level, 6);
    EXPECT_EQ(game.ui.control(ControlId::存取通用对话框).content, (root / "旅途.gsav").string());
    QStandardPaths::setTestModeEnabled(false);
}

TEST(QtSaveDialog, SavingThroughTheFileDialogAndLoadingItBack) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DialogHost host(folder.path().toStdString());
    Game game(host, 4);
    GameView view(game);
    view.start();
    GameState& s = game.state;
    a_game_to_save(game);
    view.sync();

    // The name typed without its extension gets it.
    answer_file_dialog(folder.filePath("旅途"));
    view.action(MenuId::另存游戏)->trigger();
    const std::string saved = folder.filePath("旅途.gsav").toStdString();
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(game.ui.control(ControlId::存取通用对话框).content, saved);
    EXPECT_EQ(host.file_dialogs.back().kind, FileDialogKind::save);
    EXPECT_EQ(host.sounds.back(), "save");

    s.gold = 1;
    s.hero.exp = 0;
    s.item_catalog[3].quantity = 0;
    answer_file_dialog(QString::fromStdString(saved));
    view.action(MenuId::继续以前的游戏)->trigger();
    EXPECT_EQ(host.file_dialogs.back().title, "读取游戏记录");
    EXPECT_EQ(s.gold, 2345);
    EXPECT_EQ(s.hero.exp, 321);
    EXPECT_EQ(s.hero.level, 6);
    EXPECT_EQ(s.item_catalog[3].quantity, 9);
    EXPECT_TRUE(game.running());
}

} // namespace
} // namespace lanyu::qt
