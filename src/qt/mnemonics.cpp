/*
 * An event filter gives a game button first claim on Alt+letter and Alt+digit. On ShortcutOverride
 * it accepts the key so the menu bar's shortcut stays quiet. The KeyPress that follows then
 * presses the button.
 */
#include "mnemonics.h"

#include <QKeyEvent>

namespace lanyu::qt {

MnemonicFilter::MnemonicFilter(ButtonFinder button_for, std::function<void(ControlId)> press,
                               QObject* parent)
    : QObject(parent), button_for_(std::move(button_for)), press_(std::move(press)) {
}

ControlId MnemonicFilter::button_for(QObject* receiver, const QKeyEvent& event) const {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    // Shift may also be held, since only Alt, Ctrl and Meta are compared. Alt+Ctrl gives none.
    if (held != Qt::AltModifier) return ControlId::none;
    const int key = event.key();
    if (!((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)))
        return ControlId::none;
    // Qt's values for A to Z and 0 to 9 are their upper-case ASCII codes, so Alt+F passes 'F'.
    return button_for_(receiver, static_cast<char>(key));
}

bool MnemonicFilter::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    const ControlId button = button_for(receiver, key);
    if (button == ControlId::none) return false;
    // Claiming the override keeps the menu bar's shortcut from firing; the key press
    // that follows presses the button.
    key.accept();
    // Both events return true, so the focused widget never sees the key.
    if (event->type() == QEvent::KeyPress) press_(button);
    return true;
}

} // namespace lanyu::qt
