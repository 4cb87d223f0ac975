// The game's buttons. Their Alt letters are pressed by the mnemonic filter, not by Qt's
// own button shortcuts, which would clash with the menu bar's.
#pragma once

#include "ui/ids.h"

#include <QPushButton>
#include <string_view>

namespace lanyu::qt {

class WidgetEvents;

class ActionButton : public QPushButton {
public:
    ActionButton(ControlId id, WidgetEvents& events, QWidget* parent);

    void show_caption(std::string_view caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    ControlId id_;
    WidgetEvents& events_;
};

} // namespace lanyu::qt
