// The drawn map format: what a drawing writes, and how a malformed one is reported.
#include "content/map_format.h"
#include "state/game_state.h"
#include "world/map.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace lanyu {
namespace {

// Each kind gives a glyph, a name that may carry the {hero} mark, then the values the test reads
// back as the cell's block and area_code, and an optional detail. Only 'W' has block 1 and a
// detail.
constexpr std::array legend{
    SquareKind{'H', "{hero}的家", 0, 1001},
    SquareKind{'#', "街道", 0, 1000},
    SquareKind{'W', "城墙", 1, 0, "墙很高。"},
};

// The raw string opens with a newline that report line numbers do not count. The last row lies on
// y = south and each row above it on the next y, with x growing eastward from west. So the bottom
// row puts H at (3,3) and (4,3), # at (5,3) and W at (6,3). The top row puts # at x 3..5, y 4, and
// leaves (6,4) empty under '.'.
constexpr std::array good_levels{
    Level{.z = 6, .west = 3, .south = 3, .drawing = R"(
###.
HH#W
)"},
};

// Table squares lay fields over drawn squares. (3,3,6) stands on an H and (5,4,6) on a #.
constexpr std::array good_squares{
    Square{.at = {3, 3, 6}, .area_code = 1121, .detail = "屋角有楼梯。"},
    Square{.at = {5, 4, 6}, .name = "广场", .event = 105, .needs = {.progress_2 = 3}},
};

TEST(MapFormat, ADrawingWritesItsSquaresFromTheSouthWestCorner) {
    auto state = std::make_unique<GameState>();
    state->hero.name = "风魅";
    // The leading 7 is the chapter number that problem texts name.
    const ChapterMap map{7, legend, good_levels, good_squares};
    // ASSERT, not EXPECT: with a malformed map the cell checks below would compare nothing
    // meaningful.
    ASSERT_TRUE(check_map(map).empty());
    // draw_levels fills cells from the legend alone, and the {hero} mark takes state->hero.name,
    // so the name must be set first.
    draw_levels(*state, map);

    EXPECT_EQ(cell_at(*state, 3, 3, 6).name, "风魅的家");
    // (4,3,6) is the second H. It carries the legend's 1001 because the table overrides only
    // (3,3,6).
    EXPECT_EQ(cell_at(*state, 4, 3, 6).area_code, 1001);
    EXPECT_EQ(cell_at(*state, 6, 3, 6).name, "城墙");
    EXPECT_EQ(cell_at(*state, 6, 3, 6).block, 1);
    EXPECT_EQ(cell_at(*state, 6, 3, 6).detail, "墙很高。");
    // (3,4,6) is on the upper line, one row north of the corner.
    EXPECT_EQ(cell_at(*state, 3, 4, 6).name, "街道");
    EXPECT_TRUE(is_void(cell_at(*state, 6, 4, 6))); // '.' draws nothing
    // (3,5,6) lies north of both drawn rows.
    EXPECT_TRUE(is_void(cell_at(*state, 3, 5, 6)));
    // The table is the event loader's: nothing of it before mark_squares.
    EXPECT_EQ(cell_at(*state, 5, 4, 6).event_code, 0);

    // mark_squares runs after draw_levels and writes only the fields a table square sets.
    mark_squares(*state, map);
    EXPECT_EQ(cell_at(*state, 3, 3, 6).area_code, 1121);
    EXPECT_EQ(cell_at(*state, 3, 3, 6).detail, "屋角有楼梯。");
    EXPECT_EQ(cell_at(*state, 3, 3, 6).name, "风魅的家"); // kept from the legend
    const MapCell& square = cell_at(*state, 5, 4, 6);
    EXPECT_EQ(square.name, "广场");
    EXPECT_EQ(square.event_code, 105);
    // needs.progress_2 = 3 becomes min_progress_2; progress_1 was not given and reads 0.
    EXPECT_EQ(square.min_progress_2, 3);
    EXPECT_EQ(square.min_progress_1, 0);
}

TEST(MapFormat, TheWritersSetOneFieldOfACellOrOfABox) {
    auto state = std::make_unique<GameState>();
    // The box spans x 3..5, y 3..4, z 6..7, so 3 × 2 × 2 = 12 cells get the name.
    set_box(*state, {.x1 = 3, .x2 = 5, .y1 = 3, .y2 = 4, .z1 = 6, .z2 = 7}, CellText::name, "平地");
    // This box is two cells, (4,4,7) and (5,4,7), inside the named box.
    set_box(*state, {.x1 = 4, .x2 = 5, .y1 = 4, .y2 = 4, .z1 = 7, .z2 = 7}, CellNumber::event_code,
            6);
    set_cell(*state, 5, 4, 7, CellNumber::event_code, 8); // later writes win
    // The scan reaches one cell beyond the box on every side, so a count of 12 shows nothing
    // outside was named.
    int named = 0;
    for (int z = 5; z <= 8; ++z)
        for (int y = 2; y <= 5; ++y)
            for (int x = 2; x <= 6; ++x) named += is_void(cell_at(*state, x, y, z)) ? 0 : 1;
    EXPECT_EQ(named, 12);
    // (3,4,7) is named but lies west of the event box.
    EXPECT_EQ(cell_at(*state, 3, 4, 7).event_code, 0);
    EXPECT_EQ(cell_at(*state, 4, 4, 7).event_code, 6);
    EXPECT_EQ(cell_at(*state, 5, 4, 7).event_code, 8);
}

// One malformed drawing, the table square placed with it, and the single problem text check_map
// must give.
struct Malformed {
    const char* drawing;
    At square; // one table square
    const char* expected;
};

TEST(MapFormat, AMalformedMapIsReportedWithChapterLevelLineAndColumn) {
    const std::array cases{
        Malformed{"\n###\n##\n",
                  {3, 4, 6},
                  "chapter 2, level 6, line 2, column 3: ragged row: 2 squares where the first row "
                  "has 3"},
        Malformed{"\n###\n#Q#\n",
                  {3, 4, 6},
                  "chapter 2, level 6, line 2, column 2: unknown character 'Q'"},
        Malformed{"\n###\n# #\n",
                  {3, 4, 6},
                  "chapter 2, level 6, line 2, column 2: unknown character ' '"},
        Malformed{"\n###\n###\n",
                  {9, 9, 6},
                  "chapter 2, level 6: square (9, 9, 6) is outside every drawing of its level"},
        Malformed{"\n###\n###\n",
                  {3, 3, 7},
                  "chapter 2, level 7: square (3, 3, 7) is outside every drawing of its level"},
        Malformed{"\n#.#\n###\n",
                  {4, 4, 6},
                  "chapter 2, level 6, line 1, column 2: square (4, 4, 6) is on empty space"},
    };
    for (const Malformed& c : cases) {
        // Each case is a one-level chapter 2 at z 6 with its corner at (3,3), so whole rows cover
        // x 3..5 and y 3..4.
        const std::array levels{Level{.z = 6, .west = 3, .south = 3, .drawing = c.drawing}};
        const std::array squares{Square{.at = c.square, .event = 1}};
        const auto problems = check_map({2, legend, levels, squares});
        // The expected text is streamed so that a wrong count still names the failing case.
        ASSERT_EQ(problems.size(), 1u) << c.expected;
        EXPECT_EQ(problems.front().text(), c.expected);
    }
}

// A later detail is written into the chapter's table of them, with the hero's name; one
// that stands on no drawn square is a fault like a table square's.
TEST(MapFormat, LaterDetailsAreWrittenAndCheckedLikeTableSquares) {
    // The top row is at y 4, so (4,4,6) is empty space and (3,3,6) is drawn.
    const std::array levels{Level{.z = 6, .west = 3, .south = 3, .drawing = "\n#.#\n###\n"}};
    const std::array later{
        StoryDetail{.at = {3, 3, 6}, .once = {.progress_3 = 2}, .detail = "{hero}来过这里。"},
        StoryDetail{.at = {4, 4, 6}, .once = {}, .detail = "空。"}};
    // The table squares are empty here; the later details, passed fifth, are checked against the
    // same drawing.
    const auto problems = check_map({2, legend, levels, {}, later});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().text(), "chapter 2, level 6, line 1, column 2: the later detail of "
                                       "square (4, 4, 6) is on empty space");

    auto state = std::make_unique<GameState>();
    state->hero.name = "林风";
    // Only the valid first detail is passed, through a one-element span, so mark_squares gets a
    // map check_map accepts.
    mark_squares(*state, {2, legend, levels, {}, std::span(later).first(1)});
    // The later-detail table is filled from index 1, with {hero} replaced by 林风.
    const LaterDetail& written = state->later_details[1];
    EXPECT_EQ((std::array{written.x, written.y, written.z}), (std::array{3, 3, 6}));
    EXPECT_EQ(written.min_progress_3, 2);
    EXPECT_EQ(written.detail, "林风来过这里。");
    // Slot 2 stays equal to the blank record.
    EXPECT_EQ(state->later_details[2], state->blank_later_detail);
}

TEST(MapFormat, ALevelOffTheMapAndABadLegendAreReported) {
    // The first level starts at x 100, so its second glyph falls on x 101. The second level sits
    // at z 16.
    const std::array off_map{Level{.z = 6, .west = 100, .south = 3, .drawing = "##\n"},
                             Level{.z = 16, .west = 3, .south = 3, .drawing = "#\n"}};
    const auto problems = check_map({3, legend, off_map, {}});
    ASSERT_EQ(problems.size(), 2u);
    // Column 1 at x 100 passes and only column 2 is reported.
    EXPECT_EQ(problems[0].text(),
              "chapter 3, level 6, line 1, column 2: square outside the map's 100 x 100 squares");
    EXPECT_EQ(problems[1].text(), "chapter 3, level 16: height level outside 1..15");

    // Three faults: '#' given twice, '.', which drawings use for empty space, and 'A' with an
    // empty name.
    const std::array bad_legend{SquareKind{'#', "街道"}, SquareKind{'#', "平地"},
                                SquareKind{'.', "x"}, SquareKind{'A', ""}};
    const auto legend_problems = check_map({3, bad_legend, {}, {}});
    // The repeated '#' yields one problem, so there are three in all.
    ASSERT_EQ(legend_problems.size(), 3u);
    EXPECT_EQ(legend_problems[0].text(), "chapter 3: legend '#': given twice");
    EXPECT_EQ(legend_problems[1].text(),
              "chapter 3: legend '.': not a glyph a square can be drawn with");
    EXPECT_EQ(legend_problems[2].text(), "chapter 3: legend 'A': a square needs a name");
}

TEST(MapFormat, TheHeroMarkMayStandAnywhereInAText) {
    // Every {hero} is replaced, and a text without the mark comes back unchanged.
    EXPECT_EQ(with_hero_name("{hero}的家", "风云"), "风云的家");
    EXPECT_EQ(with_hero_name("{hero}和{hero}", "风儿"), "风儿和风儿");
    EXPECT_EQ(with_hero_name("街道", "风儿"), "街道");
}

TEST(MapFormat, AreaCodesDecodeIntoTheirFourDigits) {
    const auto zone = [](int code) {
        MapCell cell;
        cell.area_code = code;
        // zone_of splits area_code into decimal digits: thousands music_zone, hundreds climb_kind,
        // tens vertical_exits, units door_zone.
        const Zone z = zone_of(cell);
        return std::array{z.music_zone, z.climb_kind, z.vertical_exits, z.door_zone};
    };
    EXPECT_EQ(zone(1131), (std::array{1, 1, 3, 1}));
    // Read as 0230, 230 gives 0, 2, 3, 0.
    EXPECT_EQ(zone(230), (std::array{0, 2, 3, 0}));
    EXPECT_EQ(zone(1051), (std::array{1, 0, 5, 1}));
}

} // namespace
} // namespace lanyu
