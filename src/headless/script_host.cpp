#include "script_host.h"

#include "json.h"

namespace lanyu::script {

namespace {

// A dialog with no queued answer is answered as a player who just presses Enter or
// Escape would: OK for a message box, cancel for the others.
constexpr bool automatic = true;

} // namespace

ScriptHost::ScriptHost(std::ostream& out, std::filesystem::path folder)
    : out_(out), folder_(std::move(folder)) {
}

void ScriptHost::emit(const std::string& line) {
    out_ << line << '\n' << std::flush;
}

MessageAnswer ScriptHost::message_box(std::string_view text, std::string_view title,
                                      MessageButtons buttons) {
    Json log{{"message", text},
             {"title", title},
             {"buttons", buttons == MessageButtons::ok ? "ok" : "okcancel"}};
    MessageAnswer answer = MessageAnswer::ok;
    if (answers_.empty()) {
        log["answer"] = "ok";
        log["auto"] = automatic;
    } else {
        Answer given = std::move(answers_.front());
        answers_.pop_front();
        // A box with only OK can only be answered OK.
        if (given.kind == Answer::Kind::cancel && buttons == MessageButtons::ok_cancel)
            answer = MessageAnswer::cancel;
        log["answer"] = answer == MessageAnswer::ok ? "ok" : "cancel";
    }
    emit(json_line(log));
    return answer;
}

std::optional<std::string> ScriptHost::input_box(std::string_view prompt, std::string_view title,
                                                 std::string_view initial, InputKind kind) {
    Json log{{"input",
              {{"prompt", prompt},
               {"title", title},
               {"initial", initial},
               {"kind", kind == InputKind::integer ? "integer" : "text"}}}};
    std::optional<std::string> result;
    if (answers_.empty()) {
        log["answer"] = nullptr;
        log["auto"] = automatic;
    } else {
        Answer given = std::move(answers_.front());
        answers_.pop_front();
        switch (given.kind) {
        case Answer::Kind::ok:
            result = std::string(initial);
            break; // OK on the text shown
        case Answer::Kind::cancel:
            break;
        case Answer::Kind::text:
        case Answer::Kind::file:
            result = given.value;
            break;
        }
        log["answer"] = result ? Json(*result) : Json(nullptr);
    }
    emit(json_line(log));
    return result;
}

std::optional<std::string> ScriptHost::file_dialog(const FileDialogRequest& request) {
    Json log{{"file_dialog",
              {{"type", request.kind == FileDialogKind::save ? "save" : "open"},
               {"title", request.title},
               {"folder", request.folder},
               {"filter", request.filter},
               {"default_extension", request.default_extension}}}};
    std::optional<std::string> result;
    if (answers_.empty()) {
        log["answer"] = nullptr;
        log["auto"] = automatic;
    } else {
        Answer given = std::move(answers_.front());
        answers_.pop_front();
        // Only a path chooses a file; OK with no file chosen is a cancel.
        if (given.kind == Answer::Kind::file || given.kind == Answer::Kind::text)
            result = given.value;
        log["answer"] = result ? Json(*result) : Json(nullptr);
    }
    emit(json_line(log));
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

void ScriptHost::open_document(std::string_view name) {
    emit(json_line(Json{{"open_document", name}}));
}

} // namespace lanyu::script
