// The game played on a terminal: the player's keys reported to the game as the window
// reports them, the game's text written to the transcript after every event, and the
// game's dialogs asked as questions on the input line.
//
// Like the window it decides no rule: a key goes to the control that has the focus in
// the game's model, and what it does there is the game's. What belongs to the terminal
// alone: numbered rows chosen by their number, letters that press a window's buttons,
// the menus as numbered questions, paging back through the transcript, and the timers.
#pragma once

#include "game.h"
#include "screen.h"
#include "transcriber.h"
#include "transcript.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lanyu::tty {

class Session {
public:
    Session(Game& game, Screen& screen);

    // Starts the game (unless it is already shown) and plays until its main window closes
    // or the terminal goes away.
    void run();
    // Whether the terminal went away (a hang-up, SIGTERM, the end of the input).
    bool hung_up() const { return hung_up_; }

    // What the host hands on from the game: its dialogs, its spoken lines and documents.
    MessageAnswer message(std::string_view text, std::string_view title, MessageButtons buttons);
    std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                     std::string_view initial, InputKind kind);
    // A file name typed, with the folder it is taken in said first; where `saves` are
    // offered (to load), they are numbered rows and a row's number may be typed instead.
    std::optional<std::string> file_name(const FileDialogRequest& request, std::string_view folder,
                                         const std::vector<std::string>& saves);
    // The chapters this game has, which a save must be within to load.
    int chapter_count() const { return game_.state.chapter_count; }
    void heard(std::string_view line) { heard_.emplace_back(line); }
    // A document is paged once the event that asked for it has ended.
    void document(std::string title, std::string text);

    const Transcript& transcript() const { return transcript_; }

private:
    struct Question {
        enum class Kind { notice, confirm, text, number, choice } kind = Kind::notice;
        std::string label; // the words on the input line
        std::string keys;  // the status line while it is asked
        std::u32string field;
        std::size_t caret = 0;
        // The text the question came with stands selected, as in a dialog: the first
        // character typed replaces it, Backspace clears it, a move of the caret keeps it.
        bool selected = false;
    };
    enum class Reply { accepted, declined };

    // Runs one event of the player's in the game, then writes what it showed.
    template <typename Event> void event(Event&& happen);
    void settle();
    void show();
    Frame frame() const;

    void on_key(const TermKey& key);
    void on_box_key(ControlId control, const TermKey& key);
    void on_list_key(ControlId list, const TermKey& key);
    void on_number_key(ControlId box, const TermKey& key);
    void interrupt();
    bool press_button(WindowId window, char32_t letter);
    void move_focus(bool backwards);
    void choose_row(ControlId list, int row);

    // Asks until answered; a question whose field was edited gives it back in `question`.
    Reply ask(Question& question);
    bool edit(Question& question, const TermKey& key);
    void open_menu(WindowId window, MenuId parent);
    // F7 where-am-I, F8 the story log, F9 the last line again: from any window.
    void listening_key(WindowId window, KeyPress key);
    // Pages lines in place of the transcript until closed: Space and b turn the pages,
    // / searches and n searches on. A document's paragraphs are reflowed to the width
    // and it opens at its start; a log opens at its newest page and is searched back.
    struct Paging {
        bool reflowed = true;
        bool from_end = false;
    };
    void page(const std::string& title, const std::vector<std::string>& lines, Paging how);

    void sync_timers();
    std::optional<Clock::time_point> next_tick() const;
    void fire_timers();

    Game& game_;
    Screen& screen_;
    Transcript transcript_;
    Transcriber transcriber_;
    std::vector<std::string> heard_;
    std::vector<std::pair<std::string, std::string>> documents_;

    const Question* asking_ = nullptr; // the question on the input line
    unsigned questions_ = 0;
    std::string digits_; // a row number being typed in a list
    // The number box's text stands selected when the focus comes to it, as in a dialog.
    Focus seen_focus_;
    bool number_selected_ = false;
    const std::vector<std::string>* page_ = nullptr;
    std::string page_status_;
    std::size_t page_cursor_ = 0;

    std::array<int, timer_count> periods_{};
    std::array<std::optional<Clock::time_point>, timer_count> due_{};
    int depth_ = 0;
    bool hung_up_ = false;
};

} // namespace lanyu::tty
