#include "qt_host.h"

#include "dialogs.h"
#include "text.h"

#include <QStandardPaths>
#include <QWidget>
#include <unistd.h>

namespace lanyu::qt {

QtHost::QtHost(std::filesystem::path program_folder, std::filesystem::path data_folder,
               audio::AudioPlayer& audio)
    : program_folder_(std::move(program_folder)), audio_(audio),
      documents_(std::move(data_folder)) {
}

QWidget* QtHost::dialog_parent() {
    return prepare_dialog_ ? prepare_dialog_() : nullptr;
}

MessageAnswer QtHost::message_box(std::string_view text, std::string_view title,
                                  MessageButtons buttons) {
    QWidget* parent = dialog_parent();
    // A message without a title of its own is titled like the window it belongs to.
    QString caption = to_qstring(title);
    if (caption.isEmpty() && parent) caption = parent->window()->windowTitle();
    return show_message_box(parent, display_text(text), caption, buttons);
}

std::optional<std::string> QtHost::input_box(std::string_view prompt, std::string_view title,
                                             std::string_view initial, InputKind kind) {
    QWidget* parent = dialog_parent();
    return show_input_box(parent, display_text(prompt), to_qstring(title), to_qstring(initial),
                          kind);
}

std::optional<std::string> QtHost::file_dialog(const FileDialogRequest& request) {
    return show_file_dialog(dialog_parent(), request);
}

void QtHost::play_sound(std::string_view name, SoundRepeat repeat) {
    audio_.play_sound(name,
                      repeat == SoundRepeat::loop ? audio::Repeat::loop : audio::Repeat::once);
}

void QtHost::play_music(std::string_view name) {
    audio_.play_music(name);
}

void QtHost::stop_music() {
    audio_.stop_music();
}

std::filesystem::path QtHost::save_folder() const {
    if (::access(program_folder_.c_str(), W_OK) == 0) return program_folder_;
    std::filesystem::path own(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    std::error_code error;
    std::filesystem::create_directories(own, error);
    return error ? program_folder_ : own;
}

void QtHost::announce(std::string_view line) {
    if (speak_) speak_(line);
}

void QtHost::open_document(std::string_view name) {
    documents_.open(name);
}

} // namespace lanyu::qt
