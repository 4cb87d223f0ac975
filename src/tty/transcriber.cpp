#include "transcriber.h"

#include "ui/menus.h"
#include "ui/setup.h"

#include <algorithm>

namespace lanyu::tty {

namespace {

template <typename Id> std::size_t index(Id id) {
    return static_cast<std::size_t>(id);
}

bool is_switch(MenuId item) {
    return item == MenuId::游戏音乐 || item == MenuId::自动存档 || prompt_slot(item) != 0;
}

} // namespace

Transcriber::Transcriber(const Game& game, Transcript& transcript) : game_(game), out_(transcript) {
    const UiModel& model = game.ui;
    for (const Window& window : model.windows()) {
        window_revisions_[index(window.id)] = window.revision;
        window_open_[index(window.id)] = window.open;
    }
    for (const Control& control : model.controls()) {
        control_revisions_[index(control.id)] = control.revision;
        contents_[index(control.id)] = control.content;
        rows_[index(control.id)] = control.rows;
        selected_[index(control.id)] = control.selected;
        active_[index(control.id)] = model.accepts_input(control.id);
    }
    for (const MenuItem& item : model.menus()) {
        menu_revisions_[index(item.id)] = item.revision;
        checked_[index(item.id)] = item.checked;
    }
    focus_ = model.focus();
}

std::string Transcriber::caption_text(std::string_view caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) continue;
        text += caption[i];
    }
    return text;
}

std::string Transcriber::row_line(int row, const ListRow& text) {
    // The side lists number their rows themselves ("1、金疮药：2"): the number is not
    // written twice.
    const std::string number = std::to_string(row);
    if (text.text.rfind(number + "、", 0) == 0) return text.text;
    return number + " " + text.text;
}

void Transcriber::update() {
    const UiModel& model = game_.ui;
    written_.clear();
    // Whatever changed, by the revision it changed at: the order the game wrote it in.
    struct Change {
        unsigned revision;
        int kind; // 0 window, 1 control, 2 menu item
        std::size_t at;
    };
    std::vector<Change> changes;
    for (const Window& window : model.windows())
        if (window.revision != window_revisions_[index(window.id)])
            changes.push_back({window.revision, 0, index(window.id)});
    for (const Control& control : model.controls()) {
        const bool active = model.accepts_input(control.id);
        // A list that comes to the player's hands is shown, even unchanged.
        if (control.revision != control_revisions_[index(control.id)] ||
            active != active_[index(control.id)])
            changes.push_back({control.revision, 1, index(control.id)});
    }
    for (const MenuItem& item : model.menus())
        if (item.revision != menu_revisions_[index(item.id)])
            changes.push_back({item.revision, 2, index(item.id)});
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.revision < b.revision; });
    for (const Change& change : changes) {
        switch (change.kind) {
        case 0:
            write_window(model.windows()[change.at]);
            break;
        case 1:
            write_control(model.controls()[change.at]);
            break;
        default:
            write_menu(model.menus()[change.at]);
            break;
        }
    }
    write_focus(model.focus());
}

void Transcriber::write_window(const Window& window) {
    window_revisions_[index(window.id)] = window.revision;
    const bool opened = window.open && !window_open_[index(window.id)];
    window_open_[index(window.id)] = window.open;
    // Every window is headed by its title, the main one too: the first line a reader
    // meets names the game.
    if (opened) out_.add("【" + window.title + "】");
}

void Transcriber::write_control(const Control& control) {
    const std::size_t at = index(control.id);
    control_revisions_[at] = control.revision;
    const bool shown = game_.ui.window(control.window).open && control.visible;
    switch (control.kind) {
    case ControlKind::edit_box:
        if (control.content == contents_[at]) return;
        contents_[at] = control.content;
        if (!shown || control.content.empty()) return;
        out_.add_text(control.content);
        written_.push_back(control.id);
        return;
    case ControlKind::list_box:
        write_list(control);
        return;
    default:
        return;
    }
}

void Transcriber::write_list(const Control& list) {
    const std::size_t at = index(list.id);
    const bool active = game_.ui.accepts_input(list.id);
    const bool came = active && !active_[at];
    active_[at] = active;
    std::vector<ListRow>& shown = rows_[at];
    const int was_selected = selected_[at];
    selected_[at] = list.selected;
    if (!active) {
        // The party list stands in the window all the time, greyed or not: its gold and
        // each member's 体力 and 法力 are written when they change, as the eye sees them
        // change there (a blow in a fight, a purchase, a night's rest). A party that grew
        // or a game begun tells of itself.
        if (list.id == ControlId::个人列表框 && game_running(game_.state) &&
            shown.size() == list.rows.size())
            for (std::size_t row = 0; row < list.rows.size(); ++row)
                if (!(list.rows[row] == shown[row])) out_.add(list.rows[row].text);
        shown = list.rows;
        return;
    }
    written_.push_back(list.id);
    const std::string header = list.rows.empty() ? std::string() : list.rows.front().text;
    if (came || shown.size() != list.rows.size()) {
        // The whole list: its header, then each row by the number that chooses it.
        out_.add(list.rows.size() <= 1 ? header + "：（空）" : header + "：");
        for (std::size_t row = 1; row < list.rows.size(); ++row)
            out_.add(row_line(static_cast<int>(row), list.rows[row]));
    } else {
        for (std::size_t row = 1; row < list.rows.size(); ++row)
            if (!(list.rows[row] == shown[row]))
                out_.add(row_line(static_cast<int>(row), list.rows[row]));
    }
    shown = list.rows;
    // A list that just came shows its selection by its info box; a choice is named.
    if (!came && list.selected != was_selected && list.selected >= 0 &&
        static_cast<std::size_t>(list.selected) < list.rows.size())
        out_.add("选中：" + row_line(list.selected, list.rows[list.selected]));
}

void Transcriber::write_menu(const MenuItem& item) {
    menu_revisions_[index(item.id)] = item.revision;
    if (item.checked == checked_[index(item.id)]) return;
    checked_[index(item.id)] = item.checked;
    if (is_switch(item.id)) out_.add(caption_text(item.caption) + (item.checked ? "：开" : "：关"));
}

void Transcriber::write_focus(Focus focus) {
    if (focus == focus_) return;
    focus_ = focus;
    if (focus.control == ControlId::none) return;
    if (std::find(written_.begin(), written_.end(), focus.control) != written_.end()) return;
    const Control& control = game_.ui.control(focus.control);
    // Where the player moved with Tab: the list's choice, the info box's text, the button.
    switch (control.kind) {
    case ControlKind::list_box:
        if (!control.rows.empty()) {
            const int row = control.selected >= 0 &&
                                    static_cast<std::size_t>(control.selected) < control.rows.size()
                                ? control.selected
                                : 0;
            out_.add(control.rows.front().text + "，选中：" + row_line(row, control.rows[row]));
        }
        return;
    case ControlKind::edit_box:
        // The three boxes say themselves when their text changes; an info box is read
        // again when the player turns to it.
        if (focus.control == ControlId::文字编辑框 || focus.control == ControlId::情节编辑框 ||
            focus.control == ControlId::战斗编辑框 || control.content.empty())
            return;
        out_.add_text(control.content);
        return;
    case ControlKind::button:
        out_.add("按钮：" + caption_text(control.caption));
        return;
    default:
        return;
    }
}

} // namespace lanyu::tty
