#include "session.h"

#include "text.h"
#include "ui/status_line.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace lanyu::tty {

namespace {

using C = ControlId;
using Name = TermKey::Name;

constexpr std::string_view ok_keys = "Enter 确定";
constexpr std::string_view ok_cancel_keys = "Enter 确定　Esc 取消";

bool is_command_box(ControlId control) {
    return control == C::文字编辑框 || control == C::情节编辑框 || control == C::战斗编辑框;
}

// A plain letter (or a full-width one), upper case, or 0.
char32_t letter_of(const TermKey& key, unsigned allowed_modifiers = no_modifier) {
    if (key.name != Name::character || (key.modifiers & ~allowed_modifiers)) return 0;
    const char32_t ch = half_width(key.ch);
    if (ch >= U'a' && ch <= U'z') return ch - U'a' + U'A';
    if (ch >= U'A' && ch <= U'Z') return ch;
    return 0;
}

int digit_of(const TermKey& key) {
    if (key.name != Name::character || !key.plain()) return -1;
    const char32_t ch = half_width(key.ch);
    return ch >= U'0' && ch <= U'9' ? static_cast<int>(ch - U'0') : -1;
}

bool is_ctrl(const TermKey& key, char32_t letter) {
    return key.name == Name::character && key.modifiers == ctrl && key.ch == letter;
}

// The words on the input line for where the keys go now.
std::string focus_label(const Game& game) {
    const Focus focus = game.ui.focus();
    switch (focus.control) {
    case C::文字编辑框:
        return "场景";
    case C::情节编辑框:
        return "情节";
    case C::战斗编辑框:
        return "战斗";
    case C::none:
        return focus.window == WindowId::none ? "" : game.ui.window(focus.window).title;
    default:
        break;
    }
    const Control& control = game.ui.control(focus.control);
    switch (control.kind) {
    case ControlKind::list_box:
        return control.rows.empty() ? "" : control.rows.front().text;
    case ControlKind::button:
        return Transcriber::caption_text(control.caption);
    case ControlKind::number_box:
        return "数量";
    default:
        return game.ui.window(control.window).title;
    }
}

} // namespace

Session::Session(Game& game, Screen& screen)
    : game_(game), screen_(screen), transcriber_(game, transcript_) {
}

template <typename Event> void Session::event(Event&& happen) {
    const std::size_t before = transcript_.size();
    heard_.clear();
    digits_.clear();
    transcript_.begin_block();
    screen_.follow();
    ++depth_;
    happen();
    --depth_;
    transcriber_.update();
    // A key that changed nothing on the screen still gets its word: the game's line for
    // the ear (a step refused and why, a result whose notice is switched off).
    if (transcript_.size() == before)
        for (std::string& line : heard_) transcript_.add(std::move(line));
    heard_.clear();
    settle();
}

void Session::settle() {
    if (depth_ > 0) return;
    // A window opened by the event is activated once it is shown, as on a desktop.
    for (const Window& window : game_.ui.windows())
        if (window.open && !window.activated && game_.running()) {
            ++depth_;
            game_.window_activated(window.id);
            --depth_;
        }
    transcriber_.update();
    const Focus focus = game_.ui.focus();
    if (!(focus == seen_focus_)) {
        seen_focus_ = focus;
        number_selected_ = focus.control != C::none &&
                           game_.ui.control(focus.control).kind == ControlKind::number_box;
    }
    sync_timers();
    while (!documents_.empty() && game_.running() && !hung_up_) {
        auto [title, text] = std::move(documents_.front());
        documents_.erase(documents_.begin());
        page(title, split_lines(text), Paging{});
    }
    show();
}

Frame Session::frame() const {
    Frame shown;
    shown.transcript = &transcript_;
    shown.question = questions_;
    if (page_) {
        shown.page = page_;
        shown.page_cursor = page_cursor_;
        shown.status = page_status_;
        return shown;
    }
    if (asking_) {
        shown.status = asking_->keys;
        shown.input_label = asking_->label;
        if (asking_->kind == Question::Kind::text || asking_->kind == Question::Kind::number) {
            shown.input_text = to_utf8(asking_->field);
            shown.caret = to_utf8(asking_->field.substr(0, asking_->caret)).size();
        }
        return shown;
    }
    shown.status = status_line(game_);
    shown.input_label = focus_label(game_);
    const Focus focus = game_.ui.focus();
    if (!digits_.empty()) {
        shown.input_text = digits_;
        shown.caret = digits_.size();
    } else if (focus.control != C::none &&
               game_.ui.control(focus.control).kind == ControlKind::number_box) {
        shown.input_text = game_.ui.control(focus.control).content;
        shown.caret = shown.input_text.size();
    }
    return shown;
}

void Session::show() {
    screen_.show(frame());
}

void Session::run() {
    // A game already shown (a test that plays on) is not started again.
    if (!game_.running()) {
        event([&] { game_.start(); });
        event([&] { game_.window_activated(WindowId::MainWindow); });
    }
    hung_up_ = false;
    while (game_.running() && !hung_up_) {
        show();
        const Input input = screen_.next(next_tick());
        switch (input.kind) {
        case Input::Kind::timeout:
            fire_timers();
            break;
        case Input::Kind::resized:
            break;
        case Input::Kind::hang_up:
            hung_up_ = true;
            break;
        case Input::Kind::interrupt:
            interrupt();
            break;
        case Input::Kind::key:
            on_key(input.key);
            break;
        }
    }
    // The terminal is gone or the system is ending the program: the game saves itself
    // first, once whatever the last key began has ended.
    if (hung_up_) write_autosave(game_);
}

void Session::interrupt() {
    // Ctrl+C asks as 退出游戏 does; in the shop or the creation window it first closes
    // that window, as its close box would.
    if (game_.ui.menu_accepts_input(MenuId::退出游戏)) {
        event([&] { game_.choose(MenuId::退出游戏); });
        return;
    }
    const WindowId window = game_.ui.focus().window;
    if (window != WindowId::none && window != WindowId::MainWindow)
        event([&] { game_.close_box(window); });
}

void Session::on_key(const TermKey& key) {
    // The terminal's own keys: reading back, drawing again, the menus.
    switch (key.name) {
    case Name::page_up:
        screen_.page_back();
        return;
    case Name::page_down:
        screen_.page_forward();
        return;
    default:
        break;
    }
    if (is_ctrl(key, U'c')) {
        interrupt();
        return;
    }
    if (is_ctrl(key, U'l')) {
        screen_.redraw();
        return;
    }
    const Focus focus = game_.ui.focus();
    const WindowId window = focus.window == WindowId::none ? WindowId::MainWindow : focus.window;
    if (key.name == Name::function && key.number == 10 && key.plain()) {
        open_menu(window, MenuId::none);
        return;
    }
    if (key.name == Name::function && key.number >= 7 && key.number <= 9 && key.plain()) {
        listening_key(window, KeyPress{key::function(key.number), no_modifier});
        return;
    }
    // A menu's shortcut wins over the control, as in the window.
    if (auto press = game_key(key);
        press && !press->plain() && game_.ui.menu_by_shortcut(window, *press)) {
        event([&] { game_.shortcut(window, *press); });
        return;
    }
    if (auto press = game_key(key); press && press->code >= key::f1 && press->code <= key::f12 &&
                                    game_.ui.menu_by_shortcut(window, *press)) {
        event([&] { game_.shortcut(window, *press); });
        return;
    }
    // Alt+letter: a button of the window with that letter, else the menu of that letter.
    if (const char32_t letter = letter_of(key, alt); letter && (key.modifiers & alt)) {
        if (press_button(window, letter)) return;
        for (const MenuItem& item : game_.ui.menus())
            if (item.window == window && item.parent == MenuId::none &&
                mnemonic_letter(item.caption) == static_cast<char>(letter)) {
                open_menu(window, item.id);
                return;
            }
        return;
    }
    if (key.name == Name::tab && !(key.modifiers & (ctrl | alt))) {
        move_focus(key.modifiers & shift);
        return;
    }
    if (focus.control == C::none) {
        // A window with no control focused: its buttons' letters still press them.
        if (const char32_t letter = letter_of(key)) press_button(window, letter);
        return;
    }
    switch (game_.ui.control(focus.control).kind) {
    case ControlKind::list_box:
        on_list_key(focus.control, key);
        return;
    case ControlKind::number_box:
        on_number_key(focus.control, key);
        return;
    case ControlKind::button:
        if ((key.name == Name::enter || (key.name == Name::character && key.ch == U' ')) &&
            key.plain()) {
            event([&] { game_.click(focus.control); });
            return;
        }
        [[fallthrough]];
    default:
        on_box_key(focus.control, key);
        return;
    }
}

void Session::on_box_key(ControlId control, const TermKey& key) {
    if (is_command_box(control)) {
        // Reading back through what was shown: the arrows never reach the game.
        switch (key.name) {
        case Name::up:
            screen_.line_back();
            return;
        case Name::down:
            screen_.line_forward();
            return;
        case Name::end:
            screen_.follow();
            show();
            return;
        default:
            break;
        }
    } else if (const char32_t letter = letter_of(key)) {
        // Elsewhere a letter types nothing: it presses the window's button of that letter.
        if (press_button(game_.ui.control(control).window, letter)) return;
    }
    const auto press = game_key(key);
    const char32_t typed = typed_char(key);
    if (!press && !typed) return;
    event([&] {
        // A key down, then the character it typed, as a keyboard sends them.
        if (press && !game_.key_down(control, *press)) return;
        if (typed && game_.ui.accepts_input(control)) game_.character(control, typed);
    });
}

void Session::on_list_key(ControlId list, const TermKey& key) {
    const Control& control = game_.ui.control(list);
    const int last = static_cast<int>(control.rows.size()) - 1;
    if (const int digit = digit_of(key); digit >= 0) {
        digits_ += static_cast<char>('0' + digit);
        const int number = std::stoi(digits_);
        // Chosen as soon as no longer number starts with what was typed.
        if (number * 10 > last || digits_.size() >= 4) choose_row(list, number);
        show();
        return;
    }
    if (!digits_.empty()) {
        if (key.name == Name::enter) {
            choose_row(list, std::stoi(digits_));
            return;
        }
        if (key.name == Name::backspace) {
            digits_.pop_back();
            show();
            return;
        }
        if (key.name == Name::escape) {
            digits_.clear();
            show();
            return;
        }
    }
    const int selected = std::max(control.selected, 0);
    switch (key.name) {
    case Name::up:
        if (selected > 0) choose_row(list, selected - 1);
        return;
    case Name::down:
        if (selected < last) choose_row(list, selected + 1);
        return;
    case Name::home:
        choose_row(list, std::min(1, last));
        return;
    case Name::end:
        choose_row(list, last);
        return;
    default:
        break;
    }
    on_box_key(list, key);
}

void Session::choose_row(ControlId list, int row) {
    digits_.clear();
    if (!game_.ui.has_row(list, row)) {
        transcript_.begin_block();
        transcript_.add("没有第" + std::to_string(row) + "项。");
        show();
        return;
    }
    event([&] { game_.select(list, row); });
}

void Session::on_number_key(ControlId box, const TermKey& key) {
    const bool replacing = std::exchange(number_selected_, false);
    const std::string content = replacing ? std::string() : game_.ui.control(box).content;
    const char32_t typed = typed_char(key);
    if (replacing && key.name == Name::backspace) {
        event([&] { game_.text_changed(box, ""); });
        return;
    }
    if ((typed >= U'0' && typed <= U'9') || (typed == U'-' && content.empty())) {
        std::string text = content;
        text += static_cast<char>(typed);
        event([&] { game_.text_changed(box, text); });
        return;
    }
    if (key.name == Name::backspace && !content.empty()) {
        const std::string text = content.substr(0, content.size() - 1);
        event([&] { game_.text_changed(box, text); });
        return;
    }
    on_box_key(box, key);
}

bool Session::press_button(WindowId window, char32_t letter) {
    if (letter > 0x7F) return false;
    const ControlId button = game_.ui.mnemonic_button(window, static_cast<char>(letter));
    if (button == C::none) return false;
    event([&] { game_.click(button); });
    return true;
}

void Session::move_focus(bool backwards) {
    // Tab goes round the controls of the window that can take the focus now, in the
    // order of the window's form: a list, its info box, then the buttons.
    const Focus focus = game_.ui.focus();
    std::vector<ControlId> ring;
    for (const Control& control : game_.ui.controls())
        if (control.window == focus.window && control.kind != ControlKind::file_dialog &&
            control.kind != ControlKind::hyperlink && game_.ui.accepts_input(control.id))
            ring.push_back(control.id);
    if (ring.empty()) return;
    auto at = std::find(ring.begin(), ring.end(), focus.control);
    std::size_t next = 0;
    if (at != ring.end()) {
        const auto here = static_cast<std::size_t>(at - ring.begin());
        next = backwards ? (here + ring.size() - 1) % ring.size() : (here + 1) % ring.size();
    }
    if (ring[next] == focus.control) return;
    event([&] { game_.focus_moved(ring[next]); });
}

Session::Reply Session::ask(Question& question) {
    const Question* outer = asking_;
    const std::vector<std::string>* outer_page = page_;
    asking_ = &question;
    page_ = nullptr;
    ++questions_;
    Reply reply = Reply::declined;
    for (bool answered = false; !answered;) {
        if (hung_up_) break; // nobody is there to answer: as if the dialog were closed
        show();
        if (screen_.reads_lines() &&
            (question.kind == Question::Kind::text || question.kind == Question::Kind::number)) {
            auto line = screen_.read_line();
            if (!line) break;
            if (!line->empty()) question.field = to_u32(*line);
            reply = Reply::accepted;
            break;
        }
        const Input input = screen_.next(std::nullopt);
        switch (input.kind) {
        case Input::Kind::hang_up:
            hung_up_ = true;
            answered = true;
            break;
        case Input::Kind::interrupt:
            answered = true;
            break;
        case Input::Kind::key:
            if (input.key.name == Name::page_up) {
                screen_.page_back();
            } else if (input.key.name == Name::page_down) {
                screen_.page_forward();
            } else if (input.key.name == Name::escape && input.key.plain()) {
                answered = true;
            } else if (input.key.name == Name::enter && input.key.plain()) {
                reply = Reply::accepted;
                answered = true;
            } else if (question.kind == Question::Kind::choice) {
                // The caller reads the key itself.
                question.field = std::u32string(1, input.key.ch ? half_width(input.key.ch) : 0);
                if (input.key.name == Name::character && input.key.plain()) {
                    reply = Reply::accepted;
                    answered = true;
                }
            } else if (question.kind == Question::Kind::text ||
                       question.kind == Question::Kind::number) {
                edit(question, input.key);
            } else if (input.key.name == Name::character && input.key.plain() &&
                       half_width(input.key.ch) == U' ') {
                reply = Reply::accepted;
                answered = true;
            }
            break;
        default:
            break;
        }
    }
    asking_ = outer;
    page_ = outer_page;
    transcript_.begin_block();
    return reply;
}

bool Session::edit(Question& question, const TermKey& key) {
    std::u32string& field = question.field;
    std::size_t& caret = question.caret;
    caret = std::min(caret, field.size());
    const bool replacing = std::exchange(question.selected, false);
    if (replacing && key.name == Name::backspace) {
        field.clear();
        caret = 0;
        return true;
    }
    switch (key.name) {
    case Name::left:
        if (caret > 0) --caret;
        return true;
    case Name::right:
        if (caret < field.size()) ++caret;
        return true;
    case Name::home:
        caret = 0;
        return true;
    case Name::end:
        caret = field.size();
        return true;
    case Name::backspace:
        if (caret > 0) field.erase(--caret, 1);
        return true;
    case Name::delete_key:
        if (caret < field.size()) field.erase(caret, 1);
        return true;
    default:
        break;
    }
    if (is_ctrl(key, U'u')) {
        field.erase(0, caret);
        caret = 0;
        return true;
    }
    char32_t typed = typed_char(key);
    if (!typed) return false;
    if (question.kind == Question::Kind::number) {
        // A box for whole numbers lets only a number through, typed half- or full-width.
        if (!((typed >= U'0' && typed <= U'9') || (typed == U'-' && caret == 0))) return false;
    } else {
        typed = key.ch; // text keeps what the input method gave, full-width or not
    }
    if (replacing) {
        field.clear();
        caret = 0;
    }
    field.insert(caret++, 1, typed);
    return true;
}

MessageAnswer Session::message(std::string_view text, std::string_view title,
                               MessageButtons buttons) {
    // What the game did before it asked is on the screen first.
    transcriber_.update();
    transcript_.begin_block();
    std::vector<std::string> lines = split_lines(text);
    if (!title.empty()) lines.front() = std::string(title) + "：" + lines.front();
    for (std::string& line : lines) transcript_.add(std::move(line));
    Question question;
    question.kind =
        buttons == MessageButtons::ok ? Question::Kind::notice : Question::Kind::confirm;
    question.keys = buttons == MessageButtons::ok ? ok_keys : ok_cancel_keys;
    // The question on the input line is its keys, where a braille display rests.
    question.label = question.keys;
    const Reply reply = ask(question);
    // Closing a message that only tells something is its OK.
    if (buttons == MessageButtons::ok) return MessageAnswer::ok;
    return reply == Reply::accepted ? MessageAnswer::ok : MessageAnswer::cancel;
}

std::optional<std::string> Session::input(std::string_view prompt, std::string_view title,
                                          std::string_view initial, InputKind kind) {
    transcriber_.update();
    transcript_.begin_block();
    if (!title.empty()) transcript_.add("【" + std::string(title) + "】");
    transcript_.add_text(prompt);
    Question question;
    question.kind = kind == InputKind::integer ? Question::Kind::number : Question::Kind::text;
    question.label = kind == InputKind::integer ? "数字：" : "输入：";
    question.keys = ok_cancel_keys;
    question.field = to_u32(initial);
    question.caret = question.field.size();
    question.selected = !question.field.empty();
    if (ask(question) != Reply::accepted) return std::nullopt;
    return to_utf8(question.field);
}

std::optional<std::string> Session::file_name(const FileDialogRequest& request,
                                              std::string_view folder,
                                              const std::vector<std::string>& saves) {
    transcriber_.update();
    transcript_.begin_block();
    transcript_.add("【" + request.title + "】");
    transcript_.add("文件夹：" + std::string(folder));
    Question question;
    question.kind = Question::Kind::text;
    question.label = "文件名：";
    question.keys = ok_cancel_keys;
    question.field = to_u32(request.file_name);
    if (request.kind == FileDialogKind::open) {
        // The saves there, newest first, numbered; the newest stands chosen.
        if (saves.empty()) {
            transcript_.add("这里还没有游戏记录。输入文件名读取其他文件。");
        } else {
            transcript_.add("游戏记录，最新的在前：");
            for (std::size_t i = 0; i < saves.size(); ++i)
                transcript_.add(std::to_string(i + 1) + " " + saves[i]);
            transcript_.add("输入编号读取，或输入其他文件的名字。");
            question.label = "编号或文件名：";
            question.field.assign(1, U'1');
        }
    }
    question.caret = question.field.size();
    question.selected = !question.field.empty();
    if (ask(question) != Reply::accepted || question.field.empty()) return std::nullopt;
    return to_utf8(question.field);
}

void Session::document(std::string title, std::string text) {
    documents_.emplace_back(std::move(title), std::move(text));
}

void Session::open_menu(WindowId window, MenuId parent) {
    // A row of a menu: one of the game's, or one of the terminal's own that the window
    // has as well (where-am-I, the story log and the repeat key, in 帮助).
    struct Row {
        std::string caption; // & before its letter
        std::optional<KeyPress> shortcut;
        MenuId id = MenuId::none;
        std::function<void()> act; // for the terminal's own
    };
    for (;;) {
        std::vector<Row> items;
        for (const MenuItem& item : game_.ui.menus())
            if (item.window == window && item.parent == parent)
                items.push_back({item.caption, item.shortcut, item.id, {}});
        if (parent == MenuId::帮助)
            for (const auto& [caption, number] :
                 {std::pair{"我在哪里(&W)", 7}, {"剧情记录(&L)", 8}, {"重复上一句(&R)", 9}}) {
                const KeyPress key{key::function(number), no_modifier};
                items.push_back({caption, key, MenuId::none,
                                 [this, window, key] { listening_key(window, key); }});
            }
        if (items.empty()) return;
        auto enabled = [&](const Row& row) {
            return row.id == MenuId::none || game_.ui.menu_accepts_input(row.id);
        };
        // The menu as numbered rows, each with its letter, its shortcut, its switch.
        transcript_.begin_block();
        transcript_.add(parent == MenuId::none
                            ? "菜单："
                            : Transcriber::caption_text(game_.ui.menu(parent).caption) + "：");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Row& item = items[i];
            std::string row = std::to_string(i + 1) + " " + Transcriber::caption_text(item.caption);
            if (item.shortcut) row += "　" + key_text(*item.shortcut);
            if (item.id != MenuId::none && game_.ui.menu(item.id).checked) row += "　√";
            if (!enabled(item)) row += "（不可用）";
            transcript_.add(std::move(row));
        }
        Question question;
        question.kind = Question::Kind::choice;
        question.label = "选择：";
        question.keys = "数字或字母选择　Esc 返回";
        if (ask(question) != Reply::accepted || question.field.empty()) return;
        const char32_t pick = question.field.front();
        const Row* chosen = nullptr;
        if (pick >= U'1' && pick <= U'9' && static_cast<std::size_t>(pick - U'0') <= items.size())
            chosen = &items[pick - U'1'];
        const char32_t letter = pick >= U'a' && pick <= U'z' ? pick - U'a' + U'A' : pick;
        for (const Row& item : items)
            if (!chosen && letter < 0x80 && enabled(item) &&
                mnemonic_letter(item.caption) == static_cast<char>(letter))
                chosen = &item;
        if (!chosen) continue;
        if (chosen->act) {
            const auto act = chosen->act;
            act();
            return;
        }
        const MenuId item = chosen->id;
        const bool has_children =
            std::any_of(game_.ui.menus().begin(), game_.ui.menus().end(),
                        [&](const MenuItem& each) { return each.parent == item; });
        if (has_children) {
            parent = item;
            continue;
        }
        if (!game_.ui.menu_accepts_input(item)) {
            transcript_.begin_block();
            transcript_.add(Transcriber::caption_text(chosen->caption) + "现在不可用。");
            show();
            return;
        }
        event([&] { game_.choose(item); });
        return;
    }
}

void Session::listening_key(WindowId window, KeyPress key) {
    // F8 is the terminal's: the story log paged. F7 and F9 are the game's, in any window.
    if (key == KeyPress{key::function(8), no_modifier}) {
        const StoryLog& log = game_.speech.log();
        std::vector<std::string> lines;
        for (std::size_t line = log.first(); line < log.end(); ++line)
            lines.push_back(log.line(line));
        if (lines.empty()) lines.emplace_back("还没有剧情记录。");
        page("剧情记录", lines, Paging{false, true});
        return;
    }
    event([&] { game_.shortcut(window, key); });
}

void Session::page(const std::string& title, const std::vector<std::string>& lines, Paging how) {
    std::size_t first = 0; // the first line of the page shown, kept across a resize
    bool at_end = how.from_end;
    bool newest = false; // the cursor on the newest line, until the player moves
    int relaid = 0;
    std::vector<std::string> rows;
    const std::vector<std::string>* outer = page_;
    page_ = &rows;
    std::u32string query;             // what was searched for last
    std::optional<std::size_t> found; // the line it was found at
    std::string notice;               // a word on the search, shown until the next key
    for (;;) {
        // The page from `first` on, in rows of the screen's width, each with the line it
        // belongs to (a document's paragraph); a stream is not wrapped.
        const int width = screen_.text_width();
        const auto height = static_cast<std::size_t>(std::max(screen_.text_height(), 1));
        std::vector<std::pair<std::size_t, std::string>> laid;
        if (width > 0 && how.reflowed) {
            laid = reflow(lines, width);
        } else {
            for (std::size_t line = 0; line < lines.size(); ++line) {
                if (width <= 0) {
                    laid.emplace_back(line, lines[line]);
                    continue;
                }
                for (std::string& row : wrap(lines[line], width))
                    laid.emplace_back(line, std::move(row));
            }
        }
        if (at_end && !laid.empty()) {
            // The last page ends with the last row: it starts at the first line that
            // begins within the last `height` rows.
            std::size_t from = laid.size() > height ? laid.size() - height : 0;
            while (from > 0 && from < laid.size() && laid[from - 1].first == laid[from].first)
                ++from;
            first = laid[std::min(from, laid.size() - 1)].first;
            at_end = false;
            newest = how.from_end;
        }
        std::size_t start = 0;
        while (start < laid.size() && laid[start].first < first) ++start;
        const std::size_t pages = std::max<std::size_t>((laid.size() + height - 1) / height, 1);
        const std::size_t number = std::min(start / height + 1, pages);
        rows.clear();
        page_cursor_ = 0;
        for (std::size_t i = start; i < laid.size() && rows.size() < height; ++i) {
            // A log opened at its end has the cursor on its newest line.
            if (newest && laid[i].first == laid.back().first && rows.size() > 0 &&
                laid[i - 1].first != laid[i].first)
                page_cursor_ = rows.size();
            rows.push_back(laid[i].second);
        }
        page_status_ = (notice.empty() ? "" : notice + "　") + title + "　第" +
                       std::to_string(number) + "/" + std::to_string(pages) +
                       "页　Space 下页　b 上页　/ 查找　Esc 关闭";
        ++questions_;
        show();
        // The status line may take another row than before: lay the page out again.
        // A log still at its end stays there.
        if (static_cast<std::size_t>(std::max(screen_.text_height(), 1)) != height &&
            relaid++ < 2) {
            at_end = newest;
            continue;
        }
        relaid = 0;
        const Input input = screen_.next(std::nullopt);
        if (input.kind == Input::Kind::hang_up) {
            hung_up_ = true;
            break;
        }
        if (input.kind == Input::Kind::interrupt) break;
        if (input.kind != Input::Kind::key) {
            at_end = newest; // resized: the newest line stays in sight
            continue;
        }
        notice.clear();
        newest = false;
        const TermKey& key = input.key;
        const char32_t ch = key.name == Name::character ? half_width(key.ch) : 0;
        const bool forward = key.name == Name::page_down || key.name == Name::enter ||
                             key.name == Name::down || ch == U' ';
        const bool back = key.name == Name::page_up || key.name == Name::up || ch == U'b';
        if (key.name == Name::escape || ch == U'q') break;
        if (ch == U'/' || (ch == U'n' && !query.empty())) {
            if (ch == U'/') {
                Question question;
                question.kind = Question::Kind::text;
                question.label = "查找：";
                question.keys = ok_cancel_keys;
                question.field = query;
                question.caret = query.size();
                question.selected = !query.empty();
                if (ask(question) != Reply::accepted || question.field.empty()) continue;
                query = question.field;
                found.reset();
            }
            // A document is searched from its start on, a log from its newest line back;
            // n goes on from the one found. A paragraph is searched whole, across the
            // lines it was written in.
            std::vector<std::size_t> starts; // the line each paragraph starts at
            for (const auto& [line, row] : laid)
                if (starts.empty() || starts.back() != line) starts.push_back(line);
            const std::string wanted = to_utf8(query);
            auto matches = [&](std::size_t paragraph) {
                const std::size_t end =
                    paragraph + 1 < starts.size() ? starts[paragraph + 1] : lines.size();
                std::string text;
                for (std::size_t line = starts[paragraph]; line < end; ++line)
                    text += without_indent(lines[line]);
                return text.find(wanted) != std::string::npos;
            };
            const std::size_t here = static_cast<std::size_t>(
                std::find(starts.begin(), starts.end(), found.value_or(lines.size())) -
                starts.begin());
            std::optional<std::size_t> next;
            if (how.from_end) {
                for (std::size_t paragraph = found ? here : starts.size(); paragraph-- > 0;)
                    if (matches(paragraph)) {
                        next = starts[paragraph];
                        break;
                    }
            } else {
                for (std::size_t paragraph = found ? here + 1 : 0; paragraph < starts.size();
                     ++paragraph)
                    if (matches(paragraph)) {
                        next = starts[paragraph];
                        break;
                    }
            }
            if (next) {
                found = first = *next;
            } else {
                notice = (found ? "再没有“" : "没有找到“") + wanted + "”";
            }
            continue;
        }
        std::size_t target = start;
        if (forward) {
            if (start + rows.size() >= laid.size()) break; // past the last page: closed
            target = start + height;
        } else if (back) {
            target = start > height ? start - height : 0;
        } else if (key.name == Name::home) {
            target = 0;
        } else if (key.name == Name::end) {
            at_end = true;
            continue;
        } else {
            continue;
        }
        first = target < laid.size() ? laid[target].first : first;
        // A page that starts inside a long line starts at that line.
    }
    page_ = outer;
    page_cursor_ = 0;
    transcript_.begin_block();
    transcript_.add(title + "已关闭。");
    show();
}

void Session::sync_timers() {
    const auto now = Clock::now();
    for (const Timer& timer : game_.ui.timers()) {
        const auto at = static_cast<std::size_t>(timer.id);
        if (timer.period == periods_[at]) continue;
        periods_[at] = timer.period;
        due_[at] = timer.period > 0 ? std::optional(now + std::chrono::milliseconds(timer.period))
                                    : std::nullopt;
    }
}

std::optional<Clock::time_point> Session::next_tick() const {
    std::optional<Clock::time_point> next;
    for (const auto& due : due_)
        if (due && (!next || *due < *next)) next = due;
    return next;
}

void Session::fire_timers() {
    const auto now = Clock::now();
    for (const Timer& timer : game_.ui.timers()) {
        auto& due = due_[static_cast<std::size_t>(timer.id)];
        if (!due || *due > now || !game_.running()) continue;
        due = *due + std::chrono::milliseconds(timer.period);
        if (*due <= now) due = now + std::chrono::milliseconds(timer.period);
        event([&] { game_.tick(timer.id); });
    }
}

} // namespace lanyu::tty
