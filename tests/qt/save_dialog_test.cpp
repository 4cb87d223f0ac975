// Saving and loading through the real file dialog, as the player answers it.
#include "dialogs.h"
#include "game_view.h"
#include "state/catalogs.h"
#include "support/recording_host.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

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

TEST(QtSaveDialog, SavingThroughTheFileDialogAndLoadingItBack) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DialogHost host(folder.path().toStdString());
    Game game(host, 4);
    GameView view(game);
    view.start();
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
