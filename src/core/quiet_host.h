// A Host for running the game with nobody watching (the battle simulator, the
// benchmarks): every message box is answered OK, every input box and file dialog is
// cancelled, and nothing is heard.
#pragma once

#include "host.h"

namespace lanyu {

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

} // namespace lanyu
