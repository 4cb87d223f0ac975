/*
 * Carries the game's requests out through Qt. Each dialog is parented on whatever window the
 * prepare_dialog_ hook names, sounds and music go to the audio player, documents go to the
 * document windows, and spoken lines go to the speak_ hook. The three hooks start empty and each
 * call checks before using one, so a host without them still runs, with no parent, zero chapters
 * or silence. A file choice that succeeds, whichever dialog made it, is passed to the save folder
 * so the next dialog opens there.
 */
#include "qt_host.h"

#include "dialogs.h"
#include "save_list_dialog.h"
#include "text.h"

#include <QStandardPaths>
#include <QWidget>

namespace lanyu::qt {

namespace {

// The player's own data folder for the game (~/.local/share/lanyu), or the program's
// folder where the system names none.
std::filesystem::path players_folder(const std::filesystem::path& program_folder) {
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return own.isEmpty() ? program_folder : std::filesystem::path(own.toStdString());
}

} // namespace

QtHost::QtHost(std::filesystem::path program_folder, std::filesystem::path data_folder,
               audio::AudioPlayer& audio, QString settings_file)
    : program_folder_(std::move(program_folder)), audio_(audio), documents_(std::move(data_folder)),
      save_folder_(players_folder(program_folder_), std::move(settings_file)) {
}

QWidget* QtHost::dialog_parent() {
    return prepare_dialog_ ? prepare_dialog_() : nullptr;
}

MessageAnswer QtHost::message_box(std::string_view text, std::string_view title,
                                  MessageButtons buttons) {
    QWidget* parent = dialog_parent();
    // A message without a title of its own is titled like the window it belongs to.
    QString caption = to_qstring(title);
    // With no parent window a missing title stays empty; window() climbs from the parent widget to
    // its top-level window, and that window's title is used.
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
    QWidget* parent = dialog_parent();
    std::optional<std::string> chosen;
    if (request.kind == FileDialogKind::open) {
        // Until on_chapter_count has been called, the chapter count passed on is 0.
        const int chapters = chapter_count_ ? chapter_count_() : 0;
        // Saves are gathered from both the requested folder and the player's own folder;
        // choose_save itself hands over to the standard dialog when the player asks for another
        // file.
        chosen = choose_save(parent, request,
                             list_saves({request.folder, save_folder_.first()}, chapters));
    } else {
        chosen = show_file_dialog(parent, request);
    }
    // Only a chosen file moves the remembered folder; a cancel leaves it as it was.
    if (chosen) save_folder_.chosen(*chosen);
    return chosen;
}

void QtHost::play_sound(std::string_view name, SoundRepeat repeat) {
    // SoundRepeat::loop maps to a looping sound; every other value plays once.
    audio_.play_sound(name,
                      repeat == SoundRepeat::loop ? audio::Repeat::loop : audio::Repeat::once);
}

void QtHost::play_music(std::string_view name) {
    audio_.play_music(name);
}

void QtHost::stop_music() {
    audio_.stop_music();
}

void QtHost::announce(std::string_view line) {
    // Lines announced before on_announce has been called are dropped.
    if (speak_) speak_(line);
}

void QtHost::open_document(std::string_view name) {
    documents_.open(name);
}

} // namespace lanyu::qt
