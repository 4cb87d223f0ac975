// Walking the test chapter: the ten commands, their sounds, doors, music zones and gates,
// and the scene text they leave.
#include "support/world_game.h"
#include "world/map.h"

namespace lanyu {
namespace {

using testing::WorldGame;
using Sounds = std::vector<std::string>;
using Position = std::array<int, 3>;

// The fixture adds nothing to WorldGame; it only names these tests.
class Walking : public WorldGame {};

// One row of the walk table: starting square, facing, typed keys, the expected square, and the
// full list of sounds expected.
struct Walk {
    const char* what;
    Position from;
    int facing;
    std::u32string_view keys;
    Position to;
    Sounds sounds;
};

// Facing 0 means no turn yet, so g, r, v and d do nothing. "cse" from 3,7,6 returns to its start
// with a single "hit". Upper-case letters are no commands.
TEST_F(Walking, EachCommandMovesOrFailsWithItsSound) {
    const Walk walks[] = {
        {"into a house: the door", {3, 3, 6}, 0, U"f", {4, 3, 6}, {"door"}},
        {"within the house: silence", {4, 3, 6}, 0, U"f", {5, 3, 6}, {}},
        {"into a wall", {5, 3, 6}, 0, U"f", {5, 3, 6}, {"hit"}},
        {"into empty space", {3, 5, 6}, 0, U"f", {3, 5, 6}, {"hit"}},
        {"onto the gated cliff", {4, 4, 6}, 0, U"f", {4, 4, 6}, {"ban"}},
        {"south, west and north", {3, 7, 6}, 0, U"cse", {3, 7, 6}, {"hit"}},
        {"upper case is no command", {3, 3, 6}, 0, U"FSX", {3, 3, 6}, {}},
        {"leap over a gap", {3, 5, 6}, 1, U"g", {5, 5, 6}, {"leap"}},
        {"no leap over a wall", {5, 5, 6}, 1, U"g", {5, 5, 6}, {}},
        {"no leap onto empty space", {3, 4, 6}, 2, U"g", {3, 4, 6}, {}},
        {"x and w with no way at all", {3, 7, 6}, 0, U"xw", {3, 7, 6}, {}},
        {"x where there is only a way up", {3, 9, 6}, 0, U"x", {3, 9, 6}, {}},
        {"w up the stairs", {3, 9, 6}, 0, U"w", {3, 9, 7}, {"stairs"}},
        {"x down onto a wall", {4, 9, 6}, 0, U"x", {4, 9, 6}, {"squat"}},
        {"w where there is no way up", {4, 9, 6}, 0, U"w", {4, 9, 6}, {}},
        {"x down the ladder", {5, 9, 6}, 0, U"x", {5, 9, 5}, {"ladder"}},
        {"w up the ladder", {5, 9, 6}, 0, U"w", {5, 9, 7}, {"ladder"}},
        {"w into empty space", {6, 9, 6}, 0, U"w", {6, 9, 6}, {"jump"}},
        {"r up and forward", {7, 9, 6}, 1, U"r", {8, 9, 7}, {"leap"}},
        {"r with a room above", {3, 9, 6}, 1, U"r", {3, 9, 6}, {}},
        {"v down over a drop", {3, 10, 6}, 1, U"v", {4, 10, 5}, {"leap"}},
        {"v with ground ahead", {3, 9, 6}, 1, U"v", {3, 9, 6}, {}},
        {"g, r, v and d before the first turn", {3, 5, 6}, 0, U"grvd", {3, 5, 6}, {}},
    };
    for (const Walk& walk : walks) {
        stand(walk.from[0], walk.from[1], walk.from[2], walk.facing);
        type(walk.keys);
        // The whole sound list is compared, so a row passes only if its keys produced exactly the
        // listed sounds, in order.
        EXPECT_EQ(position(), walk.to) << walk.what;
        EXPECT_EQ(host.sounds, walk.sounds) << walk.what;
        // After every row the scene box is still enabled, so no command leaves the scene.
        ASSERT_TRUE(enabled(ControlId::文字编辑框)) << walk.what;
    }
}

// The gate east of 4,4,6 needs progress_2 of at least 3. At 2 the hero stays at x 4 and hears
// "ban". At 3 he reaches x 5 in silence.
TEST_F(Walking, AGateOpensWithItsCounterAndTheLockPlaysBanNotHit) {
    for (int done : {0, 1, 2, 3, 4}) {
        game.state.progress_2 = done;
        stand(4, 4, 6);
        type(U"f");
        EXPECT_EQ(position()[0], done >= 3 ? 5 : 4) << done;
        EXPECT_EQ(host.sounds, done >= 3 ? Sounds{} : Sounds{"ban"}) << done;
    }
}

// The bump into the wall still turns the hero to facing 1 and rewrites the scene. Square 5,3,6
// displays as X3, Y1, Z0, each coordinate offset as x-2, y-2, z-6.
TEST_F(Walking, AFailedStepStillTurnsTheHeroAndRewritesTheScene) {
    stand(5, 3, 6, 2);
    type(U"f");
    EXPECT_EQ(game.state.hero.facing, 1);
    EXPECT_EQ(scene(),
              "民宅：\r\n东，城墙\r\n西，民宅\r\n北，山崖\r\n面向东；\r\n坐标：X3；Y1；Z0。");
}

// A failed x, unlike a failed f, leaves the scene text untouched.
TEST_F(Walking, AClimbThatFailsLeavesTheSceneAsItWas) {
    stand(4, 9, 6, 1);
    game.ui.set_content(ControlId::文字编辑框, "as it was");
    type(U"x");
    EXPECT_EQ(scene(), "as it was");
}

// Only named neighbours are listed. With the same offsets, 5,9,5 displays as X3, Y7, Z-1. An
// unnamed square shows an empty title before the colon, with its detail on the next line.
TEST_F(Walking, TheSceneListsOnlyNamedNeighboursWithTheDisplayedPosition) {
    stand(5, 9, 5, 3);
    EXPECT_EQ(scene(), "地下室：\r\n西，城墙\r\n上，绳梯\r\n面向南；\r\n坐标：X3；Y7；Z-1。");
    game.state.world_map.at(6, 9, 5).detail = "角落里有一只木箱。";
    stand(6, 9, 5, 3);
    EXPECT_EQ(
        scene(),
        "：\r\n角落里有一只木箱。\r\n西，地下室\r\n上，屋檐下\r\n面向南；\r\n坐标：X4；Y7；Z-1。");
    EXPECT_EQ(focused(), ControlId::文字编辑框);
}

// A square the story has changed reads as it now is, on screen and to the ear: the last
// later detail whose step has come wins over the square's own.
TEST_F(Walking, ALaterDetailReplacesTheSquaresOwnOnceTheStoryReachesIt) {
    // With progress 1 only the first later detail qualifies. At 2 both do, and the one in the
    // higher slot wins.
    GameState& s = game.state;
    s.world_map.at(3, 6, 6).detail = "铁笼里关着一个孩子。";
    s.later_details[1] = {.x = 3, .y = 6, .z = 6, .min_progress_2 = 1, .detail = "铁笼空了。"};
    s.later_details[2] = {
        .x = 3, .y = 6, .z = 6, .min_progress_2 = 2, .detail = "铁笼锈成了一堆。"};
    // The title line and the detail line, cut just before the first neighbour line, the one that
    // starts with 东.
    const auto first_line = [&] { return scene().substr(0, scene().find("\r\n东")); };
    for (const auto& [progress, detail] : std::vector<std::pair<int, std::string>>{
             {0, "铁笼里关着一个孩子。"}, {1, "铁笼空了。"}, {2, "铁笼锈成了一堆。"}}) {
        s.progress_2 = progress;
        stand(3, 7, 6, 3);
        type(U"c");
        EXPECT_EQ(first_line(), "平地：\r\n" + detail) << progress;
        // place_line with PlaceDetail::always also carries the winning detail.
        EXPECT_NE(place_line(s, PlaceDetail::always).find(detail), std::string::npos) << progress;
    }
}

// The door from 3,4,6 starts "lyu2" and makes no door sound, since both squares' door zones are 0.
// Both music fields follow the zone.
TEST_F(Walking, MusicFollowsTheZoneAndOnlySoundsWhileTheSwitchIsOn) {
    stand(3, 4, 6);
    type(U"f");
    EXPECT_EQ(host.music, Sounds{"lyu2"});
    EXPECT_EQ(host.sounds, Sounds{}) << "both door zones are 0";
    EXPECT_EQ(game.state.music_now, "lyu2");
    EXPECT_EQ(game.state.music_before, "lyu2");

    // With the switch off, moving between zones still updates music_now, but host.music records
    // nothing.
    game.choose(MenuId::游戏音乐); // off
    host.music.clear();
    type(U"s");
    EXPECT_TRUE(host.music.empty());
    EXPECT_EQ(game.state.music_now, "lyu1");
    type(U"f");
    EXPECT_EQ(game.state.music_now, "lyu2");

    // A door between two squares of the same zone changes nothing of the music.
    host.music.clear();
    // Turning the switch back on records the current music, so the list is cleared again before
    // the same-zone door is checked.
    game.choose(MenuId::游戏音乐);
    host.music.clear();
    stand(3, 3, 6);
    type(U"f");
    EXPECT_TRUE(host.music.empty());
}

TEST_F(Walking, ArrivingByEveryKindOfMoveRunsTheSquaresEvent) {
    struct Arrival {
        const char* what;
        Position from;
        int facing;
        char32_t key;
        Position at;
    };
    const Arrival arrivals[] = {
        {"f", {3, 7, 6}, 0, U'f', {4, 7, 6}},   {"e", {3, 5, 6}, 0, U'e', {3, 6, 6}},
        {"g", {3, 5, 6}, 1, U'g', {5, 5, 6}},   {"r", {7, 9, 6}, 1, U'r', {8, 9, 7}},
        {"v", {3, 10, 6}, 1, U'v', {4, 10, 5}}, {"x", {5, 9, 6}, 0, U'x', {5, 9, 5}},
        {"w", {5, 9, 6}, 0, U'w', {5, 9, 7}},
    };
    for (const Arrival& arrival : arrivals) {
        // Event 401 is put on the arrival square, and treasure 1 and the gold are re-armed for
        // each row. Every kind of move must raise the gold from 0 to 5.
        set_cell(game.state, arrival.at[0], arrival.at[1], arrival.at[2], CellNumber::event_code,
                 401);
        game.state.treasure_table[1].available = 1;
        game.state.gold = 0;
        stand(arrival.from[0], arrival.from[1], arrival.from[2], arrival.facing);
        type(std::u32string(1, arrival.key));
        EXPECT_EQ(game.state.gold, 5) << arrival.what;
        // The event is removed again so that a later row starting on or crossing this square is
        // not affected.
        set_cell(game.state, arrival.at[0], arrival.at[1], arrival.at[2], CellNumber::event_code,
                 0);
    }
}

// Nothing here moves the hero, so the event on his own square never runs: the gold stays 0 and
// treasure 1 stays available.
TEST_F(Walking, NoEventRunsWithoutAMove) {
    set_cell(game.state, 5, 3, 6, CellNumber::event_code, 401);
    game.state.gold = 0;
    stand(5, 3, 6, 1);
    type(U"fdxw"); // a bump, an act on the wall, no way down or up
    EXPECT_EQ(game.state.gold, 0);
    EXPECT_EQ(game.state.treasure_table[1].available, 1);
}

// d facing an object without an event, or a walkable square, plays no sound and leaves the scene
// box enabled.
TEST_F(Walking, TheActKeyRunsOnlyAnObjectWithAnEvent) {
    stand(9, 7, 6, 4); // facing the bush 树丛, an object without an event
    type(U"d");
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_TRUE(enabled(ControlId::文字编辑框));
    stand(3, 6, 6, 4); // facing a walkable square
    type(U"d");
    EXPECT_TRUE(host.sounds.empty());
}

} // namespace
} // namespace lanyu
