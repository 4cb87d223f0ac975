// The game's text in the order it was shown, and that text laid out in rows of a
// terminal's width.
//
// The screen is a transcript, not a drawing: every update adds lines at the end and
// none is ever changed, so a screen reader and a braille display meet each new line
// once, where the cursor is put: at the start of the newest text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lanyu::tty {

class Transcript {
public:
    // The lines added from now on start a block; the cursor rests at the start of the
    // newest. A block that gets no line leaves the cursor where it was.
    void begin_block() { block_due_ = true; }
    void add(std::string line);
    // A game text, split at its line breaks.
    void add_text(std::string_view text);

    std::size_t size() const { return dropped_ + lines_.size(); }
    // Line `number` counted from the first line ever added (numbers stay valid after old
    // lines are let go).
    const std::string& line(std::size_t number) const { return lines_[number - dropped_]; }
    std::size_t first_kept() const { return dropped_; }
    std::size_t newest_block() const { return dropped_ + block_start_; }

private:
    std::vector<std::string> lines_;
    std::size_t dropped_ = 0;
    std::size_t block_start_ = 0;
    bool block_due_ = false;
};

// The transcript in rows of one width, kept up to date as lines are added.
class Layout {
public:
    struct Row {
        std::size_t line = 0; // the transcript line it is part of
        std::string text;
    };

    // Rows for `width` columns: everything again when the width changed, else the new lines.
    void update(const Transcript& transcript, int width);
    const std::vector<Row>& rows() const { return rows_; }
    // The first row of a line at or after `line` (rows().size() when there is none).
    std::size_t row_of(std::size_t line) const;

private:
    std::vector<Row> rows_;
    int width_ = 0;
    std::size_t laid_ = 0; // transcript lines laid out so far
};

// Which rows of a layout a screen of `height` rows shows and where the cursor stands.
// Left alone it follows the game: the newest text is shown, from its start; when it is
// taller than the screen its start is at the top and the rest waits for Page Down.
class Viewport {
public:
    struct View {
        std::size_t top = 0;    // the first row shown
        std::size_t cursor = 0; // the row the cursor rests on
        bool more_below = false;
        bool scrolled_back = false; // the player is reading older text
    };
    View view(const Layout& layout, std::size_t newest_line, std::size_t height) const;

    // The player's paging: back, forth, and back to following the game.
    void page_up(const Layout& layout, std::size_t newest_line, std::size_t height,
                 std::size_t rows);
    void page_down(const Layout& layout, std::size_t newest_line, std::size_t height,
                   std::size_t rows);
    void follow() { anchored_ = false; }
    // New text came: the view follows the game again.
    void newest_changed(std::size_t newest_line);

private:
    bool anchored_ = false;
    std::size_t anchor_line_ = 0;   // the transcript line at the top while anchored
    std::size_t anchor_offset_ = 0; // rows into it
    std::size_t last_newest_ = 0;
};

} // namespace lanyu::tty
