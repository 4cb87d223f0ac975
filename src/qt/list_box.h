// The side lists and the goods list: rows chosen by the player go to the game.
#pragma once

#include "ui/ids.h"
#include "ui/ui_model.h"

#include <QListWidget>
#include <vector>

namespace lanyu::qt {

class WidgetEvents;

class ListBox : public QListWidget {
public:
    ListBox(ControlId id, WidgetEvents& events, QWidget* parent);

    // Shows the model's rows and selection without reporting them as the player's choice.
    void show_rows(const std::vector<ListRow>& rows, int selected);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The selected row as the current one, but only while the list has the focus: a
    // screen reader takes the current row of every list for a focused one.
    void show_current();

    ControlId id_;
    WidgetEvents& events_;
    int selected_ = -1;
    bool showing_ = false;
};

} // namespace lanyu::qt
