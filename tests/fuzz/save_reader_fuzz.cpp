// Feeds any bytes to the save reader as the file the player chose to load. Whatever
// the bytes, nothing may crash or trip a sanitizer, and a refused file must leave the
// running game exactly as it was.
#include "game.h"
#include "save/save.h"
#include "state/catalogs.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace lanyu {
namespace {

// A host whose only file is the one being fuzzed.
class FuzzHost : public Host {
public:
    std::string contents;
    bool refused = false;

    MessageAnswer message_box(std::string_view text, std::string_view, MessageButtons) override {
        if (text == "密码输入错误！") refused = true;
        return MessageAnswer::ok;
    }
    std::optional<std::string> input_box(std::string_view, std::string_view, std::string_view,
                                         InputKind) override {
        return std::nullopt;
    }
    std::optional<std::string> file_dialog(const FileDialogRequest&) override {
        return std::string("/nonexistent-lanyu-fuzz/chosen.gsav");
    }
    void play_sound(std::string_view, SoundRepeat) override {}
    void play_music(std::string_view) override {}
    void stop_music() override {}
    void open_document(std::string_view) override {}
    std::filesystem::path program_folder() const override { return "/nonexistent-lanyu-fuzz"; }
    std::optional<std::string> read_file(const std::filesystem::path&) override { return contents; }
    bool write_file(const std::filesystem::path&, std::string_view) override { return false; }
};

// Everything a load could change.
struct Snapshot {
    Character hero;
    Table<Character, companion_slots> companions;
    Table<SkillDef, skill_slots> skills;
    Table<ItemDef, item_slots> items;
    Table<GearDef, gear_slots> gear;
    SaveLines lines;
    std::array<int, 16> numbers{};
    std::string file_name;
    bool running = false;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot(const Game& game) {
    const GameState& s = game.state;
    return {s.hero,
            s.companions,
            s.skill_catalog,
            s.item_catalog,
            s.gear_catalog,
            s.save_lines,
            {s.party_size, s.gold, s.chapter, s.pos_x, s.pos_y, s.pos_z, s.progress_1, s.progress_2,
             s.progress_3, s.progress_4, s.progress_5, s.progress_6, s.progress_7, s.game_finished,
             s.in_battle, s.prompt_flags[5]},
            game.ui.control(ControlId::存取通用对话框).content,
            game.running()};
}

// The game the loads go into; a new one when a load has ended the program (a finished
// game's file does that).
Game& running_game(FuzzHost& host) {
    static std::unique_ptr<Game> game;
    if (game && game->running()) return *game;
    game = std::make_unique<Game>(host, 1);
    game->start();
    build_skill_catalog(game->state);
    build_item_catalog(game->state);
    build_gear_catalog(game->state);
    game->state.hero.level = 3;
    game->state.gold = 12;
    game->state.prompt_flags[5] = 0;
    return *game;
}

// Loads `contents` as the chosen file. A refused file must leave the game as it was.
void load(FuzzHost& host, std::string_view contents) {
    Game& game = running_game(host);
    host.contents.assign(contents);
    host.refused = false;
    const Snapshot before = snapshot(game);
    load_game(game);
    if (host.refused && !(snapshot(game) == before)) std::abort();
}

} // namespace
} // namespace lanyu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lanyu;
    static FuzzHost host;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The bytes as they are: almost always refused, and then nothing may change.
    load(host, bytes);

    // The same lines with their check values made right, so that every number the bytes
    // hold reaches the range checks, and those that pass reach the game.
    if (auto lines = read_save_file(bytes)) {
        const std::int64_t first = first_check_value(*lines);
        (*lines)[49] = std::to_string(first);
        (*lines)[50] = std::to_string(second_check_value(first));
        if (verify_save_lines(*lines, 3)) {
            static GameState scratch;
            apply_save_lines(scratch, *lines);
        }
        load(host, save_file_text(*lines));
    }
    return 0;
}
