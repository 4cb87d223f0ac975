// A Host for tests: answers dialogs from a queue and records every effect.
#pragma once

#include "host.h"

#include <deque>
#include <string>
#include <vector>

namespace lanyu::testing {

class RecordingHost : public Host {
public:
    // What the next message boxes answer; an empty queue answers OK.
    std::deque<MessageAnswer> message_answers;
    // What the next input boxes return; an empty queue cancels.
    std::deque<std::optional<std::string>> input_answers;

    // What the next file dialogs return; an empty queue cancels.
    std::deque<std::optional<std::string>> file_answers;
    std::vector<FileDialogRequest> file_dialogs; // every file dialog shown

    std::vector<std::string> messages; // "title|text" of each message box shown
    std::vector<std::string> sounds;   // "name" or "name(loop)"
    std::vector<std::string> music;    // "name", or "-" for stop
    std::vector<std::string> documents;
    std::vector<std::string> inputs; // "title|prompt|initial|text" or "...|integer"
    std::vector<std::string> said;   // every line announced to a listener

    MessageAnswer message_box(std::string_view text, std::string_view title,
                              MessageButtons) override {
        messages.push_back(std::string(title) + "|" + std::string(text));
        if (message_answers.empty()) return MessageAnswer::ok;
        auto answer = message_answers.front();
        message_answers.pop_front();
        return answer;
    }
    std::optional<std::string> input_box(std::string_view prompt, std::string_view title,
                                         std::string_view initial, InputKind kind) override {
        inputs.push_back(std::string(title) + "|" + std::string(prompt) + "|" +
                         std::string(initial) +
                         (kind == InputKind::integer ? "|integer" : "|text"));
        if (input_answers.empty()) return std::nullopt;
        auto answer = input_answers.front();
        input_answers.pop_front();
        return answer;
    }
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override {
        file_dialogs.push_back(request);
        if (file_answers.empty()) return std::nullopt;
        auto answer = file_answers.front();
        file_answers.pop_front();
        return answer;
    }
    void play_sound(std::string_view name, SoundRepeat repeat) override {
        sounds.push_back(std::string(name) + (repeat == SoundRepeat::loop ? "(loop)" : ""));
    }
    void play_music(std::string_view name) override { music.emplace_back(name); }
    void stop_music() override { music.emplace_back("-"); }
    void open_document(std::string_view name) override { documents.emplace_back(name); }
    void announce(std::string_view line) override { said.emplace_back(line); }
    std::filesystem::path program_folder() const override { return "."; }

    // Where the game saves itself; empty (no autosave) unless a test sets it.
    std::filesystem::path autosave;
    std::filesystem::path autosave_file() const override { return autosave; }
};

} // namespace lanyu::testing
