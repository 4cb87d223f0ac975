// Chapter 3's map: 莫花村, 格镇剑村 and the mountains, level by level.
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter3 {

namespace {

// The chapter's map is drawn with the chapter's story; until then the road from the start
// square to the centre the teleport item leads back to, and on to the four corners of
// the walk in the hills.
// clang-format off
// glyph  name             block  area
constexpr std::array legend{
    SquareKind{',', "村路",       0, 0},
    SquareKind{'C', "莫花村中心", 0, 1000},
};
// clang-format on

constexpr std::array levels{
    Level{.z = 6, .west = 6, .south = 3, .drawing = R"(
...............,,,
...............,.,
...............,,,
.................,
.................,
.................,
.................,
.................,
.................,
.................,
.................,
.................,
.................,
.................C
.................,
.................,
.................,
.................,
.................,
.................,
.................,
.................,
,,,,,,,,,,,,,,,,,,
)"},
};
constexpr std::array<Square, 0> squares{};

constexpr ChapterMap chapter_map{3, legend, levels, squares};

} // namespace

const ChapterMap& map() {
    return chapter_map;
}

void load_map(Game& game) {
    draw_levels(game.state, chapter_map);
}

} // namespace lanyu::chapter3
