// The one way out of the game core: dialogs, sound, music, spoken lines, documents and
// files.
//
// A front end (the Qt window, the script driver, a test) implements Host. Modal
// dialogs are synchronous calls: the handler that asks waits for the answer, as the
// player would.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lanyu {

enum class MessageButtons { ok, ok_cancel };
enum class MessageAnswer { ok, cancel };
enum class InputKind { text, integer };
enum class FileDialogKind { open, save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::open;
    std::string title;
    std::string folder;
    std::string filter;            // e.g. "配置文件(*.gsav)|*.gsav"
    std::string default_extension; // without the dot
    std::string file_name;         // the file chosen last time, shown chosen again
};

enum class SoundRepeat { once, loop };

class Host {
public:
    virtual ~Host() = default;

    virtual MessageAnswer message_box(std::string_view text, std::string_view title,
                                      MessageButtons buttons) = 0;
    // The text typed, or nothing when the player cancelled.
    virtual std::optional<std::string> input_box(std::string_view prompt, std::string_view title,
                                                 std::string_view initial, InputKind kind) = 0;
    // The path chosen, or nothing when the player cancelled.
    virtual std::optional<std::string> file_dialog(const FileDialogRequest& request) = 0;

    // One effect at a time: a new one replaces the one playing; a looping effect
    // repeats until replaced.
    virtual void play_sound(std::string_view name, SoundRepeat repeat) = 0;
    // Music loops until replaced or stopped.
    virtual void play_music(std::string_view name) = 0;
    virtual void stop_music() = 0;

    // The one short line a listener needs after something the player did (where the
    // hero now stands, the blow just struck, the page just shown), in the game's own
    // words, one sentence or a few, with no line breaks. A front end that nobody
    // listens to lets it pass.
    virtual void announce(std::string_view /*line*/) {}

    // Shows one of the help documents beside the program ("readme.txt", "instruction.txt").
    virtual void open_document(std::string_view name) = 0;

    // The program's own folder.
    virtual std::filesystem::path program_folder() const = 0;
    // Where the save dialogs open: the program's folder unless the front end knows
    // better (an installed program cannot write beside itself).
    virtual std::filesystem::path save_folder() const { return program_folder(); }
    // The file the game saves itself to at its own moments and when the system ends the
    // program: the player's own folder and the name `autosave_file_name`. Empty for a
    // front end that keeps no autosave (tests, the simulator).
    virtual std::filesystem::path autosave_file() const { return {}; }

    // Whole-file reading and writing; the default implementations use the standard
    // library and write atomically (see files.h). A test host may keep files in memory.
    virtual std::optional<std::string> read_file(const std::filesystem::path& path);
    virtual bool write_file(const std::filesystem::path& path, std::string_view contents);
};

} // namespace lanyu
