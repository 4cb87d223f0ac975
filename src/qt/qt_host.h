// The game's way out in the window program: Qt's standard dialogs, the SDL2_mixer
// player, and help documents in windows of their own.
#pragma once

#include "audio_player.h"
#include "document_windows.h"
#include "host.h"
#include "save_folder.h"

#include <filesystem>
#include <functional>

class QWidget;

namespace lanyu::qt {

class QtHost final : public Host {
public:
    // `settings_file`: where the folder of the last save is kept (tests); empty for the
    // program's own settings.
    QtHost(std::filesystem::path program_folder, std::filesystem::path data_folder,
           audio::AudioPlayer& audio, QString settings_file = {});

    // Called before each dialog: brings the windows up to date and names the window
    // the dialog belongs to.
    void on_dialog(std::function<QWidget*()> prepare) { prepare_dialog_ = std::move(prepare); }
    // How many chapters the game has, which a save must be within to be listed as one
    // the game can load.
    void on_chapter_count(std::function<int()> count) { chapter_count_ = std::move(count); }
    // Where the game's spoken lines go (the announcer of the main window).
    void on_announce(std::function<void(std::string_view)> speak) { speak_ = std::move(speak); }

    MessageAnswer message_box(std::string_view text, std::string_view title,
                              MessageButtons buttons) override;
    std::optional<std::string> input_box(std::string_view prompt, std::string_view title,
                                         std::string_view initial, InputKind kind) override;
    // Loading first offers the saves in the save folder (and the player's own folder, where
    // the game saves by itself), then the standard dialog for any other file.
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
    void play_sound(std::string_view name, SoundRepeat repeat) override;
    void play_music(std::string_view name) override;
    void stop_music() override;
    void open_document(std::string_view name) override;
    void announce(std::string_view line) override;
    std::filesystem::path program_folder() const override { return program_folder_; }
    // The folder the player last saved to or loaded from, in this run or an earlier one;
    // the first time the player's own data folder for the game.
    std::filesystem::path save_folder() const override { return save_folder_.folder(); }

    DocumentWindows& documents() { return documents_; }

private:
    QWidget* dialog_parent();

    std::filesystem::path program_folder_;
    audio::AudioPlayer& audio_;
    DocumentWindows documents_;
    SaveFolder save_folder_;
    std::function<QWidget*()> prepare_dialog_;
    std::function<void(std::string_view)> speak_;
    std::function<int()> chapter_count_;
};

} // namespace lanyu::qt
