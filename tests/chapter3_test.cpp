// Chapter 3 as a player meets it: every page fits the plot box and speaks to the hero of
// the moment, the map has the size and shape the chapter was drawn to, and the pass, the
// walk round the sword mound, the dragons of the pool and the spire work on its squares.
#include "battle/battle.h"
#include "game.h"
#include "story/companions.h"
#include "support/chapter_book.h"
#include "support/recording_host.h"
#include "ui/keys.h"
#include "world/map.h"
#include "world/scene.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace lanyu {
namespace {

using C = ControlId;
using testing::lines_of;
using testing::pages_of;
using testing::RecordingHost;

// A new game taken on to chapter 3 the way the end of chapter 2 does it, with the
// chapter's opening read and closed.
struct Chapter3 : testing::NewGame {
    GameState& s = game.state;

    explicit Chapter3(std::vector<C> choices = {}) : NewGame(3, choices) { esc(); }

    void esc() { game.key_down(C::情节编辑框, {key::escape, no_modifier}); }

    // The hero stands on (x, y, z) with the progress the test names.
    void stand(int x, int y, int z) {
        s.pos_x = x;
        s.pos_y = y;
        s.pos_z = z;
        refresh_scene(game);
    }

    // Types each key into the scene box and closes whatever pages it opened, answering a
    // riddle from the host's queue; false when a key moved the hero nowhere and opened
    // nothing.
    bool walk(std::u32string_view keys) {
        bool all = true;
        for (char32_t key : keys) {
            const std::array<int, 3> before{s.pos_x, s.pos_y, s.pos_z};
            game.character(C::文字编辑框, key);
            const bool pages = game.ui.control(C::情节编辑框).enabled;
            while (game.ui.control(C::情节编辑框).enabled) esc();
            if (!pages && before == std::array<int, 3>{s.pos_x, s.pos_y, s.pos_z}) all = false;
        }
        return all;
    }
};

TEST(Chapter3, EveryPageFitsThePlotBoxAndEveryEventHasItsPages) {
    Chapter3 play;
    const GameState& s = play.s;
    ASSERT_EQ(s.chapter, 3);
    for (const auto& [what, page] : pages_of(s)) {
        EXPECT_LE(lines_of(page), 5) << what << ": " << page;
        EXPECT_EQ(page.find("占位"), std::string::npos) << what;
    }
    for (int n = 1; n <= 9; ++n) EXPECT_FALSE(s.story_table[n].fire_pages[1].empty()) << n;
    for (int n = 1; n <= 10; ++n) {
        EXPECT_FALSE(s.talk_table[n].fire_pages[1].empty()) << n;
        EXPECT_FALSE(s.formation_table[10 + n].after_pages[1].empty()) << 10 + n;
    }
    for (int p = 1; p <= 6; ++p) EXPECT_FALSE(s.chapter_end_table[3].ending_pages[p].empty());
    EXPECT_TRUE(s.chapter_table[3].opening_pages[1].starts_with("第三章\r\n神剑传说\r\n"));
    EXPECT_TRUE(s.puzzle_table[1].right_text.starts_with("回答正确！\r\n"));
}

TEST(Chapter3, TheTextsSpeakToTheHeroOfTheMoment) {
    Chapter3 man;
    Chapter3 woman({C::女按钮, C::兽按钮});
    const GameState& m = man.s;
    const GameState& w = woman.s;
    ASSERT_EQ(m.hero.name, "风云");
    ASSERT_EQ(w.hero.name, "风鹿");
    EXPECT_NE(w.chapter_table[3].opening_pages[2].find("风鹿"), std::string::npos);
    EXPECT_NE(m.dialogue_texts[2][5].find("兄弟"), std::string::npos);
    EXPECT_NE(w.dialogue_texts[2][5].find("姑娘"), std::string::npos);
    EXPECT_NE(w.puzzle_table[1].right_text.find("丫头"), std::string::npos);
    EXPECT_NE(w.chapter_end_table[3].ending_pages[6].find("风鹿"), std::string::npos);
    for (const auto& [what, page] : pages_of(w))
        EXPECT_EQ(page.find("风云"), std::string::npos) << what;
}

TEST(Chapter3, TheMapHasItsSizeOnEveryLevel) {
    Chapter3 play;
    const GameState& s = play.s;
    std::map<int, int> named;
    for (int z = 1; z <= map_size_z; ++z)
        for (int y = 1; y <= map_size_y; ++y)
            for (int x = 1; x <= map_size_x; ++x)
                if (!cell_at(s, x, y, z).name.empty()) {
                    ++named[z];
                    EXPECT_TRUE(x >= 3 && x <= 30 && y >= 3 && y <= 30)
                        << x << "," << y << "," << z;
                }
    // The chapter's figures, each within a tenth.
    const std::map<int, int> drawn{{4, 36},  {5, 2},   {6, 784}, {7, 54},  {8, 88}, {9, 41},
                                   {10, 51}, {11, 44}, {12, 30}, {13, 21}, {14, 2}};
    for (const auto& [z, count] : drawn) {
        EXPECT_GE(named[z] * 10, count * 9) << "level " << z << ": " << named[z];
        EXPECT_LE(named[z] * 10, count * 11) << "level " << z << ": " << named[z];
    }
    EXPECT_EQ(named.size(), drawn.size());
    EXPECT_EQ(cell_at(s, 23, 12, 6).name, "莫花村中心");
    EXPECT_TRUE(can_enter(cell_at(s, 6, 3, 6)));
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{21, 25}, {21, 23}, {23, 23}, {23, 25}})
        EXPECT_EQ(cell_at(s, x, y, 6).event_code, 504) << x << "," << y;
    int fords = 0;
    for (int y = 3; y <= 30; ++y)
        for (int x = 3; x <= 30; ++x)
            if (cell_at(s, x, y, 6).name == "浅滩" && can_enter(cell_at(s, x, y, 6))) ++fords;
    EXPECT_GE(fords, 2);
    const MapCell& spire = cell_at(s, 27, 27, 14);
    EXPECT_EQ(spire.event_code, 1000);
    EXPECT_EQ(spire.min_progress_3, 9);
    EXPECT_EQ(s.chapter_end_table[3].need_progress_3, 9);
}

TEST(Chapter3, TheTaoistsStonesOpenThePass) {
    Chapter3 play;
    GameState& s = play.s;
    ASSERT_TRUE(s.pos_x == 6 && s.pos_y == 3 && s.pos_z == 6);
    play.host.input_answers = {"天地风雷水火山泽"}; // the stones as they lie: wrong
    EXPECT_TRUE(play.walk(U"eeeee"));
    EXPECT_EQ(s.pos_y, 8);
    EXPECT_EQ(s.progress_1, 0);
    EXPECT_FALSE(play.walk(U"e")); // the pass stays shut
    EXPECT_EQ(s.pos_y, 8);
    play.host.input_answers = {"天山水雷地风火泽"};
    EXPECT_TRUE(play.walk(U"ce"));
    EXPECT_EQ(s.progress_1, 1);
    EXPECT_TRUE(play.walk(U"eee")); // through the pass, where 裴奕风 joins
    EXPECT_EQ(s.pos_y, 11);
    EXPECT_EQ(s.progress_2, 1);
    EXPECT_EQ(s.companions[1].level, 17);
    EXPECT_EQ(s.party_size, 2);
}

TEST(Chapter3, TwiceRoundThePillarsInTheRhymesOrderOpensTheMound) {
    Chapter3 play;
    GameState& s = play.s;
    s.progress_2 = 3;
    play.stand(22, 21, 6);
    EXPECT_TRUE(play.walk(U"ee"));
    EXPECT_FALSE(play.walk(U"e")); // the mound itself is shut
    // Past 风 and 山 first (wrong), then 天 地 风 山 once round.
    EXPECT_TRUE(play.walk(U"fee"
                          "ss"
                          "cc"
                          "ff"
                          "ee"));
    EXPECT_EQ(s.walk_sequence, 4);
    EXPECT_EQ(s.progress_2, 3);
    EXPECT_EQ(s.progress_7, 0);
    // On round by 天 and 地, then out to the gate: the pillars spring up again.
    EXPECT_TRUE(play.walk(U"ss"
                          "cc"
                          "fc"));
    EXPECT_EQ(s.walk_sequence, 0);
    // Twice round without a slip.
    EXPECT_TRUE(play.walk(U"e"
                          "s"
                          "ee"
                          "cc"
                          "ff"
                          "ee"
                          "ss"
                          "cc"
                          "ff"
                          "ee"));
    EXPECT_EQ(s.progress_7, 1);
    EXPECT_EQ(s.progress_2, 5);
    EXPECT_TRUE(play.walk(U"cs")); // onto the mound and down its steps
    EXPECT_EQ(cell_at(s, s.pos_x, s.pos_y, s.pos_z).name, "剑冢");
    EXPECT_TRUE(play.walk(U"xx"));
    EXPECT_EQ(s.pos_z, 4);
}

TEST(Chapter3, TheFloodDragonsAreFoughtOnceAndGiveTheBattleCountBack) {
    Chapter3 play;
    GameState& s = play.s;
    s.progress_2 = 9;
    s.progress_3 = 8;
    play.stand(15, 26, 6);
    play.game.character(C::文字编辑框, U'f');
    EXPECT_EQ(s.progress_3, 9);
    play.esc();
    ASSERT_EQ(s.in_battle, 1);
    EXPECT_EQ(s.battle_formation.story_battle, 31);
    victory(play.game);
    play.esc();
    EXPECT_EQ(s.progress_3, 8);
    EXPECT_EQ(s.progress_6, 1);
    // Back on the ledge: the pool is quiet, and the tower's door is open.
    EXPECT_TRUE(play.walk(U"sf"));
    EXPECT_EQ(s.in_battle, 0);
    EXPECT_EQ(s.progress_3, 8);
    s.progress_4 = 4;
    EXPECT_FALSE(is_locked(s, cell_at(s, 27, 25, 6)));
}

TEST(Chapter3, TheSpireEndsTheWholeGame) {
    Chapter3 play;
    GameState& s = play.s;
    s.progress_3 = 8;
    play.stand(27, 27, 13);
    EXPECT_FALSE(play.walk(U"w")); // the spire waits for the last beast
    s.progress_3 = 9;
    play.game.character(C::文字编辑框, U'w');
    EXPECT_EQ(s.plot_pages[1], s.chapter_end_table[3].ending_pages[1]);
    play.esc();
    EXPECT_EQ(s.game_finished, 1);
    EXPECT_FALSE(play.game.running());
    const auto& said = play.host.messages;
    EXPECT_NE(std::find(said.begin(), said.end(), "提示|游戏过关!\r\n尽请期待最新版本的岚域,谢谢!"),
              said.end());
}

} // namespace
} // namespace lanyu
