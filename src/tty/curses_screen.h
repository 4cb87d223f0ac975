// The game on a terminal screen drawn with ncursesw: the transcript above, the status
// line of the keys that act now, the input line at the bottom, and the hardware cursor
// at the start of the newest text (or where the player types), where a console screen
// reader and a braille display look.
#pragma once

#include "input_reader.h"
#include "screen.h"
#include "transcript.h"

#include <memory>

struct screen;

namespace lanyu::tty {

class CursesScreen final : public Screen {
public:
    // Null when the terminal cannot be driven (an unknown TERM): play on a plain stream.
    static std::unique_ptr<CursesScreen> open(Signals& signals);
    ~CursesScreen() override;

    void show(const Frame& frame) override;
    Input next(std::optional<Clock::time_point> deadline) override;
    int text_width() const override;
    int text_height() const override;
    void page_back() override;
    void page_forward() override;
    void line_back() override;
    void line_forward() override;
    void follow() override { viewport_.follow(); }
    void redraw() override;

    // The terminal as it was before the game: curses ended, the screen left.
    void close();

private:
    CursesScreen(Signals& signals, ::screen* terminal);
    void resize();
    std::size_t transcript_height() const;

    InputReader reader_;
    ::screen* terminal_;
    bool open_ = true;
    Layout layout_;
    Viewport viewport_;
    const Transcript* transcript_ = nullptr;
    Frame last_;
    int status_rows_ = 1;
};

} // namespace lanyu::tty
