// The one-line box of the goods window that takes whole numbers only.
#pragma once

#include "ui/ids.h"

#include <QLineEdit>
#include <string_view>

namespace lanyu::qt {

class WidgetEvents;

class NumberBox : public QLineEdit {
public:
    NumberBox(ControlId id, WidgetEvents& events, QWidget* parent);

    void show_text(std::string_view content);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    ControlId id_;
    WidgetEvents& events_;
};

} // namespace lanyu::qt
