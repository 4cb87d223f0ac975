// The chapter's treasures and traps in a save: kept by a save and given back by a load,
// bound to the game the file holds, and never taken from a file that does not hold them
// as the game wrote them.
#include "game.h"
#include "save/chapter_keys.h"
#include "save/save.h"
#include "support/save_files.h"
#include "util/files.h"
#include "world/events.h"

#include <functional>
#include <gtest/gtest.h>

namespace lanyu {
namespace {

namespace fs = std::filesystem;
using C = ControlId;

// Chapter 1: 橱柜 (1) is refilled by a timer, the old book of fist arts (11) never; the
// pit (1) is a one-shot trap, re-armed by a timer.
constexpr int refilling_chest = 1;
constexpr int one_shot_chest = 11;
constexpr int pit = 1;

// A new game in chapter 1, past the prologue, with two chests opened and the pit fallen
// into, saved through the save-as dialog as `name` in `folder`.
struct PlayedGame {
    PlayedGame() : game(host, 5) {
        game.start();
        game.window_activated(WindowId::MainWindow);
        game.choose(MenuId::进入新游戏);
        game.click(C::确定按钮);
        game.key_down(C::情节编辑框, {key::escape, no_modifier});
    }
    SaveLines save(const fs::path& path) {
        host.file_answers.push_back(path.string());
        game.choose(MenuId::另存游戏);
        return *read_save_file(*read_whole_file(path));
    }
    testing::RecordingHost host;
    Game game;
};

void write_lines(const fs::path& path, const SaveLines& lines) {
    ASSERT_TRUE(write_file_atomically(path, save_file_text(lines)));
}

TEST(ChapterKeys, TreasuresAndTrapsComeBackAsTheyWereSaved) {
    testing::TempFolder folder("lanyu-chests");
    PlayedGame played;
    GameState& s = played.game.state;
    ASSERT_EQ(s.treasure_table[one_shot_chest].refill_class, 0);
    ASSERT_EQ(s.trap_table[pit].one_shot, 1);
    act_on_object(played.game, 400 + one_shot_chest);
    act_on_object(played.game, 400 + refilling_chest);
    arrive_on_square(played.game, 300 + pit);
    ASSERT_EQ(s.treasure_table[one_shot_chest].available, 0);
    ASSERT_EQ(s.trap_table[pit].armed, 0);
    const ChapterFlags saved = chapter_flags(s);
    played.save(folder.path / "a.gsav");

    const testing::FreshLoad run(folder.path / "a.gsav");
    ASSERT_TRUE(run.host.messages.empty()) << run.host.messages.front();
    const GameState& loaded = run.game.state;
    EXPECT_EQ(chapter_flags(loaded), saved);
    // Opened stays empty, left closed stays full, and so for the traps.
    EXPECT_EQ(loaded.treasure_table[one_shot_chest].available, 0);
    EXPECT_EQ(loaded.treasure_table[refilling_chest].available, 0);
    EXPECT_EQ(loaded.treasure_table[2].available, 1);
    EXPECT_EQ(loaded.trap_table[pit].armed, 0);
    EXPECT_EQ(loaded.trap_table[2].armed, 1);
}

// A file whose flag keys are missing, broken or not the game's gives the old rule: the
// file loads, every treasure is empty and every trap quiet until the timers tick. None of
// these is refused: the keys were never covered by keys 49 and 50, and a file without
// them is what every older save is; nothing can be gained by editing them, since the
// worst they can give is the rule every older save loads with.
TEST(ChapterKeys, FlagsNotWrittenByTheGameForThisFileAreNotTaken) {
    testing::TempFolder folder("lanyu-chests");
    PlayedGame earlier;
    const SaveLines full = earlier.save(folder.path / "earlier.gsav");
    PlayedGame played;
    act_on_object(played.game, 400 + one_shot_chest);
    const SaveLines lines = played.save(folder.path / "a.gsav");
    ASSERT_TRUE(read_chapter_keys(lines));

    const auto cleared = [](SaveLines& l) {
        for (int k = 34; k <= 38; ++k) l[k].clear();
    };
    struct Case {
        const char* what;
        std::function<void(SaveLines&)> change;
    };
    const Case cases[] = {
        {"an older save, without the keys", cleared},
        {"one flag changed", [](SaveLines& l) { l[35][one_shot_chest - 10] ^= 1; }},
        {"the check value changed", [](SaveLines& l) { l[38] += "1"; }},
        {"one key left out", [](SaveLines& l) { l[36].clear(); }},
        {"flags pasted from another save",
         [&](SaveLines& l) {
             for (int k = 34; k <= 38; ++k) l[k] = full[k];
         }},
        {"a flag that is no 0 or 1", [](SaveLines& l) { l[34][3] = '2'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveLines changed = lines;
        c.change(changed);
        ASSERT_NE(changed, lines);
        write_lines(folder.path / "b.gsav", changed);
        const testing::FreshLoad run(folder.path / "b.gsav");
        ASSERT_TRUE(run.host.messages.empty()) << run.host.messages.front();
        ASSERT_TRUE(run.game.ui.control(C::文字编辑框).enabled);
        EXPECT_EQ(chapter_flags(run.game.state), ChapterFlags{});
    }
}

// Another program that filled the reserved keys with data of its own: the game loads
// under the old rule and gives every reserved key back as it read it; keys 1..33, 49 and
// 50 are the ones it always wrote.
TEST(ChapterKeys, AnotherProgramsReservedKeysAreWrittenBackUnchanged) {
    testing::TempFolder folder("lanyu-chests");
    PlayedGame played;
    SaveLines lines = played.save(folder.path / "a.gsav");
    for (int k = 34; k <= 48; ++k) lines[k] = std::to_string(k * 1000 - 40'000);
    write_lines(folder.path / "peer.gsav", lines);

    testing::FreshLoad run(folder.path / "peer.gsav");
    ASSERT_TRUE(run.host.messages.empty()) << run.host.messages.front();
    EXPECT_EQ(chapter_flags(run.game.state), ChapterFlags{});
    run.game.choose(MenuId::保存游戏);
    EXPECT_EQ(read_whole_file(folder.path / "peer.gsav"), save_file_text(lines));
}

// A save of this game is still a save an older program loads: the new keys are numbers
// and leave keys 49 and 50 as they were.
TEST(ChapterKeys, TheFlagKeysLeaveTheOldKeysAsTheyWere) {
    testing::TempFolder folder("lanyu-chests");
    PlayedGame played;
    SaveLines lines = played.save(folder.path / "a.gsav");
    EXPECT_EQ(lines[34], "11111111111");
    EXPECT_EQ(lines[36], "11111111111");
    for (int k = 39; k <= 48; ++k) EXPECT_EQ(lines[k], "") << k;
    SaveLines without = lines;
    for (int k = 34; k <= 38; ++k) without[k].clear();
    EXPECT_TRUE(verify_save_lines(without, 3));
    const SaveLines rebuilt = build_save_lines(played.game.state);
    for (int k : {1, 10, 33, 49, 50}) EXPECT_EQ(rebuilt[k], without[k]) << k;
}

} // namespace
} // namespace lanyu
