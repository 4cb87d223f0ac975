/*
 * Keeps the game's text as numbered lines, wraps them into rows of the terminal's width, and picks
 * which rows a screen shows. Transcript numbers lines from the first ever added and sheds old ones
 * in steps of kept_lines, but never past the newest block's start. Layout relays everything when
 * the width changes or lines were shed before they were laid out; otherwise it only appends rows.
 * Viewport stores an anchor as a line plus a row offset, so the reader's place holds across
 * relayouts.
 */
#include "transcript.h"

#include "text.h"

#include <algorithm>

namespace lanyu::tty {

namespace {

// A long game keeps this much to page back through; older lines are let go.
constexpr std::size_t kept_lines = 20000;

} // namespace

void Transcript::add(std::string line) {
    // block_start_ is an index into lines_, not a line number; newest_block() adds dropped_ back.
    if (block_due_) {
        block_start_ = lines_.size();
        block_due_ = false;
    }
    lines_.push_back(std::move(line));
    // Trimming waits for twice kept_lines, and for the newest block to lie past the first
    // kept_lines, so the newest block is never cut. With 40001 lines and the block at 39000, 20000
    // go, dropped_ becomes 20000 and block_start_ 19000.
    if (lines_.size() <= kept_lines * 2 || block_start_ < kept_lines) return;
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kept_lines));
    dropped_ += kept_lines;
    block_start_ -= kept_lines;
}

void Transcript::add_text(std::string_view text) {
    for (std::string& line : split_lines(text)) add(std::move(line));
}

void Layout::update(const Transcript& transcript, int width) {
    // Lines shed before they were laid out leave the old rows useless, so everything is laid out
    // again.
    if (width != width_ || laid_ < transcript.first_kept()) {
        rows_.clear();
        width_ = width;
        laid_ = transcript.first_kept();
    } else if (!rows_.empty() && rows_.front().line < transcript.first_kept()) {
        // Lines the transcript let go leave the layout too.
        rows_.erase(rows_.begin(),
                    rows_.begin() + static_cast<std::ptrdiff_t>(row_of(transcript.first_kept())));
    }
    // Rows are appended in line order, which keeps rows_ sorted by line as row_of needs.
    for (; laid_ < transcript.size(); ++laid_)
        for (std::string& text : wrap(transcript.line(laid_), width))
            rows_.push_back({laid_, std::move(text)});
}

std::size_t Layout::row_of(std::size_t line) const {
    // Binary search over the line numbers, so it also counts the rows of lines before `line`.
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), line,
                                        [](const Row& row, std::size_t l) { return row.line < l; });
    return static_cast<std::size_t>(found - rows_.begin());
}

Viewport::View Viewport::view(const Layout& layout, std::size_t newest_line,
                              std::size_t height) const {
    const std::size_t total = layout.rows().size();
    // When the newest line has no rows yet, row_of gives total.
    const std::size_t newest = std::min(layout.row_of(newest_line), total);
    View shown;
    if (height == 0) return shown;
    if (anchored_) {
        const std::size_t start = layout.row_of(anchor_line_);
        std::size_t top = start + anchor_offset_;
        // After the text was laid out again a line may have fewer rows than before.
        const std::size_t next = layout.row_of(anchor_line_ + 1);
        // Only when the anchor line still has rows is top held on its last row.
        if (top >= next && next > start) top = next - 1;
        shown.top = std::min(top, total > 0 ? total - 1 : 0);
        shown.cursor = shown.top;
        shown.scrolled_back = true;
    } else {
        // The newest text from its start; as much older text above it as fits.
        const std::size_t bottom_aligned = total > height ? total - height : 0;
        // With 100 rows, height 30 and the newest text at row 85, the top is 70; with it at row
        // 50, the top is 50, so the newest text starts the screen.
        shown.top = std::min(bottom_aligned, newest);
        shown.cursor = newest < total ? newest : (total > 0 ? total - 1 : 0);
    }
    shown.more_below = shown.top + height < total;
    return shown;
}

void Viewport::page_up(const Layout& layout, std::size_t newest_line, std::size_t height,
                       std::size_t rows) {
    const View now = view(layout, newest_line, height);
    // From the top at row 70, paging up 30 rows anchors at row 40, stored as its line and the rows
    // into that line.
    const std::size_t top = now.top > rows ? now.top - rows : 0;
    if (layout.rows().empty()) return;
    anchored_ = true;
    anchor_line_ = layout.rows()[top].line;
    anchor_offset_ = top - layout.row_of(anchor_line_);
}

void Viewport::page_down(const Layout& layout, std::size_t newest_line, std::size_t height,
                         std::size_t rows) {
    const View now = view(layout, newest_line, height);
    if (!now.more_below) {
        // At the end already: back to following the game.
        anchored_ = false;
        return;
    }
    const std::size_t total = layout.rows().size();
    // The top stops at the last full screen, so the final page fills the screen.
    const std::size_t top = std::min(now.top + rows, total > height ? total - height : 0);
    anchored_ = true;
    anchor_line_ = layout.rows()[top].line;
    anchor_offset_ = top - layout.row_of(anchor_line_);
}

void Viewport::newest_changed(std::size_t newest_line) {
    // A repeated call with the same newest line keeps the player's place.
    if (newest_line == last_newest_) return;
    last_newest_ = newest_line;
    anchored_ = false;
}

} // namespace lanyu::tty
