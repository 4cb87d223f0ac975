#include "dialogs.h"

#include "text.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <climits>

namespace lanyu::qt {

namespace {

const QString ok_text = QStringLiteral("确定");
const QString cancel_text = QStringLiteral("取消");

// A description without the patterns it may already name: "配置文件(*.gsav)" → "配置文件".
QString bare_description(QString description) {
    description = description.trimmed();
    if (description.endsWith(u')')) {
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0) description.truncate(open);
    }
    return description.trimmed();
}

QString qt_patterns(QString patterns) {
    patterns = patterns.trimmed();
    patterns.replace(u';', u' ');
    // "*.*" asks for every file; on this system many names have no dot.
    QStringList each = patterns.split(u' ', Qt::SkipEmptyParts);
    for (QString& pattern : each)
        if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
    return each.isEmpty() ? QStringLiteral("*") : each.join(u' ');
}

} // namespace

MessageAnswer show_message_box(QWidget* parent, const QString& text, const QString& title,
                               MessageButtons buttons) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(buttons == MessageButtons::ok_cancel
                               ? QMessageBox::Ok | QMessageBox::Cancel
                               : QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(ok_text);
    if (buttons == MessageButtons::ok_cancel) {
        box.button(QMessageBox::Cancel)->setText(cancel_text);
        // Esc and the close box answer Cancel, as they do in any such question.
        box.setEscapeButton(QMessageBox::Cancel);
    }
    box.exec();
    if (buttons == MessageButtons::ok) return MessageAnswer::ok;
    // Only OK itself agrees; however else the question went away, it was declined.
    return box.clickedButton() == box.button(QMessageBox::Ok) ? MessageAnswer::ok
                                                              : MessageAnswer::cancel;
}

std::optional<std::string> show_input_box(QWidget* parent, const QString& prompt,
                                          const QString& title, const QString& initial,
                                          InputKind kind) {
    QInputDialog dialog(parent);
    // The kind of box first: naming the buttons builds the dialog around a text field, and
    // a number field put in its place afterwards left OK grey over a pre-filled number
    // until the player typed.
    if (kind == InputKind::integer) {
        // The spin box lets only whole numbers through and keeps OK grey until it holds one.
        dialog.setInputMode(QInputDialog::IntInput);
        dialog.setIntRange(INT_MIN, INT_MAX);
        dialog.setIntValue(initial.trimmed().toInt());
    } else {
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(initial);
    }
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    // The field is named by the question, so a reader says what to type before what the
    // field holds.
    QString question = prompt.simplified();
    if (kind == InputKind::integer) {
        if (auto* field = dialog.findChild<QSpinBox*>()) field->setAccessibleName(question);
    } else if (auto* field = dialog.findChild<QLineEdit*>()) {
        field->setAccessibleName(question);
    }
    dialog.setOkButtonText(ok_text);
    dialog.setCancelButtonText(cancel_text);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString answer =
        kind == InputKind::integer ? QString::number(dialog.intValue()) : dialog.textValue();
    return to_std_string(answer);
}

std::optional<std::string> show_file_dialog(QWidget* parent, const FileDialogRequest& request) {
    const QString extension = to_qstring(request.default_extension);
    QFileDialog dialog(parent, to_qstring(request.title), to_qstring(request.folder),
                       qt_file_filter(request.filter));
    if (!request.file_name.empty()) dialog.selectFile(to_qstring(request.file_name));
    // A name typed without its extension means the file with it, to save and to load.
    dialog.setDefaultSuffix(extension);
    if (request.kind == FileDialogKind::save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString path = dialog.selectedFiles().first();
    if (request.kind == FileDialogKind::save && !extension.isEmpty())
        path = with_extension(path, extension);
    return to_std_string(path);
}

QString qt_file_filter(std::string_view filter) {
    if (filter.empty()) return {};
    const QStringList parts = to_qstring(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString patterns = qt_patterns(i + 1 < parts.size() ? parts[i + 1] : QString());
        QString description = bare_description(parts[i]);
        if (description.isEmpty()) description = patterns;
        filters << description + QStringLiteral(" (") + patterns + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

QString with_extension(const QString& path, const QString& extension) {
    if (extension.isEmpty()) return path;
    const QString suffix = u'.' + extension;
    if (path.endsWith(suffix, Qt::CaseInsensitive)) return path;
    return path + suffix;
}

} // namespace lanyu::qt
