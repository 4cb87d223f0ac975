/*
 * Builds one window's menu bar from the model's flat item list in a single pass. An item that some
 * other item names as its parent becomes a QMenu, and any other item becomes an action that
 * reports its MenuId when triggered. The returned array is indexed by MenuId, which lets a later
 * sync find each action and bring it up to date through show_menu_item.
 */
#include "menus.h"

#include "keys.h"
#include "text.h"
#include "widget_events.h"

#include <QMenu>
#include <QMenuBar>

namespace lanyu::qt {

namespace {

// An item counts as a submenu exactly when another item names it as parent. This scans every item
// for each item built.
bool has_children(const UiModel& model, MenuId id) {
    for (const MenuItem& item : model.menus())
        if (item.parent == id) return true;
    return false;
}

} // namespace

std::array<QAction*, menu_count> build_menus(QMenuBar& bar, const UiModel& model, WindowId window,
                                             WidgetEvents& events) {
    std::array<QAction*, menu_count> actions{};
    std::array<QMenu*, menu_count> submenus{};
    // The model lists every parent before its children.
    for (const MenuItem& item : model.menus()) {
        if (item.window != window) continue;
        const auto index = static_cast<std::size_t>(item.id);
        QMenu* parent =
            item.parent == MenuId::none ? nullptr : submenus[static_cast<std::size_t>(item.parent)];
        if (has_children(model, item.id)) {
            QMenu* menu = parent ? parent->addMenu(to_qstring(item.caption))
                                 : bar.addMenu(to_qstring(item.caption));
            submenus[index] = menu;
            actions[index] = menu->menuAction();
        } else {
            QAction* action = parent ? parent->addAction(to_qstring(item.caption))
                                     : bar.addAction(to_qstring(item.caption));
            // The bar is the context, so the connection ends with the bar. The events object,
            // captured by reference, must outlive it.
            QObject::connect(action, &QAction::triggered, &bar,
                             [&events, id = item.id] { events.chosen(id); });
            actions[index] = action;
        }
        // A new action shows the item's caption, shortcut, check mark and enabled state before the
        // first sync.
        show_menu_item(*actions[index], item);
    }
    return actions;
}

void show_menu_item(QAction& action, const MenuItem& item) {
    action.setText(to_qstring(item.caption));
    // An action that opens a submenu gets no shortcut.
    if (!action.menu())
        action.setShortcut(item.shortcut ? key_sequence(*item.shortcut) : QKeySequence());
    // An item that has ever shown a check mark keeps the room for one.
    if (item.checked) action.setCheckable(true);
    action.setChecked(item.checked);
    action.setEnabled(item.enabled);
}

} // namespace lanyu::qt
