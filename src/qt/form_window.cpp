#include "form_window.h"

#include "widget_events.h"

#include <QCloseEvent>
#include <QLayout>

namespace lanyu::qt {

FormWindow::FormWindow(const Window& form, WidgetEvents& events)
    : id_(form.id), events_(events), client_(new QWidget(this)) {
    client_->setFixedSize(form.place.width, form.place.height);
    setCentralWidget(client_);
    // The window is as large as its client area and its menu bar, and no larger.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The game decides whether a window closes (the main window asks first); the
    // window follows the game's model afterwards.
    event->ignore();
    events_.close_requested(id_);
}

void FormWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) events_.activated(id_);
}

} // namespace lanyu::qt
