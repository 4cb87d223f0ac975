// A Host that answers every dialog at once and plays nothing, so a benchmark times the
// game alone.
#pragma once

#include "host.h"

namespace lanyu::bench {

class QuietHost : public Host {
public:
    MessageAnswer message_box(std::string_view, std::string_view, MessageButtons) override {
        return MessageAnswer::ok;
    }
    std::optional<std::string> input_box(std::string_view, std::string_view, std::string_view,
                                         InputKind) override {
        return std::nullopt;
    }
    std::optional<std::string> file_dialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    void play_sound(std::string_view, SoundRepeat) override {}
    void play_music(std::string_view) override {}
    void stop_music() override {}
    void open_document(std::string_view) override {}
    std::filesystem::path program_folder() const override { return "."; }
};

} // namespace lanyu::bench
