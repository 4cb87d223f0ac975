// Feeds any bytes to the save reader as the file the player chose to load. Whatever
// the bytes, nothing may crash or trip a sanitizer, and a refused file must leave the
// running game exactly as it was.
#include "game.h"
#include "save/save.h"
#include "state/catalogs.h"

#include <cstdint>
#include <cstdlib>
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

Game& running_game(FuzzHost& host) {
    static Game game(host, 1);
    static const bool started = [] {
        game.start();
        build_skill_catalog(game.state);
        build_item_catalog(game.state);
        build_gear_catalog(game.state);
        game.state.hero.level = 3;
        game.state.gold = 12;
        game.state.prompt_flags[5] = 0;
        return true;
    }();
    (void)started;
    return game;
}

} // namespace
} // namespace lanyu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lanyu;
    static FuzzHost host;
    Game& game = running_game(host);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The reader and the checks on their own, applied to a game of their own when the
    // bytes happen to be a save.
    if (auto lines = read_save_file(bytes); lines && verify_save_lines(*lines, 3)) {
        static GameState scratch;
        apply_save_lines(scratch, *lines);
    }

    // The load command, with the bytes as the chosen file.
    if (!game.running()) return 0;
    host.contents.assign(bytes);
    host.refused = false;
    const Snapshot before = snapshot(game);
    load_game(game);
    if (host.refused && !(snapshot(game) == before)) std::abort();
    return 0;
}
