// A window's menu bar, built from the game's menu items.
#pragma once

#include "ui/ui_model.h"

#include <QAction>
#include <array>

class QMenuBar;

namespace lanyu::qt {

class WidgetEvents;

// Adds the items of `window` to `bar`: the captions without a parent on the bar, the
// others in the menu of their parent. Returns each item's action (a submenu's is the
// action that opens it); items of other windows stay null.
std::array<QAction*, menu_count> build_menus(QMenuBar& bar, const UiModel& model, WindowId window,
                                             WidgetEvents& events);

// Brings an action in line with its item: caption, shortcut, check mark, enabled.
void show_menu_item(QAction& action, const MenuItem& item);

} // namespace lanyu::qt
