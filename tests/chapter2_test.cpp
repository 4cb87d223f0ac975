// Chapter 2 as a player meets it after chapter 1: every page fits the plot box, the texts
// speak to the hero of the moment, the story's scenes and fights stand on the map in the
// order they play, and the map has the size and shape the chapter was drawn to.
#include "support/chapter_book.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace lanyu {
namespace {

using C = ControlId;
using testing::lines_of;
using testing::NewGame;
using testing::pages_of;

TEST(Chapter2, EveryPageFitsThePlotBoxAndNothingIsLeftUnwritten) {
    NewGame play(2);
    const GameState& s = play.game.state;
    ASSERT_EQ(s.chapter, 2);
    for (const auto& [what, page] : pages_of(s)) {
        EXPECT_LE(lines_of(page), 5) << what << ": " << page;
        EXPECT_EQ(page.find("占位"), std::string::npos) << what;
    }
    for (int n = 2; n <= 14; ++n) EXPECT_FALSE(s.dialogue_texts[n][1].empty()) << "scene " << n;
    for (int n = 1; n <= 6; ++n) {
        for (const Pages5* set :
             {&s.talk_table[n].fire_pages, &s.talk_table[n].wait_pages, &s.talk_table[n].done_pages,
              &s.formation_table[10 + n].after_pages})
            EXPECT_FALSE((*set)[1].empty()) << "battle event " << n;
    }
    for (int n = 1; n <= 2; ++n)
        for (const Pages5* set : {&s.story_table[n].fire_pages, &s.story_table[n].wait_pages,
                                  &s.story_table[n].done_pages})
            EXPECT_FALSE((*set)[1].empty()) << "story event " << n;
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(s.chapter_table[2].opening_pages[p].empty()) << p;
    for (int p = 1; p <= 6; ++p) EXPECT_FALSE(s.chapter_end_table[2].ending_pages[p].empty()) << p;
    EXPECT_TRUE(s.chapter_table[2].opening_pages[1].starts_with("第二章\r\n智勇双全的战士\r\n"));
    // The opening is what the player reads first.
    EXPECT_EQ(play.game.ui.control(C::情节编辑框).content, s.chapter_table[2].opening_pages[1]);
    for (int n : {3, 6, 7, 8, 9, 10, 11, 14})
        EXPECT_TRUE(s.puzzle_table[n].right_text.starts_with("回答正确！\r\n")) << "riddle " << n;
}

TEST(Chapter2, TheTextsSpeakToTheHeroOfTheMoment) {
    NewGame man(2);
    NewGame woman(2, {C::女按钮, C::仙按钮});
    const GameState& m = man.game.state;
    const GameState& w = woman.game.state;
    ASSERT_NE(m.hero.name, w.hero.name);
    // The opening names the hero and calls him or her as strangers do.
    for (const GameState* s : {&m, &w}) {
        const Table<std::string, 6>& opening = s->chapter_table[2].opening_pages;
        EXPECT_NE(opening[2].find(s->hero.name), std::string::npos);
        EXPECT_NE(opening[4].find(s->hero.address_casual), std::string::npos);
        EXPECT_NE(s->dialogue_texts[2][4].find(s->hero.address_polite), std::string::npos);
        EXPECT_NE(s->puzzle_table[6].right_text.find(s->hero.name), std::string::npos);
    }
    for (const auto& [what, page] : pages_of(w))
        EXPECT_EQ(page.find(m.hero.name), std::string::npos) << what;
}

// Where each code stands on the map, the squares walked onto apart from the objects acted
// on (code 102 is a scene on a floor and a shop on a counter).
using Code = std::pair<int, bool>; // event code, on an object
std::map<Code, std::vector<testing::Placed>> squares_by_code(const GameState& s) {
    std::map<Code, std::vector<testing::Placed>> found;
    for (const testing::Placed& at : testing::named_squares(s))
        if (at.cell->event_code != 0)
            found[{at.cell->event_code, is_object(*at.cell)}].push_back(at);
    return found;
}

TEST(Chapter2, TheStoryStandsOnTheMapInTheOrderItPlays) {
    NewGame play(2);
    const GameState& s = play.game.state;
    const auto codes = squares_by_code(s);
    const auto one = [&](int code, bool object = false) -> const testing::Placed* {
        const auto it = codes.find({code, object});
        EXPECT_TRUE(it != codes.end() && it->second.size() == 1) << "code " << code;
        return it == codes.end() ? nullptr : &it->second.front();
    };
    // Every scene from 2 to 14 is on a square walked onto, the riddles as 8nn.
    const std::set<int> riddles{3, 6, 7, 8, 9, 10, 11, 14};
    for (int n = 2; n <= 14; ++n) {
        one((riddles.contains(n) ? 800 : 100) + n);
    }
    // Six fights, each starting its own story formation, and the two story events.
    for (int n = 1; n <= 6; ++n) {
        one(600 + n);
        EXPECT_EQ(s.talk_table[n].formation, 10 + n);
    }
    one(501);
    one(502, true);
    // The tools without a place are given by story events, never picked up off the map,
    // so no pick-up message reads "在找到了".
    EXPECT_EQ(s.story_table[1].tool_reward, 1);
    EXPECT_EQ(s.story_table[2].tool_reward, 12);
    for (const auto& [code, squares] : codes)
        if (code.first > 700 && code.first <= 800) {
            EXPECT_FALSE(s.tool_catalog[code.first % 100].place.empty()) << code.first;
        }
    // The shape-shifting pill lies at the bottom of the ravine, the deepest square.
    if (const auto* pill = one(711)) {
        EXPECT_EQ(pill->cell->name, "谷底");
        EXPECT_EQ(pill->z, 4);
    }
    // The exit opens only after the sixth fight.
    if (const auto* exit = one(1000)) {
        EXPECT_EQ(exit->cell->min_progress_3, 6);
    }
}

TEST(Chapter2, TheMapHasItsSizeOnEveryLevel) {
    NewGame play(2);
    const GameState& s = play.game.state;
    std::map<int, int> named;
    std::set<std::string> names;
    for (const auto& [x, y, z, cell] : testing::named_squares(s)) {
        ++named[z];
        names.insert(cell->name);
        EXPECT_TRUE(x >= 3 && x <= 16 && y >= 3 && y <= 58) << x << "," << y << "," << z;
    }
    // The chapter's figures, each within a tenth.
    const std::map<int, int> drawn{{4, 1}, {5, 3}, {6, 774}, {7, 53}, {8, 3}, {9, 1}, {10, 1}};
    for (const auto& [z, count] : drawn) {
        EXPECT_GE(named[z] * 10, count * 9) << "level " << z;
        EXPECT_LE(named[z] * 10, count * 11) << "level " << z;
    }
    EXPECT_EQ(named.size(), drawn.size());
    for (const char* street : {"京一街", "京二街", "京三街", "城墙", "南城门", "谷底"})
        EXPECT_TRUE(names.contains(street)) << street;
    // Where the chapter starts and where the teleport item leads.
    EXPECT_TRUE(can_enter(cell_at(s, 8, 3, 6)));
    EXPECT_EQ(cell_at(s, 12, 44, 6).name, "京都城中心");
    EXPECT_TRUE(can_enter(cell_at(s, 12, 44, 6)));
    EXPECT_EQ(s.pos_x * 10000 + s.pos_y * 100 + s.pos_z, 80306);
}

} // namespace
} // namespace lanyu
