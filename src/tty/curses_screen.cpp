#include "curses_screen.h"

#include "signals.h"
#include "text.h"

#include <algorithm>
#include <curses.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

namespace lanyu::tty {

namespace {

// The status line may wrap onto this many rows on a narrow terminal.
constexpr int most_status_rows = 3;

void put(int row, const std::string& text) {
    const std::u32string wide = to_u32(text);
    const std::wstring shown(wide.begin(), wide.end());
    mvaddnwstr(row, 0, shown.c_str(), static_cast<int>(shown.size()));
}

// The input line as it fits the row: the question's words stay, the text typed is cut
// from the left when it is too wide, so the caret stays in sight. Gives the column of
// the caret too.
std::pair<std::string, int> input_row(const std::string& label, const std::string& text,
                                      std::optional<std::size_t> caret, int width) {
    const int room = width - 1; // the caret may stand after the last character
    std::string shown = text_width(label) <= room / 2 ? label : std::string();
    int used = text_width(shown);
    std::u32string typed = to_u32(text);
    std::size_t before = to_u32(text.substr(0, caret.value_or(text.size()))).size();
    int caret_column = used;
    for (std::size_t i = 0; i < before; ++i) caret_column += char_width(typed[i]);
    while (caret_column > room && before > 0) {
        caret_column -= char_width(typed.front());
        typed.erase(0, 1);
        --before;
    }
    for (char32_t ch : typed) {
        if (used + char_width(ch) > room) break;
        used += char_width(ch);
        append_utf8(shown, ch);
    }
    return {shown, caret_column};
}

} // namespace

std::unique_ptr<CursesScreen> CursesScreen::open(Signals& signals) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
    ::screen* terminal = newterm(nullptr, stdout, stdin);
    if (!terminal) return nullptr;
    return std::unique_ptr<CursesScreen>(new CursesScreen(signals, terminal));
}

CursesScreen::CursesScreen(Signals& signals, ::screen* terminal)
    : reader_(STDIN_FILENO, signals), terminal_(terminal) {
    // Keys are read as bytes by the program's own decoder: raw, so Ctrl+C, Ctrl+S and
    // Ctrl+A reach the game, and nothing is echoed.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    // New lines scroll the rows above by the terminal's own scrolling, so a screen
    // reader hears only the new lines rather than the whole screen written again.
    idlok(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    curs_set(1);
    const char* leave = tigetstr(const_cast<char*>("rmcup"));
    std::string leaving = leave && leave != reinterpret_cast<char*>(-1) ? leave : "";
    leaving += "\r\n";
    guard_terminal(STDOUT_FILENO, leaving.c_str());
}

CursesScreen::~CursesScreen() {
    close();
}

void CursesScreen::close() {
    if (!open_) return;
    open_ = false;
    endwin();
    delscreen(terminal_);
}

int CursesScreen::text_width() const {
    return std::max(COLS, 2);
}

int CursesScreen::text_height() const {
    return static_cast<int>(transcript_height());
}

std::size_t CursesScreen::transcript_height() const {
    return static_cast<std::size_t>(std::max(LINES - status_rows_ - 1, 1));
}

void CursesScreen::show(const Frame& frame) {
    if (!open_) return;
    last_ = frame;
    transcript_ = frame.transcript;
    const int width = text_width();
    layout_.update(*frame.transcript, width);
    viewport_.newest_changed(frame.transcript->newest_block());
    // The status first: how many rows it takes decides how many the text has.
    std::string status = frame.status;
    Viewport::View view;
    for (int attempt = 0; attempt < 2; ++attempt) {
        view = viewport_.view(layout_, frame.transcript->newest_block(), transcript_height());
        status = frame.status;
        if (!frame.page) {
            if (view.more_below) status += "　PgDn 下文";
            if (view.scrolled_back) status += "　End 回到最新";
        }
        std::vector<std::string> rows = wrap(status, width);
        const int wanted = std::clamp(static_cast<int>(rows.size()), 1, most_status_rows);
        if (wanted == status_rows_) break;
        status_rows_ = wanted;
    }
    erase();
    const std::size_t height = transcript_height();
    int cursor_row = 0;
    int cursor_column = 0;
    if (frame.page) {
        for (std::size_t row = 0; row < frame.page->size() && row < height; ++row)
            put(static_cast<int>(row), (*frame.page)[row]);
        if (frame.page_cursor < std::min(frame.page->size(), height))
            cursor_row = static_cast<int>(frame.page_cursor);
    } else {
        const auto& rows = layout_.rows();
        for (std::size_t row = 0; row < height && view.top + row < rows.size(); ++row)
            put(static_cast<int>(row), rows[view.top + row].text);
        cursor_row = static_cast<int>(view.cursor >= view.top ? view.cursor - view.top : 0);
        if (static_cast<std::size_t>(cursor_row) >= height) cursor_row = 0;
    }
    std::vector<std::string> status_rows = wrap(status, width);
    status_rows.resize(static_cast<std::size_t>(status_rows_));
    for (int row = 0; row < status_rows_; ++row) {
        attron(A_REVERSE);
        put(static_cast<int>(height) + row, status_rows[static_cast<std::size_t>(row)]);
        attroff(A_REVERSE);
    }
    const auto [input, caret_column] =
        input_row(frame.input_label, frame.input_text, frame.caret, width);
    put(LINES - 1, input);
    if (frame.caret) {
        cursor_row = LINES - 1;
        cursor_column = caret_column;
    }
    move(cursor_row, cursor_column);
    refresh();
}

Input CursesScreen::next(std::optional<Clock::time_point> deadline) {
    Input input = reader_.next(deadline);
    if (input.kind == Input::Kind::resized) resize();
    return input;
}

void CursesScreen::resize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    // Everything again: after a resize, or the program stopped and resumed, the screen
    // may hold anything.
    clearok(curscr, TRUE);
}

void CursesScreen::redraw() {
    clearok(curscr, TRUE);
    if (transcript_) show(last_);
}

void CursesScreen::page_back() {
    if (!transcript_) return;
    const std::size_t height = transcript_height();
    viewport_.page_up(layout_, transcript_->newest_block(), height, height);
    show(last_);
}

void CursesScreen::page_forward() {
    if (!transcript_) return;
    const std::size_t height = transcript_height();
    viewport_.page_down(layout_, transcript_->newest_block(), height, height);
    show(last_);
}

void CursesScreen::line_back() {
    if (!transcript_) return;
    viewport_.page_up(layout_, transcript_->newest_block(), transcript_height(), 1);
    show(last_);
}

void CursesScreen::line_forward() {
    if (!transcript_) return;
    viewport_.page_down(layout_, transcript_->newest_block(), transcript_height(), 1);
    show(last_);
}

} // namespace lanyu::tty
