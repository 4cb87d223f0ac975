// Chapter 1's map: the town of 格士塔 and the country around it, level by level.
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter1 {

namespace {

// clang-format off
// glyph  name              block  area   detail
constexpr std::array legend{
    SquareKind{'H', "{hero}的家", 0,     1001},
    SquareKind{'#', "街道",       0,     1000},
    SquareKind{'R', "卧房",       0,     1131},
    SquareKind{'B', "床铺",       2,     1001},
    SquareKind{'C', "橱柜",       2,     1001},
    SquareKind{'^', "屋顶",       0,     1000},
};

// Each drawing: north at the top; its bottom-left character is the square (west, south).
constexpr std::array levels{
    // The ground: the hero's home in the south-west corner of the town's streets.
    Level{.z = 6, .west = 3, .south = 3, .drawing = R"(
########
########
########
########
HH######
)"},
    // Upstairs at home: the bedroom with its bed and cupboard.
    Level{.z = 7, .west = 3, .south = 3, .drawing = R"(
C.
RB
)"},
    // The roof of the house.
    Level{.z = 8, .west = 3, .south = 3, .drawing = R"(
^^
^^
)"},
};

// Squares that carry more than their glyph: events, details, gates.
constexpr std::array squares{
    Square{.at = {3, 3, 6}, .area_code = 1121, .detail = "屋角有楼梯。"},
    Square{.at = {4, 3, 7}, .event = 201},
    Square{.at = {3, 4, 7}, .event = 401},
    Square{.at = {3, 3, 8}, .area_code = 1110},
    Square{.at = {4, 4, 8}, .event = 501},
};
// clang-format on

constexpr ChapterMap chapter_map{1, legend, levels, squares};

} // namespace

const ChapterMap& map() {
    return chapter_map;
}

void load_map(Game& game) {
    draw_levels(game.state, chapter_map);
}

} // namespace lanyu::chapter1
