// The content checker over every chapter, and over the test chapter with faults put in.
#include "content/checker.h"
#include "content/gates.h"
#include "content/loaders.h"
#include "game.h"
#include "state_json.h"
#include "support/fixture_chapter.h"
#include "support/recording_host.h"
#include "ui/setup.h"
#include "world/map.h"

#include <gtest/gtest.h>

namespace lanyu {
namespace {

using testing::RecordingHost;

std::string lines(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& fault : faults) out += fault + "\n";
    return out;
}

class Content : public ::testing::Test {
protected:
    Content() : game(host, 1) {
        game.start();
        game.window_activated(WindowId::MainWindow);
        game.choose(MenuId::进入新游戏);
        game.click(ControlId::确定按钮);
    }
    // The chapter as a new chapter or a load sets it up.
    void load(int chapter) {
        game.state.chapter = chapter;
        clear_chapter(game);
        setup_game(game);
    }

    RecordingHost host;
    Game game;
};

TEST_F(Content, EveryChapterIsConsistent) {
    for (int chapter = 1; chapter <= 3; ++chapter) {
        std::vector<std::string> map_faults;
        for (const MapProblem& problem : check_map(chapter_map(chapter)))
            map_faults.push_back(problem.text());
        EXPECT_EQ(lines(map_faults), "") << "chapter " << chapter;
        load(chapter);
        EXPECT_EQ(lines(check_chapter(game.state, chapter_promises(game.state, chapter))), "")
            << "chapter " << chapter;
    }
}

// The wide space only indents verse: the ear drops it, so inside a line it would run the
// words on either side together (终章　岚域制作组 heard as one name).
void find_inner_wide_spaces(const script::Json& value, const std::string& path,
                            std::vector<std::string>& faults) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items())
            find_inner_wide_spaces(item, path + "." + key, faults);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            find_inner_wide_spaces(value[i], path + "." + std::to_string(i + 1), faults);
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        const std::string wide = "　";
        for (std::size_t at = text.find(wide); at != std::string::npos;
             at = text.find(wide, at + wide.size())) {
            const bool indent =
                at == 0 || text.compare(at - 1, 1, "\n") == 0 ||
                (at >= wide.size() && text.compare(at - wide.size(), wide.size(), wide) == 0);
            if (!indent) {
                faults.push_back(path + ": " + text);
                break;
            }
        }
    }
}

TEST_F(Content, NoTextHidesAWideSpaceInsideALine) {
    for (int chapter = 1; chapter <= 3; ++chapter) {
        load(chapter);
        std::vector<std::string> faults;
        find_inner_wide_spaces(script::dump_game(game)["dump"]["state"], "state", faults);
        EXPECT_EQ(lines(faults), "") << "chapter " << chapter;
    }
}

TEST_F(Content, ChaptersFourToTenLoadNothing) {
    for (int chapter = 4; chapter <= 10; ++chapter) {
        load(chapter);
        EXPECT_TRUE(is_void(cell_at(game.state, 4, 3, 6))) << chapter;
    }
}

TEST_F(Content, ReloadingAChapterGivesTheSameMap) {
    load(1);
    std::vector<MapCell> first;
    for (int z = 1; z <= map_size_z; ++z)
        for (int y = 1; y <= map_size_y; ++y)
            for (int x = 1; x <= map_size_x; ++x) first.push_back(cell_at(game.state, x, y, z));
    load(2);
    load(1);
    std::size_t k = 0;
    for (int z = 1; z <= map_size_z; ++z)
        for (int y = 1; y <= map_size_y; ++y)
            for (int x = 1; x <= map_size_x; ++x)
                ASSERT_EQ(cell_at(game.state, x, y, z), first[k++]);
}

class CheckedFixture : public ::testing::Test {
protected:
    CheckedFixture() { fixture::load(*state); }
    std::vector<std::string> faults() const { return check_chapter(*state, {{3, 7, 6}, {}}); }
    void code(int x, int y, int z, int event) {
        set_cell(*state, x, y, z, CellNumber::event_code, event);
    }
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
};

TEST_F(CheckedFixture, TheTestChapterPassesExceptItsEncountersWithoutFormations) {
    // The encounter squares name formations only the battle's chapters write.
    state->formation_table[6].members[1] = 1;
    state->formation_table[11].members[1] = 1;
    EXPECT_EQ(lines(faults()), "");
}

TEST_F(CheckedFixture, EachKindOfFaultIsFound) {
    state->formation_table[11].members[1] = 1;
    code(3, 6, 6, 700); // ends in 00
    code(3, 5, 6, 321); // past the 20 traps
    code(5, 5, 6, 745); // chain 4
    code(7, 5, 6, 104); // a scene with no pages
    code(6, 5, 6, 6);   // on the wall
    set_cell(*state, 9, 8, 6, CellNumber::event_code, 401);
    set_cell(*state, 9, 8, 6, CellNumber::block, 0);          // 树丛 with an event, not an object
    set_cell(*state, 5, 4, 6, CellNumber::min_progress_3, 2); // only one battle event
    set_box(*state, {20, 22, 20, 20, 6, 6}, CellText::name, "孤岛");
    code(21, 20, 6, 402); // unreachable, and no treasure 2
    EXPECT_EQ(lines(faults()),
              "square (5, 4, 6) 山崖: gate progress_3 >= 2 can never open\n"
              "square (3, 5, 6) 平地: event 321 names record 21, beyond the tables' 20\n"
              "square (5, 5, 6) 平地: event 745 is no chain 0..3 and step 1..9\n"
              "square (6, 5, 6) 城墙: an impassable square with an event that never runs\n"
              "square (6, 5, 6) 城墙: event 6 names formation 6, which is not written\n"
              "square (7, 5, 6) 平地: event 104 names scene 4, which is not written\n"
              "square (3, 6, 6) 平地: event 700 ends in 00\n"
              "square (6, 6, 6) 平地: event 6 names formation 6, which is not written\n"
              "square (9, 8, 6) 树丛: an object with an event must be block 2\n"
              "square (21, 20, 6) 孤岛: event 402 names treasure 2, which is not written\n"
              "square (21, 20, 6) 孤岛: its event 402 cannot be reached from the start\n");
}

TEST_F(CheckedFixture, TheWalkAndTheStoryBattleOf31OpenTheGatesOfTheirCounters) {
    state->formation_table[6].members[1] = 1;
    state->formation_table[11].members[1] = 1;
    // Two dead ends, so that nothing stands behind their gates.
    set_cell(*state, 5, 4, 6, CellNumber::min_progress_6, 1);
    set_cell(*state, 14, 7, 6, CellNumber::min_progress_7, 1);
    EXPECT_EQ(lines(faults()), "square (5, 4, 6) 山崖: gate progress_6 >= 1 can never open\n"
                               "square (14, 7, 6) 平地: gate progress_7 >= 1 can never open\n");
    state->formation_table[11].story_battle = 31; // its victory sets progress_6 to 1
    state->story_table[2].after_action = 31;      // the walk's end sets progress_7 to 1
    EXPECT_EQ(lines(faults()), "");
}

TEST_F(CheckedFixture, NoLeapLandsBehindAGateStillShut) {
    state->formation_table[6].members[1] = 1;
    state->formation_table[11].members[1] = 1;
    // A gate on the lane south of the leaps, opened by the first story event: until then
    // the street and the houses behind it are walked to only through it, and three leaps
    // south land there all the same.
    set_cell(*state, 3, 4, 6, CellNumber::min_progress_2, 1);
    EXPECT_EQ(lines(faults()),
              "square (3, 3, 6) 街道: behind a gate still shut at progress 0/0/0/0/0/0/0, yet g "
              "facing 南 from square (3, 5, 6) 平地 lands here (4 such squares at this step)\n"
              "square (4, 4, 6) 街道: behind a gate still shut at progress 0/0/0/0/0/0/0, yet g "
              "facing 南 from square (4, 6, 6) 平地 lands here (4 such squares at this step)\n"
              "square (5, 3, 6) 民宅: behind a gate still shut at progress 0/0/0/0/0/0/0, yet g "
              "facing 南 from square (5, 5, 6) 平地 lands here (4 such squares at this step)\n");
    const auto steps = story_steps(*state, {{3, 7, 6}, {}});
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].progress, Progress{});
    EXPECT_EQ(steps[0].behind, 4);
    EXPECT_EQ(steps[0].reached - steps[0].walked, 4);
    int opened = 0;
    for (const StoryStep& step : steps)
        if (step.progress[1] >= 1) {
            ++opened;
            EXPECT_EQ(step.behind, 0);
        }
    EXPECT_GT(opened, 0);
    // Where every square a leap lands on is gated too, the gate holds.
    for (const auto& [x, y] : {std::pair{3, 3}, {4, 4}, {5, 3}})
        set_cell(*state, x, y, 6, CellNumber::min_progress_2, 1);
    EXPECT_EQ(lines(faults()), "");
}

TEST_F(CheckedFixture, TheStartAndTheNamedSquaresMustBeEnterable) {
    state->formation_table[6].members[1] = 1;
    state->formation_table[11].members[1] = 1;
    state->item_catalog[19].teleport_x = 6;
    state->item_catalog[19].teleport_y = 3;
    state->item_catalog[19].teleport_z = 6;
    auto found = check_chapter(*state, {{2, 2, 6}, {{20, 20, 6}}});
    ASSERT_GE(found.size(), 3u);
    found.resize(3); // and then every event, which nothing can reach from nowhere
    EXPECT_EQ(lines(found), "the start square (2, 2, 6) cannot be entered\n"
                            "the teleport item's goal (6, 3, 6) cannot be entered\n"
                            "a square the story names (20, 20, 6) cannot be entered\n");
}

} // namespace
} // namespace lanyu
