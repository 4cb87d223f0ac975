/*
 * Turns a chapter's drawn map into game-state cells, and checks it first. check_map goes through
 * the legend, each level's drawing and the table of squares, and collects every fault with its
 * chapter, level, line and column rather than stopping at the first. draw_levels aborts on the
 * first fault it finds, then writes each drawn glyph's legend values. mark_squares, run later by
 * the event loader, overwrites single cells from the table and fills the later-detail slots. Every
 * part reads a drawing the same way: its last row is y = south, each row above is one higher, and
 * its first column is x = west.
 */
#include "content/map_format.h"

#include "state/game_state.h"
#include "world/map.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace lanyu {

namespace {

// The rows of a drawing as the designer sees them: the line break that follows the
// opening of a raw string and the indentation before its closing are not rows.
std::vector<std::string_view> rows_of(std::string_view drawing) {
    // Example: "\nab\ncd\n   " loses its leading newline and splits into "ab", "cd" and "   ". The
    // blank last row is then dropped, which leaves two rows.
    if (drawing.starts_with('\n')) drawing.remove_prefix(1);
    std::vector<std::string_view> rows;
    while (!drawing.empty()) {
        const std::size_t end = drawing.find('\n');
        rows.push_back(drawing.substr(0, end));
        if (end == std::string_view::npos) break;
        drawing.remove_prefix(end + 1);
    }
    // Only one trailing row is dropped, and only when it is empty or all spaces. A blank row in
    // the middle stays a row like any other.
    if (!rows.empty() && rows.back().find_first_not_of(' ') == std::string_view::npos)
        rows.pop_back();
    return rows;
}

// The legend as a look-up by character; null for a character it does not give.
class Glyphs {
public:
    // The first legend line for a glyph wins; a repeat is left for check_legend to report. Glyphs
    // outside 33..126 are never stored, so find gives null for them, for space and for any byte
    // above 126.
    explicit Glyphs(std::span<const SquareKind> legend) {
        for (const SquareKind& kind : legend)
            if (printable(kind.glyph) && !kinds_[index(kind.glyph)])
                kinds_[index(kind.glyph)] = &kind;
    }
    const SquareKind* find(char glyph) const {
        return printable(glyph) ? kinds_[index(glyph)] : nullptr;
    }
    static bool printable(char glyph) { return glyph > ' ' && glyph < 127; }

private:
    // Only reached for printable glyphs, so the index always stays below 128.
    static std::size_t index(char glyph) { return static_cast<unsigned char>(glyph); }
    std::array<const SquareKind*, 128> kinds_{};
};

bool on_grid(int x, int y) {
    return x >= 1 && x <= map_size_x && y >= 1 && y <= map_size_y;
}

// Where a square falls in a level's drawing, counted from 1; nothing when outside it.
struct Place {
    int line, column;
    char glyph;
};
std::optional<Place> place_in(const Level& level, const std::vector<std::string_view>& rows,
                              At at) {
    const int line = static_cast<int>(rows.size()) - (at.y - level.south);
    const int column = at.x - level.west + 1;
    if (at.z != level.z || line < 1 || line > static_cast<int>(rows.size()) || column < 1)
        return {};
    const std::string_view row = rows[static_cast<std::size_t>(line - 1)];
    // Rows may be ragged, so a square past the end of its own row counts as outside the drawing.
    if (column > static_cast<int>(row.size())) return {};
    return Place{line, column, row[static_cast<std::size_t>(column - 1)]};
}

std::string glyph_text(char glyph) {
    // Printable glyphs and space are quoted; any other byte is shown by its numeric value.
    if (Glyphs::printable(glyph) || glyph == ' ') return std::string("'") + glyph + "'";
    char code[16];
    std::snprintf(code, sizeof code, "code %d", static_cast<unsigned char>(glyph));
    return code;
}

void check_legend(const ChapterMap& map, std::vector<MapProblem>& problems) {
    // Indexed only after the printable test in the same if-chain has passed, so each index is
    // below 128.
    std::array<bool, 128> seen{};
    for (const SquareKind& kind : map.legend) {
        const auto fault = [&](std::string what) {
            problems.push_back(
                {map.chapter, 0, 0, 0, "legend " + glyph_text(kind.glyph) + ": " + what});
        };
        if (!Glyphs::printable(kind.glyph) || kind.glyph == empty_glyph)
            fault("not a glyph a square can be drawn with");
        else if (seen[static_cast<std::size_t>(kind.glyph)])
            fault("given twice");
        else
            seen[static_cast<std::size_t>(kind.glyph)] = true;
        // Checked apart from the glyph chain, so one legend line can give two faults.
        if (kind.name.empty()) fault("a square needs a name");
    }
}

void check_level(const ChapterMap& map, const Glyphs& glyphs, const Level& level,
                 std::vector<MapProblem>& problems) {
    const auto fault = [&](int line, int column, std::string what) {
        problems.push_back({map.chapter, level.z, line, column, std::move(what)});
    };
    // A level off the height range is not read any further: none of its rows or characters are
    // checked.
    if (level.z < 1 || level.z > map_size_z) {
        fault(0, 0, "height level outside 1.." + std::to_string(map_size_z));
        return;
    }
    const std::vector<std::string_view> rows = rows_of(level.drawing);
    if (rows.empty()) fault(0, 0, "the drawing is empty");
    // The first row sets the width. Example: with a first row of 10 and a later row of 8, the
    // fault is given at column 9, and that row's own characters are still checked one by one.
    const std::size_t width = rows.empty() ? 0 : rows.front().size();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int line = static_cast<int>(r) + 1;
        const std::string_view row = rows[r];
        if (row.size() != width) {
            fault(line, static_cast<int>(std::min(row.size(), width)) + 1,
                  "ragged row: " + std::to_string(row.size()) +
                      " squares where the first row has " + std::to_string(width));
        }
        // The same row-to-y rule as place_in and draw_levels: the last row is y = south.
        const int y = level.south + static_cast<int>(rows.size() - 1 - r);
        for (std::size_t c = 0; c < row.size(); ++c) {
            const char glyph = row[c];
            const int column = static_cast<int>(c) + 1;
            // Empty space carries no square, so it may run off the grid without a fault.
            if (glyph == empty_glyph) continue;
            if (!glyphs.find(glyph)) {
                fault(line, column, "unknown character " + glyph_text(glyph));
            } else if (!on_grid(level.west + static_cast<int>(c), y)) {
                fault(line, column, "square outside the map's 100 x 100 squares");
            }
        }
    }
}

// The glyph a table square stands on (the last drawing of its level that covers it
// wins, as when drawing), or nothing when no drawing covers it.
std::optional<Place> drawn_at(const ChapterMap& map, At at) {
    // Levels are tried in table order. A drawn glyph replaces whatever was found before it, but an
    // empty glyph is kept only when nothing has been found yet. So a later level's '.' does not
    // hide an earlier level's square, which matches draw_levels, where '.' writes nothing.
    std::optional<Place> found;
    for (const Level& level : map.levels) {
        if (level.z != at.z) continue;
        auto place = place_in(level, rows_of(level.drawing), at);
        if (place && (place->glyph != empty_glyph || !found)) found = place;
    }
    return found;
}

void check_square(const ChapterMap& map, At at, const std::string& what,
                  std::vector<MapProblem>& problems) {
    const std::string where = what + " (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                              ", " + std::to_string(at.z) + ")";
    // There are two faults. The square may be outside every drawing: no level of its z covers it,
    // or its row is too short. Or it may be on a '.', and only that fault names a line and column.
    const auto place = drawn_at(map, at);
    if (!place)
        problems.push_back(
            {map.chapter, at.z, 0, 0, where + " is outside every drawing of its level"});
    else if (place->glyph == empty_glyph)
        problems.push_back(
            {map.chapter, at.z, place->line, place->column, where + " is on empty space"});
}

void check_squares(const ChapterMap& map, std::vector<MapProblem>& problems) {
    for (const Square& square : map.squares) check_square(map, square.at, "square", problems);
    for (const StoryDetail& later : map.later)
        check_square(map, later.at, "the later detail of square", problems);
    // The game's later-detail table has a fixed size, and mark_squares drops any detail past it.
    constexpr std::size_t kept = decltype(GameState::later_details)::size;
    if (map.later.size() > kept)
        problems.push_back({map.chapter, 0, 0, 0,
                            std::to_string(map.later.size()) +
                                " later details, where the game keeps " + std::to_string(kept)});
}

// An empty legend detail writes nothing, so the cell keeps the detail it already had. Name, block
// and area code are always written.
void write_kind(GameState& state, int x, int y, int z, const SquareKind& kind,
                const std::string& hero) {
    set_cell(state, x, y, z, CellText::name, with_hero_name(kind.name, hero));
    set_cell(state, x, y, z, CellNumber::block, kind.block);
    set_cell(state, x, y, z, CellNumber::area_code, kind.area_code);
    if (!kind.detail.empty())
        set_cell(state, x, y, z, CellText::detail, with_hero_name(kind.detail, hero));
}

// Prints the one problem and ends the process; it never returns.
[[noreturn]] void map_fault(const MapProblem& problem) {
    std::fprintf(stderr, "malformed map: %s\n", problem.text().c_str());
    std::abort();
}

} // namespace

std::string MapProblem::text() const {
    std::string out = "chapter " + std::to_string(chapter);
    if (z != 0) out += ", level " + std::to_string(z);
    if (line != 0) out += ", line " + std::to_string(line) + ", column " + std::to_string(column);
    return out + ": " + what;
}

std::vector<MapProblem> check_map(const ChapterMap& map) {
    std::vector<MapProblem> problems;
    check_legend(map, problems);
    // Built even when the legend has faults. A repeated glyph then keeps its first line, as it
    // does in draw_levels.
    const Glyphs glyphs(map.legend);
    for (const Level& level : map.levels) check_level(map, glyphs, level, problems);
    check_squares(map, problems);
    return problems;
}

// Copies the text up to each mark and then the name. Example: "{hero}到了" with hero "A" gives
// "A到了". When no mark is left, substr with npos - at copies the rest and the loop ends. An empty
// hero name just removes the marks.
std::string with_hero_name(std::string_view text, std::string_view hero_name) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t mark = text.find(hero_mark, at);
        out += text.substr(at, mark - at);
        if (mark == std::string_view::npos) return out;
        out += hero_name;
        at = mark + hero_mark.size();
    }
}

void draw_levels(GameState& state, const ChapterMap& map) {
    // The chapters are checked by the content test; a map that still slipped through
    // is a fault of the program, stopped before it can strand a player.
    if (auto problems = check_map(map); !problems.empty()) map_fault(problems.front());
    // Only reached with a map that has no faults, so '.' has no legend line and writes nothing.
    // Levels are written in table order, so a square drawn in two levels of the same z takes the
    // later level's values.
    const Glyphs glyphs(map.legend);
    for (const Level& level : map.levels) {
        const std::vector<std::string_view> rows = rows_of(level.drawing);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int y = level.south + static_cast<int>(rows.size() - 1 - r);
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (const SquareKind* kind = glyphs.find(rows[r][c]))
                    write_kind(state, level.west + static_cast<int>(c), y, level.z, *kind,
                               state.hero.name);
        }
    }
}

void mark_squares(GameState& state, const ChapterMap& map) {
    const std::string& hero = state.hero.name;
    // Table squares are applied in order, so a square listed twice takes each field it gives from
    // the later entry. Fields left out keep the drawing's values.
    for (const Square& square : map.squares) {
        const auto [x, y, z] = square.at;
        if (square.name)
            set_cell(state, x, y, z, CellText::name, with_hero_name(*square.name, hero));
        if (square.block) set_cell(state, x, y, z, CellNumber::block, *square.block);
        if (square.area_code) set_cell(state, x, y, z, CellNumber::area_code, *square.area_code);
        if (square.event) set_cell(state, x, y, z, CellNumber::event_code, *square.event);
        if (square.detail)
            set_cell(state, x, y, z, CellText::detail, with_hero_name(*square.detail, hero));
        const Gate& gate = square.needs;
        const std::array<std::pair<CellNumber, int>, 7> gates{{
            {CellNumber::min_progress_1, gate.progress_1},
            {CellNumber::min_progress_2, gate.progress_2},
            {CellNumber::min_progress_3, gate.progress_3},
            {CellNumber::min_progress_4, gate.progress_4},
            {CellNumber::min_progress_5, gate.progress_5},
            {CellNumber::min_progress_6, gate.progress_6},
            {CellNumber::min_progress_7, gate.progress_7},
        }};
        // A counter of 0 writes nothing: the cell keeps the minimum it already had rather than
        // being set to 0.
        for (const auto& [field, value] : gates)
            if (value != 0) set_cell(state, x, y, z, field, value);
    }
    // The later-detail table is filled from index 1. Entries past its size are dropped, which is
    // the case check_map reports.
    int slot = 1;
    for (const StoryDetail& later : map.later) {
        if (slot > state.later_details.size) break; // check_map says so
        const Gate& once = later.once;
        state.later_details[slot++] = {
            .x = later.at.x,
            .y = later.at.y,
            .z = later.at.z,
            .min_progress_1 = once.progress_1,
            .min_progress_2 = once.progress_2,
            .min_progress_3 = once.progress_3,
            .min_progress_4 = once.progress_4,
            .min_progress_5 = once.progress_5,
            .min_progress_6 = once.progress_6,
            .min_progress_7 = once.progress_7,
            .detail = with_hero_name(later.detail, hero),
        };
    }
}

} // namespace lanyu
