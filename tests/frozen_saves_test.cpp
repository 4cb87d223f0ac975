// The frozen saves: files the bot's play wrote at the start and the end of each chapter,
// kept in tests/saves. Every build loads each with the game's own load and finds the game
// it held, and saves it again into the same bytes, so the file format cannot change by
// accident. They were written before saves remembered the chapter's treasures and traps:
// they load under the old rule, and saved again they gain those keys and no other change.
#include "game.h"
#include "save/chapter_keys.h"
#include "save/save.h"
#include "support/save_files.h"
#include "util/files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace lanyu {
namespace {

namespace fs = std::filesystem;

struct Frozen {
    const char* file;
    int chapter, level, exp, hp, mp, gold;
    std::array<int, 3> square;
    int party_size;
    int companion_level; // the chapter's first companion (小比, 新佑卫门, 裴奕风)
    int weapon, shield;
    std::array<int, 3> progress; // progress_1 .. progress_3
    std::array<int, 6> keys;     // the skills on u i o j k l
    std::array<int, 2> medicine; // 金疮药, 止血草
};

// clang-format off
// file                  chap lvl exp  hp    mp   gold  square        party 小比 weapon shield progress  keys                  medicine
constexpr Frozen frozen[] = {
    {"chapter1-start.gsav", 1, 1, 0,  225,  160, 10,  {3, 3, 6},    1,    0,   0,  0,     {1, 0, 0}, {1, 0, 0, 0, 0, 0},   {0, 0}},
    {"chapter1-end.gsav",   1, 8, 51, 1100, 580, 172, {29, 19, 10}, 2,    6,   1,  11,    {3, 3, 4}, {9, 10, 5, 3, 2, 4},  {7, 4}},
    {"chapter2-start.gsav", 2, 8, 255, 1100, 580, 51, {8, 4, 6},    1,    0,   2,  12,    {1, 0, 0}, {9, 10, 5, 3, 2, 4},  {2, 4}},
    {"chapter2-end.gsav",   2, 13, 0, 1725, 880, 186, {12, 57, 6},  2,    12,  2,  14,    {14, 2, 6}, {9, 12, 10, 21, 13, 3}, {4, 4}},
    {"chapter3-start.gsav", 3, 13, 300, 1790, 880, 386, {6, 4, 6},  1,    0,   2,  14,    {0, 0, 0}, {9, 12, 10, 21, 13, 3}, {4, 4}},
    {"chapter3-end.gsav",   3, 18, 1258, 2310, 1120, 215, {26, 27, 13}, 3, 20, 4,  14,    {2, 9, 8}, {9, 26, 12, 18, 10, 3}, {0, 5}},
};
// clang-format on

TEST(FrozenSaves, EachLoadsIntoTheGameItHeldAndSavesBackIntoTheSameBytes) {
    const fs::path folder = fs::path(LANYU_SOURCE_DIR) / "tests" / "saves";
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        files += entry.path().extension() == ".gsav";
    EXPECT_EQ(files, std::size(frozen) + 1) << "every frozen save has its row here";

    for (const Frozen& f : frozen) {
        SCOPED_TRACE(f.file);
        const fs::path path = folder / f.file;
        const auto text = read_whole_file(path);
        ASSERT_TRUE(text);
        const testing::FreshLoad run(path);
        ASSERT_TRUE(run.host.messages.empty()) << run.host.messages.front();

        const Game& game = run.game;
        const GameState& s = game.state;
        const Character& hero = s.hero;
        EXPECT_EQ(s.chapter, f.chapter);
        EXPECT_EQ(hero.level, f.level);
        EXPECT_EQ(hero.exp, f.exp);
        EXPECT_EQ(hero.hp, f.hp);
        EXPECT_EQ(hero.mp, f.mp);
        EXPECT_EQ(s.gold, f.gold);
        EXPECT_EQ((std::array{s.pos_x, s.pos_y, s.pos_z}), f.square);
        EXPECT_EQ(s.party_size, f.party_size);
        EXPECT_EQ(s.companions[1].level, f.companion_level);
        EXPECT_EQ(hero.weapon, f.weapon);
        EXPECT_EQ(hero.shield, f.shield);
        if (f.weapon > 0) {
            EXPECT_EQ(s.gear_catalog[f.weapon].equipped_mark, "OK");
        }
        EXPECT_EQ((std::array{s.progress_1, s.progress_2, s.progress_3}), f.progress);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(hero.battle_skills[k], f.keys[k - 1]) << k;
        EXPECT_EQ(s.item_catalog[1].quantity, f.medicine[0]);
        EXPECT_EQ(s.item_catalog[2].quantity, f.medicine[1]);
        EXPECT_TRUE(game.ui.control(ControlId::文字编辑框).enabled);
        // The chapter's tables as the old rule leaves them after a load.
        EXPECT_EQ(chapter_flags(s), ChapterFlags{});
        SaveLines again = build_save_lines(s);
        EXPECT_TRUE(read_chapter_keys(again));
        for (int k = first_flag_key; k <= flag_check_key; ++k) again[k].clear();
        EXPECT_EQ(save_file_text(again), *text);
    }
}

// The game's own save at the very end: this program has no chapter after the last, so
// loading it shows the completion message and closes the window.
TEST(FrozenSaves, TheFinishedGameEndsTheProgramWithTheCompletionMessage) {
    const fs::path path = fs::path(LANYU_SOURCE_DIR) / "tests" / "saves" / "finished.gsav";
    const auto lines = read_save_file(*read_whole_file(path));
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[14].back(), '1') << "game_finished";
    EXPECT_EQ((*lines)[10].substr(9), "04") << "the chapter after the last";
    const testing::FreshLoad run(path);
    EXPECT_EQ(run.host.messages,
              std::vector<std::string>{"|游戏过关!\r\n尽请期待最新版本的岚域,谢谢!"});
    EXPECT_FALSE(run.game.running());
}

} // namespace
} // namespace lanyu
