// A chapter's map as its designer draws it: each height level an ASCII-art grid, a
// legend that says what each character is, and a table of the squares that carry more.
// docs/content-format.md is the designer's guide to this format.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lanyu {

class Game;
struct GameState;

// The character that draws empty space: no square at all.
inline constexpr char empty_glyph = '.';
// In a name or a detail, this stands for the hero's name at the moment the chapter loads.
inline constexpr std::string_view hero_mark = "{hero}";

// One line of a chapter's legend: every square drawn with `glyph` gets these values.
struct SquareKind {
    char glyph;
    std::string_view name;
    int block = 0; // 0 walkable, 1 impassable, 2 object that answers the act key
    int area_code = 0;
    std::string_view detail = {};
};

// One height level, drawn north at the top and west at the left. The character at the
// start of the last line is the square (west, south, z).
struct Level {
    int z;
    int west;
    int south;
    std::string_view drawing;
};

// The progress a square needs before it can be entered.
struct Gate {
    int progress_1 = 0, progress_2 = 0, progress_3 = 0, progress_4 = 0;
    int progress_5 = 0, progress_6 = 0, progress_7 = 0;
};

struct At {
    int x, y, z;
};

// A square that carries more than its glyph says; what is left out keeps the legend's value.
struct Square {
    At at;
    std::optional<std::string_view> name = {};
    std::optional<int> block = {};
    std::optional<int> area_code = {};
    std::optional<int> event = {};
    std::optional<std::string_view> detail = {};
    Gate needs = {};
};

// A square's detail from a step of the story on: once the counters have reached `once`,
// the scene reads it in place of the square's own (the last such detail that applies wins).
struct StoryDetail {
    At at;
    Gate once;
    std::string_view detail;
};

struct ChapterMap {
    int chapter;
    std::span<const SquareKind> legend;
    std::span<const Level> levels;
    std::span<const Square> squares;
    std::span<const StoryDetail> later = {};
};

// What is wrong with a map, and where: the level (z) and the line and column of its
// drawing, both counted from 1 (0 when the fault is not in a drawing).
struct MapProblem {
    int chapter = 0;
    int z = 0;
    int line = 0;
    int column = 0;
    std::string what;

    std::string text() const;
};

// Every fault of a map: a ragged row, an unknown character, a level or a square off the
// grid, a table square or a later detail outside the drawings or on empty space, a glyph
// given twice, more later details than the game keeps.
std::vector<MapProblem> check_map(const ChapterMap& map);

// The map loader's part: every drawn square with its legend values.
void draw_levels(GameState& state, const ChapterMap& map);
// The event loader's part: the table of squares, written over the drawing (and over
// the encounters the enemy loader wrote), and the details that follow the story.
void mark_squares(GameState& state, const ChapterMap& map);

// `text` with the hero mark replaced by the hero's name.
std::string with_hero_name(std::string_view text, std::string_view hero_name);

} // namespace lanyu
