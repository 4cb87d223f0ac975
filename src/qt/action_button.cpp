#include "action_button.h"

#include "text.h"
#include "widget_events.h"

#include <QKeyEvent>

namespace lanyu::qt {

ActionButton::ActionButton(ControlId id, WidgetEvents& events, QWidget* parent)
    : QPushButton(parent), id_(id), events_(events) {
    // Enter presses the focused button, as Space does.
    setAutoDefault(true);
    // The captions are as wide as the buttons at the window's own type size.
    QFont smaller = font();
    smaller.setPixelSize(11);
    setFont(smaller);
    connect(this, &QPushButton::clicked, this, [this] { events_.clicked(id_); });
}

void ActionButton::show_caption(std::string_view caption) {
    setText(to_qstring(caption));
    // setText grabs Alt+letter as the button's own shortcut; the menu bar grabs the same
    // letters, and two owners of one shortcut make Qt fire neither.
    setShortcut(QKeySequence());
}

void ActionButton::keyPressEvent(QKeyEvent* event) {
    events_.key_pressed(id_, *event);
    if (isEnabled() && isVisible())
        QPushButton::keyPressEvent(event);
    else
        event->accept();
}

void ActionButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    events_.focused(id_);
}

} // namespace lanyu::qt
