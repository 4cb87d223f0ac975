// A model of every window, control, menu item and timer of the game.
//
// Game rules change this model and never touch a widget; a front end draws it and
// reports what the player did. Every change bumps a revision number so that a front
// end can bring exactly the changed widgets in line after each event.
#pragma once

#include "ui/ids.h"
#include "ui/keys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanyu {

enum class ControlKind {
    edit_box,   // multi-line, read-only text box whose typed keys are commands
    number_box, // one-line box that accepts whole numbers
    list_box,   // rows of text, each carrying an integer value; row 0 is the header
    button,
    file_dialog, // the common open/save dialog, no place of its own
    hyperlink,   // opens a help document, no place of its own
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct ListRow {
    std::string text;
    int value = 0;
    friend bool operator==(const ListRow&, const ListRow&) = default;
};

struct Control {
    ControlId id = ControlId::none;
    ControlKind kind = ControlKind::edit_box;
    WindowId window = WindowId::MainWindow;
    Rect place;
    std::string caption; // buttons, with & before the mnemonic letter
    bool enabled = true;
    bool visible = true;
    std::string content;       // edit boxes and the number box
    std::vector<ListRow> rows; // list boxes
    int selected = -1;         // list boxes: -1 = no row selected
    std::string target;        // the hyperlink's document
    unsigned revision = 0;
};

struct Window {
    WindowId id = WindowId::none;
    Rect place;
    std::string title;
    bool open = false;
    bool enabled = true;
    bool activated = false; // has been activated once
    unsigned revision = 0;
};

struct MenuItem {
    MenuId id = MenuId::none;
    WindowId window = WindowId::MainWindow;
    MenuId parent = MenuId::none; // none for the captions on the bar
    std::string caption;
    std::optional<KeyPress> shortcut;
    bool checked = false;
    bool enabled = true;
    unsigned revision = 0;
};

struct Timer {
    TimerId id = TimerId::none;
    int period = 0; // milliseconds, 0 = stopped
    unsigned revision = 0;
};

// Where the keyboard focus is: a control, or a window itself (control none).
struct Focus {
    WindowId window = WindowId::none;
    ControlId control = ControlId::none;
    friend bool operator==(const Focus&, const Focus&) = default;
};

class UiModel {
public:
    UiModel();

    const Control& control(ControlId id) const { return controls_[index(id)]; }
    const Window& window(WindowId id) const { return windows_[index(id)]; }
    const MenuItem& menu(MenuId id) const { return menus_[index(id)]; }
    const Timer& timer(TimerId id) const { return timers_[index(id)]; }
    const std::array<Control, control_count>& controls() const { return controls_; }
    const std::array<Window, window_count>& windows() const { return windows_; }
    const std::array<MenuItem, menu_count>& menus() const { return menus_; }
    const std::array<Timer, timer_count>& timers() const { return timers_; }
    Focus focus() const { return focus_; }
    // The control that last had the focus inside a window, which gets it back when the
    // window becomes active again.
    ControlId remembered_focus(WindowId id) const { return remembered_[index(id)]; }
    unsigned revision() const { return revision_; }

    std::optional<MenuId> menu_by_caption(std::string_view caption) const;
    // The enabled item of a window's menus that has this shortcut, if any.
    std::optional<MenuId> menu_by_shortcut(WindowId window, KeyPress key) const;

    // Whether a control can take input now: it is enabled and visible, and its window
    // is open and enabled. A real window ignores events to anything else.
    bool accepts_input(ControlId id) const;
    bool window_accepts_input(WindowId id) const;
    // A menu item can be chosen while it and all its parents are enabled and its
    // window takes input.
    bool menu_accepts_input(MenuId id) const;
    // The button of a window that Alt with this letter presses now: one that takes input
    // and underlines the letter in its caption. None when no such button is there.
    ControlId mnemonic_button(WindowId window, char letter) const;

    // Changes, each bumping the revision of what it changed when the value differs.
    // Disabling the focused control moves the focus on (see focus_next_after).
    void set_enabled(ControlId id, bool enabled);
    void set_content(ControlId id, std::string_view content);
    void set_caption(ControlId id, std::string_view caption);
    void set_target(ControlId id, std::string_view target);
    void clear_rows(ControlId id);
    void add_row(ControlId id, std::string_view text, int value);
    // All the rows at once, with no row selected.
    void set_rows(ControlId id, std::vector<ListRow> rows);
    void set_row_text(ControlId id, int row, std::string_view text);
    void select_row(ControlId id, int row);
    bool has_row(ControlId id, int row) const;
    int row_value(ControlId id, int row) const;

    void set_window_open(WindowId id, bool open);
    void set_window_enabled(WindowId id, bool enabled);
    void set_window_title(WindowId id, std::string_view title);
    void set_window_activated(WindowId id);

    void set_checked(MenuId id, bool checked);
    void set_menu_enabled(MenuId id, bool enabled);

    void set_timer_period(TimerId id, int period);

    // Moves the model's focus; the game runs the got-focus handlers (see focus.h).
    void set_focus(Focus focus);

private:
    template <typename Id> static std::size_t index(Id id) { return static_cast<std::size_t>(id); }
    Control& edit(ControlId id);
    void focus_next_after(ControlId id);
    void touch(unsigned& revision) { revision = ++revision_; }
    // Sets a field and bumps its owner's revision, but only when the value changes.
    template <typename Field, typename Value>
    void change(Field& field, const Value& value, unsigned& revision) {
        if (field == value) return;
        field = value;
        touch(revision);
    }

    std::array<Control, control_count> controls_;
    std::array<Window, window_count> windows_;
    std::array<MenuItem, menu_count> menus_;
    std::array<Timer, timer_count> timers_;
    Focus focus_;
    std::array<ControlId, window_count> remembered_;
    unsigned revision_ = 0;
};

} // namespace lanyu
