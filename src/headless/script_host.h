// The Host of the script driver: dialogs answered from the script, effects logged as JSON.
#pragma once

#include "host.h"
#include "json.h"

#include <deque>
#include <filesystem>
#include <ostream>
#include <string>

namespace lanyu::script {

// One queued answer for the next modal dialog.
struct Answer {
    enum class Kind { ok, cancel, text, file } kind = Kind::ok;
    std::string value;
};

// Where a script's commands leave their answers for the dialogs to come, and their log.
class Console {
public:
    virtual ~Console() = default;
    virtual void queue(Answer answer) = 0;
    // Writes one JSON object as one line of the log.
    virtual void emit(const std::string& json_line) = 0;
};

class ScriptHost final : public Host, public Console {
public:
    ScriptHost(std::ostream& out, std::filesystem::path folder);

    void queue(Answer answer) override { answers_.push_back(std::move(answer)); }
    void emit(const std::string& json_line) override;

    MessageAnswer message_box(std::string_view text, std::string_view title,
                              MessageButtons buttons) override;
    std::optional<std::string> input_box(std::string_view prompt, std::string_view title,
                                         std::string_view initial, InputKind kind) override;
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
    void play_sound(std::string_view name, SoundRepeat repeat) override;
    void play_music(std::string_view name) override;
    void stop_music() override;
    void open_document(std::string_view name) override;
    void announce(std::string_view line) override;
    std::filesystem::path program_folder() const override { return folder_; }
    // The script's folder holds its saves, the autosave among them.
    std::filesystem::path autosave_file() const override;

private:
    // The next queued answer, or nothing: then the dialog is answered as a player who
    // just presses Enter or Escape would (OK for a message box, cancel for the others).
    std::optional<Answer> take_answer();
    // Logs a dialog with the answer it got, marked "auto" when the script gave none.
    void log_dialog(Json log, Json answer, bool automatic);

    std::ostream& out_;
    std::filesystem::path folder_;
    std::deque<Answer> answers_;
};

} // namespace lanyu::script
