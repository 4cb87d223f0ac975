// Between the game's UTF-8 texts and Qt's strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace lanyu::qt {

inline QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string to_std_string(const QString& text) {
    return text.toUtf8().toStdString();
}

// The game breaks its lines with "\r\n"; Qt's text boxes break them with "\n".
inline QString display_text(std::string_view text) {
    QString shown = to_qstring(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace lanyu::qt
