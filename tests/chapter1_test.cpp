// Chapter 1 as a player meets it: every page fits the plot box, the texts speak to the
// hero of the moment, and the map has the size and shape the chapter was drawn to.
#include "support/chapter_book.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace lanyu {
namespace {

using C = ControlId;
using testing::lines_of;
using testing::NewGame;
using testing::pages_of;

TEST(Chapter1, EveryPageFitsThePlotBoxAndEveryEventHasItsPages) {
    NewGame play;
    const GameState& s = play.game.state;
    const auto pages = pages_of(s);
    for (const auto& [what, page] : pages) EXPECT_LE(lines_of(page), 5) << what << ": " << page;
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(s.story_table[n].fire_pages[1].empty()) << "story event " << n;
        EXPECT_FALSE(s.story_table[n].wait_pages[1].empty()) << "story event " << n;
        EXPECT_FALSE(s.story_table[n].done_pages[1].empty()) << "story event " << n;
        EXPECT_FALSE(s.talk_table[n].fire_pages[1].empty()) << "battle event " << n;
        EXPECT_FALSE(s.talk_table[n].wait_pages[1].empty()) << "battle event " << n;
        EXPECT_FALSE(s.talk_table[n].done_pages[1].empty()) << "battle event " << n;
    }
    for (int p = 1; p <= 6; ++p) EXPECT_FALSE(s.chapter_end_table[1].ending_pages[p].empty());
    EXPECT_TRUE(s.dialogue_texts[1][1].starts_with("岚域（3.0)\r\n"));
    EXPECT_EQ(s.dialogue_texts[1][2], "第一章\r\n魔法师的诅咒");
}

TEST(Chapter1, TheTextsSpeakToTheHeroOfTheMoment) {
    NewGame man;
    NewGame woman(1, {C::女按钮, C::兽按钮});
    const GameState& m = man.game.state;
    const GameState& w = woman.game.state;
    ASSERT_EQ(m.hero.name, "风云");
    ASSERT_EQ(w.hero.name, "风鹿");
    // The prologue, the keeper's thanks and the gatekeeper's parting words.
    EXPECT_NE(m.dialogue_texts[1][5].find("风云"), std::string::npos);
    EXPECT_NE(w.dialogue_texts[1][5].find("风鹿"), std::string::npos);
    EXPECT_NE(m.chapter_end_table[1].ending_pages[2].find("兄弟"), std::string::npos);
    EXPECT_NE(w.chapter_end_table[1].ending_pages[2].find("姑娘"), std::string::npos);
    EXPECT_NE(m.dialogue_texts[2][5].find("小子"), std::string::npos);
    EXPECT_NE(w.dialogue_texts[2][5].find("丫头"), std::string::npos);
    // No page names another hero than the one playing.
    for (const auto& [what, page] : pages_of(w))
        EXPECT_EQ(page.find("风云"), std::string::npos) << what;
    EXPECT_EQ(cell_at(w, 4, 3, 6).name, "风鹿的家");
}

TEST(Chapter1, TheMapHasItsSizeOnEveryLevel) {
    NewGame play;
    const GameState& s = play.game.state;
    std::map<int, int> named;
    for (const auto& [x, y, z, cell] : testing::named_squares(s)) {
        ++named[z];
        EXPECT_TRUE(x >= 3 && x <= 31 && y >= 3 && y <= 30) << x << "," << y << "," << z;
    }
    // The chapter's figures, each within a tenth.
    const std::map<int, int> drawn{{5, 2},  {6, 788}, {7, 34}, {8, 65},
                                   {9, 48}, {10, 15}, {11, 5}, {12, 2}};
    for (const auto& [z, count] : drawn) {
        EXPECT_GE(named[z] * 10, count * 9) << "level " << z;
        EXPECT_LE(named[z] * 10, count * 11) << "level " << z;
    }
    EXPECT_EQ(named.size(), drawn.size());
    // The squares the story turns on.
    EXPECT_EQ(cell_at(s, 26, 16, 6).name, "格士塔城中心");
    EXPECT_EQ(cell_at(s, 29, 19, 11).name, "塔顶");
    EXPECT_EQ(cell_at(s, 29, 19, 11).event_code, 504);
    EXPECT_EQ(cell_at(s, 16, 28, 12).name, "山崖");
    EXPECT_EQ(cell_at(s, 16, 28, 12).min_progress_2, 3);
    for (int z = 6; z <= 9; ++z)
        EXPECT_EQ(cell_at(s, 29, 19, z).name, std::to_string(z - 5) + "层塔内");
}

} // namespace
} // namespace lanyu
