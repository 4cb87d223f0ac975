// Chapter 1 as a player meets it: every page fits the plot box, the texts speak to the
// hero of the moment, and the map has the size and shape the chapter was drawn to.
#include "game.h"
#include "support/recording_host.h"
#include "world/map.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace lanyu {
namespace {

using C = ControlId;
using testing::RecordingHost;

// A new game with the hero chosen in the creation window.
struct NewGame {
    RecordingHost host;
    Game game{host, 3};
    explicit NewGame(std::vector<C> choices = {}) {
        game.start();
        game.choose(MenuId::进入新游戏);
        for (C button : choices) game.click(button);
        game.click(C::确定按钮);
    }
};

// How many lines of the plot box a page takes: 300 pixels hold 17 Chinese characters
// (34 columns, an ASCII character taking one), and every line break starts a new line.
int lines_of(const std::string& page) {
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = page.find("\r\n", start);
        const std::string line = page.substr(start, end == std::string::npos ? end : end - start);
        int columns = 0;
        for (std::size_t i = 0; i < line.size();) {
            const auto c = static_cast<unsigned char>(line[i]);
            columns += c < 0x80 ? 1 : 2;
            i += c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        }
        lines += columns == 0 ? 1 : (columns + 33) / 34;
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// Every page of the chapter, named for the failure message.
std::map<std::string, std::string> pages_of(const GameState& s) {
    std::map<std::string, std::string> pages;
    const auto add = [&](const std::string& what, const auto& set, int count) {
        for (int p = 1; p <= count; ++p)
            if (!set[p].empty()) pages[what + " page " + std::to_string(p)] = set[p];
    };
    for (int n = 1; n <= 3; ++n) add("scene " + std::to_string(n), s.dialogue_texts[n], 5);
    for (int n = 1; n <= 3; ++n) add("note " + std::to_string(n), s.sign_texts[n], 5);
    for (int n = 1; n <= 4; ++n) {
        const std::string story = "story event " + std::to_string(n);
        const std::string battle = "battle event " + std::to_string(n);
        add(story + " fire", s.story_table[n].fire_pages, 5);
        add(story + " wait", s.story_table[n].wait_pages, 5);
        add(story + " done", s.story_table[n].done_pages, 5);
        add(battle + " fire", s.talk_table[n].fire_pages, 5);
        add(battle + " wait", s.talk_table[n].wait_pages, 5);
        add(battle + " done", s.talk_table[n].done_pages, 5);
        add("after story battle " + std::to_string(n), s.formation_table[10 + n].after_pages, 5);
    }
    add("ending", s.chapter_end_table[1].ending_pages, 6);
    return pages;
}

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
    NewGame woman({C::女按钮, C::兽按钮});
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
    for (int z = 1; z <= map_size_z; ++z)
        for (int y = 1; y <= map_size_y; ++y)
            for (int x = 1; x <= map_size_x; ++x)
                if (!cell_at(s, x, y, z).name.empty()) {
                    ++named[z];
                    EXPECT_TRUE(x >= 3 && x <= 31 && y >= 3 && y <= 30)
                        << x << "," << y << "," << z;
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
