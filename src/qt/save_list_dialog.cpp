/*
 * Builds a modal list of saves in which each row shows the non-empty columns of save_row, gives
 * spoken_save_row to a screen reader and carries the file's path under UserRole. choose_save runs
 * the dialog with exec() and then reads how it closed. A cancel gives nothing, the 其他文件 button
 * hands over to show_file_dialog with the same request, and otherwise the current row's path is
 * returned. With no saves the list is hidden, 读取 is disabled and 其他文件 takes the default and the
 * focus.
 */
#include "save_list_dialog.h"

#include "dialogs.h"
#include "text.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lanyu::qt {

namespace {

// Between the columns of a row as the eye reads it; a listener hears commas instead.
const QString column_gap = QStringLiteral("　　");

QListWidgetItem* save_item(const SaveEntry& save) {
    const SaveRow row = save_row(save);
    QStringList shown;
    for (const std::string* field : {&row.file, &row.chapter, &row.place, &row.level, &row.saved})
        if (!field->empty()) shown << to_qstring(*field);
    // addItem below hands the item to the list, which owns it from then on.
    auto* item = new QListWidgetItem(shown.join(column_gap));
    item->setData(Qt::AccessibleTextRole, to_qstring(spoken_save_row(row)));
    item->setData(Qt::UserRole, QString::fromStdString(save.path.string()));
    return item;
}

} // namespace

std::optional<std::string> choose_save(QWidget* parent, const FileDialogRequest& request,
                                       const std::vector<SaveEntry>& saves) {
    QDialog dialog(parent);
    dialog.setWindowTitle(to_qstring(request.title));
    auto* layout = new QVBoxLayout(&dialog);

    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("saves"));
    list->setAccessibleName(QStringLiteral("游戏记录"));
    list->setAccessibleDescription(QStringLiteral("上下键选择，回车读取"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const SaveEntry& save : saves) list->addItem(save_item(save));
    // Wide enough for the widest row plus 40 pixels of margin.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 40);

    auto* label = new QLabel(&dialog);
    label->setBuddy(list);
    if (saves.empty()) {
        label->setText(QStringLiteral("存档文件夹里还没有游戏记录：") + to_qstring(request.folder));
        list->hide();
    } else {
        label->setText(QStringLiteral("选择要继续的游戏记录(&L)，最新的在最前："));
    }
    layout->addWidget(label);
    layout->addWidget(list);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* load =
        buttons->addButton(QStringLiteral("读取(&O)"), QDialogButtonBox::AcceptRole);
    QPushButton* other =
        buttons->addButton(QStringLiteral("其他文件(&F)…"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    load->setEnabled(!saves.empty());

    // Both 读取 and 其他文件 accept the dialog, so this flag, captured by reference and used only while
    // exec() runs, tells them apart afterwards.
    bool other_file = false;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(other, &QPushButton::clicked, &dialog, [&] {
        other_file = true;
        dialog.accept();
    });
    // A double-clicked row is loaded, as with 读取.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);

    if (saves.empty()) {
        other->setDefault(true);
        other->setFocus();
    } else {
        load->setDefault(true);
        // A row is current before the list is first focused, so the reader says it.
        list->setCurrentRow(0);
        list->setFocus();
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    if (other_file) return show_file_dialog(parent, request);
    const QListWidgetItem* chosen = list->currentItem();
    // An accepted dialog with no current row has no path to give.
    if (!chosen) return std::nullopt;
    return chosen->data(Qt::UserRole).toString().toStdString();
}

} // namespace lanyu::qt
