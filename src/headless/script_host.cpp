/*
 * Answers the game's modal dialogs from a queue of answers that the script fills through queue,
 * and writes each dialog and each effect as one JSON line to the output stream. Each dialog builds
 * a log object for what was asked and takes the oldest queued answer, if there is one. It maps
 * that answer to the dialog's result and logs both through log_dialog. Sounds, music, documents
 * and spoken lines are only logged. Each dialog uses up one answer, so a script must queue its
 * answers in the order the dialogs will come.
 */
#include "script_host.h"

#include "json.h"
#include "save/autosave.h"

namespace lanyu::script {

ScriptHost::ScriptHost(std::ostream& out, std::filesystem::path folder)
    : out_(out), folder_(std::move(folder)) {
}

void ScriptHost::emit(const std::string& line) {
    // Flushing after every line lets whoever reads the stream see each event as it happens, not
    // when the buffer fills.
    out_ << line << '\n' << std::flush;
}

std::optional<Answer> ScriptHost::take_answer() {
    if (answers_.empty()) return std::nullopt;
    // First in, first out: the answer queued earliest goes to the dialog now open.
    Answer given = std::move(answers_.front());
    answers_.pop_front();
    return given;
}

void ScriptHost::log_dialog(Json log, Json answer, bool automatic) {
    log["answer"] = std::move(answer);
    // The "auto" key is left out, not set to false, when the script did answer.
    if (automatic) log["auto"] = true;
    emit(json_line(log));
}

std::filesystem::path ScriptHost::autosave_file() const {
    return folder_ / std::string(autosave_file_name);
}

MessageAnswer ScriptHost::message_box(std::string_view text, std::string_view title,
                                      MessageButtons buttons) {
    Json log{{"message", text},
             {"title", title},
             {"buttons", buttons == MessageButtons::ok ? "ok" : "okcancel"}};
    const std::optional<Answer> given = take_answer();
    // A box with only OK can only be answered OK.
    const MessageAnswer answer =
        given && given->kind == Answer::Kind::cancel && buttons == MessageButtons::ok_cancel
            ? MessageAnswer::cancel
            : MessageAnswer::ok;
    // An empty answer means nothing was queued, so the OK it got is marked automatic.
    log_dialog(std::move(log), answer == MessageAnswer::ok ? "ok" : "cancel", !given);
    return answer;
}

std::optional<std::string> ScriptHost::input_box(std::string_view prompt, std::string_view title,
                                                 std::string_view initial, InputKind kind) {
    Json log{{"input",
              {{"prompt", prompt},
               {"title", title},
               {"initial", initial},
               {"kind", kind == InputKind::integer ? "integer" : "text"}}}};
    const std::optional<Answer> given = take_answer();
    std::optional<std::string> result;
    // With nothing queued the result stays empty, which is a cancel.
    if (given) {
        switch (given->kind) {
        case Answer::Kind::ok:
            // OK keeps the initial text unchanged, so OK on an empty box returns an empty string
            // rather than nothing.
            result = std::string(initial);
            break; // OK on the text shown
        case Answer::Kind::cancel:
            break;
        case Answer::Kind::text:
        // A file answer is taken as typed text too, so one queued value serves either dialog.
        case Answer::Kind::file:
            result = given->value;
            break;
        }
    }
    log_dialog(std::move(log), result ? Json(*result) : Json(nullptr), !given);
    return result;
}

std::optional<std::string> ScriptHost::file_dialog(const FileDialogRequest& request) {
    Json log{{"file_dialog",
              {{"type", request.kind == FileDialogKind::save ? "save" : "open"},
               {"title", request.title},
               {"folder", request.folder},
               {"filter", request.filter},
               {"default_extension", request.default_extension}}}};
    const std::optional<Answer> given = take_answer();
    // Only a path chooses a file; OK with no file chosen is a cancel.
    std::optional<std::string> result;
    if (given && (given->kind == Answer::Kind::file || given->kind == Answer::Kind::text))
        result = given->value;
    // An OK or cancel answer both log null here, since neither names a file.
    log_dialog(std::move(log), result ? Json(*result) : Json(nullptr), !given);
    return result;
}

void ScriptHost::play_sound(std::string_view name, SoundRepeat repeat) {
    emit(json_line(Json{{"sound", name}, {"loop", repeat == SoundRepeat::loop}}));
}

void ScriptHost::play_music(std::string_view name) {
    emit(json_line(Json{{"music", name}}));
}

void ScriptHost::stop_music() {
    emit(json_line(Json{{"stop_music", true}}));
}

void ScriptHost::announce(std::string_view line) {
    emit(json_line(Json{{"say", line}}));
}

void ScriptHost::open_document(std::string_view name) {
    emit(json_line(Json{{"open_document", name}}));
}

} // namespace lanyu::script
