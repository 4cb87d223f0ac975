#include "list_box.h"

#include "text.h"
#include "widget_events.h"

#include <QKeyEvent>

namespace lanyu::qt {

ListBox::ListBox(ControlId id, WidgetEvents& events, QWidget* parent)
    : QListWidget(parent), id_(id), events_(events) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_ && row >= 0) events_.row_chosen(id_, row);
    });
}

void ListBox::show_rows(const std::vector<ListRow>& rows, int selected) {
    showing_ = true;
    bool same = count() == static_cast<int>(rows.size());
    for (int i = 0; same && i < count(); ++i)
        same = item(i)->text() == to_qstring(rows[static_cast<std::size_t>(i)].text);
    if (!same) {
        clear();
        for (const ListRow& row : rows) addItem(to_qstring(row.text));
    }
    if (selected >= 0 && selected < count()) {
        setCurrentRow(selected);
    } else {
        setCurrentRow(-1);
        clearSelection();
    }
    showing_ = false;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    events_.key_pressed(id_, *event);
    // The arrow keys and type-ahead keep moving the selection, unless the game has
    // just put the list away.
    if (isEnabled() && isVisible())
        QListWidget::keyPressEvent(event);
    else
        event->accept();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    events_.focused(id_);
}

} // namespace lanyu::qt
