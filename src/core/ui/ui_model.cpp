// The four windows as their forms define them, and the changes the game makes to them.
#include "ui/ui_model.h"

namespace lanyu {

namespace {

using C = ControlId;
using W = WindowId;
using K = ControlKind;

// One row of window_forms: the id whose slot it fills, plus the starting place and the title the
// constructor copies into that Window.
struct WindowForm {
    WindowId id;
    Rect place;
    const char* title;
};

// clang-format off
constexpr std::array<WindowForm, window_count> window_forms{{
// window              left top  width height  title
  {W::MainWindow,     {50, 50,  800,  600},    "岚域"},
  {W::ShopWindow,     {50, 50,  400,  300},    "买入商品"},
  {W::CreationWindow, {50, 50,  400,  350},    "注册窗口"},
  {W::AboutWindow,    {50, 50,  500,  400},    "关于"},
}};

// One row of control_forms; the constructor reads caption according to kind, so the same column
// seeds a button caption, a list's header row or a box's starting text.
struct ControlForm {
    ControlId id;
    ControlKind kind;
    WindowId window;
    Rect place;
    const char* caption; // a button's caption, a list's header row, a box's first text
};

// Each row fills the controls_ slot its id indexes, so the order in which focus_next_after
// searches follows the ids, not the order of this table.
constexpr std::array<ControlForm, control_count> control_forms{{
// control          kind            window             left top  width height  caption
  {C::文字编辑框,    K::edit_box,    W::MainWindow,     {50,  50,  300, 200},   ""},
  {C::情节编辑框,    K::edit_box,    W::MainWindow,     {50,  275, 300, 100},   ""},
  {C::战斗编辑框,    K::edit_box,    W::MainWindow,     {50,  399, 300, 100},   ""},
  {C::个人列表框,    K::list_box,    W::MainWindow,     {375, 49,  75,  125},   "个人信息"},
  {C::个人编辑框,    K::edit_box,    W::MainWindow,     {475, 50,  150, 50},    ""},
  {C::物品列表框,    K::list_box,    W::MainWindow,     {650, 50,  75,  125},   "携带物品"},
  {C::物品编辑框,    K::edit_box,    W::MainWindow,     {475, 125, 150, 50},    ""},
  {C::技能列表框,    K::list_box,    W::MainWindow,     {375, 200, 75,  125},   "所有技能"},
  {C::技能编辑框,    K::edit_box,    W::MainWindow,     {475, 200, 150, 50},    ""},
  {C::武器列表框,    K::list_box,    W::MainWindow,     {650, 200, 75,  125},   "武器装备"},
  {C::武器编辑框,    K::edit_box,    W::MainWindow,     {475, 275, 150, 50},    ""},
  {C::工具列表框,    K::list_box,    W::MainWindow,     {650, 345, 75,  125},   "通关道具"},
  {C::工具编辑框,    K::edit_box,    W::MainWindow,     {475, 350, 150, 50},    ""},
  {C::敌人列表框,    K::list_box,    W::MainWindow,     {375, 350, 75,  125},   "敌人信息"},
  {C::敌人编辑框,    K::edit_box,    W::MainWindow,     {475, 425, 150, 50},    ""},
  {C::服用按钮,      K::button,      W::MainWindow,     {375, 500, 40,  25},    "服用(&F)"},
  {C::激发按钮,      K::button,      W::MainWindow,     {425, 500, 40,  25},    "激发(&J)"},
  {C::使用按钮,      K::button,      W::MainWindow,     {475, 500, 40,  25},    "使用(&S)"},
  {C::装备按钮,      K::button,      W::MainWindow,     {525, 500, 40,  25},    "装备(&Z)"},
  {C::卖出按钮,      K::button,      W::MainWindow,     {575, 500, 40,  25},    "卖出(&M)"},
  {C::丢弃按钮,      K::button,      W::MainWindow,     {625, 499, 40,  25},    "丢弃(&D)"},
  {C::存取通用对话框, K::file_dialog, W::MainWindow,     {},                     ""},
  {C::说明超级链接框, K::hyperlink,   W::MainWindow,     {},                     ""},
  {C::商品编辑框,    K::edit_box,    W::ShopWindow,     {50,  50,  175, 120},   ""},
  {C::商品列表框,    K::list_box,    W::ShopWindow,     {250, 50,  100, 120},   "商品列表"},
  {C::数量编辑框,    K::number_box,  W::ShopWindow,     {50,  200, 175, 20},    "1"},
  {C::买入按钮,      K::button,      W::ShopWindow,     {250, 200, 80,  32},    "买入(&M)"},
  {C::注册编辑框,    K::edit_box,    W::CreationWindow, {50,  50,  300, 50},    ""},
  {C::男按钮,        K::button,      W::CreationWindow, {50,  125, 50,  25},    "男性(&M)"},
  {C::女按钮,        K::button,      W::CreationWindow, {125, 125, 50,  25},    "女性(&F)"},
  {C::确定按钮,      K::button,      W::CreationWindow, {200, 125, 50,  25},    "确定(&O)"},
  {C::重置按钮,      K::button,      W::CreationWindow, {275, 125, 50,  25},    "重置(&R)"},
  {C::人按钮,        K::button,      W::CreationWindow, {50,  175, 50,  25},    "人族(&H)"},
  {C::兽按钮,        K::button,      W::CreationWindow, {125, 175, 50,  25},    "兽族(&B)"},
  {C::仙按钮,        K::button,      W::CreationWindow, {200, 175, 50,  25},    "仙族(&X)"},
  {C::妖按钮,        K::button,      W::CreationWindow, {275, 175, 50,  25},    "妖族(&Y)"},
  {C::体格按钮,      K::button,      W::CreationWindow, {50,  225, 50,  25},    "加体格(&T)"},
  {C::悟性按钮,      K::button,      W::CreationWindow, {125, 225, 50,  25},    "加悟性(&W)"},
  {C::灵性按钮,      K::button,      W::CreationWindow, {200, 225, 50,  25},    "加灵性(&L)"},
  {C::身法按钮,      K::button,      W::CreationWindow, {275, 225, 50,  25},    "加身法(&S)"},
  {C::关于编辑框,    K::edit_box,    W::AboutWindow,    {50,  50,  400, 250},   ""},
}};

using M = MenuId;
// Marks a menu row without a shortcut; its code is 0, the value the constructor tests for.
constexpr KeyPress no_key{};

struct MenuForm {
    MenuId id;
    MenuId parent;
    const char* caption;
    KeyPress shortcut; // code 0 = none
    bool checked;
    bool enabled;
};

// Parents name rows of this same table; 保存游戏, 另存游戏 and 显示当前敌人状态 start disabled, while 游戏音乐 and six
// of the 高级设置 items start checked.
constexpr std::array<MenuForm, menu_count> menu_forms{{
// item            parent       caption                 shortcut                    checked enabled
  {M::文件,         M::none,     "文件(&F)",             no_key,                     false,  true},
  {M::进入新游戏,   M::文件,     "进入新游戏(&N)",       no_key,                     false,  true},
  {M::继续以前的游戏, M::文件,   "继续以前的游戏(&C)",   no_key,                     false,  true},
  {M::保存游戏,     M::文件,     "保存游戏(&S)",         {'S', ctrl},                false,  false},
  {M::另存游戏,     M::文件,     "另存游戏(&A)",         {'A', ctrl},                false,  false},
  {M::退出游戏,     M::文件,     "退出游戏(&X)",         no_key,                     false,  true},
  {M::操作,         M::none,     "操作(&O)",             no_key,                     false,  true},
  {M::显示个人基本状态, M::操作, "显示个人基本状态(&C)", {key::function(1), shift},  false,  true},
  {M::显示当前敌人状态, M::操作, "显示当前敌人状态(&E)", {key::function(6), shift},  false,  false},
  {M::设置,         M::none,     "设置(&S)",             no_key,                     false,  true},
  {M::基本设置,     M::设置,     "基本设置(&B)",         no_key,                     false,  true},
  {M::游戏音乐,     M::基本设置, "游戏音乐(&M)",         {key::function(7), shift},  true,   true},
  {M::高级设置,     M::设置,     "高级设置(&A)",         no_key,                     false,  true},
  {M::升级提示,     M::高级设置, "升级提示(&s)",         no_key,                     true,   true},
  {M::技能使用提示, M::高级设置, "技能使用提示(&J)",     no_key,                     true,   true},
  {M::物品使用提示, M::高级设置, "物品使用提示(&W)",     no_key,                     true,   true},
  {M::败退提示,     M::高级设置, "败退提示(&B)",         no_key,                     true,   true},
  {M::买卖提示,     M::高级设置, "买卖提示(&M)",         no_key,                     true,   true},
  {M::其它提示,     M::高级设置, "其它提示(&Q)",         no_key,                     true,   true},
  {M::全部选中,     M::高级设置, "全部选中(&A)",         no_key,                     false,  true},
  {M::全部不选,     M::高级设置, "全部不选 (&X)",        no_key,                     false,  true},
  {M::帮助,         M::none,     "帮助(&H)",             no_key,                     false,  true},
  {M::操作说明,     M::帮助,     "操作说明(&I)",         no_key,                     false,  true},
  {M::游戏攻略,     M::帮助,     "游戏攻略(&G)",         no_key,                     false,  true},
  {M::关于,         M::帮助,     "关于(&A)",             no_key,                     false,  true},
  {M::快捷键,       M::none,     "快捷键(&K)",           no_key,                     false,  true},
  {M::回到编辑框,   M::快捷键,   "回到编辑框(&H)",       {key::function(1), 0},      false,  true},
}};
// clang-format on

bool is_creation_menu(MenuId id) {
    // Only these two ids go to the creation window, so 快捷键 and 回到编辑框 with its unmodified shortcut
    // are matched there and never in the main window.
    return id == M::快捷键 || id == M::回到编辑框;
}

} // namespace

// Fills each array from its table by id; fields a table has no column for keep their struct
// defaults, such as open false and enabled true for every window.
UiModel::UiModel() {
    for (const WindowForm& form : window_forms) {
        Window& window = windows_[index(form.id)];
        window.id = form.id;
        window.place = form.place;
        window.title = form.title;
    }
    for (const ControlForm& form : control_forms) {
        Control& control = controls_[index(form.id)];
        control.id = form.id;
        control.kind = form.kind;
        control.window = form.window;
        control.place = form.place;
        // In the main window everything starts disabled until a game exists; the
        // other windows start with all their controls enabled.
        control.enabled = form.window != W::MainWindow;
        switch (form.kind) {
        case K::button:
            control.caption = form.caption;
            break;
        case K::list_box:
            // A list box's caption becomes row 0, its header row, carrying value 0.
            control.rows.push_back({form.caption, 0});
            break;
        case K::edit_box:
        case K::number_box:
            // Text boxes take the caption column as their content: empty for the edit boxes, "1"
            // for 数量编辑框.
            control.content = form.caption;
            break;
        case K::file_dialog:
        case K::hyperlink:
            // The file dialog and the hyperlink have no place; making them invisible keeps
            // accepts_input false for them.
            control.visible = false;
            break;
        }
    }
    for (const MenuForm& form : menu_forms) {
        MenuItem& item = menus_[index(form.id)];
        item.id = form.id;
        item.window = is_creation_menu(form.id) ? W::CreationWindow : W::MainWindow;
        item.parent = form.parent;
        item.caption = form.caption;
        // A code of 0 leaves the optional empty, and an empty optional never compares equal to a
        // key, so menu_by_shortcut cannot return such an item.
        if (form.shortcut.code != 0) item.shortcut = form.shortcut;
        item.checked = form.checked;
        item.enabled = form.enabled;
    }
    // Timers have no table: each slot gets the id equal to its index and keeps period 0, stopped.
    for (int t = 0; t < timer_count; ++t) timers_[t].id = static_cast<TimerId>(t);
    // No window has a remembered control until set_focus records one.
    remembered_.fill(ControlId::none);
}

// Exact match on the full caption, mnemonic marker included, such as "保存游戏(&S)"; the first item in
// id order wins.
std::optional<MenuId> UiModel::menu_by_caption(std::string_view caption) const {
    for (const MenuItem& item : menus_)
        if (item.caption == caption) return item.id;
    return std::nullopt;
}

// Scans in id order and returns the first item of that window whose shortcut equals the key.
std::optional<MenuId> UiModel::menu_by_shortcut(WindowId window, KeyPress key) const {
    for (const MenuItem& item : menus_)
        if (item.window == window && item.shortcut == key) return item.id;
    return std::nullopt;
}

bool UiModel::window_accepts_input(WindowId id) const {
    const Window& w = window(id);
    return w.open && w.enabled;
}

bool UiModel::accepts_input(ControlId id) const {
    const Control& c = control(id);
    return c.enabled && c.visible && window_accepts_input(c.window);
}

bool UiModel::menu_accepts_input(MenuId id) const {
    const MenuItem& item = menu(id);
    if (!window_accepts_input(item.window)) return false;
    // Walks from the item up through its parents to a bar caption, whose parent is none; e.g. 游戏音乐
    // is refused when 基本设置 or 设置 is disabled, even while it is enabled itself.
    for (MenuId m = id; m != MenuId::none; m = menu(m).parent)
        if (!menu(m).enabled) return false;
    return true;
}

ControlId UiModel::mnemonic_button(WindowId window, char letter) const {
    // Letter 0 stands for no mnemonic, as button_hint also reads it; returning early keeps buttons
    // without one from matching it.
    if (letter == 0) return ControlId::none;
    // If two buttons of a window share a letter, the first in id order wins.
    for (const Control& c : controls_)
        if (c.kind == ControlKind::button && c.window == window && accepts_input(c.id) &&
            mnemonic_letter(c.caption) == letter)
            return c.id;
    return ControlId::none;
}

// The only non-const way to a control, kept private so every change passes through a setter that
// bumps the revision.
Control& UiModel::edit(ControlId id) {
    return controls_[index(id)];
}

void UiModel::set_enabled(ControlId id, bool enabled) {
    Control& c = edit(id);
    change(c.enabled, enabled, c.revision);
    // Focus moves only when this call disables the focused control; enabling never moves it, and
    // disabling an unfocused control leaves the focus alone.
    if (!enabled && focus_.control == id) focus_next_after(id);
}

// A control that loses its enabled state while it has the focus hands it on, as a
// desktop window does: to the next control of its window that can take it, in the
// order of the form, or else to the window itself.
void UiModel::focus_next_after(ControlId id) {
    const WindowId window = control(id).window;
    const auto count = static_cast<int>(controls_.size());
    // Starts with the control after id and wraps with the modulo, stopping before it comes back to
    // id itself; e.g. with 10 slots and id 8 the search visits 9, 0, 1 and so on up to 7.
    for (int step = 1; step < count; ++step) {
        const Control& next =
            controls_[static_cast<std::size_t>((static_cast<int>(id) + step) % count)];
        // The dialog and the hyperlink are skipped by kind, not only because they start invisible.
        const bool takes_focus =
            next.kind != ControlKind::file_dialog && next.kind != ControlKind::hyperlink;
        // Only the candidate's own flags are tested; the window's open and enabled state is not.
        if (next.window == window && takes_focus && next.enabled && next.visible) {
            set_focus({window, next.id});
            return;
        }
    }
    // With no candidate the focus rests on the window itself, and set_focus keeps that window's
    // remembered control as it was.
    set_focus({window, ControlId::none});
}

void UiModel::set_content(ControlId id, std::string_view content) {
    Control& c = edit(id);
    // Equal text leaves the revision alone, so setting the same content again shows a front end
    // nothing to redraw.
    change(c.content, content, c.revision);
}

void UiModel::set_caption(ControlId id, std::string_view caption) {
    Control& c = edit(id);
    change(c.caption, caption, c.revision);
}

void UiModel::set_target(ControlId id, std::string_view target) {
    Control& c = edit(id);
    change(c.target, target, c.revision);
}

// Removes every row, header row 0 included, and drops the selection.
void UiModel::clear_rows(ControlId id) {
    Control& c = edit(id);
    c.rows.clear();
    c.selected = -1;
    // touch bumps the revision even when the list was already empty, giving the control the new
    // model-wide number so a front end comparing with the last revision it drew finds it.
    touch(c.revision);
}

// Appends after the existing rows and always bumps the revision; the selection is left as it was.
void UiModel::add_row(ControlId id, std::string_view text, int value) {
    Control& c = edit(id);
    c.rows.push_back({std::string(text), value});
    touch(c.revision);
}

// Replaces the whole list, row 0 included, with exactly the rows passed in.
void UiModel::set_rows(ControlId id, std::vector<ListRow> rows) {
    Control& c = edit(id);
    c.rows = std::move(rows);
    c.selected = -1;
    touch(c.revision);
}

// Negative rows, including the -1 used for no selection, are never present.
bool UiModel::has_row(ControlId id, int row) const {
    return row >= 0 && row < static_cast<int>(control(id).rows.size());
}

// A row that is not there is ignored rather than added.
void UiModel::set_row_text(ControlId id, int row, std::string_view text) {
    if (!has_row(id, row)) return;
    Control& c = edit(id);
    change(c.rows[static_cast<std::size_t>(row)].text, text, c.revision);
}

void UiModel::select_row(ControlId id, int row) {
    // Like a list box, selecting a row that is not there clears the selection.
    Control& c = edit(id);
    // E.g. select_row(id, 5) on a list of 3 rows stores -1, and bumps the revision only if a row
    // was selected before.
    change(c.selected, has_row(id, row) ? row : -1, c.revision);
}

int UiModel::row_value(ControlId id, int row) const {
    // A missing row reads as 0, the same value the header row is built with.
    return has_row(id, row) ? control(id).rows[static_cast<std::size_t>(row)].value : 0;
}

// Compared by hand rather than through change because closing has a second effect: it clears
// activated, so a reopened window counts as not yet activated until set_window_activated runs
// again.
void UiModel::set_window_open(WindowId id, bool open) {
    Window& w = windows_[index(id)];
    if (w.open == open) return;
    w.open = open;
    if (!open) w.activated = false;
    touch(w.revision);
}

void UiModel::set_window_enabled(WindowId id, bool enabled) {
    Window& w = windows_[index(id)];
    change(w.enabled, enabled, w.revision);
}

void UiModel::set_window_title(WindowId id, std::string_view title) {
    Window& w = windows_[index(id)];
    change(w.title, title, w.revision);
}

// Only ever sets true; the flag returns to false solely when the window is closed.
void UiModel::set_window_activated(WindowId id) {
    Window& w = windows_[index(id)];
    change(w.activated, true, w.revision);
}

void UiModel::set_checked(MenuId id, bool checked) {
    MenuItem& item = menus_[index(id)];
    change(item.checked, checked, item.revision);
}

void UiModel::set_menu_enabled(MenuId id, bool enabled) {
    MenuItem& item = menus_[index(id)];
    change(item.enabled, enabled, item.revision);
}

// A period of 0 marks the timer as stopped in the model.
void UiModel::set_timer_period(TimerId id, int period) {
    Timer& t = timers_[index(id)];
    change(t.period, period, t.revision);
}

// An unchanged focus returns before anything is bumped.
void UiModel::set_focus(Focus focus) {
    if (focus_ == focus) return;
    focus_ = focus;
    // Window-only focus (control none) leaves the remembered control in place, so the window can
    // hand it back later.
    if (focus.control != ControlId::none) remembered_[index(focus.window)] = focus.control;
    // Focus has no object of its own, so only the model-wide revision counts the move; no
    // control's revision changes.
    ++revision_;
}

} // namespace lanyu
