// What the game's windows and widgets report: the player's doings, by window and control.
#pragma once

#include "ui/ids.h"

class QKeyEvent;
class QString;

namespace lanyu::qt {

class WidgetEvents {
public:
    virtual void key_pressed(ControlId control, const QKeyEvent& event) = 0;
    virtual void focused(ControlId control) = 0;
    virtual void clicked(ControlId control) = 0;
    virtual void row_chosen(ControlId control, int row) = 0;
    virtual void text_edited(ControlId control, const QString& text) = 0;
    virtual void chosen(MenuId item) = 0;
    virtual void close_requested(WindowId window) = 0;
    virtual void activated(WindowId window) = 0;

protected:
    ~WidgetEvents() = default;
};

} // namespace lanyu::qt
