#include "number_box.h"

#include "text.h"
#include "widget_events.h"

#include <QIntValidator>
#include <QKeyEvent>

namespace lanyu::qt {

NumberBox::NumberBox(ControlId id, WidgetEvents& events, QWidget* parent)
    : QLineEdit(parent), id_(id), events_(events) {
    setValidator(new QIntValidator(this));
    // textEdited, unlike textChanged, comes from the player only, never from show_text.
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { events_.text_edited(id_, text); });
}

void NumberBox::show_text(std::string_view content) {
    const QString text = to_qstring(content);
    if (text != this->text()) setText(text);
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    // The game hears every key first (Esc leaves the shop); the box then edits its text.
    events_.key_pressed(id_, *event);
    if (isEnabled() && isVisible())
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    events_.focused(id_);
}

} // namespace lanyu::qt
