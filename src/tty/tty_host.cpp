/*
 * Answers the game's host calls on a terminal. Dialogs, announcements and documents go to the
 * attached Session, so attach must come before any of them. Sounds and music go to the audio
 * player, or nowhere when there is none. File dialogs list saves when loading, turn what was typed
 * into a path, and remember its folder for the next dialog.
 */
#include "tty_host.h"

#include "audio_player.h"
#include "session.h"
#include "text.h"
#include "util/files.h"

#include <cstdlib>

namespace lanyu::tty {

namespace {

// The help documents are titled like the menu items that open them.
std::string document_title(std::string_view name) {
    // Any other name is its own title.
    if (name == "readme.txt") return "操作说明";
    if (name == "instruction.txt") return "游戏攻略";
    return std::string(name);
}

} // namespace

// players_folder_ keeps the starting save folder while save_folder_ follows the files chosen
// later.
TtyHost::TtyHost(std::filesystem::path program_folder, std::filesystem::path data_folder,
                 std::filesystem::path save_folder, audio::AudioPlayer* audio)
    : program_folder_(std::move(program_folder)), data_folder_(std::move(data_folder)),
      save_folder_(std::move(save_folder)), players_folder_(save_folder_), audio_(audio) {
}

MessageAnswer TtyHost::message_box(std::string_view text, std::string_view title,
                                   MessageButtons buttons) {
    return session_->message(text, title, buttons);
}

std::optional<std::string> TtyHost::input_box(std::string_view prompt, std::string_view title,
                                              std::string_view initial, InputKind kind) {
    return session_->input(prompt, title, initial, kind);
}

std::filesystem::path TtyHost::resolve(std::string_view typed, const FileDialogRequest& request,
                                       const std::filesystem::path& folder) {
    std::string name(typed);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::filesystem::path path;
    // Without HOME set, "~/" stays part of a name in the folder.
    if (name.rfind("~/", 0) == 0 && std::getenv("HOME"))
        path = std::filesystem::path(std::getenv("HOME")) / name.substr(2);
    else
        path = std::filesystem::path(folder) / name; // a whole path stays whole
    const std::string extension = "." + request.default_extension;
    const bool has_extension = path.extension() == extension;
    if (request.default_extension.empty() || has_extension) return path;
    std::filesystem::path with = path;
    with += extension;
    // A save always gets the extension; an open takes the name as typed when that file
    // is there, and otherwise the save of that name.
    std::error_code error;
    // The error_code overload reports a failed check as false instead of throwing, so an
    // unreadable path gets the extension.
    if (request.kind == FileDialogKind::open && std::filesystem::exists(path, error)) return path;
    return with;
}

std::filesystem::path TtyHost::chosen(std::string_view typed, const std::vector<SaveEntry>& saves,
                                      const FileDialogRequest& request,
                                      const std::filesystem::path& folder) {
    std::size_t number = 0;
    const std::u32string text = to_u32(typed);
    // half_width lets full-width digits count: "２" with three saves offered chooses the second.
    for (char32_t ch : text) {
        ch = half_width(ch);
        // Any non-digit falls back to a file name; parsing also stops once the number passes the
        // save count, so long digit strings cannot overflow: with three saves, "123" stops at '3'
        // after 12.
        if (ch < U'0' || ch > U'9' || number > saves.size()) {
            number = 0;
            break;
        }
        number = number * 10 + static_cast<std::size_t>(ch - U'0');
    }
    // An empty entry or a number out of range, like "12" with three saves, is taken as a file
    // name, as typed.
    if (number >= 1 && number <= saves.size()) return saves[number - 1].path;
    return resolve(typed, request, folder);
}

std::optional<std::string> TtyHost::file_dialog(const FileDialogRequest& request) {
    const std::filesystem::path folder =
        request.folder.empty() ? save_folder_ : std::filesystem::path(request.folder);
    // Loading offers the saves in the folder and in the player's own folder, where the
    // game saves by itself.
    std::vector<SaveEntry> saves;
    std::vector<std::string> rows;
    // A save dialog offers no rows and an empty list, so chosen always goes to resolve.
    if (request.kind == FileDialogKind::open) {
        saves = list_saves({folder, players_folder_}, session_->chapter_count());
        for (const SaveEntry& save : saves) rows.push_back(spoken_save_row(save_row(save)));
    }
    auto typed = session_->file_name(request, folder.string(), rows);
    // No answer from the session means the dialog was cancelled.
    if (!typed) return std::nullopt;
    const std::filesystem::path file = chosen(*typed, saves, request, folder);
    // The next dialog opens where this file was, for loading and saving alike.
    if (file.has_parent_path()) save_folder_ = file.parent_path();
    return file.string();
}

void TtyHost::play_sound(std::string_view name, SoundRepeat repeat) {
    if (audio_)
        audio_->play_sound(name,
                           repeat == SoundRepeat::loop ? audio::Repeat::loop : audio::Repeat::once);
}

void TtyHost::play_music(std::string_view name) {
    if (audio_) audio_->play_music(name);
}

void TtyHost::stop_music() {
    if (audio_) audio_->stop_music();
}

void TtyHost::announce(std::string_view line) {
    session_->heard(line);
}

void TtyHost::open_document(std::string_view name) {
    // An unreadable document is still shown, as one line naming the missing file.
    auto text = read_whole_file(data_folder_ / std::string(name));
    session_->document(document_title(name),
                       text ? *text : "找不到文件 " + std::string(name) + "。");
}

} // namespace lanyu::tty
