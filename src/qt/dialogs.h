// The standard dialogs the game asks for: message box, input box and file dialog.
#pragma once

#include "host.h"

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace lanyu::qt {

MessageAnswer show_message_box(QWidget* parent, const QString& text, const QString& title,
                               MessageButtons buttons);

std::optional<std::string> show_input_box(QWidget* parent, const QString& prompt,
                                          const QString& title, const QString& initial,
                                          InputKind kind);

std::optional<std::string> show_file_dialog(QWidget* parent, const FileDialogRequest& request);

// "配置文件(*.gsav)|*.gsav" (pairs of description and patterns, as the game writes
// them) in Qt's notation: "配置文件 (*.gsav)", pairs joined by ";;".
QString qt_file_filter(std::string_view filter);

// The path with ".EXTENSION" added unless its name already ends in it (any case).
QString with_extension(const QString& path, const QString& extension);

} // namespace lanyu::qt
