#include "list_box.h"

#include "text.h"
#include "ui/focus.h"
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
        for (const ListRow& row : rows) {
            auto* shown = new QListWidgetItem(to_qstring(row.text), this);
            // A row too long for a narrow list is read whole here.
            shown->setToolTip(shown->text());
            // A side list's first row heads its columns; a panel opens on it.
            if (is_panel_control(id_) && count() == 1)
                shown->setData(Qt::AccessibleTextRole, QStringLiteral("标题：") + shown->text());
        }
    }
    selected_ = selected >= 0 && selected < count() ? selected : -1;
    show_current();
    showing_ = false;
}

void ListBox::show_current() {
    const bool was_showing = showing_;
    showing_ = true;
    QItemSelectionModel& selection = *selectionModel();
    const QModelIndex chosen = selected_ >= 0 ? model()->index(selected_, 0) : QModelIndex();
    if (hasFocus()) {
        selection.setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    } else {
        selection.setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        if (chosen.isValid())
            selection.select(chosen, QItemSelectionModel::ClearAndSelect);
        else
            selection.clearSelection();
    }
    if (chosen.isValid()) scrollTo(chosen);
    showing_ = was_showing;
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
    // The focus lands on the selected row, never on a row the view would pick itself.
    show_current();
    showing_ = true;
    QListWidget::focusInEvent(event);
    showing_ = false;
    show_current();
    events_.focused(id_);
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    show_current();
}

} // namespace lanyu::qt
