#include "game_view.h"

#include "accessible_names.h"
#include "action_button.h"
#include "command_box.h"
#include "keys.h"
#include "list_box.h"
#include "menus.h"
#include "mnemonics.h"
#include "number_box.h"
#include "text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace lanyu::qt {

namespace {

bool has_menu_bar(const UiModel& model, WindowId window) {
    for (const MenuItem& item : model.menus())
        if (item.window == window) return true;
    return false;
}

} // namespace

GameView::GameView(Game& game, const QIcon& icon) : game_(game), icon_(icon) {
    window_revisions_.fill(stale);
    control_revisions_.fill(stale);
    menu_revisions_.fill(stale);
    timer_revisions_.fill(stale);
    build();
}

GameView::~GameView() {
    // The widgets, timers and the mnemonic filter are children of the windows.
    for (FormWindow* window : windows_) delete window;
}

void GameView::build() {
    for (const Window& form : game_.ui.windows()) {
        auto* window = new FormWindow(form, *this);
        window->client().setFixedSize(layout_size(form, layout_.wide));
        windows_[index(form.id)] = window;
        if (!has_menu_bar(game_.ui, form.id)) continue;
        const auto built = build_menus(*window->menuBar(), game_.ui, form.id, *this);
        for (std::size_t i = 0; i < built.size(); ++i)
            if (built[i]) actions_[i] = built[i];
    }
    FormWindow& main = window(WindowId::MainWindow);
    if (!icon_.isNull()) main.setWindowIcon(icon_);
    // Creating the widgets in the model's order makes that the Tab order: each list,
    // its info box, then the action buttons.
    for (const Control& control : game_.ui.controls()) build_control(control);
    build_status_line();
    for (const Timer& model_timer : game_.ui.timers()) {
        auto* timer = new QTimer(&main);
        QObject::connect(timer, &QTimer::timeout, timer,
                         [this, id = model_timer.id] { ticked(id); });
        timers_[index(model_timer.id)] = timer;
    }
    auto* mnemonics = new MnemonicFilter(
        [this](QObject* receiver, char letter) { return mnemonic_button(receiver, letter); },
        // Pressed as a mouse click presses it, which reports the click to the game.
        [this](ControlId button) { static_cast<QAbstractButton*>(widget(button))->click(); },
        &main);
    qApp->installEventFilter(mnemonics);
}

namespace {

constexpr const char* status_bar_property = "lanyu_status_bar";

// The status line's frame is a status bar to a screen reader, which has a command that
// reads the items of a window's status bar.
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StatusBar) {}
};

QAccessibleInterface* status_bar_factory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(status_bar_property).toBool())
        return new StatusBarAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void GameView::build_status_line() {
    static const bool installed = [] {
        QAccessible::installFactory(status_bar_factory);
        return true;
    }();
    (void)installed;
    // Under the three boxes, as wide as they are; no control of the game's own, so the
    // model knows nothing of it and the player never reaches it with Tab. To a screen
    // reader it is a status bar named 按键提示 whose one item is the line: a reader does
    // not speak its changes (the spoken lines tell what each key did) but reads it when
    // asked, as it reads any window's status bar.
    auto* bar = new QWidget(&window(WindowId::MainWindow).client());
    status_bar_ = bar;
    bar->setObjectName(QStringLiteral("状态栏"));
    bar->setProperty(status_bar_property, true);
    bar->setAccessibleName(QStringLiteral("按键提示"));
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setGeometry(status_line_place(game_.ui, layout_.wide));
    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    status_line_ = new QLabel(bar);
    status_line_->setObjectName(QStringLiteral("状态行"));
    status_line_->setWordWrap(true);
    status_line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_line_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(status_line_);
}

void GameView::build_control(const Control& control) {
    QWidget* parent = &window(control.window).client();
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::edit_box: {
        auto* box = new CommandBox(control.id, *this, parent);
        // In a fight the line that matters on coming back is whose turn it is, under the
        // last blow's message.
        if (control.id == ControlId::战斗编辑框) box->set_reading_line(1);
        widget = box;
        break;
    }
    case ControlKind::number_box:
        widget = new NumberBox(control.id, *this, parent);
        break;
    case ControlKind::list_box:
        widget = new ListBox(control.id, *this, parent);
        break;
    case ControlKind::button:
        widget = new ActionButton(control.id, *this, parent);
        break;
    case ControlKind::file_dialog:
    case ControlKind::hyperlink:
        return; // the host's dialogs and documents stand for them
    }
    widget->setObjectName(to_qstring(control_name(control.id)));
    const AccessibleName name = accessible_name(control);
    widget->setAccessibleName(name.name);
    widget->setAccessibleDescription(name.description);
    const Rect place = layout_place(control, layout_.wide);
    widget->setGeometry(place.left, place.top, place.width, place.height);
    widgets_[index(control.id)] = widget;
}

namespace {

// Where a widget that is not one of the game's controls was put, and its type size,
// at zoom 1: recorded the first time the layout changes.
constexpr const char* base_geometry = "lanyu_base_geometry";
constexpr const char* base_font = "lanyu_base_font";

int base_pixel_size(QWidget& widget) {
    const QVariant recorded = widget.property(base_font);
    if (recorded.isValid()) return recorded.toInt();
    int pixels = widget.font().pixelSize();
    if (pixels <= 0) pixels = QApplication::font().pixelSize();
    if (pixels <= 0) pixels = 12;
    widget.setProperty(base_font, pixels);
    return pixels;
}

void zoom_font(QWidget& widget, double zoom) {
    QFont font = widget.font();
    font.setPixelSize(zoomed(base_pixel_size(widget), zoom));
    widget.setFont(font);
}

} // namespace

void GameView::set_layout(const Layout& layout) {
    const double zoom = layout.zoom;
    for (const Window& model : game_.ui.windows()) {
        FormWindow& shown = window(model.id);
        QWidget& client = shown.client();
        // Widgets the game does not know of (a status line, the spoken line) keep their
        // own places, zoomed.
        for (QWidget* child : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control_of(child) != ControlId::none || child == status_bar_) continue;
            QVariant base = child->property(base_geometry);
            if (!base.isValid()) {
                base = zoomed(child->geometry(), 1.0 / layout_.zoom);
                child->setProperty(base_geometry, base);
            }
            child->setGeometry(zoomed(base.toRect(), zoom));
            zoom_font(*child, zoom);
        }
        const QSize size = layout_size(model, layout.wide);
        client.setFixedSize(zoomed(size.width(), zoom), zoomed(size.height(), zoom));
        if (QWidget* bar = shown.menuWidget()) zoom_font(*bar, zoom);
    }
    // The status line follows the battle box, which the wide layout moves.
    status_bar_->setGeometry(zoomed(status_line_place(game_.ui, layout.wide), zoom));
    zoom_font(*status_bar_, zoom);
    for (const Control& control : game_.ui.controls()) {
        QWidget* shown = widget(control.id);
        if (!shown) continue;
        const Rect place = layout_place(control, layout.wide);
        shown->setGeometry(zoomed(QRect(place.left, place.top, place.width, place.height), zoom));
        zoom_font(*shown, zoom);
        // In the wide layout a row longer than its list wraps rather than being cut.
        if (auto* list = dynamic_cast<QListWidget*>(shown)) {
            list->setWordWrap(layout.wide);
            list->setHorizontalScrollBarPolicy(layout.wide ? Qt::ScrollBarAlwaysOff
                                                           : Qt::ScrollBarAsNeeded);
        }
    }
    layout_ = layout;
    fit_boxes();
}

void GameView::fit_boxes() {
    for (const Control& control : game_.ui.controls()) {
        const auto room = growth_room(game_.ui, control.id, layout_.wide);
        auto* box = room ? dynamic_cast<CommandBox*>(widget(control.id)) : nullptr;
        if (!box) continue;
        const Rect base = layout_place(control, layout_.wide);
        const QRect place =
            zoomed(QRect(base.left, base.top, base.width, base.height), layout_.zoom);
        // Only the box the player is reading grows: a page, a fight, an open panel's row.
        const QRect wanted = control.enabled && control.visible
                                 ? grown(place, zoomed(*room, layout_.zoom), box->content_height())
                                 : place;
        if (box->geometry() != wanted) box->setGeometry(wanted);
        if (wanted != place) box->raise();
    }
}

ControlId GameView::control_of(const QWidget* widget) const {
    if (!widget) return ControlId::none;
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        if (widgets_[i] == widget) return static_cast<ControlId>(i);
    return ControlId::none;
}

ControlId GameView::mnemonic_button(QObject* receiver, char letter) const {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget) return ControlId::none;
    const QWidget* top = widget->window();
    for (const Window& form : game_.ui.windows())
        if (&window(form.id) == top) return game_.ui.mnemonic_button(form.id, letter);
    return ControlId::none;
}

void GameView::start() {
    dispatch([this] { game_.start(); });
}

template <typename Event> void GameView::dispatch(Event&& event) {
    // While the game handles an event its modal dialogs keep the player's input away;
    // what still arrives (focus moving as a dialog closes, the view's own changes) is
    // not the player's doing.
    if (depth_ > 0 || syncing_ || over_) return;
    ++depth_;
    event();
    --depth_;
    settle();
}

void GameView::settle() {
    for (;;) {
        sync();
        if (!game_.running()) break;
        if (!due_ticks_.empty()) {
            const TimerId timer = *due_ticks_.begin();
            due_ticks_.erase(due_ticks_.begin());
            ++depth_;
            game_.tick(timer);
            --depth_;
            continue;
        }
        // A window that was activated while the game was busy is reported now.
        if (due_activations_.empty()) break;
        const WindowId window = *due_activations_.begin();
        due_activations_.erase(due_activations_.begin());
        if (game_.ui.window(window).open && !game_.ui.window(window).activated) {
            ++depth_;
            game_.window_activated(window);
            --depth_;
        }
    }
    if (game_.running() || over_) return;
    over_ = true;
    for (QTimer* timer : timers_) timer->stop();
    for (FormWindow* window : windows_) window->hide();
    if (game_over_) game_over_();
}

QWidget* GameView::prepare_dialog() {
    sync();
    const Focus focus = game_.ui.focus();
    if (focus.window != WindowId::none && window(focus.window).isVisible())
        return &window(focus.window);
    FormWindow& main = window(WindowId::MainWindow);
    return main.isVisible() ? &main : nullptr;
}

void GameView::ticked(TimerId timer) {
    if (over_) return;
    // A tick must not break into a handler that waits for a dialog: it is delivered
    // once the handler has finished.
    if (depth_ > 0 || syncing_) {
        due_ticks_.insert(timer);
        return;
    }
    dispatch([this, timer] { game_.tick(timer); });
}

void GameView::key_pressed(ControlId control, const QKeyEvent& event) {
    const auto key = game_key(event);
    const std::u32string typed = typed_characters(event);
    if (!key && typed.empty()) return;
    dispatch([&] {
        // A key down, then the characters it typed, as a keyboard sends them.
        if (key && !game_.key_down(control, *key)) return;
        for (char32_t ch : typed) {
            if (!game_.ui.accepts_input(control)) break;
            game_.character(control, ch);
        }
    });
}

void GameView::listening_key(KeyPress key) {
    // The window the player is in answers; before the first game that is the main window.
    const WindowId window = game_.ui.focus().window;
    dispatch(
        [&] { game_.shortcut(window == WindowId::none ? WindowId::MainWindow : window, key); });
}

void GameView::focused(ControlId control) {
    if (game_.ui.focus() == Focus{game_.ui.control(control).window, control}) return;
    dispatch([&] { game_.focus_moved(control); });
}

void GameView::clicked(ControlId control) {
    dispatch([&] { game_.click(control); });
}

void GameView::row_chosen(ControlId control, int row) {
    dispatch([&] { game_.select(control, row); });
    // Whatever the game made of the choice, the list shows the model's selection.
    control_revisions_[index(control)] = stale;
    if (!over_) sync();
}

void GameView::text_edited(ControlId control, const QString& text) {
    dispatch([&] { game_.text_changed(control, to_std_string(text)); });
}

void GameView::chosen(MenuId item) {
    dispatch([&] { game_.choose(item); });
    // A checkable action has already toggled its own mark; the model's mark wins.
    if (QAction* item_action = action(item)) show_menu_item(*item_action, game_.ui.menu(item));
}

void GameView::close_requested(WindowId window) {
    dispatch([&] { game_.close_box(window); });
}

void GameView::activated(WindowId window) {
    if (game_.ui.window(window).activated) return;
    // Reported from the event loop, once the window has drawn itself: the game's answer
    // to the first activation (the title music opens the sound device) need not hold up
    // the window's first appearance.
    QTimer::singleShot(0, &this->window(window), [this, window] {
        const Window& model = game_.ui.window(window);
        if (over_ || !model.open || model.activated) return;
        if (depth_ > 0 || syncing_)
            due_activations_.insert(window);
        else
            dispatch([&] { game_.window_activated(window); });
    });
}

} // namespace lanyu::qt
