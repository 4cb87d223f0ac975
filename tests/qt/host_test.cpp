// The host's dialogs, help documents, data folder and icon.
#include "data_folder.h"
#include "dialogs.h"
#include "document_windows.h"
#include "game_view.h"
#include "icon.h"
#include "qt_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace lanyu::qt {
namespace {

// Runs `answer` on the dialog once it is up: a player's hand on the modal dialog.
void when_dialog_opens(std::function<void(QWidget&)> answer) {
    // A zero-delay single shot runs only when an event loop turns, here the modal dialog's own
    // loop started by the call that follows; run at once, it would find no dialog yet.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        // ASSERT_NE returns from this lambda only: it fails the test without reaching `answer`.
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

// Buttons are found by their shown text, so these tests rest on the labels 确定 and 取消; null when no
// button matches.
QPushButton* button_labelled(QWidget& dialog, const QString& label) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == label) return button;
    return nullptr;
}

// Game filters are name|pattern pairs; Qt wants "name (patterns)" joined by ";;". Semicolons
// between patterns become spaces and *.* becomes *; a missing name takes the pattern's text and a
// missing pattern becomes *.
TEST(QtHost, FileFiltersInQtNotation) {
    const std::pair<std::string_view, QString> cases[] = {
        {"配置文件(*.gsav)|*.gsav", "配置文件 (*.gsav)"},
        {"配置文件|*.gsav", "配置文件 (*.gsav)"},
        {"存档(*.gsav;*.bak)|*.gsav;*.bak|所有文件(*.*)|*.*", "存档 (*.gsav *.bak);;所有文件 (*)"},
        {"|*.gsav", "*.gsav (*.gsav)"},
        {"配置文件", "配置文件 (*)"},
        {"", ""},
    };
    for (const auto& [game_filter, expected] : cases)
        EXPECT_EQ(qt_file_filter(game_filter), expected) << game_filter;
}

// The extension is added unless the file name already ends in it, in any case; "a.txt" still gets
// ".gsav", a dot in a folder name does not count, and an empty extension changes nothing.
TEST(QtHost, SaveNamesGetTheDefaultExtensionWhenTheyLackIt) {
    const std::pair<QString, QString> cases[] = {
        {"/saves/a", "/saves/a.gsav"},           {"/saves/a.gsav", "/saves/a.gsav"},
        {"/saves/A.GSAV", "/saves/A.GSAV"},      {"/saves/a.txt", "/saves/a.txt.gsav"},
        {"/saves.gsav/a", "/saves.gsav/a.gsav"},
    };
    for (const auto& [chosen, expected] : cases)
        EXPECT_EQ(with_extension(chosen, "gsav"), expected) << chosen.toStdString();
    EXPECT_EQ(with_extension("/saves/a", ""), "/saves/a");
}

// Each answer is queued just before the call that opens its dialog, so every when_dialog_opens
// must come first.
TEST(QtHost, AMessageBoxShowsLinesAndAnswersWithTheButtonPressed) {
    QString shown;
    when_dialog_opens([&](QWidget& dialog) {
        shown = static_cast<QMessageBox&>(dialog).text();
        button_labelled(dialog, "取消")->click();
    });
    EXPECT_EQ(show_message_box(nullptr, "第一行\n第二行", "提示", MessageButtons::ok_cancel),
              MessageAnswer::cancel);
    EXPECT_EQ(shown, "第一行\n第二行");

    when_dialog_opens([](QWidget& dialog) { button_labelled(dialog, "确定")->click(); });
    EXPECT_EQ(show_message_box(nullptr, "好", "提示", MessageButtons::ok_cancel),
              MessageAnswer::ok);

    // Esc declines a question but only acknowledges a notice.
    when_dialog_opens([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // With OK and Cancel, Esc gives cancel.
    EXPECT_EQ(show_message_box(nullptr, "?", "提示", MessageButtons::ok_cancel),
              MessageAnswer::cancel);
    when_dialog_opens([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // With OK alone, Esc answers ok, and an empty title is accepted.
    EXPECT_EQ(show_message_box(nullptr, "!", "", MessageButtons::ok), MessageAnswer::ok);
}

TEST(QtHost, AnIntegerInputBoxTakesDigitsOnlyAndReturnsText) {
    when_dialog_opens([](QWidget& dialog) {
        // The prompt's line break becomes a space in the field's accessible name: "输入1~6\n买几个？" is
        // read as "输入1~6 买几个？".
        QSpinBox* spin = dialog.findChild<QSpinBox*>();
        ASSERT_NE(spin, nullptr);
        // The reader names the field by the question, before the number it holds.
        EXPECT_EQ(spin->accessibleName(), "输入1~6 买几个？");
        QLineEdit* line = spin->findChild<QLineEdit*>();
        line->selectAll();
        // Typing "4x2" over the selected "1" leaves "42": the letter is refused, and the number
        // comes back as text.
        QTest::keyClicks(line, "4x2");
        button_labelled(dialog, "确定")->click();
    });
    EXPECT_EQ(show_input_box(nullptr, "输入1~6\n买几个？", "买入", "1", InputKind::integer), "42");

    when_dialog_opens([](QWidget& dialog) { button_labelled(dialog, "取消")->click(); });
    // Cancel gives no value at all, which sets it apart from an empty answer.
    EXPECT_EQ(show_input_box(nullptr, "买几个？", "买入", "1", InputKind::integer), std::nullopt);

    when_dialog_opens([](QWidget& dialog) {
        // Chinese comes from the input method as committed text, here after the initial
        // text, which the box starts with selected.
        QLineEdit* line = dialog.findChild<QLineEdit*>();
        EXPECT_EQ(line->accessibleName(), "谜底？");
        // End drops the selection, so the committed "的" lands after "目" instead of replacing it,
        // giving "目的".
        QTest::keyClick(line, Qt::Key_End);
        QInputMethodEvent typed;
        typed.setCommitString("的");
        QApplication::sendEvent(line, &typed);
        button_labelled(dialog, "确定")->click();
    });
    EXPECT_EQ(show_input_box(nullptr, "谜底？", "谜题", "目", InputKind::text), "目的");
}

// data_folder maps the program's folder to its data: a build folder with sounds, or a folder with
// readme.txt, is kept; a bin or games folder, even one not on disk, maps to share/lanyu beside it.
TEST(QtHost, DataIsBesideTheProgramInABuildTreeAndInShareWhenInstalled) {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    std::filesystem::create_directories(root / "build" / "sounds");
    std::filesystem::create_directories(root / "docs");
    std::ofstream(root / "docs" / "readme.txt") << "说明";
    std::filesystem::create_directories(root / "usr" / "bin");

    EXPECT_EQ(data_folder(root / "build"), root / "build");
    EXPECT_EQ(data_folder(root / "docs"), root / "docs");
    EXPECT_EQ(data_folder(root / "usr" / "bin"), root / "usr" / "share" / "lanyu");
    EXPECT_EQ(data_folder(root / "usr" / "games"), root / "usr" / "share" / "lanyu");
}

// The save dialogs open in the player's own folder the first time, then in the folder
// of the file last chosen, which is remembered from one run to the next while it exists.
TEST(QtHost, SavesGoToThePlayersOwnFolderThenWhereTheLastOneWent) {
    // Test mode sends QStandardPaths to a test location, so the player's real folder is untouched;
    // it is switched off at the end.
    QStandardPaths::setTestModeEnabled(true);
    audio::AudioPlayer audio("", std::cerr);
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    const QString settings = QString::fromStdString((root / "settings.ini").string());
    const std::filesystem::path own =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    // Removing the folder first shows the host creating it.
    std::filesystem::remove_all(own);
    {
        // The settings file lies in the temporary folder, so the remembered folder lasts only as
        // long as this test.
        QtHost host(root, root, audio, settings);
        EXPECT_EQ(host.save_folder(), own) << "not the program's folder, even a writable one";
        EXPECT_TRUE(std::filesystem::is_directory(own));

        std::filesystem::create_directories(root / "journeys");
        when_dialog_opens([&](QWidget& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            files.selectFile(QString::fromStdString((root / "journeys" / "一.gsav").string()));
            static_cast<QDialog&>(files).accept();
        });
        FileDialogRequest request;
        request.kind = FileDialogKind::save;
        request.title = "保存游戏记录";
        request.folder = own.string();
        request.default_extension = "gsav";
        ASSERT_TRUE(host.file_dialog(request));
        // The chosen file's folder, not the file, becomes the next save folder.
        EXPECT_EQ(host.save_folder(), root / "journeys");

        when_dialog_opens([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
        EXPECT_FALSE(host.file_dialog(request));
        EXPECT_EQ(host.save_folder(), root / "journeys") << "a cancelled dialog changes nothing";
    }
    // A new host reading the same settings finds the remembered folder; once that folder is gone,
    // the next falls back to the player's own.
    EXPECT_EQ(QtHost(root, root, audio, settings).save_folder(), root / "journeys");
    std::filesystem::remove_all(root / "journeys");
    EXPECT_EQ(QtHost(root, root, audio, settings).save_folder(), own);
    QStandardPaths::setTestModeEnabled(false);
}

// In a build tree the icon is lanyu.png under icons/hicolor/<size>/apps in the data folder;
// installed, with data in share/lanyu, it is looked for under share/icons and named by
// LANYU_APP_ID, so lanyu.png there is passed over.
TEST(QtHost, TheIconComesFromThePaintedSizesWhereverTheyAre) {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(Qt::darkCyan);
    auto paint = [&](const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(square.save(QString::fromStdString((folder / "lanyu.png").string())));
    };

    EXPECT_TRUE(game_icon(root / "build").isNull()) << "no icon is no error";

    paint(root / "build" / "icons" / "hicolor" / "32x32" / "apps");
    // Only the sizes painted are offered, here the single 32×32 image.
    EXPECT_EQ(game_icon(root / "build").availableSizes(), QList<QSize>({QSize(32, 32)}));

    // Installed: the data in share/lanyu, the icon in share/icons under the game's id.
    paint(root / "share" / "icons" / "hicolor" / "32x32" / "apps");
    std::filesystem::create_directories(root / "share" / "lanyu");
    EXPECT_TRUE(game_icon(root / "share" / "lanyu").isNull()) << "another program's name";
    std::filesystem::rename(root / "share" / "icons" / "hicolor" / "32x32" / "apps" / "lanyu.png",
                            root / "share" / "icons" / "hicolor" / "32x32" / "apps" /
                                LANYU_APP_ID ".png");
    EXPECT_FALSE(game_icon(root / "share" / "lanyu").isNull());
}

TEST(QtHost, HelpDocumentsOpenInOneReusedReadOnlyWindowEach) {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    std::ofstream(root / "readme.txt") << "操作说明\n第二行";
    DocumentWindows documents(root);

    documents.open("readme.txt");
    QPlainTextEdit* readme = documents.window("readme.txt");
    ASSERT_NE(readme, nullptr);
    EXPECT_TRUE(readme->isVisible());
    EXPECT_TRUE(readme->isReadOnly());
    EXPECT_EQ(readme->toPlainText(), "操作说明\n第二行");

    // Closing hides the window but keeps it: opening again brings back the same window and rereads
    // the file, so the changed text shows.
    readme->close();
    std::ofstream(root / "readme.txt") << "改过的说明";
    documents.open("readme.txt");
    EXPECT_EQ(documents.window("readme.txt"), readme);
    EXPECT_TRUE(readme->isVisible());
    EXPECT_EQ(readme->toPlainText(), "改过的说明");

    // Esc closes a help window as its close box does; it opens again over the middle
    // of the window it belongs to.
    QWidget anchor;
    // The anchor fills the available screen, so a window centred on it also fits the screen;
    // centres within 4 pixels, counted across and down, count as centred.
    anchor.setGeometry(QApplication::primaryScreen()->availableGeometry());
    anchor.show();
    documents.set_anchor(&anchor);
    QTest::keyClick(readme, Qt::Key_Escape);
    EXPECT_FALSE(readme->isVisible());
    documents.open("readme.txt");
    EXPECT_LE(
        (readme->frameGeometry().center() - anchor.frameGeometry().center()).manhattanLength(), 4);

    // A missing document still gets its window, which says so.
    documents.open("instruction.txt");
    ASSERT_NE(documents.window("instruction.txt"), nullptr);
    EXPECT_NE(documents.window("instruction.txt"), readme);
    EXPECT_TRUE(documents.window("instruction.txt")->toPlainText().contains("instruction.txt"));
}

// on_dialog gives the host a hook called before each dialog. set_content changes only the game's
// model, so the box shows "新的一页" while the dialog is up only because the hook has the view catch
// up first.
TEST(QtHost, ADialogComesUpOverTheWindowsAsTheGameHasLeftThem) {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    std::ostringstream log;
    audio::AudioPlayer audio(root, log);
    QtHost host(root, root, audio);
    Game game(host, 7);
    GameView view(game);
    host.on_dialog([&] { return view.prepare_dialog(); });
    view.start();
    // A handler has written the scene box and asks before it returns.
    game.ui.set_content(ControlId::文字编辑框, "新的一页");

    QString title;
    QWidget* parent = nullptr;
    QString behind;
    when_dialog_opens([&](QWidget& dialog) {
        title = dialog.windowTitle();
        parent = dialog.parentWidget();
        behind = static_cast<QPlainTextEdit*>(view.widget(ControlId::文字编辑框))->toPlainText();
        button_labelled(dialog, "确定")->click();
    });
    EXPECT_EQ(host.message_box("钱不够了！", "", MessageButtons::ok), MessageAnswer::ok);
    // An empty title is replaced by the main window's, and that window becomes the dialog's
    // parent.
    EXPECT_EQ(title, "岚域") << "untitled, it takes its window's title";
    EXPECT_EQ(parent, &view.window(WindowId::MainWindow));
    EXPECT_EQ(behind, "新的一页");
}

} // namespace
} // namespace lanyu::qt
