// Bringing the widgets in line with the game's window model after each event.
#include "action_button.h"
#include "command_box.h"
#include "game_view.h"
#include "list_box.h"
#include "menus.h"
#include "number_box.h"
#include "placement.h"
#include "text.h"
#include "ui/status_line.h"

#include <QLabel>
#include <QTimer>

namespace lanyu::qt {

void GameView::sync() {
    syncing_ = true;
    const UiModel& model = game_.ui;
    // Controls first, so that a window opens showing what it holds.
    for (const Control& control : model.controls()) {
        unsigned& shown = control_revisions_[index(control.id)];
        if (shown == control.revision) continue;
        show_control(control);
        shown = control.revision;
    }
    for (const MenuItem& item : model.menus()) {
        unsigned& shown = menu_revisions_[index(item.id)];
        if (shown == item.revision) continue;
        if (QAction* item_action = action(item.id)) show_menu_item(*item_action, item);
        shown = item.revision;
    }
    for (const Timer& timer : model.timers()) {
        unsigned& shown = timer_revisions_[index(timer.id)];
        if (shown == timer.revision) continue;
        show_timer(timer);
        shown = timer.revision;
    }
    for (const Window& window : model.windows()) {
        unsigned& shown = window_revisions_[index(window.id)];
        if (shown == window.revision) continue;
        show_window(window);
        shown = window.revision;
    }
    fit_boxes();
    show_focus();
    show_status_line();
    syncing_ = false;
}

void GameView::show_window(const Window& model) {
    FormWindow& shown = window(model.id);
    shown.setWindowTitle(to_qstring(model.title));
    shown.setEnabled(model.enabled);
    if (model.open && !shown.isVisible()) {
        // The main window opens at its form's place; the others over its middle, where
        // the player is looking, not over its menu bar.
        const FormWindow& main = window(WindowId::MainWindow);
        if (model.id == WindowId::MainWindow || !main.isVisible())
            shown.move(model.place.left, model.place.top);
        else
            centre_over(shown, main);
        shown.show();
    } else if (!model.open && shown.isVisible()) {
        shown.hide();
    }
}

void GameView::show_control(const Control& control) {
    QWidget* shown = widget(control.id);
    if (!shown) return;
    shown->setEnabled(control.enabled);
    shown->setVisible(control.visible);
    switch (control.kind) {
    case ControlKind::edit_box:
        static_cast<CommandBox*>(shown)->show_text(control.content);
        break;
    case ControlKind::number_box:
        static_cast<NumberBox*>(shown)->show_text(control.content);
        break;
    case ControlKind::list_box:
        static_cast<ListBox*>(shown)->show_rows(control.rows, control.selected);
        break;
    case ControlKind::button:
        static_cast<ActionButton*>(shown)->show_caption(control.caption);
        break;
    case ControlKind::file_dialog:
    case ControlKind::hyperlink:
        break;
    }
}

void GameView::show_status_line() {
    const QString text = to_qstring(status_line(game_));
    if (status_line_->text() != text) status_line_->setText(text);
}

void GameView::show_timer(const Timer& model) {
    QTimer& shown = timer(model.id);
    // A new period starts counting afresh, as setting a timer's interval does.
    if (model.period > 0)
        shown.start(model.period);
    else
        shown.stop();
}

void GameView::show_focus() {
    const Focus focus = game_.ui.focus();
    if (focus.window == WindowId::none) {
        shown_focus_ = focus;
        return;
    }
    FormWindow& focus_window = window(focus.window);
    if (!focus_window.isVisible()) return;
    QWidget* target = focus.control == ControlId::none ? nullptr : widget(focus.control);
    if (focus != shown_focus_) {
        shown_focus_ = focus;
        if (!focus_window.isActiveWindow()) {
            focus_window.raise();
            focus_window.activateWindow();
        }
        if (!target) {
            // The window itself has the focus. Like any window it keeps the control it
            // last had focused, as long as that control can still take keys. Before a
            // game, what a listener hears first is how to begin one.
            if (focus.window == WindowId::MainWindow)
                focus_window.client().setAccessibleName(
                    game_.state.hero.level > 0
                        ? QStringLiteral("岚域")
                        : QStringLiteral("按Alt加F打开文件菜单，选进入新游戏开始"));
            const ControlId last = control_of(focus_window.focusWidget());
            if (last == ControlId::none || !game_.ui.accepts_input(last))
                focus_window.client().setFocus(Qt::OtherFocusReason);
        }
    }
    // Focus that drifted from the model's control goes back to it. In a window that is
    // not active this only marks the control the window focuses when the player returns,
    // so the player is never pulled out of another window (a help document, say).
    if (target && target->isEnabled() && focus_window.focusWidget() != target)
        target->setFocus(Qt::OtherFocusReason);
}

} // namespace lanyu::qt
