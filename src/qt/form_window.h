// One of the game's four windows: a fixed-size client area holding the controls at their
// places, under the window's own menu bar if it has one.
#pragma once

#include "ui/ids.h"
#include "ui/ui_model.h"

#include <QMainWindow>

namespace lanyu::qt {

class WidgetEvents;

class FormWindow : public QMainWindow {
public:
    FormWindow(const Window& form, WidgetEvents& events);

    WindowId id() const { return id_; }
    // The area the controls' places are measured in.
    QWidget& client() const { return *client_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    WindowId id_;
    WidgetEvents& events_;
    QWidget* client_;
};

} // namespace lanyu::qt
