// Saves that survive: a file edited into a game play cannot reach is refused, the file
// layer failing or the program stopping at any step of a save leaves a save that loads,
// and a writer killed at random moments leaves one too, its leftovers cleared next time.
#include "game.h"
#include "save/autosave.h"
#include "save/save.h"
#include "support/recording_host.h"
#include "support/save_files.h"
#include "ui/status_line.h"
#include "util/files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lanyu {
namespace {

namespace fs = std::filesystem;
using C = ControlId;
using testing::RecordingHost;

// A new game made through the creation window, its prologue read: the hero on the
// start square of chapter 1, as a player has it after a minute.
void begin_new_game(Game& game) {
    game.start();
    game.window_activated(WindowId::MainWindow);
    game.choose(MenuId::进入新游戏);
    for (ControlId button : {C::体格按钮, C::体格按钮, C::体格按钮, C::悟性按钮, C::灵性按钮,
                             C::身法按钮, C::身法按钮, C::身法按钮})
        game.click(button);
    game.click(C::确定按钮);
    game.key_down(C::情节编辑框, {key::escape, no_modifier});
}

bool same_game(const SaveLines& a, const SaveLines& b) {
    for (int k = 1; k <= packed_key_count; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

// What a fresh program makes of a file: the game it holds after its own load, or
// nothing when the load refused it.
std::optional<SaveLines> load_in_fresh_game(const fs::path& file) {
    const testing::FreshLoad run(file);
    const auto& messages = run.host.messages;
    if (!messages.empty() && messages.back() == "|密码输入错误！") return std::nullopt;
    return build_save_lines(run.game.state);
}

// ---- files edited into games play cannot reach ----

struct Edit {
    const char* what;
    void (*change)(GameState&);
};

// clang-format off
const Edit impossible_edits[] = {
    {"a shield in the weapon's hand", [](GameState& s) { s.gear_catalog[11].level = 1; s.hero.weapon = 11; }},
    {"a sword on the shield's arm",   [](GameState& s) { s.gear_catalog[2].level = 1; s.hero.shield = 2; }},
    {"a weapon held but not owned",   [](GameState& s) { s.gear_catalog[3].level = 0; s.hero.weapon = 3; }},
    {"level 100",                     [](GameState& s) { s.hero.level = 100; }},
    {"体力 far above its maximum",     [](GameState& s) { s.hero.hp = 9000; }},
    {"a companion where the chapter has nobody",
                                      [](GameState& s) { s.companions[3].level = 5; s.party_size = 2; }},
    {"a party larger than its members", [](GameState& s) { s.party_size = 3; }},
    {"a square nobody can stand on",  [](GameState& s) { s.pos_x = 1; s.pos_y = 1; }},
    {"a square in the air",           [](GameState& s) { s.pos_z = 14; }},
};
// clang-format on

TEST(ImpossibleSaves, FilesWithRightCheckValuesButUnreachableGamesAreRefused) {
    const testing::TempFolder folder("lanyu-safety");
    RecordingHost host;
    Game game(host, 5);
    begin_new_game(game);
    const SaveLines real = build_save_lines(game.state);
    // The game as play left it loads.
    const fs::path real_file = folder.path / "real.gsav";
    ASSERT_TRUE(write_file_atomically(real_file, save_file_text(real)));
    ASSERT_TRUE(load_in_fresh_game(real_file));

    for (const Edit& edit : impossible_edits) {
        SCOPED_TRACE(edit.what);
        RecordingHost editor_host;
        Game editor(editor_host, 5);
        begin_new_game(editor);
        edit.change(editor.state);
        const SaveLines lines = build_save_lines(editor.state);
        ASSERT_TRUE(verify_save_lines(lines, 3)) << "the check values are right";
        const fs::path file = folder.path / "edited.gsav";
        ASSERT_TRUE(write_file_atomically(file, save_file_text(lines)));

        // Loaded into the running game: refused as an edited file, the game as it was.
        const SaveLines before = build_save_lines(game.state);
        host.messages.clear();
        host.file_answers.push_back(file.string());
        game.choose(MenuId::继续以前的游戏);
        ASSERT_EQ(host.messages, std::vector<std::string>{"|密码输入错误！"});
        EXPECT_EQ(build_save_lines(game.state), before);
        EXPECT_TRUE(game.ui.control(C::文字编辑框).enabled);
        EXPECT_EQ(game.ui.focus().control, C::文字编辑框);
    }
}

// ---- the file layer failing, or the program stopping, at every step of a save ----

struct Stopped {}; // the program ends here: nothing after this step runs

enum class Fault { fail, stop };

// The real system calls, counted; one chosen step fails (a full disk, a broken device)
// or stops the program. A write that fails or stops has written half its bytes.
class StepCalls final : public FileCalls {
public:
    int at = 0; // the step that goes wrong, 1-based; 0 = none
    Fault fault = Fault::fail;
    std::vector<std::string> steps;

    int make_temporary(std::string& pattern) override {
        if (wrong("create")) return -1;
        return FileCalls::make_temporary(pattern);
    }
    ssize_t write(int fd, const char* data, std::size_t size) override {
        if (steps.size() + 1 == static_cast<std::size_t>(at)) FileCalls::write(fd, data, size / 2);
        if (wrong("write")) return -1;
        return FileCalls::write(fd, data, size);
    }
    int sync(int fd) override { return wrong("sync") ? -1 : FileCalls::sync(fd); }
    int close(int fd) override {
        if (wrong("close")) {
            FileCalls::close(fd);
            return -1;
        }
        return FileCalls::close(fd);
    }
    int rename(const char* from, const char* to) override {
        return wrong("rename") ? -1 : FileCalls::rename(from, to);
    }
    int remove(const char* path) override { return wrong("remove") ? -1 : FileCalls::remove(path); }
    int sync_folder(const char* folder) override {
        return wrong("sync folder") ? -1 : FileCalls::sync_folder(folder);
    }

private:
    bool wrong(const char* step) {
        steps.emplace_back(step);
        if (static_cast<int>(steps.size()) != at) return false;
        if (fault == Fault::stop) throw Stopped{};
        errno = ENOSPC;
        return true;
    }
};

class StepHost final : public RecordingHost {
public:
    StepCalls calls;
    bool write_file(const fs::path& path, std::string_view contents) override {
        return write_file_atomically(path, contents, calls);
    }
};

// Three games a player saved one after another into the same file: the oldest is in the
// backup, the previous one in the file, and the newest is being saved.
struct ThreeGames {
    SaveLines oldest, previous, newest;
};

std::vector<std::string> leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "game.gsav" && name != "game.gsav.bak") names.push_back(name);
    }
    return names;
}

TEST(SaveFaults, EveryStepOfASaveCanFailOrStopAndASaveThatLoadsRemains) {
    const testing::TempFolder folder("lanyu-safety");
    const fs::path file = folder.path / "game.gsav";
    StepHost host;
    Game game(host, 9);
    begin_new_game(game);
    ThreeGames games;
    const auto save_with_gold = [&](int gold, SaveLines& lines) {
        game.state.gold = gold;
        lines = build_save_lines(game.state);
        host.file_answers.push_back(file.string());
        game.choose(MenuId::另存游戏);
    };

    // The steps of one save over an older file: the backup's and the file's own.
    save_with_gold(100, games.oldest);
    save_with_gold(200, games.previous);
    const std::string older_text = *read_whole_file(file.string() + ".bak");
    const std::string previous_text = *read_whole_file(file);
    host.calls.steps.clear();
    save_with_gold(300, games.newest);
    const std::vector<std::string> steps = host.calls.steps;
    ASSERT_GE(steps.size(), 10u);

    std::cout << "step  call         fault  file holds  backup holds  player told\n";
    for (Fault fault : {Fault::fail, Fault::stop}) {
        for (int at = 1; at <= static_cast<int>(steps.size()); ++at) {
            SCOPED_TRACE(std::to_string(at) + " " + steps[static_cast<std::size_t>(at - 1)] +
                         (fault == Fault::fail ? " fails" : " stops the program"));
            ASSERT_TRUE(write_file_atomically(file, previous_text));
            ASSERT_TRUE(write_file_atomically(file.string() + ".bak", older_text));
            game.state.gold = 300;
            const SaveLines game_before = build_save_lines(game.state);
            const std::string chosen_before = game.ui.control(C::存取通用对话框).content;
            host.messages.clear();
            host.calls.steps.clear();
            host.calls.at = at;
            host.calls.fault = fault;
            bool stopped = false;
            try {
                game.choose(MenuId::保存游戏);
            } catch (const Stopped&) {
                stopped = true;
            }
            host.calls.at = 0;

            const auto in_file = load_in_fresh_game(file);
            const auto in_backup = load_in_fresh_game(file.string() + ".bak");
            ASSERT_TRUE(in_file) << "the file no longer loads";
            ASSERT_TRUE(in_backup) << "the backup no longer loads";
            const bool file_new = same_game(*in_file, games.newest);
            EXPECT_TRUE(file_new || same_game(*in_file, games.previous));
            EXPECT_TRUE(same_game(*in_backup, games.previous) ||
                        same_game(*in_backup, games.oldest));
            const std::string told = host.messages.empty() ? "" : host.messages.back();
            if (!stopped && !file_new) {
                // A save that did not happen says so and changes nothing of the game.
                EXPECT_EQ(told, "|游戏记录保存失败！\r\n" + file.string());
                EXPECT_EQ(build_save_lines(game.state), game_before);
                EXPECT_EQ(game.ui.control(C::存取通用对话框).content, chosen_before);
            }
            std::cout << std::setw(4) << at << "  " << std::setw(11) << std::left
                      << steps[static_cast<std::size_t>(at - 1)] << std::right << "  "
                      << (fault == Fault::fail ? "fails" : "stops") << "  "
                      << (file_new ? "new       " : "previous  ") << "  "
                      << (same_game(*in_backup, games.previous) ? "previous    " : "oldest      ")
                      << "  " << (stopped ? "(stopped)" : told.substr(1, told.find('\r') - 1))
                      << "\n";

            // The next save finds what a stopped one left and clears it away.
            host.calls.steps.clear();
            game.choose(MenuId::保存游戏);
            EXPECT_EQ(leftovers(folder.path), std::vector<std::string>{});
            EXPECT_TRUE(same_game(*load_in_fresh_game(file), games.newest));
        }
    }
}

// A real writer, killed at random moments: what is on the disk afterwards loads and is
// one of the two games it was saving in turn.
TEST(SaveFaults, AWriterKilledAtRandomMomentsLeavesASaveThatLoads) {
    const testing::TempFolder folder("lanyu-safety");
    const fs::path file = folder.path / "game.gsav";
    RecordingHost host;
    Game game(host, 11);
    begin_new_game(game);
    std::array<SaveLines, 2> games;
    for (int k = 0; k < 2; ++k) {
        game.state.gold = 1000 + k;
        games[static_cast<std::size_t>(k)] = build_save_lines(game.state);
    }
    host.file_answers.push_back(file.string());
    game.choose(MenuId::另存游戏);

    std::mt19937 random(16);
    constexpr int kills = 60;
    int left_behind = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The writer saves the two games in turn until it is killed.
            ::close(ready[0]);
            const char go = 1;
            if (::write(ready[1], &go, 1) != 1) ::_exit(1);
            for (int round = 0;; ++round) {
                game.state.gold = 1000 + round % 2;
                game.choose(MenuId::保存游戏);
            }
        }
        ::close(ready[1]);
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);

        const auto in_file = load_in_fresh_game(file);
        ASSERT_TRUE(in_file) << "kill " << kill;
        EXPECT_TRUE(same_game(*in_file, games[0]) || same_game(*in_file, games[1]));
        if (!leftovers(folder.path).empty()) ++left_behind;
    }
    // The next save of the game clears whatever the killed writers left behind.
    game.choose(MenuId::保存游戏);
    EXPECT_EQ(leftovers(folder.path), std::vector<std::string>{});
    std::cout << kills << " kills, " << left_behind
              << " left a temporary file behind, all cleared by the next save\n";
}

// ---- the autosave failing at every step of its write ----

// However an autosave fails, play goes on: no box stops it, the player's own save and
// its backup stay byte for byte as they were, the autosave on the disk (and its backup)
// still loads, and the failure is said once and shown in the status line until an
// autosave is written again.
TEST(SaveFaults, AFailingAutosaveNeverStopsPlayNorTouchesThePlayersFile) {
    const testing::TempFolder folder("lanyu-safety");
    const fs::path own = folder.path / "game.gsav";
    const fs::path autosave = folder.path / std::string(autosave_file_name);
    StepHost host;
    host.autosave = autosave;
    Game game(host, 9);
    begin_new_game(game); // the prologue read: the first autosave
    ASSERT_TRUE(fs::exists(autosave));
    host.file_answers.push_back(own.string());
    game.choose(MenuId::另存游戏);
    game.choose(MenuId::保存游戏); // a backup of the player's own, too
    const std::string own_text = *read_whole_file(own);
    const std::string own_backup = *read_whole_file(own.string() + ".bak");
    ASSERT_EQ(write_autosave(game), Autosaved::written); // the autosave's backup
    host.calls.steps.clear();
    ASSERT_EQ(write_autosave(game), Autosaved::written);
    const std::vector<std::string> steps = host.calls.steps;
    ASSERT_GE(steps.size(), 10u);

    for (int at = 1; at <= static_cast<int>(steps.size()); ++at) {
        SCOPED_TRACE(std::to_string(at) + " " + steps[static_cast<std::size_t>(at - 1)]);
        game.state.gold = 1000 + at;
        host.messages.clear();
        host.said.clear();
        host.calls.steps.clear();
        host.calls.at = at;
        host.calls.fault = Fault::fail;
        const Autosaved result = write_autosave(game);
        host.calls.steps.clear(); // the same step fails again
        const Autosaved again = write_autosave(game);
        host.calls.at = 0;
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();
        EXPECT_EQ(read_whole_file(own), own_text);
        EXPECT_EQ(read_whole_file(own.string() + ".bak"), own_backup);
        ASSERT_TRUE(load_in_fresh_game(autosave)) << "the autosave no longer loads";
        ASSERT_TRUE(load_in_fresh_game(autosave.string() + ".bak"));
        if (result == Autosaved::failed) {
            EXPECT_EQ(status_line(game).rfind("自动存档未能写入", 0), 0u) << status_line(game);
            const auto told = std::count_if(host.said.begin(), host.said.end(), [](auto& line) {
                return line.rfind("自动存档未能写入", 0) == 0;
            });
            EXPECT_EQ(again, Autosaved::failed);
            EXPECT_EQ(told, 1) << "said once, however often it fails";
        }
        // Play goes on: a step in the scene box is taken as ever.
        EXPECT_TRUE(game.character(C::文字编辑框, U'e'));
        ASSERT_EQ(write_autosave(game), Autosaved::written);
        EXPECT_EQ(status_line(game).find("自动存档"), std::string::npos);
        EXPECT_EQ((*load_in_fresh_game(autosave))[12], build_save_lines(game.state)[12]);
    }
}

} // namespace
} // namespace lanyu
