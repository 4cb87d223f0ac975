// What the terminal program shows and reads, whichever screen it plays on: the curses
// screen (a transcript with a status line and an input line) or the plain stream.
#pragma once

#include "keys.h"
#include "transcript.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lanyu::tty {

using Clock = std::chrono::steady_clock;

// Everything on the screen at one moment.
struct Frame {
    const Transcript* transcript = nullptr;
    std::string status; // the keys that act now
    // The input line: the words of a question (or where the keys go) and the text typed.
    std::string input_label;
    std::string input_text;
    // Where the cursor stands in input_text (bytes) while the player types there; with
    // none it rests at the start of the newest text.
    std::optional<std::size_t> caret;
    // A page of a help document shown in place of the transcript, already in rows.
    const std::vector<std::string>* page = nullptr;
    // The row of the page the cursor rests on: its top, or a log's newest line.
    std::size_t page_cursor = 0;
    // Counts the questions asked: a plain stream writes a question's words once.
    unsigned question = 0;
};

// What woke the program up.
struct Input {
    enum class Kind { key, resized, hang_up, interrupt, timeout };
    Kind kind = Kind::timeout;
    TermKey key;
};

class Screen {
public:
    virtual ~Screen() = default;

    // Brings the screen in line with the frame.
    virtual void show(const Frame& frame) = 0;
    // Waits for a key, a resize or a signal, at most until `deadline`.
    virtual Input next(std::optional<Clock::time_point> deadline) = 0;

    // Columns and rows for text (a page of a help document); 0 columns: no wrapping.
    virtual int text_width() const = 0;
    virtual int text_height() const = 0;

    // Scrolling back through the transcript, where the screen can.
    virtual void page_back() {}
    virtual void page_forward() {}
    virtual void line_back() {}
    virtual void line_forward() {}
    virtual void follow() {}
    // Draws everything again (Ctrl+L).
    virtual void redraw() {}

    // A stream asks for typed text a whole line at a time, edited by the terminal's own
    // line discipline; `nothing` when the player gave up (Esc or the end of the input).
    virtual bool reads_lines() const { return false; }
    virtual std::optional<std::string> read_line() { return std::nullopt; }
};

} // namespace lanyu::tty
