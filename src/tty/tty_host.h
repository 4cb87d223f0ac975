// The game's way out on a terminal: its dialogs asked as questions by the session, its
// sound through the SDL2_mixer player when there is a sound card, its help documents paged.
#pragma once

#include "host.h"
#include "save_list.h"

#include <filesystem>
#include <vector>

namespace lanyu::audio {
class AudioPlayer;
}

namespace lanyu::tty {

class Session;

class TtyHost final : public Host {
public:
    // `audio` may be null: the game is played in silence.
    TtyHost(std::filesystem::path program_folder, std::filesystem::path data_folder,
            std::filesystem::path save_folder, audio::AudioPlayer* audio);

    void attach(Session& session) { session_ = &session; }

    MessageAnswer message_box(std::string_view text, std::string_view title,
                              MessageButtons buttons) override;
    std::optional<std::string> input_box(std::string_view prompt, std::string_view title,
                                         std::string_view initial, InputKind kind) override;
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
    void play_sound(std::string_view name, SoundRepeat repeat) override;
    void play_music(std::string_view name) override;
    void stop_music() override;
    void announce(std::string_view line) override;
    void open_document(std::string_view name) override;
    std::filesystem::path program_folder() const override { return program_folder_; }
    // The folder last saved to or loaded from in this run, else the player's own folder.
    std::filesystem::path save_folder() const override { return save_folder_; }

    // The file a typed name stands for: taken in `folder` unless it is a whole path
    // ("~/" is the home folder), and a save given the extension the dialog asks for.
    static std::filesystem::path resolve(std::string_view typed, const FileDialogRequest& request,
                                         const std::filesystem::path& folder);
    // What was typed to load: the number of a save offered ("2", full-width or not), or
    // else a file's name as `resolve` takes it.
    static std::filesystem::path chosen(std::string_view typed, const std::vector<SaveEntry>& saves,
                                        const FileDialogRequest& request,
                                        const std::filesystem::path& folder);

private:
    std::filesystem::path program_folder_;
    std::filesystem::path data_folder_;
    std::filesystem::path save_folder_;
    std::filesystem::path players_folder_; // where the game saves by itself
    audio::AudioPlayer* audio_;
    Session* session_ = nullptr;
};

} // namespace lanyu::tty
