#include "key_help.h"

#include "announcer.h"

#include <QAction>
#include <QMenu>

namespace lanyu::qt {

void add_key_help(QMenu& help_menu, Announcer& announcer, std::function<QString()> keys) {
    QAction* action = help_menu.addAction(QStringLiteral("按键提示(&K)"));
    action->setShortcut(QKeySequence(Qt::Key_F11));
    // Every window of the game answers it, a panel's list as well as the boxes.
    action->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(action, &QAction::triggered, &help_menu,
                     [&announcer, keys = std::move(keys)] { announcer.add(keys()); });
}

} // namespace lanyu::qt
